#pragma once
// Scene content of the wild expansion display, the notice effects and the
// hostess: the named objects, art, sounds and animator controllers that
// WildBrunch, the notice effect players and ZoraYokokuBrunch look up. The
// game scene builder calls these once while it builds the scene:
//
//   BuildWildDisplay(engine, reelArena);             // the reels' frame
//   BuildNoticeEffects(engine, reelArena, screen);   // frames, darts, cut-ins
//   BuildHostess(engine, screen, {-472, -150}, 0.6f); // beside the reels
//   BuildShakerChoice(engine, freeSpinShakerObject);  // the selection screen
//
// `reelArena` is an object with the reel arena's transform (the "SlotMachine"
// object itself, or one at the same place and scale): the reel columns sit in
// its local units as ReelArenaLayout describes. `screen` is in reference
// units (1136 x 640, origin at the centre), e.g. an object under a canvas.
#include <array>

#include "platform/core/Math.h"

namespace platform {
class Engine;
class GameObject;
class AnimatorController;
}  // namespace platform
class FreeSpinShaker;

// Where the reel columns are, in the arena's local units.
struct ReelArenaLayout {
    float cellWidth = 1.42f;
    float cellHeight = 1.24f;
    float firstReelX = -4.5f * 1.42f;  // centre of reel 0
    float columnY = 1.24f;             // centre of slot 0 of every column
    // Wild images, frames and darts draw from this order up: above the
    // cells (5 to 7) and their shade (9), below the interface canvas (20).
    int sortingOrder = 10;

    float ReelX(int reel) const { return firstReelX + static_cast<float>(reel) * cellWidth; }
    float SlotY(int slot) const { return columnY + static_cast<float>(slot) * cellHeight; }
};

// "wildExpantionController" with WildBrunch, "WildSe", and the 25 wild images
// with their frames and animators.
void BuildWildDisplay(platform::Engine& engine, platform::GameObject& reelArena, const ReelArenaLayout& layout = {});

// The white tease frames ("AoriReelEffectController"), the coloured frames
// with their three sounds, the darts notice objects on reels 2 to 5 (on the
// reels), and on the screen the cut-ins under "CutInZgr_ef", the heart
// effect and the effect spawner, each with its player.
// Hands back the darts notice's objects, which the controller shows.
struct DartsNoticeObjects {
    std::array<platform::GameObject*, 4> darts{};  // reels 2 to 5
    std::array<platform::GameObject*, 4> hits{};
};
DartsNoticeObjects BuildNoticeEffects(platform::Engine& engine, platform::GameObject& reelArena,
                                      platform::GameObject& screen, const ReelArenaLayout& layout = {});

// The hostess "Zoraya_mot_03" at `at` under `parent`, behind her counter,
// with her animator and ZoraYokokuBrunch. At scale 1 she stands about 300
// reference units tall (waist up) and her counter is 300 wide.
void BuildHostess(platform::Engine& engine, platform::GameObject& parent, platform::Vec2 at = {0, 0},
                  float scale = 1.0f);

// The three shakers of the free spin selection on `selection` (the object
// shown for a pending award): "Shakers/ShakerButtonL", "...C", "...R" with
// their buttons and animators, FreeSpinShaker and FreeSpinSound on
// `selection`, and an intro animator there that drops the shakers in, plays
// the voice and lets them take touches (each time `selection` is shown).
FreeSpinShaker& BuildShakerChoice(platform::Engine& engine, platform::GameObject& selection);
