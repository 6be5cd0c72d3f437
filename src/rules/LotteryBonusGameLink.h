#pragma once
// The bonus scene's manager as the bonus rules reach it: the result text, and
// each step of the chain as it is drawn, so the scene can play the chain out
// after the rules have resolved (and paid) it at once.
#include <string_view>

class LotteryBonusGameLink {
public:
    virtual ~LotteryBonusGameLink() = default;
    virtual void SetShowResult(std::string_view text) = 0;
    // A panel of `tier` (1 to 3) was drawn: `panel` its index, or 255 when
    // the draw hit no panel; `lotType` what it holds (a BONUS_GAME_LOT_TYPE,
    // NONE for no panel). Reported before the step's award or next tier.
    virtual void OnBonusPanelDrawn(int tier, int panel, int lotType) {
        (void)tier, (void)panel, (void)lotType;
    }
    // The jackpot chance was drawn: a JACKPOTCHANCE_TYPE (NONE pays nothing).
    virtual void OnJackpotChanceDrawn(int jackpot) { (void)jackpot; }
};
