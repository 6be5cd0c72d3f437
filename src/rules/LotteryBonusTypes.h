#pragma once
// The kinds of the bonus game: what a panel holds, the tier it sits on, and
// the jackpot chance's prizes.

// NEXT sends the player on to the next tier (from the third, to the jackpot
// chance); x100 to x300 pay that multiple of the total bet.
enum class BONUS_GAME_LOT_TYPE : int { NONE = 0, NEXT = 1, x100 = 2, x200 = 3, x300 = 4, MAX = 5 };
enum class BONUS_GAME_PANEL_TYPE : int { NONE = 0, FIRST = 1, SECOND = 2, THIRD = 3, MAX = 4 };
enum class JACKPOTCHANCE_TYPE : int { NONE = 0, MINI = 1, MEGA = 2, GIGA = 3, MAX = 4 };
