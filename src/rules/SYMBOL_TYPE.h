#pragma once
// The machine's eleven symbols. The number is what the reel strips, the
// symbol window and the pay table store, so the values never change.
enum class SYMBOL_TYPE : int {
    BONUS = 0,        // scatter-paid; on neither strip
    FREE_SPIN = 1,    // scatter; three or more start free spins; never on a line
    WILD = 2,         // substitutes on lines; never on reel 1
    BULL = 3,
    DARTS = 4,
    SHIRT = 5,
    COCKTAIL = 6,
    _18 = 7,
    _19 = 8,
    _20 = 9,
    DARTS_BOARD = 10,
    MAX = 11,         // count, not a symbol
};

// The symbol number as stored in the tables.
constexpr int ToInt(SYMBOL_TYPE symbol) { return static_cast<int>(symbol); }
