#include "persistence/MeterAudit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "persistence/MedalJournal.h"
#include "persistence/MeterPayload.h"
#include "persistence/SaveManager.h"
#include "persistence/SpinHistory.h"
#include "platform/core/Log.h"

namespace {

// One link of the chain, whichever log it came from.
struct Link {
    std::tuple<std::int64_t, int, std::int64_t> order;  // (spin, 0) or (afterSpin, 1, journal sequence)
    std::string_view log;
    std::int64_t sequence = 0;
    bool readable = true;
    double before = 0, minus = 0, plus = 0, after = 0;
};

std::string MoneyText(double v) { return SaveManager::DoubleToStringHaveMedalNum(v); }

}  // namespace

std::int64_t MeterAudit::Cents(double money) { return static_cast<std::int64_t>(std::nearbyint(money * 100.0)); }

MeterAuditResult MeterAudit::Check(const platform::KeyValueStore& store, double savedBalance) {
    constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
    const auto spins = store.ReadRecords(SpinHistory::kLog, kAll);
    const auto journal = store.ReadRecords(MedalJournal::kLog, kAll);

    std::vector<Link> links;
    links.reserve(spins.size() + journal.size());
    for (const auto& s : spins) {
        Link l{{s.sequence, 0, 0}, SpinHistory::kLog, s.sequence};
        if (auto r = MeterPayload::ReadSpin(s.payload)) {
            l.before = r->balanceBefore;
            l.minus = r->stake;
            l.plus = r->credited;
            l.after = r->balanceAfter;
        } else {
            l.readable = false;
        }
        links.push_back(l);
    }
    for (const auto& s : journal) {
        auto r = MeterPayload::ReadJournal(s.payload);
        // An unreadable journal entry cannot be placed; it goes where its
        // sequence puts it among the journal and breaks the chain there.
        const std::int64_t afterSpin = r ? r->afterSpin : (links.empty() ? 0 : std::get<0>(links.back().order));
        Link l{{afterSpin, 1, s.sequence}, MedalJournal::kLog, s.sequence};
        if (r) {
            l.before = r->balanceBefore;
            l.plus = r->amount;
            l.after = r->balanceAfter;
        } else {
            l.readable = false;
        }
        links.push_back(l);
    }
    std::stable_sort(links.begin(), links.end(), [](const Link& a, const Link& b) { return a.order < b.order; });

    // Where a log lost its oldest records, the chain can only start where
    // both logs are still complete.
    std::tuple<std::int64_t, int, std::int64_t> start{0, 0, 0};
    if (!spins.empty() && spins.front().sequence > 1) start = std::max(start, {spins.front().sequence, 0, 0});
    if (!journal.empty() && journal.front().sequence > 1) {
        for (const Link& l : links) {
            if (l.log == MedalJournal::kLog && l.sequence == journal.front().sequence) {
                start = std::max(start, l.order);
                break;
            }
        }
    }

    MeterAuditResult result;
    for (auto it = links.rbegin(); it != links.rend(); ++it) {
        if (!it->readable) continue;
        result.provenBalance = it->after;
        result.provenFrom = std::string(it->log) + " record " + std::to_string(it->sequence);
        break;
    }
    auto fail = [&result](const Link& l, std::string text) {
        result.ok = false;
        result.breakLog = l.log;
        result.breakSequence = l.sequence;
        result.breakText = std::string(l.log) + " record " + std::to_string(l.sequence) + ": " + std::move(text);
    };
    const Link* previous = nullptr;
    for (const Link& l : links) {
        if (l.order < start) continue;
        if (l.log == SpinHistory::kLog) {
            ++result.spinsChecked;
        } else {
            ++result.journalChecked;
        }
        if (!l.readable) {
            fail(l, "the record cannot be read");
            return result;
        }
        if (Cents(l.before) - Cents(l.minus) + Cents(l.plus) != Cents(l.after)) {
            fail(l, "balance before " + MoneyText(l.before) + " - stake " + MoneyText(l.minus) + " + credit " +
                        MoneyText(l.plus) + " is not the balance after " + MoneyText(l.after));
            return result;
        }
        if (previous && Cents(previous->after) != Cents(l.before)) {
            fail(l, "balance before " + MoneyText(l.before) + " does not follow the balance after " +
                        MoneyText(previous->after) + " of " + std::string(previous->log) + " record " +
                        std::to_string(previous->sequence));
            return result;
        }
        previous = &l;
    }
    if (previous && Cents(previous->after) != Cents(savedBalance)) {
        fail(*previous, "balance after " + MoneyText(previous->after) + " is not the saved balance " +
                            MoneyText(savedBalance));
    }
    return result;
}

MeterAuditResult MeterAudit::RunAtStartUp() {
    platform::KeyValueStore* store = SaveManager::AttachedStore();
    if (!store) {
        throw std::logic_error("MeterAudit::RunAtStartUp: no store attached; call SaveManager::AttachStore first");
    }
    MeterAuditResult result = Check(*store, SaveManager::LoadHaveMedalNum());
    if (result.ok) {
        platform::Log::Info("Meter audit: " + std::to_string(result.spinsChecked) + " spins and " +
                            std::to_string(result.journalChecked) + " journal entries add up");
    } else {
        platform::Log::Error("Meter audit: the medal chain breaks at " + result.breakText);
    }
    return result;
}
