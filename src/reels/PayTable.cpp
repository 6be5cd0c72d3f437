/*
 * Builds the pay table rows from the static game data and the player texts. DrawPayTable
 * instantiates a row per symbol and asks RoleOf what the symbol does; that role decides the note,
 * the text of the pays and the label colours. RoleOf reads the reel strips themselves, so the
 * notes follow a change to the strips without an edit here.
 */
#include "reels/PayTable.h"

#include <string>

#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "reels/PayItem.h"
#include "rules/Lottery.h"
#include "rules/PayData.h"
#include "texts/PlayerTexts.h"

namespace {

// Searches the normal strips and then the free spin strips, so a symbol found on just one of the
// two sets still counts as in play.
bool OnAStrip(int symbol) {
    for (const auto& position : PayData::reelTable) {
        for (int s : position) {
            if (s == symbol) return true;
        }
    }
    for (const auto& position : PayData::freeSpinReelTable) {
        for (int s : position) {
            if (s == symbol) return true;
        }
    }
    return false;
}

// A row with a role note carries its pays on its upper half.
constexpr float kPaysLift = 17.0f;

}  // namespace

// "5, 7 or 10" / "5・7・10" from the free spin counts a trigger can award.
std::string PayTable::FreeSpinCounts(int language) {
    language = language == 0 ? 0 : 1;
    const auto& counts = Lottery::FREE_SPIN_GAME_NUM_KIND_DEFAULT;
    std::string out;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        // The last separator goes only before the final entry: with three counts, k = 1 takes the
        // ordinary one and k = 2 the last one. A single count gets neither.
        if (k > 0) out += *PlayerText(k + 1 == counts.size() ? TextId::ListLastSeparator : TextId::ListSeparator, language);
        out += std::to_string(counts[k]);
    }
    return out;
}

PayTable::Role PayTable::RoleOf(int symbol) {
    // Tested first, so a wild or scatter missing from both strip sets is reported as not in play.
    if (!OnAStrip(symbol)) return Role::NotInPlay;
    if (symbol == static_cast<int>(SYMBOL_TYPE::WILD)) return Role::Wild;
    if (symbol == static_cast<int>(SYMBOL_TYPE::FREE_SPIN)) return Role::Scatter;
    return Role::Line;
}

std::string PayTable::RoleText(int symbol, int language) {
    // Any stored value but Japanese reads English.
    language = language == 0 ? 0 : 1;
    switch (RoleOf(symbol)) {
        case Role::Wild: return std::string(*PlayerText(TextId::PayRoleWild, language));
        case Role::Scatter: return *PlayerText(TextId::PayRoleScatter, language, {FreeSpinCounts(language)});
        case Role::NotInPlay: return std::string(*PlayerText(TextId::PayRoleNotInPlay, language));
        case Role::Line: break;
    }
    return {};
}

void PayTable::DrawPayTable(const platform::GameObject& payItemTemplate) {
    constexpr int kSymbols = static_cast<int>(SYMBOL_TYPE::MAX);
    // Bounded by both the sprite list and the symbol count, which keeps i valid for sprites and
    // payTable. With no sprites, last is -1 and the loop makes no rows.
    const int last = std::min(static_cast<int>(sprites.size()), kSymbols) - 1;
    // Without an attached save store there is no language to load, so English is used.
    const int language = SaveManager::AttachedStore() ? SaveManager::LoadLanguageType() : 1;
    for (int i = last; i >= 0; --i) {
        platform::GameObject& row = engine().Instantiate(payItemTemplate, &gameObject());
        row.transform().localScale = platform::Vec3::One();
        row.transform().localPosition = {};
        PayItem* item = row.GetComponent<PayItem>();
        // The row has already been created as a child here, so without a PayItem it stays in the
        // list unfilled.
        if (!item) continue;
        if (item->sprite) item->sprite->SetSpriteName(sprites[static_cast<std::size_t>(i)]);
        const Role role = RoleOf(i);
        const std::string note = RoleText(i, language);
        // Pays are whole line-bet multiples; to_string of an int has no locale.
        const char* prefixes[3] = {"5x - ", "4x - ", "3x - "};
        // Column n - 1 of payTable holds the pay for n of a kind: k = 0 reads index 4 for "5x - ",
        // k = 2 reads index 2 for "3x - ".
        for (int k = 0; k < 3; ++k) {
            auto& label = item->labels[static_cast<std::size_t>(k)];
            if (!label) continue;
            // The scatter pays nothing by itself: its note takes the row.
            label->text = role == Role::Scatter ? std::string() : prefixes[k] + std::to_string(PayData::payTable[i][4 - k]);
            // Added to the label's own height from the template, so the spacing set there is kept.
            if (!note.empty()) label->transform().localPosition.y += kPaysLift;
            if (role == Role::NotInPlay) label->color = {0.55f, 0.5f, 0.5f, 1.0f};
        }
        // A plain line symbol has an empty note, which blanks this label.
        if (auto& label = item->labels[3]) {
            label->text = note;
            if (role == Role::Scatter) {  // alone in its row: centred, at the pays' size
                label->transform().localPosition.y = 0.0f;
                label->fontSize = 18.0f;
            }
            if (role == Role::NotInPlay) label->color = {1.0f, 0.55f, 0.5f, 1.0f};
        }
    }
}
