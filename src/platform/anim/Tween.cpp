// The handle's calls: each resolves the handle and forwards to the service,
// doing nothing when the tween has ended.
#include "platform/anim/Tween.h"

#include "platform/core/Log.h"
#include "platform/anim/TweenService.h"
#include "platform/anim/TweenTime.h"

#include <algorithm>

namespace platform {

// Returns the handle even when nothing was set, so a chain of calls can go on after the tween has
// ended.
Tween& Tween::SetEase(Ease ease) {
    if (auto* r = service_ ? service_->Resolve(*this) : nullptr) r->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* r = service_ ? service_->Resolve(*this) : nullptr) {
        // A negative delay counts as none. Setting the delay to 0 leaves fromTaken as it is.
        r->delay = std::max(0.0, SecondsFromFloat(seconds));
        // A delayed tween starts from what it finds when the delay ends.
        if (r->delay > 0.0 && !r->started) r->fromTaken = false;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* r = service_ ? service_->Resolve(*this) : nullptr) {
        // Runs before the sequence test, so that one only ever sees -1 as a negative count:
        // SetLoops(-3) has already become 1 by then.
        if (loops == 0 || loops < -1) {
            Log::Warning("tween '" + r->name + "': SetLoops(" + std::to_string(loops) +
                         ") is not a loop count; use 1 or more, or -1 for endless. Playing once.");
            loops = 1;
        }
        if (loops < 0 && r->parent >= 0) {
            Log::Warning("tween '" + r->name + "': endless loops inside a sequence play once; loop the sequence");
            loops = 1;
        }
        r->loops = loops;
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (auto* r = service_ ? service_->Resolve(*this) : nullptr) {
        // Setting the same value again must not touch lastClock, or the time since the last
        // reading would be lost.
        if (r->unscaled != unscaled) {
            r->unscaled = unscaled;
            // The stored reading belongs to the other clock. Kept, it would make the gap between
            // the two clocks look like elapsed time. The flag is changed first, so Now sees the
            // record with its new setting.
            r->lastClock = service_->Now(*r);
        }
    }
    return *this;
}

Tween& Tween::SetDebugName(std::string name) {
    if (auto* r = service_ ? service_->Resolve(*this) : nullptr) r->name = std::move(name);
    return *this;
}

// Each of the four callback setters fills a single slot: a second call replaces the first
// callback, and an empty function clears it.
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* r = service_ ? service_->Resolve(*this) : nullptr) r->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* r = service_ ? service_->Resolve(*this) : nullptr) r->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto* r = service_ ? service_->Resolve(*this) : nullptr) r->onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto* r = service_ ? service_->Resolve(*this) : nullptr) r->onKill = std::move(callback);
    return *this;
}

Tween& Tween::Append(Tween tween) {
    // Insert clamps real positions to 0 or more, so the negative values passed here and in Join
    // cannot be mistaken for one.
    if (service_) service_->AddItem(*this, -1.0, tween, true);
    return *this;
}
Tween& Tween::Join(Tween tween) {
    if (service_) service_->AddItem(*this, -2.0, tween, false);
    return *this;
}
Tween& Tween::Insert(float atSeconds, Tween tween) {
    if (service_) service_->AddItem(*this, std::max(0.0, SecondsFromFloat(atSeconds)), tween, false);
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    auto* r = service_ ? service_->Resolve(*this) : nullptr;
    if (!r || !r->isSequence) return *this;
    TweenService::SequenceItem item;
    // Read before the item is added, so the interval begins at the sequence's present end: after 2
    // s of content, an interval of 0.5 gets start 2 and length 0.5.
    item.start = service_->OneLoop(*r);
    item.length = std::max(0.0, SecondsFromFloat(seconds));
    // Holds the start of the item added last, which after InsertCallback need not be the latest
    // one in the list.
    r->lastItemStart = item.start;
    r->items.push_back(std::move(item));
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    auto* r = service_ ? service_->Resolve(*this) : nullptr;
    if (!r || !r->isSequence) return *this;
    // Calling an empty std::function throws, so none is stored.
    if (!callback) return *this;
    TweenService::SequenceItem item;
    item.start = service_->OneLoop(*r);
    item.callback = std::move(callback);
    r->lastItemStart = item.start;
    r->items.push_back(std::move(item));  // the latest start: stays sorted
    return *this;
}

Tween& Tween::InsertCallback(float atSeconds, std::function<void()> callback) {
    auto* r = service_ ? service_->Resolve(*this) : nullptr;
    if (!r || !r->isSequence || !callback) return *this;
    TweenService::SequenceItem item;
    item.start = std::max(0.0, SecondsFromFloat(atSeconds));
    item.callback = std::move(callback);
    r->lastItemStart = item.start;
    // Needs items sorted by start. upper_bound lands after equal starts, so callbacks at the same
    // time stay in the order they were added: with starts 0, 1, 1, 3, a new 1 goes to index 3.
    auto it = std::upper_bound(r->items.begin(), r->items.end(), item.start,
                               [](double t, const TweenService::SequenceItem& i) { return t < i.start; });
    r->items.insert(it, std::move(item));
    return *this;
}

void Tween::Kill(bool complete) {
    auto* r = service_ ? service_->Resolve(*this) : nullptr;
    // Resolve has just succeeded, so index_ still refers to this tween's record. When
    // RequireTopLevel returns false the tween is left as it was.
    if (r && service_->RequireTopLevel(*r, "Kill")) service_->KillRecord(static_cast<int>(index_), complete, true);
}

void Tween::Complete() {
    auto* r = service_ ? service_->Resolve(*this) : nullptr;
    // An endless tween has no final loop to complete, so the call does nothing and the tween keeps
    // running; Kill can still end it.
    if (!r || !service_->RequireTopLevel(*r, "Complete") || r->loops < 0) return;
    service_->KillRecord(static_cast<int>(index_), true, true);
}

void Tween::Pause() {
    auto* r = service_ ? service_->Resolve(*this) : nullptr;
    // Only sets a flag, so repeated calls do no harm and the handle stays active while paused.
    if (r && service_->RequireTopLevel(*r, "Pause")) r->paused = true;
}

void Tween::Play() {
    auto* r = service_ ? service_->Resolve(*this) : nullptr;
    if (r && service_->RequireTopLevel(*r, "Play")) r->paused = false;
}

bool Tween::IsActive() const { return service_ && service_->Resolve(*this) != nullptr; }

bool Tween::IsPlaying() const {
    const auto* r = service_ ? service_->Resolve(*this) : nullptr;
    // Looks at the pause flag alone: a tween still waiting out its delay counts as playing.
    return r && !r->paused;
}

float Tween::Duration() const {
    const auto* r = service_ ? service_->Resolve(*this) : nullptr;
    // The loop count is not multiplied in: a 2 s tween set to three loops still reports 2. An
    // ended tween reports 0.
    return r ? static_cast<float>(service_->OneLoop(*r)) : 0.0f;
}

}  // namespace platform
