#pragma once
// Attaches a store to SaveManager for one scope and puts back whatever was
// attached before. The default form owns a fresh in-memory store, which is
// what most tests want: a fresh installation.
#include <memory>

#include "platform/store/KeyValueStore.h"
#include "platform/store/MemoryKeyValueStore.h"

class MedalJournal;

class ScopedSaveStore {
public:
    ScopedSaveStore();
    explicit ScopedSaveStore(platform::KeyValueStore& store, MedalJournal* journal = nullptr);
    ~ScopedSaveStore();
    ScopedSaveStore(const ScopedSaveStore&) = delete;
    ScopedSaveStore& operator=(const ScopedSaveStore&) = delete;

    platform::KeyValueStore& Store() { return *store_; }

private:
    std::unique_ptr<platform::MemoryKeyValueStore> owned_;
    platform::KeyValueStore* store_;
    platform::KeyValueStore* previous_;
    MedalJournal* previousJournal_;
};
