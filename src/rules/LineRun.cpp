#include "rules/LineRun.h"

#include "rules/SYMBOL_TYPE.h"

namespace line_run {

LineRun Evaluate(const std::array<int, PayData::REEL_NUM>& cells) {
    constexpr int kBonus = ToInt(SYMBOL_TYPE::BONUS);
    constexpr int kFreeSpin = ToInt(SYMBOL_TYPE::FREE_SPIN);
    constexpr int kWild = ToInt(SYMBOL_TYPE::WILD);
    int first = 0;
    int symbol = kWild;
    for (; first < PayData::REEL_NUM; ++first) {
        symbol = cells[first];
        if (symbol != kWild) break;
    }
    if (first == PayData::REEL_NUM) return LineRun{kWild, PayData::REEL_NUM};
    // A BONUS behind wilds does not start a BONUS run; the wilds do, and
    // the BONUS ends them.
    if (symbol == kBonus && first > 0) return LineRun{kWild, first};
    if (symbol == kBonus || symbol == kFreeSpin) return LineRun{symbol, 1};
    int length = first + 1;
    for (int reel = first + 1; reel < PayData::REEL_NUM; ++reel) {
        const int c = cells[reel];
        if (c != kWild && c != symbol) break;  // BONUS and FREE_SPIN never equal a run symbol here
        ++length;
    }
    return LineRun{symbol, length};
}

}  // namespace line_run
