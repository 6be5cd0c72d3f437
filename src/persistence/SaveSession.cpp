#include "persistence/SaveSession.h"

#include "persistence/SaveManager.h"
#include "platform/core/Log.h"

namespace {

std::string Money(double v) { return SaveManager::DoubleToStringHaveMedalNum(v); }

// Sets the saved balance to what the records prove, in one transaction.
void WriteBalance(double balance) {
    auto tx = SaveManager::Transaction();
    SaveManager::SaveHaveMedalNum(balance);
    tx.Commit();
}

}  // namespace

SaveSession::SaveSession(platform::KeyValueStore& store, const platform::LocalClock& clock)
    : history_(store, clock),
      journal_(store, clock),
      previous_(SaveManager::AttachedStore()),
      previousJournal_(SaveManager::AttachedJournal()) {
    SaveManager::AttachStore(&store, &journal_);
    try {
        RecoverUnreadableBalance();
        audit_ = MeterAudit::RunAtStartUp();
        if (!audit_.ok) RecoverBrokenChain();
    } catch (...) {
        SaveManager::AttachStore(previous_, previousJournal_);
        throw;
    }
}

SaveSession::~SaveSession() { SaveManager::AttachStore(previous_, previousJournal_); }

void SaveSession::RecoverUnreadableBalance() {
    const SaveManager::MoneyState state = SaveManager::HaveMedalNumState();
    if (state == SaveManager::MoneyState::Readable) return;
    const platform::KeyValueStore& store = *SaveManager::AttachedStore();
    const MeterAuditResult chain = MeterAudit::Check(store, 0.0);
    if (state == SaveManager::MoneyState::Absent) {
        // No balance and nothing recorded, or a chain that ends on the fresh
        // balance (the debug reset erases the key): a plain fresh start.
        if (!chain.provenBalance || MeterAudit::Cents(*chain.provenBalance) == MeterAudit::Cents(1000.0)) return;
    }
    const char* what = state == SaveManager::MoneyState::Absent ? "is missing" : "cannot be read";
    if (chain.provenBalance) {
        const std::string amount = Money(*chain.provenBalance);
        platform::Log::Warning(std::string("Save: the medal balance ") + what + "; recovered " + amount +
                               " from the newest record (" + chain.provenFrom + ")");
        WriteBalance(*chain.provenBalance);
        notices_.push_back(
            {"セーブデータのメダル数が読めなかったため、最後に記録されたプレイのあとのメダル数 " + amount +
                 " に戻しました。",
             "The medal balance in the save could not be read. It was set to " + amount +
                 ", the balance after the last recorded play."});
        return;
    }
    platform::Log::Warning(std::string("Save: the medal balance ") + what +
                           " and no play is recorded; starting at 1000.00");
    WriteBalance(1000.0);
    notices_.push_back({"セーブデータのメダル数が読めず、プレイの記録もないため、1000.00 から始めます。",
                        "The medal balance in the save could not be read and no play is recorded, so it "
                        "starts again at 1000.00."});
}

void SaveSession::RecoverBrokenChain() {
    std::string english = "The medal records do not add up: " + audit_.breakText + ".";
    std::string japanese = "メダルの記録が合いません（" + std::string(audit_.breakLog) + " の記録 " +
                           std::to_string(audit_.breakSequence) + "）。";
    const double saved = SaveManager::LoadHaveMedalNum();
    if (audit_.provenBalance && MeterAudit::Cents(*audit_.provenBalance) != MeterAudit::Cents(saved)) {
        const std::string amount = Money(*audit_.provenBalance);
        platform::Log::Warning("Save: the balance " + Money(saved) + " is set to " + amount +
                               ", the balance after the newest record (" + audit_.provenFrom + ")");
        WriteBalance(*audit_.provenBalance);
        english += " The balance was set to " + amount + ", what the records show.";
        japanese += "記録が示すメダル数 " + amount + " に戻しました。";
    }
    english += " The records are kept as they are for inspection.";
    japanese += "記録は調べられるようにそのまま残してあります。";
    notices_.push_back({std::move(japanese), std::move(english)});
}
