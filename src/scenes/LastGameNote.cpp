/*
 * Decides once, in the first Update, whether the last saved game deserves a note, then shows it
 * until its time is up or a spin starts. Decide tries three sources in a fixed order: a running
 * free spin series, an award in the journal, the last spin in the history. Start registers the
 * listener that sets spinStarted_, and Update acts on that flag.
 */
#include "scenes/LastGameNote.h"

#include <algorithm>

#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSession.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"
#include "reels/PayLine.h"
#include "rules/GameRecall.h"
#include "rules/MoneyRules.h"
#include "rules/PayData.h"
#include "texts/PlayerTexts.h"

namespace {

// A bonus game (or jackpot) paid after the last spin, whose scene a kill
// may have cut short: the balance moved by it without a word on the slot.
std::string BonusAwardNote(SaveSession& session, int language) {
    const auto journal = session.Journal().ReadLast(1);
    if (journal.empty()) return {};
    const JournalRecord& entry = journal.front();
    if ((entry.cause != MedalCause::BonusGame && entry.cause != MedalCause::Jackpot) || entry.amount <= 0.0) return {};
    const auto spins = session.History().ReadLast(1);
    // An award from before the latest spin is out of date: with afterSpin 41 and a last sequence
    // of 42 there is no award note. With an empty history this test is skipped and the award
    // counts.
    if (!spins.empty() && entry.afterSpin != spins.front().sequence) return {};
    const std::string paid = MedalText(entry.amount) + " KEM";
    return *PlayerText(entry.cause == MedalCause::Jackpot ? TextId::LastJackpotPaid : TextId::LastBonusPaid, language, {paid});
}

}  // namespace

void LastGameNote::Start() {
    if (!slotMachine) {
        if (platform::GameObject* machine = engine().FindNamed("SlotMachine")) slotMachine = machine->GetComponent<SlotMachine>();
    }
    if (!slotMachine) return;
    // The listener is not removed here, so it holds a handle and tests it. It just sets a flag;
    // the next Update hides the note.
    platform::ComponentHandle<LastGameNote> self(this);
    slotMachine->onPhaseChanged.AddListener([self](SpinPhase phase) {
        if (self && ReelsTurning(phase)) self->spinStarted_ = true;
    });
}

void LastGameNote::Update() {
    if (!decided_) {
        // Set before Decide so that its early returns also use up the one look.
        decided_ = true;
        Decide();
        return;
    }
    if (!shown_) return;
    shownFor_ += engine().time().deltaTime();
    if (shownFor_ >= showSeconds || spinStarted_) Hide();
}

std::string LastGameNote::Shown() const {
    return shown_ && text && banner && banner->activeInHierarchy() ? text->text : std::string();
}

void LastGameNote::Hide() {
    shown_ = false;
    if (banner) banner->SetActive(false);
}

void LastGameNote::Decide() {
    if (!slotMachine) {
        if (platform::GameObject* machine = engine().FindNamed("SlotMachine")) slotMachine = machine->GetComponent<SlotMachine>();
    }
    SaveSession* session = engine().Find<SaveSession>();
    // The store is confirmed here because the SaveManager loads below read from it.
    if (!slotMachine || !slotMachine->lottery || !session || !SaveManager::AttachedStore()) return;
    if (session->Play().Figures().spins > 0) return;  // this run has played: nothing was interrupted
    // Any stored value but English reads Japanese.
    const int language = SaveManager::LoadLanguageType() == 1 ? 1 : 0;
    std::string note;
    if (slotMachine->GetFreeSpinDuring() && slotMachine->lottery->totalFreeSpins > 0) {
        // The series goes on by itself; its WIN meter already shows its sum.
        const std::string left = std::to_string(slotMachine->lottery->totalFreeSpins);
        const std::string paid = slotMachine->WinAmountText(SaveManager::LoadFreeSpinDuringGetMedalSum());
        note = *PlayerText(TextId::LastFreeSpinsTakenUp, language, {left, paid});
    } else if (const std::string award = BonusAwardNote(*session, language); !award.empty()) {
        note = award;
    } else {
        const auto last = session->History().ReadLast(1);
        if (last.empty() || last.front().credited <= 0.0) return;
        const SpinRecord& spin = last.front();
        // Only while the reels still show that spin.
        for (int r = 0; r < 5; ++r) {
            // All five stops are compared before anything is touched: one differing reel leaves
            // the WIN meter and the line lists as they were.
            if (SaveManager::LoadReelPosition(r) != spin.stops[static_cast<std::size_t>(r)]) return;
        }
        slotMachine->SetWin(spin.credited);
        if (spin.judged && payLine) {
            Lottery& rules = *slotMachine->lottery;
            // The two lists run in parallel, entry i of countList being the length of the line in
            // entry i of bingoList, so both are emptied and filled together.
            rules.bingoList.clear();
            rules.countList.clear();
            for (const RecallLine& line : GameRecall::PayingLines(*spin.judged)) {
                rules.bingoList.push_back(line.line - 1);
                rules.countList.push_back(line.length);
            }
            if (!rules.bingoList.empty()) payLine->ShowPayLine(false);
        }
        const std::string paid = slotMachine->WinAmountText(spin.credited);
        note = *PlayerText(TextId::LastGamePaid, language, {paid});
    }
    if (text) text->text = note;
    if (banner) banner->SetActive(true);
    shown_ = true;
    shownFor_ = 0.0;
}

// Just the banner and the text are remapped for a clone; slotMachine and payLine are not.
void LastGameNote::RemapReferences(const platform::CloneMap& map) {
    map.Remap(banner);
    map.Remap(text);
}
