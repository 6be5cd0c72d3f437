#pragma once
// The flat tables the rules read, filled once at start from the machine's
// model file (MachineModel) and never written afterwards. PayData,
// LotDataTable and LotNumTable give read-only views of them under their
// usual names, so a spin reads plain arrays as it always has.
//
// The shapes are fixed here: a model file must match them to be taken.
#include <cstdint>

namespace model_tables {

constexpr int kReels = 5;
constexpr int kStripLength = 60;
constexpr int kLines = 25;
constexpr int kSymbols = 11;
constexpr int kBetSteps = 15;
constexpr int kLotTables = 49;

struct PayTables {
    int reelTable[kStripLength][kReels];
    int freeSpinReelTable[kStripLength][kReels];
    int lineTable[kLines][kReels];
    int payTable[kSymbols][kReels];
    float bettingTable[kBetSteps];
    std::uint32_t denominators[kLotTables];
    // Held wilds: every wild a free spin shows stays for the rest of its
    // series. The model's "held_wilds" (absent: off, the shipped machine).
    bool heldWilds = false;
};

// Written only by MachineModel's installation.
extern PayTables installed;

}  // namespace model_tables
