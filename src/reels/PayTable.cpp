/*
 * Fills the pay table by cloning a row template under this object and writing a sprite and three
 * pays into each clone.
 */
#include "reels/PayTable.h"

#include <string>

#include "platform/core/Engine.h"
#include "reels/PayItem.h"
#include "rules/PayData.h"

void PayTable::DrawPayTable(const platform::GameObject& payItemTemplate) {
    constexpr int kSymbols = static_cast<int>(SYMBOL_TYPE::MAX);
    // The shorter of the sprite list and the symbol range sets the row count; an empty list gives
    // -1 and no rows.
    const int last = std::min(static_cast<int>(sprites.size()), kSymbols) - 1;
    for (int i = last; i >= 0; --i) {
        platform::GameObject& row = engine().Instantiate(payItemTemplate, &gameObject());
        row.transform().localScale = platform::Vec3::One();
        row.transform().localPosition = {};
        PayItem* item = row.GetComponent<PayItem>();
        if (!item) continue;
        if (item->sprite) item->sprite->SetSpriteName(sprites[static_cast<std::size_t>(i)]);
        // Pays are whole line-bet multiples; to_string of an int has no locale.
        const char* prefixes[3] = {"5x - ", "4x - ", "3x - "};
        for (int k = 0; k < 3; ++k) {
            if (item->labels[static_cast<std::size_t>(k)]) {
                // The columns are read backwards: k = 0 takes column 4 for five of a kind, k = 2
                // takes column 2 for three.
                item->labels[static_cast<std::size_t>(k)]->text =
                    prefixes[k] + std::to_string(PayData::payTable[i][4 - k]);
            }
        }
        if (item->labels[3]) item->labels[3]->text.clear();
    }
}
