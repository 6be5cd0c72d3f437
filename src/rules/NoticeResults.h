#pragma once
// What the notice and tease lotteries of the last spin chose: a value the
// presentation plays back. The lotteries draw them after the outcome is
// fixed (SpinOutcome), from table rows that depend on it, so a notice
// foretells only what the spin really brings.
//
// The rules object (Lottery) holds one as its base, so the fields keep the
// names the effects read them by (lottery->CutInPattern, ...). Codes:
// reelAoriPattern a ReelAoriPattern; the *YokokuResult fields the kinds of
// LotteryYokokuTypes.h (0: none); SlowAoriKomaResult the extra symbols the
// slowed 4th and 5th reels run on.
#include <array>

struct NoticeResults {
    int reelAoriPattern = 0;
    int teisiAoriResult = 0;
    int lotWildAoriResult = 0;
    int DartsYokokuResult = 0;
    int bullYokokuResult = 0;
    int wildYokokuResult = 0;
    int wildYokokuGaseResult = 0;
    int wakuEfYokokuResult = 0;
    int heartEffectYokokuResult = 0;
    std::array<int, 5> SlowAoriKomaResult{};
    int CutInPattern = 0;
    bool CutInExpantion = false;
    // Which notices the spin's outcome allows: [0] a scoring BULL line, [1] a
    // wild on an expanding reel (set by the evaluation).
    std::array<bool, 5> AVAILABLE_YOKOKU_TIMING{};
};
