/*
 * Pages through a snapshot of past spins and medal journal entries, drawn into a fixed set of
 * reused rows. Open takes the snapshot, empties the cached replay verdicts, goes to page 0 and
 * calls ShowPage; the paging methods move page_ and call ShowPage again. ShowPage fills the time,
 * date and balance that both kinds of entry have, then hands the row to ShowSpin or ShowJournal.
 * Both write in the language Open settled, so Open has to run before a page is drawn. FixedUpdate
 * closes the view once a spin starts.
 */
#include "frontend/GameRecallScreen.h"

#include <cstdio>

#include "controller/SlotMachine.h"
#include "frontend/SpinStartWatch.h"
#include "frontend/PlaySessionCard.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "rules/MoneyRules.h"
#include "rules/SYMBOL_TYPE.h"

namespace {

constexpr platform::Color kCream{1.0f, 0.95f, 0.85f, 1.0f};
constexpr platform::Color kGold{1.0f, 0.82f, 0.35f, 1.0f};
constexpr platform::Color kPink{1.0f, 0.45f, 0.78f, 1.0f};
constexpr platform::Color kDim{0.62f, 0.55f, 0.5f, 1.0f};
constexpr platform::Color kGain{0.45f, 1.0f, 0.55f, 1.0f};
constexpr platform::Color kLoss{1.0f, 0.5f, 0.45f, 1.0f};

// Winning lines shown on a row before the rest are counted.
constexpr std::size_t kShownPays = 4;
// How far the lines rise over the row's middle when a note is under them.
constexpr float kLinesOverNote = 9.0f;

// Text and colour are set together because rows are reused: a label left pink or dim by one entry
// would otherwise keep that colour for the next. A handle without a label is skipped, so a scene
// may leave parts out.
void Put(const platform::ComponentHandle<platform::Text>& label, std::string text,
         platform::Color color = kCream) {
    if (!label) return;
    label->text = std::move(text);
    label->color = color;
}

// Pads to two digits, so 7 gives "07"; snprintf cuts whatever would not fit the buffer.
std::string Two(int v) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", v);
    return text;
}

}  // namespace

void GameRecallScreen::Start() {
    if (!slotMachine) slotMachine = SpinStartWatch::FindSlotMachine(engine());
}

void GameRecallScreen::FixedUpdate() {
    // The watch stands left of the && so that it is asked on every fixed step, open or not. With
    // the operands swapped it would not see the steps during which the screen is closed.
    if (spinStart_.Started(slotMachine) && IsOpen()) Close();
}

bool GameRecallScreen::IsOpen() const { return view && view->activeSelf(); }

void GameRecallScreen::Open() {
    const int language = SaveManager::LoadLanguageType();
    // Any stored value but 0 counts as 1, so the fixed labels are always written and Say always
    // gets 0 or 1.
    language_ = language == 0 ? 0 : 1;
    for (const LanguageLabel& l : fixedLabels) WriteLanguageText(l.label.Get(), l.texts, language_);
    const platform::KeyValueStore* store = SaveManager::AttachedStore();
    recall_ = store ? GameRecall::Read(*store) : GameRecall{};
    // One undecided slot per entry, sized after the read; verdicts of an earlier opening must not
    // survive, since the same index may now be another entry.
    checks_.assign(recall_.Entries().size(), std::nullopt);
    page_ = 0;
    const PlaySessionFigures f = PlaySessionCard::FiguresOf(engine());
    Put(session, PlaySessionCard::SummaryText(f, language_, [this](double v) { return Amount(v); }), kGold);
    // Without a machine this is false, which matches Amount falling back to the medal text.
    const bool credit = slotMachine && slotMachine->DisplayMode() == LotteryDisplayModeLink::CREDIT;
    Put(balanceHeader, Say(TextId::RecallBalanceHead, {credit ? "CREDIT" : "KEM"}), kGold);
    if (view) view->SetActive(true);
    ShowPage();
}

void GameRecallScreen::Close() {
    if (view) view->SetActive(false);
}

void GameRecallScreen::NextPage() {
    // Adding to page_ rather than subtracting from PageCount() keeps the unsigned arithmetic from
    // wrapping if the count is 0.
    if (page_ + 1 < PageCount()) {
        ++page_;
        ShowPage();
    }
}

void GameRecallScreen::PreviousPage() {
    // page_ is unsigned, so stepping back from 0 would wrap to a huge page number.
    if (page_ > 0) {
        --page_;
        ShowPage();
    }
}

