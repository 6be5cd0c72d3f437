#pragma once
// GetTime: the time bonus button of the game scene. While available it reads
// "TIME\nBONUS", glows (outside free spins) and takes taps; a tap pays 100
// medals and starts a 30-minute countdown shown as mm:ss. The moment it is
// available again is saved, so the countdown survives a restart.
//
// Contract:
//  - Availability is decided afresh on every fixed step from the local clock
//    (the engine's LocalClock service; the system clock without one).
//  - The press handler checks availability itself: two taps in one fixed
//    step pay once. The grant and the saving of the next available time are
//    one store transaction; when the grant fails nothing is saved and the
//    bonus stays available.
//  - A saved time more than 30 minutes ahead of the clock (the clock was set
//    back) is taken as now plus 30 minutes, and saved so.
//  - A saved text that does not read as a date-time counts as nothing saved:
//    the bonus is available.
#include <string>

#include "monetisation/GetTimeSlotMachineLink.h"
#include "platform/core/Component.h"
#include "platform/services/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/services/SystemLocalClock.h"
#include "platform/ui/Text.h"
#include "platform/time/TimeSpan.h"

class GetTime : public platform::Component {
public:
    static constexpr const char* kAvailableText = "TIME\nBONUS";
    static constexpr platform::Color kCountingDownTint{0.6f, 0.58f, 0.55f, 1.0f};

    platform::TimeSpan noPushMinut = platform::TimeSpan::FromMinutes(30);
    platform::DateTime nextPushDateTime;
    platform::Text* timeText = nullptr;
    platform::Image* timeImage = nullptr;
    GetTimeSlotMachineLink* slotMachine = nullptr;
    platform::GameObject* pushEf = nullptr;
    platform::GameObject* backEf = nullptr;
    platform::GameObject* wakuEf = nullptr;
    platform::GameObject* coinEf = nullptr;

    void Start() override;
    void FixedUpdate() override;
    void OnClickMedalPlusButton();

    // Available now (the label reads "TIME\nBONUS").
    bool Available() const;
    // "29:59" for a remaining time: its minutes and seconds parts, two digits
    // each at least.
    static std::string CountdownText(platform::TimeSpan remaining);

private:
    platform::SystemLocalClock systemClock_;
    const platform::LocalClock& Clock() const;
    GetTimeSlotMachineLink* FindSlotMachine() const;
    void ReadSavedTime();
    platform::Routine HideAfter(double seconds, platform::GameObject* a, platform::GameObject* b);
};
