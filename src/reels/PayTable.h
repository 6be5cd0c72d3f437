#pragma once
// The symbol list of the pay table screen: one row per symbol, from the
// highest symbol value (DARTS_BOARD) down to BONUS, each with its still
// sprite and its pays in line bets for five, four and three of a kind.
// Built once when the scene starts; the panel's layout places the rows.
//
// A symbol that does more than pay on lines says so in the row's fourth
// label, in the player's language: the wild what it stands for and how it
// grows, the scatter what three of it anywhere start (it pays nothing
// itself, so its row shows that instead of zero pays), and a symbol that no
// reel strip carries is marked as not in play (its pays stay, dimmed).
#include <string>
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class PayTable : public platform::Cloneable<PayTable> {
public:
    // What a symbol is on this machine besides its line pays.
    enum class Role { Line, Wild, Scatter, NotInPlay };

    // Still sprites per SYMBOL_TYPE value (the cell template's sprites).
    std::vector<std::string> sprites;

    // Creates the rows from `payItemTemplate` (an object with a PayItem)
    // as children of this object, after the ones already there.
    void DrawPayTable(const platform::GameObject& payItemTemplate);

    // From the game data: NotInPlay for a symbol on neither reel set, the
    // wild and the scatter by their symbol, Line for the rest.
    static Role RoleOf(int symbol);
    // The row's role note in `language` (0 Japanese, 1 English); empty for
    // a plain line symbol.
    static std::string RoleText(int symbol, int language);
    // The free spin counts a trigger can award, as the language lists them:
    // "5, 7 or 10", "5・7・10" (any language but Japanese reads English).
    static std::string FreeSpinCounts(int language);
};