std::string GameRecallScreen::Amount(double value) const {
    return slotMachine ? slotMachine->AmountText(value) : MedalText(value);
}

std::string GameRecallScreen::SignedAmount(double value) const {
    return PlaySessionCard::SignedAmount(value, [this](double v) { return Amount(v); });
}

void GameRecallScreen::ShowPage() {
    const auto entries = recall_.Page(page_, rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        if (!row.root) continue;
        // The last page may be short: with 5 rows and 2 entries left, rows 0 and 1 show and rows 2
        // to 4 are hidden, their old texts untouched.
        row.root->SetActive(i < entries.size());
        if (i >= entries.size()) continue;
        const RecallEntry& entry = entries[i];
        const platform::DateTime t = entry.Time();
        Put(row.time, Two(t.Hour()) + ":" + Two(t.Minute()) + ":" + Two(t.Second()));
        Put(row.date, DateText(t.Year(), t.Month(), t.Day(), language_), kDim);
        Put(row.balance, Amount(entry.BalanceBefore()) + " → " + Amount(entry.BalanceAfter()));
        if (entry.kind == RecallEntry::Kind::Spin) {
            // CheckOf needs the entry's place in the whole recall, not on the page: with 5 rows,
            // row 3 of page 2 is entry 13.
            ShowSpin(row, entry, page_ * rows.size() + i);
        } else {
            ShowJournal(row, entry);
        }
    }
    const std::string page = std::to_string(page_ + 1) + " / " + std::to_string(PageCount());
    Put(pageLabel, Say(TextId::RecallPage, {page}), kGold);
    if (emptyText) emptyText->gameObject().SetActive(recall_.Empty());
    if (previousButton) previousButton->SetActive(page_ > 0);
    if (nextButton) nextButton->SetActive(page_ + 1 < PageCount());
}

// The values are only views, often of temporary strings at the call; the result is a string of its
// own, so it may outlive them.
std::string GameRecallScreen::Say(TextId id, std::initializer_list<std::string_view> values) const {
    return *PlayerText(id, language_, values);
}

// Replays a spin at its first showing and keeps the verdict, so paging back neither replays it nor
// logs a mismatch again. An index outside the cache counts as not replayable, which shows no seal.
RecallCheck GameRecallScreen::CheckOf(const RecallEntry& entry, std::size_t index) {
    if (index >= checks_.size()) return RecallCheck::NotReplayable;
    if (!checks_[index]) {
        const RecallVerdict verdict = GameRecall::Verify(entry.spin.record);
        if (verdict.check == RecallCheck::Mismatch) {
            platform::Log::Warning("Game recall: spin record " + std::to_string(entry.spin.record.sequence) +
                                   " does not agree with the rules' replay of its draw: " + verdict.detail);
        }
        checks_[index] = verdict.check;
    }
    return *checks_[index];
}

