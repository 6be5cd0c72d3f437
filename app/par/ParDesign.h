#pragma once
// The figures a designer reads beside the par sheet: where the return comes
// from (each symbol and each line length), how often each symbol pays, the
// odds of every reel stop, the darts mode (each total, a ton, the glass game)
// and the bonus game (each tier's pays, the jackpot chance). All exact, from
// the rules' own tables and evaluation; nothing here plays a spin.
//
// Line pays are linear in the lines, so each line's expected pay by the
// symbol and length of its run is walked on its own over the reels (a
// handful of line states a reel). Whether a spin pays some symbol at all is
// not linear: that walk carries every unsettled line at once (the open set,
// as SpinModel's walk does) and remembers, per open set, the chance that
// the reels still to come make each symbol pay.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "SpinModel.h"

namespace par {

constexpr int kMaxRun = kReels;

// Per symbol, per run length (index = length, 0 and 1 unused).
using ByLength = std::array<long double, kMaxRun + 1>;
using BySymbolLength = std::array<ByLength, kSymbols>;

struct SpinBreakdown {
    BySymbolLength linePay{};                // expected pay per spin, multiples of the bet per line
    std::array<long double, kSymbols> hit{};  // P(some line of the symbol pays)
};

// The breakdown of one spin of `spinState` from the hold grid `hold`.
SpinBreakdown BreakdownOf(int spinState, HoldGrid hold, bool heldWilds);

// Each reel's chance of stopping at each strip position (row 0 of its stop
// table, drawn as LotData draws): [reel][position].
std::array<std::vector<long double>, kReels> StopOdds(bool freeSpin);

struct DartsFigures {
    long double entryPerSpin = 0;     // the model's darts entry table (outside free spins)
    std::vector<long double> total;   // P(total of the three darts = t), t = 0..180
    long double ton = 0;              // total 100 or more: the glass game opens
    long double highTon = 0;          // 151 or more (four winning glasses)
    long double hatTrick = 0;         // three bulls (five winning glasses)
    long double lowTon = 0;           // a ton that is neither (three winning glasses)
    long double glassWin = 0;         // P(the one glass picked wins | a ton)
    long double bonusPerEntry = 0;    // P(a darts mode reaches the bonus game)
    long double meanMedalsPerEntry = 0;
    std::array<long double, 3> fieldOdds{};  // a dart: P(miss), P(bull), P(a treble)
};

struct BonusTier {
    long double reach = 0;                    // P(the chain reaches this tier)
    std::array<long double, 3> pays{};        // P(x100, x200, x300 here)
    long double next = 0, nothing = 0;        // P(go on), P(no panel: nothing)
};

struct BonusFigures {
    std::array<BonusTier, 3> tiers{};
    long double jackpotReach = 0;
    std::array<long double, 4> jackpot{};     // P(none, MINI, MEGA, GIGA | the jackpot chance)
    std::array<double, 4> jackpotMedals{};
    std::array<double, 3> multipliers{};      // of the bonus scene's total bet
    double totalBet = 0;                      // the bonus scene's own total bet
    long double meanMedals = 0, sdMedals = 0;  // per bonus game
    long double nothing = 0;                  // P(the game pays nothing)
};

struct DesignFigures {
    SpinBreakdown paid;
    SpinBreakdown free;            // one free spin (held wilds: the mean free spin of a series)
    std::array<std::vector<long double>, kReels> stopOdds, freeStopOdds;
    DartsFigures darts;
    BonusFigures bonus;
};

// `holds`: the free spins a series plays from each hold grid (the sheet's
// freeSpinHolds); with held wilds the free spin figures are their mix.
DesignFigures ComputeDesignFigures(bool heldWilds, const std::vector<std::pair<HoldGrid, long double>>& holds = {});

// Darts and bonus on their own (cheap, no spin walk).
BonusFigures ComputeBonusFigures();
DartsFigures ComputeDartsFigures(const BonusFigures& bonus);

}  // namespace par
