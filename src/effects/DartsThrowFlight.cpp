/*
 * Turns queued throws into flights, one routine per dart. Queue stores a throw, and Launch takes
 * the oldest one, either on the release event or when Update finds the wait too long. Fly then
 * moves a copy of the dart template, leaves a stuck dart on the board and starts the call-out and
 * the score count. All timing uses the engine's clock, and each routine works out its progress
 * from its own start time.
 */
#include "effects/DartsThrowFlight.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "effects/DartsBoardLayout.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/time/RoutineWaits.h"
#include "rules/DARTS_BORD_ARRY.h"

namespace {
constexpr double kReleaseTimeout = 1.5;
constexpr float kCountUpSeconds = 0.4f;
constexpr float kCalloutSeconds = 1.1f;
constexpr float kArcHeight = 70.0f;

void SetAlpha(platform::GameObject& o, float a) {
    if (auto* g = o.GetComponent<platform::Graphic>()) g->color.a = a;
}
}  // namespace

// The wait is timed from the first throw in an empty queue; later ones do not push it back,
// because Launch restarts the clock for whichever throw is next.
void DartsThrowFlight::Queue(const Throw& t) {
    if (queued_.empty()) waitingSince_ = engine().time().time();
    queued_.push_back(t);
}

void DartsThrowFlight::OnAnimationEvent(const platform::AnimationEvent& event) {
    if (event.name == "ReleaseDart") {
        Launch();
    } else if (event.name == "Joy" && joySound) {
        joySound->Play();
    } else if (event.name == "Mortify" && mortifySound) {
        mortifySound->Play();
    }
}

// With two throws queued at 10.0 and no release events, the first leaves just after 11.5 and the
// second just after 13.0.
void DartsThrowFlight::Update() {
    if (!queued_.empty() && engine().time().time() - waitingSince_ > kReleaseTimeout) Launch();
}

// A release with nothing queued does nothing. flying_ goes up here, before the routine starts, and
// comes down in Fly at the landing.
void DartsThrowFlight::Launch() {
    if (queued_.empty()) return;
    const Throw t = queued_.front();
    queued_.pop_front();
    waitingSince_ = engine().time().time();
    ++flying_;
    if (throwSound) throwSound->Play();
    StartRoutine(Fly(t), "dart in flight");
}

// Takes the throw by value, since the routine lives on over many frames after Launch's local copy
// is gone.
platform::Routine DartsThrowFlight::Fly(Throw t) {
    platform::Engine& e = engine();
    const platform::Vec2 mm = DartsBoardLayout::FieldPoint(t.field, t.index);
    const platform::Vec3 target{mm.x * mmScale, mm.y * mmScale, 0};
    platform::GameObject* dart = nullptr;
    if (flyingDart && board) {
        dart = &e.Instantiate(*flyingDart, board->parent());
        dart->SetName("DartInFlight" + std::to_string(t.index));
        dart->SetActive(true);
    }
    // The board's position in its parent's units, where the dart flies.
    const platform::Vec3 boardAt = board ? board->transform().localPosition : platform::Vec3{};
    const platform::Vec3 boardScale = board ? board->transform().localScale : platform::Vec3{1, 1, 1};
    // Converts the board's local point to its parent's units: a board at (100, 50) with scale 2
    // and a target of (10, -5) gives (120, 40).
    const platform::Vec3 end{boardAt.x + target.x * boardScale.x, boardAt.y + target.y * boardScale.y, 0};
    const double start = e.time().time();
    while (true) {
        // The clamp makes the last step exactly 1, so the dart is drawn at its end point before
        // the loop breaks, even after a long frame.
        const float u = std::clamp(static_cast<float>((e.time().time() - start) / flightSeconds), 0.0f, 1.0f);
        if (dart) {
            const float x = launchPoint.x + (end.x - launchPoint.x) * u;
            // The arc term 4u(1 - u) is 0 at both ends and 1 halfway, so the dart rises kArcHeight
            // (70) above the straight line at u = 0.5.
            const float y = launchPoint.y + (end.y - launchPoint.y) * u + kArcHeight * 4 * u * (1 - u);
            dart->transform().localPosition = {x, y, 0};
            // Flies into the room: smaller as it nears the wall, nose first.
            const float s = 1.0f - 0.45f * u;
            dart->transform().localScale = {s, s, 1};
            // The slope of the path above with respect to u; the arc adds 280 at the start and
            // -280 at the end, so the nose tips over on the way. The factor after atan2 turns
            // radians into degrees.
            const float dy = (end.y - launchPoint.y) + kArcHeight * 4 * (1 - 2 * u);
            const float dx = end.x - launchPoint.x;
            dart->transform().localRotation = {0, 0, std::atan2(dy, dx) * 57.29578f};
        }
        if (u >= 1.0f) break;
        co_await platform::NextFrame{};
    }
    if (dart) e.Destroy(*dart);

    const bool miss = t.field == static_cast<int>(DARTS_BORD_ARRY::ZERO);
    // A miss leaves a dart as well. This copy is a child of the board, so it takes the unscaled
    // target and not `end`.
    if (stuckDart && board) {
        platform::GameObject& stuck = e.Instantiate(*stuckDart, board);
        stuck.SetName("Dart" + std::to_string(t.index));
        stuck.transform().localPosition = target;
        stuck.SetActive(true);
    }
    if (miss ? missSound : hitSound) (miss ? missSound : hitSound)->Play();
    ++landed_;
    // Flying() stops counting this dart here, while its call-out and score count are still
    // running.
    --flying_;
    StartRoutine(CallOut(t), "dart call-out");
    co_await CountUp(shownScore_, t.scoreAfter);
}

// shownScore_ takes the new score at once, so the next landing counts on from it even if this
// count is unfinished or there is no label. Halfway from 60 to 120 the label reads 90.
platform::Routine DartsThrowFlight::CountUp(int from, int to) {
    shownScore_ = to;
    const double start = engine().time().time();
    while (scoreText) {
        const float u = std::clamp(static_cast<float>((engine().time().time() - start) / kCountUpSeconds), 0.0f, 1.0f);
        scoreText->text = std::to_string(from + static_cast<int>(std::lround((to - from) * u)));
        if (u >= 1.0f) break;
        co_await platform::NextFrame{};
    }
}

platform::Routine DartsThrowFlight::CallOut(Throw t) {
    if (!callout) co_return;
    platform::GameObject& o = callout->gameObject();
    const platform::Vec2 mm = DartsBoardLayout::FieldPoint(t.field, t.index);
    const platform::Vec3 base{mm.x * mmScale, mm.y * mmScale + 40, 0};
    callout->text = DartsBoardLayout::FieldName(t.field) + "  " + std::to_string(t.points);
    o.SetActive(true);
    const double start = engine().time().time();
    while (true) {
        const float u = std::clamp(static_cast<float>((engine().time().time() - start) / kCalloutSeconds), 0.0f, 1.0f);
        o.transform().localPosition = {base.x, base.y + 50 * u, 0};
        // Fully opaque for the first 60 percent of the time, then fading evenly to 0: at u = 0.8
        // the alpha is 0.5.
        SetAlpha(o, u < 0.6f ? 1.0f : 1.0f - (u - 0.6f) / 0.4f);
        if (u >= 1.0f) break;
        co_await platform::NextFrame{};
    }
    o.SetActive(false);
}
