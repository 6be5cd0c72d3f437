#pragma once
// The kinds of the bonus game: what a panel holds, the tier it sits on, and
// the jackpot chance's prizes.

// NEXT sends the player on to the next tier (from the third, to the jackpot
// chance); x100 to x300 pay that multiple of the total bet.
enum class BONUS_GAME_LOT_TYPE : int { NONE = 0, NEXT = 1, x100 = 2, x200 = 3, x300 = 4, MAX = 5 };
enum class BONUS_GAME_PANEL_TYPE : int { NONE = 0, FIRST = 1, SECOND = 2, THIRD = 3, MAX = 4 };
enum class JACKPOTCHANCE_TYPE : int { NONE = 0, MINI = 1, MEGA = 2, GIGA = 3, MAX = 4 };

// One step of the bonus chain as the rules drew it, in order: each panel
// drawn, the jackpot chance drawn, and the award that ends a chain. The
// bonus scene takes the steps after each draw and plays them out, writing
// the sentences itself; the rules know nothing of the scene.
struct BonusChainStep {
    enum class Kind {
        Panel,         // tier, panel (255: the draw hit no panel), lotType (BONUS_GAME_LOT_TYPE)
        Jackpot,       // lotType: the JACKPOTCHANCE_TYPE drawn (NONE pays nothing)
        PanelAward,    // tier, multiplier: the total bet times the multiplier was paid
        JackpotAward,  // lotType: the JACKPOTCHANCE_TYPE paid (MINI to GIGA)
    };
    Kind kind = Kind::Panel;
    int tier = 0;
    int panel = 0;
    int lotType = 0;
    int multiplier = 0;
    bool operator==(const BonusChainStep&) const = default;
};
