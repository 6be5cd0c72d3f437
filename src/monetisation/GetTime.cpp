/*
 * Compares the local clock with one moment, nextPushDateTime, to decide whether the time bonus can
 * be taken. ReadSavedTime works that moment out from the save and the journal, at start and again
 * after a paid press. FixedUpdate turns it into label, glow and touch state, and the press handler
 * pays through the slot machine, passing the saving of the next moment into the grant.
 */
#include "monetisation/GetTime.h"

#include <cstdio>
#include <exception>

#include "persistence/MedalCauses.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {
void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

const platform::LocalClock& GetTime::Clock() const {
    if (const auto* clock = engine().Find<platform::LocalClock>()) return *clock;
    return systemClock_;
}

GetTimeSlotMachineLink* GetTime::FindSlotMachine() const {
    platform::GameObject* o = engine().FindObject("SlotMachine", true);
    if (!o) return nullptr;
    for (platform::Component* c : o->Components()) {
        if (auto* link = dynamic_cast<GetTimeSlotMachineLink*>(c)) return link;
    }
    return nullptr;
}

void GetTime::ReadSavedTime() {
    // Starts from the earliest moment, so finding nothing below leaves no wait.
    nextPushDateTime = platform::DateTime::MinValue();
    const std::optional<std::string> saved = SaveManager::LoadGetDateTimeNow();
    bool readable = false;
    if (saved) {
        if (auto t = platform::DateTime::FromBinaryText(*saved, Clock())) {
            nextPushDateTime = *t;
            readable = true;
        }
    }
    // A time bonus needs 30 minutes since the last one the journal holds,
    // whatever the saved moment says (dropped or set back by hand). A save
    // whose journal holds none keeps the saved moment alone: nothing saved
    // means available at once.
    std::optional<platform::DateTime> last;
    if (const platform::KeyValueStore* store = SaveManager::AttachedStore()) last = MedalCauses::LastTimeBonus(*store);
    // With the last bonus at 12:00 and a saved moment of 12:10, the result is 12:30; a saved 12:30
    // or later is kept. Raising the moment is silent when nothing was saved.
    if (last && nextPushDateTime < *last + noPushMinut) {
        if (saved) {
            platform::Log::Warning(std::string("GetTime: the saved time bonus moment ") +
                                   (readable ? "is earlier than" : "does not read as a date-time; it is taken as") +
                                   " 30 minutes after the last time bonus in the journal");
        }
        nextPushDateTime = *last + noPushMinut;
    } else if (saved && !readable) {
        platform::Log::Warning("GetTime: the saved time bonus moment does not read as a date-time; the bonus is available");
    }
}

void GetTime::Start() {
    Show(backEf, false);
    Show(wakuEf, false);
    Show(pushEf, false);
    Show(coinEf, false);
    ReadSavedTime();
    slotMachine = FindSlotMachine();
    if (!slotMachine) platform::Log::Warning("GetTime: no slot machine on \"SlotMachine\"; the time bonus pays nothing");
}

bool GetTime::Available() const { return Clock().Now() >= nextPushDateTime; }

std::string GetTime::CountdownText(platform::TimeSpan remaining) {
    char text[32];
    // Hours would not show, so the text relies on the wait staying within 30 minutes, which
    // FixedUpdate enforces. A remaining 4 minutes 7 seconds gives "04:07".
    std::snprintf(text, sizeof text, "%02d:%02d", remaining.Minutes(), remaining.Seconds());
    return text;
}

void GetTime::FixedUpdate() {
    const platform::DateTime now = Clock().Now();
    // With the wait ending at 12:30 and the clock set from 12:00 back to 10:00, 150 minutes would
    // remain, so the end moves to 10:30. That holds in memory even if the save fails.
    if (nextPushDateTime - now > noPushMinut) {
        // The clock went back: the wait never grows beyond one full countdown.
        nextPushDateTime = now + noPushMinut;
        try {
            SaveManager::SaveGetDateTimeNow(nextPushDateTime.ToBinaryText(Clock()));
        } catch (const std::exception& e) {
            platform::Log::Warning(std::string("GetTime: the shortened countdown was not saved: ") + e.what());
        }
    }
    const bool available = now >= nextPushDateTime;
    if (available) {
        if (timeText) timeText->text = kAvailableText;
        // The glow is switched here only while the bonus is available; after a press it is left to
        // HideAfter, so it lingers for 2 seconds.
        const bool glow = !(slotMachine && slotMachine->GetFreeSpinDuring());
        Show(backEf, glow);
        Show(wakuEf, glow);
    } else if (timeText) {
        timeText->text = CountdownText(nextPushDateTime - now);
    }
    if (timeImage) {
        timeImage->raycastTarget = available;
        // Dimmed while it cannot be pressed.
        timeImage->color = available ? platform::Color::White() : kCountingDownTint;
    }
    if (timeText) timeText->raycastTarget = available;
}

void GetTime::OnClickMedalPlusButton() {
    const platform::DateTime now = Clock().Now();
    // Taps are refused by the image while counting down, but two taps can
    // arrive before the next fixed step turns it off.
    if (now < nextPushDateTime) return;
    Show(pushEf, true);
    Show(coinEf, true);
    // Looked up again at each press, so the pointer found at start is not relied on.
    slotMachine = FindSlotMachine();
    if (!slotMachine) {
        platform::Log::Warning("GetTime: no slot machine to pay the time bonus");
        Show(pushEf, false);
        Show(coinEf, false);
        return;
    }
    const std::string next = (now + noPushMinut).ToBinaryText(Clock());
    // The callback refers to the local next, so it must run before this call returns.
    const bool granted = slotMachine->OnClickMedalPlus100([&next] { SaveManager::SaveGetDateTimeNow(next); });
    if (!granted) {
        Show(pushEf, false);
        Show(coinEf, false);
        return;
    }
    // Read back rather than assigned, so the countdown follows what was stored and the journal's
    // lower limit.
    ReadSavedTime();
    if (timeText) timeText->text = CountdownText(nextPushDateTime - now);
    // Turned off here rather than left to the next fixed step.
    if (timeImage) timeImage->raycastTarget = false;
    if (timeText) timeText->raycastTarget = false;
    StartRoutine(HideAfter(2.0, backEf, wakuEf), "GetTime.HideGlow");
    StartRoutine(HideAfter(4.0, pushEf, coinEf), "GetTime.HidePress");
}

platform::Routine GetTime::HideAfter(double seconds, platform::GameObject* a, platform::GameObject* b) {
    co_await platform::WaitForSeconds(seconds);
    Show(a, false);
    Show(b, false);
}
