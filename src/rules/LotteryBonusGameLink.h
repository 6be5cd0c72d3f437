#pragma once
// The bonus scene's manager as the bonus rules reach it: the award of the
// chain (a value; the scene writes the sentence), and
// each step of the chain as it is drawn, so the scene can play the chain out
// after the rules have resolved (and paid) it at once.
#include <string_view>

class LotteryBonusGameLink {
public:
    virtual ~LotteryBonusGameLink() = default;
    // A panel of stage `tier` paid `multiplier` times the total bet.
    virtual void OnPanelAwarded(int tier, int multiplier) = 0;
    // The jackpot chance paid its prize (a JACKPOTCHANCE_TYPE, MINI to GIGA).
    virtual void OnJackpotAwarded(int jackpot) = 0;
    // A panel of `tier` (1 to 3) was drawn: `panel` its index, or 255 when
    // the draw hit no panel; `lotType` what it holds (a BONUS_GAME_LOT_TYPE,
    // NONE for no panel). Reported before the step's award or next tier.
    virtual void OnBonusPanelDrawn(int tier, int panel, int lotType) {
        (void)tier, (void)panel, (void)lotType;
    }
    // The jackpot chance was drawn: a JACKPOTCHANCE_TYPE (NONE pays nothing).
    virtual void OnJackpotChanceDrawn(int jackpot) { (void)jackpot; }
};
