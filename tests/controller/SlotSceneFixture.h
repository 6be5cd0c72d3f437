/*
 * Gives the controller tests a small scene they drive frame by frame in virtual time. A test calls
 * Build first, since the rules object and the controller are null until then, and often runs
 * RunUntilInput before it forces anything or spins. Force writes to the debug link that the rules
 * object points at, while ForcePattern writes straight to the controller's reel rotation.
 * Afterwards DecidedWindow works out from the stop positions what the reels should show, for
 * comparison with the controller's own window.
 */
#pragma once
// A game scene reduced to what the controller needs, built headless on an
// in-memory save store: the rules object, the cell template, the controller
// with its bet button activation, the labels and buttons it drives and a
// source for every named sound.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "controller/ButtonActivater.h"
#include "controller/GameAudioSource.h"
#include "controller/LotteryObject.h"
#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/anim/AnimationServices.h"
#include "platform/ui/Button.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "reels/PayAnime.h"
#include "reels/Tile.h"
#include "rules/LotteryDebugLink.h"
#include "rules/MoneyRules.h"
#include "rules/PayData.h"
#include "support/PlayUntil.h"

class SlotSceneFixture {
public:
    SlotSceneFixture() : store(), engine(5), animation(engine), lotteryObject(nullptr) {}
    // On a store that outlives the scene (a restart of the program).
    explicit SlotSceneFixture(platform::KeyValueStore& kept)
        : store(kept), engine(5), animation(engine), lotteryObject(nullptr) {}

    // Builds the scene; the store may be prepared before.
    void Build(std::uint64_t seed = 11) {
        auto& e = engine;
        auto& lotObj = e.CreateObject("LotteryObject");
        lotteryObject = &lotObj.AddComponent<LotteryObject>(seed);
        // The rules object holds the address of this fixture's own link, so what Force writes
        // after Build needs no new hookup. The fixture must therefore stay where it is in memory.
        lottery().debugFunc = &debug;

        auto& tmpl = e.scenes().ActiveScene().CreateTemplate("CellItemTemplate");
        auto& shape = e.CreateObject("Shape", &tmpl);
        shape.AddComponent<platform::SpriteRenderer>();
        auto& anime = e.CreateObject("Anime", &tmpl);
        anime.AddComponent<platform::SpriteRenderer>();
        anime.AddComponent<PayAnime>();
        e.CreateObject("waku1_a_4f_0", &anime).AddComponent<platform::SpriteRenderer>();
        auto& tile = tmpl.AddComponent<Tile>();
        // Plain and blurred sprites get different names for each symbol, so symbol 3 has "s3" and
        // "b3".
        for (int n = 0; n < Tile::kSymbolCount; ++n) {
            tile.sprites[static_cast<std::size_t>(n)] = "s" + std::to_string(n);
            tile.blurSprites[static_cast<std::size_t>(n)] = "b" + std::to_string(n);
        }

        auto label = [&](const char* name) { e.CreateObject(name).AddComponent<platform::Text>(); };
        for (const char* n : {"MoneyLabel", "LineBetLabel", "BetLabel", "WinLabel", "FreeSpinsLabel", "LineLabel"}) {
            label(n);
        }
        auto button = [&](const char* name) -> platform::GameObject& {
            auto& o = e.CreateObject(name);
            o.AddComponent<platform::Image>();
            o.AddComponent<platform::Button>();
            return o;
        };
        for (const char* n : {"btnStop", "SpinButton", "btnMinus", "btnPlus", "AutoSpinButton",
                              "DummyAutoSpinButton", "HelpShowButton", "PayTableButton", "AdvertisementButton"}) {
            button(n);
        }
        e.CreateObject("AutoSpinsLabel").AddComponent<platform::Text>();
        e.CreateObject("SpeedX1Toggle").AddComponent<platform::Toggle>();
        e.CreateObject("SpeedX2Toggle").AddComponent<platform::Toggle>();
        auto& popup = e.CreateObject("NotEnoughMedal");
        e.CreateObject("Text", &popup).AddComponent<platform::Text>();
        auto& sounds = e.CreateObject("InGameSounds");
        for (const std::string& path : MachineSounds::SoundSourcePaths()) {
            platform::GameObject* parent = &sounds;
            std::string rest = path.substr(std::string("InGameSounds/").size());
            // Turns a sound path into nested objects. After the 13 characters of "InGameSounds/"
            // are cut, "A/B" gives the parent "A", and "B" is left to carry the source. An
            // existing child is reused, so sounds of one folder share one parent.
            for (std::size_t slash; (slash = rest.find('/')) != std::string::npos; rest = rest.substr(slash + 1)) {
                std::string part = rest.substr(0, slash);
                platform::GameObject* child = parent->FindChild(part);
                parent = child ? child : &e.CreateObject(part, parent);
            }
            auto& src = e.CreateObject(rest, parent).AddComponent<GameAudioSource>();
            src.clipName = rest;
            // Only the last part of the path decides: with "BGM" or "Loop" in it a clip loops and
            // lasts 8 s, otherwise it plays once for 0.6 s.
            src.clipLength = rest.find("BGM") != std::string::npos || rest.find("Loop") != std::string::npos ? 8.0 : 0.6;
            src.loop = rest.find("BGM") != std::string::npos || rest.find("Loop") != std::string::npos;
        }

        auto& sm = e.CreateObject("SlotMachine");
        sm.AddComponent<ButtonActivater>();
        slot = &sm.AddComponent<SlotMachine>();
        // The template and the step recording are set before the frame below, because that frame
        // runs Start.
        slot->cellItemTemplate = &tmpl;
        slot->rotation.recordSteps = true;
        engine.Advance(1.0 / 60);  // Start
    }

