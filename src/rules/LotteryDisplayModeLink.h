#pragma once
// The currency display mode that the bet labels follow. The display switch
// derives from this and keeps `mode` current.
struct LotteryDisplayModeLink {
    // KemCreditSwitch::MODE values: KEM 0 (medals, two decimals),
    // CREDIT 1 (whole credits, one medal = 100 credits).
    static constexpr int KEM = 0;
    static constexpr int CREDIT = 1;
    int mode = KEM;
};
