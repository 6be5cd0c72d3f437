#pragma once
// DartsThrowFlight: a dart's flight from the hostess's hand to the board and
// its landing. It sits on the hostess's object and launches the next queued
// throw when her throw motion releases the dart (the animation event
// "ReleaseDart"); the dart flies in an arc, sticks in the field the rules
// drew, the field and its points are called out and the score label counts
// up to the score after that throw. A throw whose motion sends no release
// is launched after a second and a half, so none is lost.
#include <deque>

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Math.h"
#include "platform/ui/Text.h"

class DartsThrowFlight : public platform::Cloneable<DartsThrowFlight>, public platform::AnimationEventReceiver {
public:
    struct Throw {
        int index = 0;       // 0 to 2
        int field = 0;       // DARTS_BORD_ARRY
        int points = 0;
        int scoreAfter = 0;  // the score once this dart has landed
    };

    // The board (its local units are board millimetres times mmScale), the
    // dart in flight and the dart stuck in the board (templates, hidden),
    // the call-out label, the score label, the throw and hit sounds.
    platform::GameObject* board = nullptr;
    platform::GameObject* flyingDart = nullptr;
    platform::GameObject* stuckDart = nullptr;
    platform::Text* callout = nullptr;
    platform::Text* scoreText = nullptr;
    platform::AudioSource* throwSound = nullptr;
    platform::AudioSource* hitSound = nullptr;
    platform::AudioSource* missSound = nullptr;
    // Her reactions' voices, on the animation events "Joy" and "Mortify".
    platform::AudioSource* joySound = nullptr;
    platform::AudioSource* mortifySound = nullptr;
    float mmScale = 1.0f;
    // Where the dart leaves her hand, in the board's parent's local units.
    platform::Vec3 launchPoint{};
    float flightSeconds = 0.32f;

    void Queue(const Throw& t);
    void Update() override;
    void OnAnimationEvent(const platform::AnimationEvent& event) override;

    int DartsInBoard() const { return landed_; }
    bool Flying() const { return flying_ > 0; }

private:
    void Launch();
    platform::Routine Fly(Throw t);
    platform::Routine CountUp(int from, int to);
    platform::Routine CallOut(Throw t);

    std::deque<Throw> queued_;
    double waitingSince_ = -1;
    int shownScore_ = 0;
    int landed_ = 0;
    int flying_ = 0;
};