    Lottery& lottery() { return *lotteryObject->lottery; }
    GameAudioSource* Sound(std::string_view path) {
        auto* o = engine.FindObject(path, true);
        return o ? o->GetComponent<GameAudioSource>() : nullptr;
    }
    std::string Label(const char* name) { return engine.FindObject(name, true)->GetComponent<platform::Text>()->text; }

    // One strip position per reel. Nothing in the fixture switches FollowLottery back on.
    void Force(std::array<int, 5> stops) {
        debug.FollowLottery = false;
        debug.reelStopPos = stops;
    }
    // Needs Build first. A later call replaces the pattern, so a test can override one set by a
    // shared helper.
    void ForcePattern(int pattern) {
        slot->rotation.ActivateAoriKyosei = true;
        slot->rotation.aoriPattern = pattern;
    }

    // Advances until input comes back (or `limit` seconds of game time);
    // the game seconds it took.
    double RunUntilInput(double fps = 60.0, double limit = 60.0) {
        const double start = engine.time().time();
        // The limit becomes a number of frames, rounded up: 30 s at 60 fps allows 1800.
        PlayUntilInput(*slot, [&] { engine.Advance(1.0 / fps); }, static_cast<int>(std::ceil(limit * fps)));
        return engine.time().time() - start;
    }
    void Run(double seconds, double fps = 60.0) {
        // Rounds to the nearest whole frame, so 0.11 s at 60 fps runs 7 frames.
        const int frames = static_cast<int>(std::lround(seconds * fps));
        for (int i = 0; i < frames; ++i) engine.Advance(1.0 / fps);
    }
    // The window the rules object decided, [row][reel].
    std::array<std::array<int, 5>, 3> DecidedWindow() {
        std::array<std::array<int, 5>, 3> w{};
        // The strip set follows the spin state at the time of the call, not that of the spin being
        // checked.
        const bool free = lottery().NowSpinState == 1;
        for (std::size_t r = 0; r < 5; ++r) {
            for (std::size_t row = 0; row < 3; ++row) {
                // Row 2 is the stop itself and row 0 lies two positions further on, wrapping at
                // 60: stop 59 gives positions 1, 0 and 59 for rows 0 to 2. Stops must not be
                // negative, as the remainder could then be too.
                const int p = (lottery().reelStopPos[r] + 2 - static_cast<int>(row)) % 60;
                w[row][r] = free ? PayData::freeSpinReelTable[p][r] : PayData::reelTable[p][r];
            }
        }
        return w;
    }

    // Members are built in this order and destroyed in reverse, so the store exists before the
    // engine and outlives it, and the animation services can take the engine in their constructor.
    ScopedSaveStore store;
    platform::Engine engine;
    platform::AnimationServices animation;
    LotteryObject* lotteryObject;
    SlotMachine* slot = nullptr;
    LotteryDebugLink debug;
};
