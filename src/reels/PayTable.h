#pragma once
// The symbol list of the pay table screen: one row per symbol, from the
// highest symbol value (DARTS_BOARD) down to BONUS, each with its still
// sprite and its pays in line bets for five, four and three of a kind.
// Built once when the scene starts; the panel's layout places the rows.
#include <string>
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class PayTable : public platform::Cloneable<PayTable> {
public:
    // Still sprites per SYMBOL_TYPE value (the cell template's sprites).
    std::vector<std::string> sprites;

    // Creates the rows from `payItemTemplate` (an object with a PayItem)
    // as children of this object, after the ones already there.
    void DrawPayTable(const platform::GameObject& payItemTemplate);
};
