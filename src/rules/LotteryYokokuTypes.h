#pragma once
// The kinds of the notice results and the hostess's idle motions.
//
// The three SHUBETSU enumerations group the notices by when they play; their
// values index the debug panel's forced-notice arrays.

// Notices that play while all reels spin.
enum class ZENHAN_YOKOKU_SHUBETSU : int { CutIn = 0, WakuEffect = 1, HeartEffect = 2, Max = 3 };
// Teases that play while the reels stop.
enum class KOUHAN_YOKOKU_SHUBETSU : int { ReelAori = 0, StopAori = 1, WildStopAori = 2, Max = 3 };
// The darts notice spans both halves.
enum class ZENKOUHAN_YOKOKU_SHUBETSU : int { DartsYokoku = 0, Max = 1 };

// The coloured frame around the reels; red is the strongest.
enum class WAKU_EF_YOKOKU_KIND : int { NONE = 0, WAKU_EF_BLUE = 1, WAKU_EF_GREEN = 2, WAKU_EF_RED = 3 };
enum class BULL_YOKOKU_KIND : int { NONE = 0, BULL_YOKOKU_01 = 1, BULL_YOKOKU_02 = 2 };
// The wild notice draw gives 1 to 7; only the first kind has a name.
enum class WILD_YOKOKU_KIND : int { NONE = 0, WILD_YOKOKU_01 = 1 };

// Idle motions while the hostess faces the bar counter.
enum class ZORA_STAY_MOTION_TYPE_COUNTERTABLE : int { NONE = 0, LOOP = 1, COCKTAIL = 2, HEAR_UP = 3, TURN_AROUND = 4 };
// Idle motions while she faces the player.
enum class ZORA_STAY_MOTION_TYPE_FRONT : int { NONE = 0, LOOP = 1, PT1 = 2, PT2 = 3, PT3 = 4, TURN_AROUND = 5 };
// Dances during free spins.
enum class ZORA_STAY_MOTION_IN_FREESPIN : int { NONE = 0, DANCE_1 = 1, DANCE_2 = 2 };
