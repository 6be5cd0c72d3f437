#pragma once
// The kinds of the darts mode: the hostess's motions per throw, the result
// of three throws and the cards of the glass game.

enum class DARTS_THROW_PAT : int { NORMAL_THROW = 0, SPECIAL_THROW = 1 };
enum class DARTS_JOY_PAT : int { JOY1 = 0, JOY2 = 1 };
enum class DARTS_MORTIFY_PAT : int { MORTIFY_ARM = 0, MORTIFY_LEG = 1 };

// LOW_TON: a total of 100 or more; HIGHT_TON: 151 or more; HATTRICK: three
// bulls. The result of the glass game is saved as one of these and picks the
// bonus panel tables.
enum class DARTS_RESULT_KIND : int { NONE = 0, LOW_TON = 1, HIGHT_TON = 2, HATTRICK = 3, MAX = 4 };

// The ten cards behind the glasses of the glass game.
enum class MEDAL_CARD_KIND : int {
    CARD_00 = 0,
    CARD_01 = 1,
    CARD_02 = 2,
    CARD_03 = 3,
    CARD_04 = 4,
    CARD_05 = 5,
    CARD_06 = 6,
    CARD_07 = 7,
    CARD_08 = 8,
    CARD_09 = 9,
    MAX = 10,
};