void GameRecallScreen::ShowSpin(Row& row, const RecallEntry& entry, std::size_t index) {
    const RecallSpin& s = entry.spin;
    if (row.seal) {
        const RecallCheck check = CheckOf(entry, index);
        const bool shown = check == RecallCheck::Verified || check == RecallCheck::Mismatch;
        row.seal->gameObject().SetActive(shown);
        if (shown) row.seal->SetSpriteName(sealArt[check == RecallCheck::Verified ? 0 : 1]);
    }
    if (row.spinParts) row.spinParts->SetActive(true);
    if (row.journalParts) row.journalParts->SetActive(false);
    if (row.plate) row.plate->SetSpriteName(plateArt[s.freeSpin ? 1 : 0]);
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
        if (!row.cells[c]) continue;
        // A cell a grown wild covered shows the wild, as the reels did.
        const int symbol = s.grownWild[c] ? ToInt(SYMBOL_TYPE::WILD) : s.window[c];
        // A symbol number outside symbolArt (0 to 10) gets an empty sprite name instead of an
        // index past the array.
        row.cells[c]->SetSpriteName(symbol >= 0 && symbol < static_cast<int>(symbolArt.size())
                                        ? symbolArt[static_cast<std::size_t>(symbol)]
                                        : std::string());
    }
    Put(row.lineBet, Amount(static_cast<double>(s.record.lineBet)));
    if (s.freeSpin) {
        std::string count;
        // With a known spin number the label reads like "3 / 10"; without one it falls back to the
        // free spins left in the record.
        if (s.freeSpinNumber > 0) {
            count = std::to_string(s.freeSpinNumber) + " / " + std::to_string(s.freeSpinCount);
        } else {
            count = Say(TextId::RecallFreeSpinsLeft, {std::to_string(s.record.freeSpinsLeft)});
        }
        Put(row.totalBet, Say(TextId::RecallFreeSpin, {count}), kPink);
    } else {
        Put(row.totalBet, Amount(s.totalBet));
    }
    const bool won = s.win > 0;
    Put(row.win, Amount(s.win), won ? kGold : kDim);

    // The paying lines and scatters, "L3 0.05" each, two to a line.
    std::vector<std::string> pays;
    for (const RecallLine& l : s.lines) pays.push_back("L" + std::to_string(l.line) + " " + Amount(Lottery::WinAmount(s.record.lineBet, l.pay)));
    for (const RecallScatter& p : s.scatters) {
        const bool bonus = p.symbol == ToInt(SYMBOL_TYPE::BONUS);
        pays.push_back((bonus ? std::string("BONUS") : Say(TextId::RecallScatter)) + "×" + std::to_string(p.count) + " " +
                       Amount(Lottery::WinAmount(s.record.lineBet, p.pay)));
    }
    std::string lines;
    // An odd index follows on the same line and an even one starts a new line, so four pays make
    // two lines of two. With six pays, the text added below counts the other 2.
    for (std::size_t i = 0; i < pays.size() && i < kShownPays; ++i) lines += (i == 0 ? "" : i % 2 ? "   " : "\n") + pays[i];
    if (pays.size() > kShownPays) {
        const std::string more = std::to_string(pays.size() - kShownPays);
        lines += Say(TextId::RecallMoreLines, {more});
    }
    // These two replace whatever was built above. A win whose lines are unknown says so, and a
    // spin without a win shows a dash; both come out dim.
    if (won && !s.linesKnown) lines = Say(TextId::RecallLinesNotRecorded);
    if (!won) lines = "—";
    Put(row.lines, lines, won && s.linesKnown ? kCream : kDim);

    // What the spin means for a free spin series.
    std::string note;
    if (s.freeSpinsWon) {
        // Only the retrigger text can be given an empty count; a first award of unknown size has a
        // text of its own below.
        const std::string n = s.freeSpinsAwarded > 0 ? std::to_string(s.freeSpinsAwarded) : "";
        if (s.freeSpin) {
            note = Say(TextId::RecallRetrigger, {n});
        } else if (s.freeSpinsAwarded > 0) {
            note = Say(TextId::RecallFreeSpinsWonCount, {n});
        } else {
            note = Say(TextId::RecallFreeSpinsWon);
        }
    } else if (s.freeSpin && won) {
        note = Say(TextId::RecallToSeriesTotal);
    }
    Put(row.note, note, kPink);
    // The lines sit over the note, or in the middle of the row without one.
    if (row.lines) {
        auto& at = row.lines->transform().localPosition;
        // Written in both cases, because the row may still hold the offset of the entry it showed
        // before.
        at.y = note.empty() ? 0.0f : kLinesOverNote;
    }
}

void GameRecallScreen::ShowJournal(Row& row, const RecallEntry& entry) {
    const JournalRecord& j = entry.journal;
    if (row.spinParts) row.spinParts->SetActive(false);
    if (row.journalParts) row.journalParts->SetActive(true);
    if (row.plate) row.plate->SetSpriteName(plateArt[2]);
    std::string cause;
    switch (j.cause) {
        case MedalCause::FreeSpinSeries:
            // The number of spins is named only when the entry has one above zero.
            cause = entry.seriesSpins > 0 ? Say(TextId::RecallSeriesTotalOfSpins, {std::to_string(entry.seriesSpins)})
                                          : Say(TextId::RecallSeriesTotal);
            break;
        case MedalCause::BonusGame: cause = Say(TextId::RecallBonusGame); break;
        case MedalCause::Jackpot: cause = Say(TextId::RecallJackpot); break;
        case MedalCause::TimeBonus: cause = Say(TextId::RecallTimeBonus); break;
        case MedalCause::RewardedVideo: cause = Say(TextId::RecallRewardedVideo); break;
        case MedalCause::Reset: cause = Say(TextId::RecallDataReset); break;
        default: cause = Say(TextId::RecallAdjustment); break;
    }
    Put(row.cause, cause, kGold);
    // The half-cent margin keeps rounding residue from being coloured as a gain or loss: 0.01
    // gives 1 and is green, -0.02 gives -2 and is red, 0.004 gives 0.4 and stays cream.
    const double cents = j.amount * 100.0;
    Put(row.win, SignedAmount(j.amount), cents > 0.5 ? kGain : cents < -0.5 ? kLoss : kCream);
}
