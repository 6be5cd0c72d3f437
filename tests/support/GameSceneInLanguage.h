#pragma once
// The game scene as a player of one language first meets it: a fresh store
// that says the language (0 Japanese, 1 English), the scene built with its
// win presentation's parts handed back, after its first frames.
//
//   GameSceneInLanguage s(0);
//   s.win.payTable.payTable->...;  s.g.slot->Spin();
#include "platform/store/MemoryKeyValueStore.h"
#include "scenes/WinPresentationContent.h"
#include "support/GameSceneRun.h"

struct LanguageStore {
    explicit LanguageStore(int language) { store.SetInt("language_type", language); }
    platform::MemoryKeyValueStore store;
};

struct GameSceneInLanguage : LanguageStore {
    explicit GameSceneInLanguage(int language)
        : LanguageStore(language), g({.store = &store, .seed = 20261223, .presentation = &win, .startFrames = 6}) {}
    WinPresentation win;
    GameSceneRun g;
};
