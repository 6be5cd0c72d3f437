#pragma once
// The game recall screen's component (scene object "GameRecall" on the
// system canvas): the newest spins and medal journal entries, a page of
// rows at a time, with the play session figures over them.
//
// Contract:
//  - Open reads the store once (GameRecall::Read, the session figures, the
//    language) and shows the newest page; paging only redraws rows from
//    what was read. Nothing here writes to the store, and no frame of an
//    open or closed screen reads it.
//  - The scene opens it only while the machine is idle (the HISTORY button
//    is enabled with the other side buttons); a spin started all the same
//    (the Enter key) closes it, as it does the pay table.
//  - Amounts follow the machine's KEM / CREDIT display mode.
//  - Each spin row shown is decided again from the draw its record kept
//    (GameRecall::Verify, once per row per opening): a seal on its reel
//    picture says it agrees, a warning seal (and one log line) that it
//    does not. Forced spins and records older than the kept draw get none.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "texts/LanguageText.h"
#include "frontend/SpinStartWatch.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/GameRecall.h"

class SlotMachine;

class GameRecallScreen : public platform::Cloneable<GameRecallScreen> {
public:
    // One row of a page, made by the scene content.
    struct Row {
        platform::ObjectHandle<platform::GameObject> root;
        platform::ObjectHandle<platform::GameObject> spinParts;     // window, bets, win, lines
        platform::ObjectHandle<platform::GameObject> journalParts;  // the cause badge
        platform::ComponentHandle<platform::Image> plate;
        platform::ComponentHandle<platform::Image> seal;  // on the reel picture's corner: the spin's check
        std::array<platform::ComponentHandle<platform::Image>, 15> cells{};  // [row * 5 + reel], row 0 the bottom
        platform::ComponentHandle<platform::Text> time, date, lineBet, totalBet, win, lines, note, balance, cause;
    };

    // The parts, set by the scene content.
    platform::ObjectHandle<platform::GameObject> view;  // shown while open
    std::vector<Row> rows;
    std::array<std::string, 11> symbolArt{};  // still art per symbol number
    std::array<std::string, 3> plateArt{};    // paid spin, free spin, journal entry
    std::array<std::string, 2> sealArt{};     // verified, mismatch
    platform::ComponentHandle<platform::Text> session, pageLabel, emptyText, balanceHeader;
    std::vector<LanguageLabel> fixedLabels;  // title, column heads, button captions
    platform::ObjectHandle<platform::GameObject> previousButton, nextButton;
    // Found by name ("SlotMachine") when not set.
    SlotMachine* slotMachine = nullptr;

    void Start() override;
    void FixedUpdate() override;

    void Open();
    void Close();
    void NextPage();
    void PreviousPage();

    bool IsOpen() const;
    std::size_t PageIndex() const { return page_; }
    std::size_t PageCount() const { return recall_.PageCount(rows.size()); }
    const GameRecall& Recall() const { return recall_; }

private:
    void ShowPage();
    void ShowSpin(Row& row, const RecallEntry& entry, std::size_t index);
    RecallCheck CheckOf(const RecallEntry& entry, std::size_t index);
    void ShowJournal(Row& row, const RecallEntry& entry);
    std::string Amount(double value) const;
    std::string SignedAmount(double value) const;
    // The table's text of `id` in the screen's language (0 or 1), with its values.
    std::string Say(TextId id, std::initializer_list<std::string_view> values = {}) const;

    GameRecall recall_;
    std::vector<std::optional<RecallCheck>> checks_;  // per entry, once decided again
    std::size_t page_ = 0;
    int language_ = 1;
    SpinStartWatch spinStart_;
};
