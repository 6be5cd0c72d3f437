/*
 * Builds a reel cell that tests can drive without the slot machine: a Tile with its renderers, its
 * PayAnime animator and predictable sprite names. MakeTestCell assembles the objects and takes the
 * animator's states from TestPayAnimeController. The test sets the fields of FakeSlotMachine, and
 * the Tile sees them through the TileLink getters.
 */
#pragma once
// A cell built the way the game scene builds it, for the reel tests.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/SpriteRenderer.h"
#include "reels/PayAnime.h"
#include "reels/TileLink.h"
#include "reels/Tile.h"

struct FakeSlotMachine : TileLink {
    bool blur = false;
    bool rotating = false;
    // Indexed by row, then by reel, so hold[1][2] is the middle row of the third reel.
    int hold[3][5] = {};
    bool GetIsBlar() const override { return blur; }
    bool GetDoRotating() const override { return rotating; }
    int GetWildExpantion(int x, int y) const override { return hold[x][y]; }
};

inline platform::RuntimeAnimatorController TestPayAnimeController() {
    auto c = std::make_shared<platform::AnimatorController>("PayAnime");
    c->AddTrigger("empty");
    c->AddState("Idle", 1.0f);
    for (const char* t : {"bonus", "freeSpin", "wild", "bull7", "darts", "clothes", "glass", "18", "19", "20",
                          "dartsboard"}) {
        c->AddTrigger(t);
        c->AddState(std::string("Win_") + t, 1.0f).Loop();
        c->AddAnyStateTransition(std::string("Win_") + t).When(t);
    }
    // The Win_ states loop and have no exit of their own, so this transition is the way back to
    // Idle.
    c->AddAnyStateTransition("Idle").When("empty");
    c->SetDefaultState("Idle");
    return c;
}

// A cell object under `parent` with the three children a Tile looks up;
// the still sprite of symbol n is "s<n>", the blurred one "b<n>".
inline Tile& MakeTestCell(platform::Engine& engine, platform::GameObject& parent, TileLink* owner) {
    auto& cell = engine.CreateObject("Tile000", &parent);
    engine.CreateObject("Shape", &cell).AddComponent<platform::SpriteRenderer>();
    auto& anime = engine.CreateObject("Anime", &cell);
    anime.AddComponent<platform::SpriteRenderer>();
    anime.AddComponent<platform::Animator>(TestPayAnimeController());
    anime.AddComponent<PayAnime>();
    engine.CreateObject("waku1_a_4f_0", &anime).AddComponent<platform::SpriteRenderer>();
    // Added last, so that the Shape, Anime and frame children already exist whenever the Tile
    // looks them up.
    auto& tile = cell.AddComponent<Tile>();
    for (int n = 0; n < Tile::kSymbolCount; ++n) {
        tile.sprites[static_cast<std::size_t>(n)] = "s" + std::to_string(n);
        tile.blurSprites[static_cast<std::size_t>(n)] = "b" + std::to_string(n);
    }
    tile.slotMachine = owner;
    return tile;
}
