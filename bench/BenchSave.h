#pragma once
// A save database in a fresh temporary folder, for the benchmarks that
// measure the real store. When either cannot be made, the benchmark is
// skipped with the reason and nothing is returned. The store closes before
// its folder is removed.
#include <benchmark/benchmark.h>

#include <exception>
#include <memory>

#include "platform/store/SqliteKeyValueStore.h"
#include "support/TempFolder.h"

struct BenchSave {
    TempFolder folder;
    std::unique_ptr<platform::SqliteKeyValueStore> store;  // declared after the folder: closes first
};

inline std::unique_ptr<BenchSave> OpenBenchSave(benchmark::State& state, const char* folderPrefix) {
    std::unique_ptr<BenchSave> save;
    try {
        save.reset(new BenchSave{TempFolder(folderPrefix), nullptr});
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
    auto opened = platform::SqliteKeyValueStore::Open(save->folder.path() / "save.db");
    if (!opened) {
        state.SkipWithError(opened.error.c_str());
        return nullptr;
    }
    save->store = std::move(opened.store);
    return save;
}
