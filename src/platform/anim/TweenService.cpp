// Index: helpers and the float target; slots and creation; sequences
// (building); running (Update, Goto, tweeners, sequence timelines); ending
// (KillRecord); queries and the live dump.
#include "platform/anim/TweenService.h"

#include "platform/core/Log.h"
#include "platform/anim/TweenTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// Runs tweens and sequences held as records in reusable slots, which handles name by index and
// generation. Update adds clock time to each unpaused top-level record, and Goto turns the
// resulting position into a written value or, for a sequence, into moves of its items, which call
// Goto again for their own records. Records in a sequence leave active_, so only their sequence
// drives and frees them. Callbacks may start or end tweens midway, so loops here recheck the
// killed flag, and during Update slots are freed only in the final sweep.
constexpr double kInf = std::numeric_limits<double>::infinity();
// Loops of one sequence played within one update; beyond this a sequence
// much shorter than a frame skips ahead instead of hanging the frame.
constexpr int kMaxLoopsPerUpdate = 1000;

std::string Fixed(double value, int decimals) {
    char buf[48];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    return std::string(buf, r.ptr);
}

// Plain float in and out, for tweens of a value behind a getter/setter.
class FunctionTarget final : public TweenTarget {
public:
    FunctionTarget(std::function<float()> getter, std::function<void(float)> setter)
        : getter_(std::move(getter)), setter_(std::move(setter)) {}
    // A getter and setter have no lifetime to ask about, so TargetsAlive can end such a tween only
    // through its link.
    bool Alive() const override { return true; }
    int Arity() const override { return 1; }
    void Read(float* out) const override { out[0] = getter_ ? getter_() : 0.0f; }
    void Write(const float* values) override {
        if (setter_) setter_(values[0]);
    }
    std::string Describe() const override { return "value"; }

private:
    std::function<float()> getter_;
    std::function<void(float)> setter_;
};

}  // namespace

// ---- slots and creation -----------------------------------------------------

TweenService::TweenService(Clock clock) : clock_(std::move(clock)) {}
TweenService::~TweenService() = default;

TweenService::Record* TweenService::Resolve(const Tween& h) {
    if (h.service_ != this || h.index_ >= records_.size()) return nullptr;
    Record& r = records_[h.index_];
    // A killed record counts as gone at once, although during Update its slot is still occupied
    // until the sweep.
    return (r.used && !r.killed && r.generation == h.generation_) ? &r : nullptr;
}

const TweenService::Record* TweenService::Resolve(const Tween& h) const {
    return const_cast<TweenService*>(this)->Resolve(h);
}

Tween TweenService::Handle(int index) { return Tween(this, static_cast<std::uint32_t>(index), records_[index].generation); }

int TweenService::Allocate() {
    int index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<int>(records_.size());
        // records_ is a deque, so growing it at the end leaves references to existing records
        // valid. Goto relies on this: it keeps its Record reference while callbacks create tweens.
        records_.emplace_back();
    }
    Record& r = records_[index];
    // The generation survives the reset. Starting again from the default would let old handles
    // match the new tween.
    const auto generation = r.generation;
    r = Record{};
    r.generation = generation;
    r.used = true;
    return index;
}

void TweenService::Free(int index) {
    Record& r = records_[index];
    for (const auto& item : r.items) {
        // A sequence owns the records of its items, so they go back with it, nested sequences
        // included.
        if (item.tween >= 0) Free(item.tween);
    }
    // Raising the generation cuts off the old handles: one made with generation 1 no longer
    // resolves once the slot holds 2.
    const auto generation = r.generation + 1;
    r = Record{};  // drops the callbacks and whatever they hold
    r.generation = generation;
    free_.push_back(index);
}

Tween TweenService::To(std::unique_ptr<TweenTarget> target, const float* to, float duration) {
    const int index = Allocate();
    Record& r = records_[index];
    // Record keeps at most four floats for each end, so a larger arity is cut to 4, and a missing
    // target copies nothing.
    const int n = std::clamp(target ? target->Arity() : 0, 0, 4);
    for (int i = 0; i < n; ++i) r.to[i] = to[i];
    r.target = std::move(target);
    if (r.target) {
        // The start is the value shown now, even if an older tween of the
        // same property writes its end value later in this frame.
        r.target->Read(r.from);
        r.fromTaken = true;
    }
    // A negative duration becomes 0, and such a tween reaches its end the first time it is
    // applied.
    r.duration = std::max(0.0, SecondsFromFloat(duration));
    r.lastClock = Now(r);
    // Appending keeps active_ in creation order, which is what lets a newer tween of the same
    // property write last.
    active_.push_back(index);
    return Handle(index);
}

Tween TweenService::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    // Passing the address of the parameter is enough because the other overload copies the value
    // before it returns.
    return To(std::make_unique<FunctionTarget>(std::move(getter), std::move(setter)), &to, duration);
}

Tween TweenService::Sequence() {
    const int index = Allocate();
    Record& r = records_[index];
    r.isSequence = true;
    r.lastClock = Now(r);
    active_.push_back(index);
    return Handle(index);
}

// ---- sequences ---------------------------------------------------------------

void TweenService::AddItem(Tween& sequence, double at, Tween tween, bool advanceEnd) {
    Record* s = Resolve(sequence);
    Record* c = Resolve(tween);
    if (!s || !s->isSequence) {
        Log::Error("tween: Append/Join/Insert need a handle made by TweenService::Sequence()");
        return;
    }
    // A started tween is refused as well, since its position and start value already belong to its
    // own run.
    if (!c || c->parent >= 0 || c->started || tween == sequence) {
        Log::Error("sequence '" + s->name +
                   "': a tween can join one sequence, before it has started; create a new tween for it");
        return;
    }
    const int seqIndex = static_cast<int>(sequence.index_);
    const int childIndex = static_cast<int>(tween.index_);
    // An endless item would have an infinite span, so the sequence would never reach its end and
    // later appended items would start at infinity.
    if (c->loops < 0) {
        Log::Warning("sequence '" + s->name + "': endless loops inside a sequence play once; loop the sequence");
        c->loops = 1;
    }
    // The start is `at` unless advanceEnd asks for the current end, or -2.0 asks for the start of
    // the last item. With one 0.5 s tween at 0, appending gives 0.5, while -2.0 gives 0.
    double start = at;
    if (advanceEnd) start = OneLoop(*s);
    else if (at == -2.0) start = s->lastItemStart;
    c->parent = seqIndex;
    c->paused = false;
    // The value read at creation is dropped here. For two chained moves it would be the same for
    // both, and the second would jump back to it.
    c->fromTaken = false;  // starts from what it finds when the sequence reaches it
    // Searching from the back finds a freshly made tween quickly, as new ones are appended there.
    auto it = std::find(active_.rbegin(), active_.rend(), childIndex);
    if (it != active_.rend()) {
        if (updating_) *it = -1;  // Update is walking the list: swept afterwards
        else active_.erase(std::next(it).base());
    }
    SequenceItem item;
    item.start = start;
    item.tween = childIndex;
    s->lastItemStart = start;
    // upper_bound places an item behind those with the same start, so items starting together keep
    // the order in which they were added.
    auto pos = std::upper_bound(s->items.begin(), s->items.end(), start,
                                [](double t, const SequenceItem& i) { return t < i.start; });
    s->items.insert(pos, std::move(item));
}

bool TweenService::RequireTopLevel(const Record& r, const char* what) const {
    if (r.parent < 0) return true;
    Log::Warning(std::string("tween '") + r.name + "': " + what +
                 "() on a tween inside a sequence is ignored; control the sequence instead");
    return false;
}

double TweenService::ItemSpan(const SequenceItem& item) const {
    // An item's span counts its own delay and all its loops, not just one duration.
    if (item.tween >= 0) return Span(records_[item.tween]);
    return item.callback ? 0.0 : item.length;
}

double TweenService::OneLoop(const Record& r) const {
    if (!r.isSequence) return r.duration;
    double end = 0.0;
    // Items may overlap, so the length is the latest end and not the sum: 0.5 s at 0 and 0.3 s at
    // 0.4 give 0.7 s.
    for (const auto& item : r.items) end = std::max(end, item.start + ItemSpan(item));
    return end;
}

double TweenService::Total(const Record& r) const {
    // The delay is left out, matching the positions Goto works with. Duration 0.5 with 3 loops
    // gives 1.5, and a delay of 0.2 makes Span 1.7.
    return r.loops < 0 ? kInf : OneLoop(r) * r.loops;
}

double TweenService::Span(const Record& r) const { return r.delay + Total(r); }

bool TweenService::TargetsAlive(const Record& r) const {
    if (r.linkAlive && !r.linkAlive()) return false;
    if (r.target && !r.target->Alive()) return false;
    // One dead item makes the whole sequence count as dead, at any nesting depth.
    for (const auto& item : r.items) {
        if (item.tween >= 0 && !TargetsAlive(records_[item.tween])) return false;
    }
    return true;
}

// ---- running --------------------------------------------------------------

void TweenService::Update() {
    updating_ = true;
    const std::size_t count = active_.size();  // tweens made below wait for the next update
    const double scaledNow = clock_(false);
    const double unscaledNow = clock_(true);
    for (std::size_t i = 0; i < count; ++i) {
        // The index is copied out because a callback that creates a tween can make active_
        // reallocate.
        const int index = active_[i];
        if (index < 0) continue;
        Record& r = records_[index];
        if (r.killed) continue;
        const double now = r.unscaled ? unscaledNow : scaledNow;
        const double dt = std::max(0.0, now - r.lastClock);
        // The reading is stored before the pause check, so time spent paused is not made up when
        // the tween resumes.
        r.lastClock = now;
        if (r.paused) continue;
        if (!TargetsAlive(r)) {
            KillRecord(index, false, false);
            continue;
        }
        r.elapsed += dt;
        // Time past the delay is kept: with a delay of 0.3 and 0.4 elapsed, the tween starts at
        // 0.1, not at 0.
        const double pos = r.elapsed - r.delay;
        if (pos < 0.0) continue;
        const bool done = Goto(index, pos, true);
        // Goto has already run OnComplete, so OnKill follows it here. A callback may have killed
        // the record already, and then nothing is left to do.
        if (done && !records_[index].killed) KillRecord(index, false, true);
    }
    updating_ = false;
    // Sweep: ended tweens leave the list and give back their slots.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < active_.size(); ++i) {
        const int index = active_[i];
        if (index < 0) continue;  // moved into a sequence
        // Freeing waits until here so that no slot is reused while the loop above still refers to
        // it by index. The compaction keeps creation order.
        if (records_[index].killed) Free(index);
        else active_[kept++] = index;
    }
    active_.resize(kept);
}

void TweenService::CatchUp(const Tween& handle) {
    Record* r = Resolve(handle);
    // Inside Update this does nothing, since that pass advances the tween itself.
    if (!r || r->parent >= 0 || r->paused || updating_) return;
    const int index = static_cast<int>(handle.index_);
    if (!TargetsAlive(*r)) {
        KillRecord(index, false, false);
        return;
    }
    const double now = Now(*r);
    r->elapsed += std::max(0.0, now - r->lastClock);
    // Moving lastClock forward makes the next Update add only the time after this call, so nothing
    // is counted twice.
    r->lastClock = now;
    const double pos = r->elapsed - r->delay;
    if (pos < 0.0) return;
    if (Goto(index, pos, true) && !records_[index].killed) KillRecord(index, false, true);
}

bool TweenService::Goto(int index, double pos, bool callbacks) {
    Record& r = records_[index];
    const double total = Total(r);
    if (pos < 0.0) {
        // An item whose start has not been reached stays untouched, and its start value stays
        // unread.
        if (!r.started) return false;
        pos = 0.0;  // a sequence playing backwards past this item's start
    }
    // Positions within the epsilon of the end, or beyond it, become exactly the total, so rounding
    // cannot leave a tween just short of finishing. An endless total is infinite and never
    // matches.
    double p = total - pos <= kTweenTimeEpsilon ? total : pos;
    const double prev = r.position;
    // An item that has finished is still moved with its sequence. Its clamped position no longer
    // changes, so this line spares it repeated writes and OnUpdate calls.
    if (r.started && p == prev) return p >= total;
    if (!r.started) {
        r.started = true;
        if (r.target && !r.fromTaken) r.target->Read(r.from);
        r.fromTaken = true;
    }
    if (r.isSequence) {
        PlaySequenceRange(index, prev, p, callbacks);
        if (r.killed) return true;
    } else {
        ApplyTweener(r, p);
    }
    // The position is stored before the callbacks below. If OnComplete asks to complete this same
    // tween, KillRecord sees it at its end and does not play it again.
    r.position = p;

    if (callbacks && r.onStepComplete && r.loops != 1 && p > prev) {
        const double one = OneLoop(r);
        auto completed = [&](double x) -> long {
            if (x < 0.0) return 0;
            if (x >= total) return r.loops;
            return one > 0.0 ? static_cast<long>(std::floor(x / one)) : 0;
        };
        // Counts the loop ends crossed by this move. With loops of 0.5 s, going from 0.4 to 1.1
        // gives 2 - 0 = 2 calls.
        const long steps = std::min<long>(completed(p) - completed(prev), kMaxLoopsPerUpdate);
        for (long k = 0; k < steps && !r.killed; ++k) r.onStepComplete();
    }
    if (callbacks && r.onUpdate && !r.killed) r.onUpdate();
    const bool atEnd = p >= total;
    // Needing prev below the total makes this run once per arrival. The initial position of -1
    // lets a zero-length tween qualify too, and a rewound item can complete again in the next
    // loop.
    if (atEnd && prev < total && callbacks && r.onComplete && !r.killed) r.onComplete();
    return atEnd;
}

void TweenService::ApplyTweener(Record& r, double p) {
    if (!r.target) return;
    // Stays 1 for a zero duration, which avoids dividing by zero and applies the end of the last
    // loop.
    double local = 1.0;
    long loop = 0;
    const double total = Total(r);
    if (r.duration > 0.0) {
        // At the total, floor would name a loop that does not exist: 1.0 / 0.5 is loop 2 of a
        // two-loop tween, at its start. The last loop at its full length is used instead.
        if (p >= total) {
            loop = r.loops - 1;
            local = 1.0;
        } else {
            loop = static_cast<long>(std::floor(p / r.duration));
            // For p = 0.7 and a duration of 0.5 this is loop 1 at 0.4, which Yoyo turns into 0.6
            // below.
            local = (p - loop * r.duration) / r.duration;
        }
    } else {
        loop = r.loops < 0 ? 0 : r.loops - 1;
    }
    // Turned round before easing, so the way back retraces the same curve instead of easing
    // afresh.
    if (r.loopType == LoopType::Yoyo && (loop % 2) == 1) local = 1.0 - local;
    const float e = EaseValue(r.ease, static_cast<float>(local));
    float v[4];
    const int n = std::clamp(r.target->Arity(), 0, 4);
    for (int i = 0; i < n; ++i) {
        // Exact ends: from + (to - from) * 1 is not always `to` in floats.
        v[i] = e == 1.0f ? r.to[i] : e == 0.0f ? r.from[i] : r.from[i] + (r.to[i] - r.from[i]) * e;
    }
    r.target->Write(v);
}

void TweenService::PlaySequenceRange(int index, double from, double to, bool callbacks) {
    Record& r = records_[index];
    const double one = OneLoop(r);
    if (one <= 0.0) {
        PlayLoopRange(index, from, 0.0, callbacks);  // callbacks at 0 of an empty-length sequence
        return;
    }
    if (to < from) {
        // Only when a yoyo parent plays this sequence backwards; nested
        // sequences are played backwards within their first loop.
        PlayLoopRange(index, std::min(from, one), std::max(to, 0.0), callbacks);
        return;
    }
    // Cuts the range at loop boundaries. With loops of 1 s, 0.8 to 2.3 is played under Restart as
    // 0.8 to 1, then a rewind and a full loop, then a rewind and 0 to 0.3.
    double cur = from;
    for (int guard = 0; guard < kMaxLoopsPerUpdate; ++guard) {
        const bool beforeStart = cur < 0.0;
        const double base = beforeStart ? 0.0 : cur;
        long loop = static_cast<long>(std::floor(base / one));
        // Exactly at a loop's end counts as that loop (it ended), not the next.
        if (!beforeStart && loop > 0 && base == loop * one && to > base) {
            // Starting the next loop: rewind or turn round first.
            if (r.loopType == LoopType::Restart) RewindItems(index);
        }
        const double loopStart = loop * one;
        const double segEnd = std::min(to, loopStart + one);
        const bool backwards = r.loopType == LoopType::Yoyo && (loop % 2) == 1;
        double a = beforeStart ? -1.0 : cur - loopStart;
        double b = segEnd - loopStart;
        // PlayLoopRange leaves out its starting moment, so a restarted loop begins at -1 to run
        // callbacks placed at 0 again. Yoyo does not, as those at the turning point have just run.
        if (loop > 0 && !beforeStart && cur == loopStart && r.loopType == LoopType::Restart) a = -1.0;
        if (backwards) {
            // Mirrors the segment within the loop: 0.2 to 0.7 of a 1 s loop becomes 0.8 to 0.3,
            // and the falling order tells PlayLoopRange to go backwards.
            a = a < 0.0 ? one : one - a;
            b = one - b;
        }
        PlayLoopRange(index, a, b, callbacks);
        if (records_[index].killed) return;
        cur = segEnd;
        if (cur >= to) return;
    }
}

void TweenService::PlayLoopRange(int index, double from, double to, bool callbacks) {
    // Marks are the moments inside [from, to] where something happens: a
    // callback, or an item reaching its end (whose OnComplete must run
    // before anything later). Items are moved to each mark in turn.
    const bool forward = to >= from;
    struct Mark {
        double time;
        int item;
    };
    std::vector<Mark> marks;
    {
        const Record& r = records_[index];
        for (std::size_t i = 0; i < r.items.size(); ++i) {
            const auto& item = r.items[i];
            const double t = item.tween >= 0 ? item.start + ItemSpan(item) : item.start;
            if (item.tween < 0 && !item.callback) continue;
            // The range excludes where it starts and includes where it ends, so a mark on the
            // border of two successive updates runs once.
            const bool inside = forward ? (t > from && t <= to) : (t >= to && t < from);
            if (inside) marks.push_back({t, static_cast<int>(i)});
        }
    }
    std::stable_sort(marks.begin(), marks.end(),
                     [forward](const Mark& a, const Mark& b) { return forward ? a.time < b.time : a.time > b.time; });
    for (const auto& mark : marks) {
        // All items stand at the mark's time before its callback runs. If a frame goes from 0.4 to
        // 0.9 past a mark at 0.5, the callback sees the values of 0.5, and an item starting there
        // reads what the one before it left.
        MoveItems(index, mark.time, callbacks, forward);
        if (records_[index].killed) return;
        const auto& item = records_[index].items[mark.item];
        if (item.tween < 0 && callbacks) {
            const auto callback = item.callback;  // a copy: the callback may end this sequence
            callback();
            if (records_[index].killed) return;
        }
    }
    MoveItems(index, to, callbacks, forward);
}

void TweenService::MoveItems(int index, double localPos, bool callbacks, bool forward) {
    const std::size_t n = records_[index].items.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Playing backwards visits later items first, so where two items drive one property the
        // earlier one writes last.
        const std::size_t i = forward ? k : n - 1 - k;
        const SequenceItem& item = records_[index].items[i];
        if (item.tween < 0) continue;
        const int child = item.tween;
        // Converts to the item's own time after its delay: 0.9 in the sequence, for an item at 0.5
        // with a delay of 0.1, is 0.3.
        const double childPos = localPos - item.start - records_[child].delay;
        Goto(child, childPos, callbacks);
        if (records_[index].killed) return;
    }
}

void TweenService::RewindItems(int index) {
    const std::size_t n = records_[index].items.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Goes from last to first so the earliest item has the final word. After chained moves 0
        // to 10 and 10 to 20, the second writes 10 and then the first writes 0.
        const SequenceItem& item = records_[index].items[n - 1 - k];
        if (item.tween < 0 || !records_[item.tween].started) continue;
        // No callbacks run, as this is a reset and not playback. The start values taken in the
        // first loop are kept.
        Goto(item.tween, 0.0, false);
        if (records_[item.tween].isSequence) RewindItems(item.tween);
    }
}

// ---- ending -------------------------------------------------------------------

void TweenService::KillRecord(int index, bool complete, bool runCallbacks) {
    Record& r = records_[index];
    // The completing flag stops a callback run by the jump below from ending the same tween a
    // second time.
    if (r.killed || r.completing) return;
    if (complete && r.loops >= 0) {
        r.completing = true;
        // Jumping through Goto plays whatever lies between, so a sequence still runs its remaining
        // item callbacks on the way to the end.
        if (!r.started || r.position < Total(r)) Goto(index, Total(r), true);
        records_[index].completing = false;
    }
    Record& k = records_[index];
    if (k.killed) return;
    // Set before OnKill, so the handle already reads as inactive inside that callback and killing
    // it again does nothing.
    k.killed = true;
    if (runCallbacks && k.onKill) k.onKill();
    if (!updating_ && k.parent < 0) {
        // Outside an update, give the slot back at once.
        auto it = std::find(active_.begin(), active_.end(), index);
        if (it != active_.end()) {
            active_.erase(it);
            Free(index);
        }
    }
}

// ---- queries and the live dump ------------------------------------------------

bool TweenService::Owns(const Record& r, const void* owner) const {
    // Without this check a null owner would match every tween that has no link, since linkOwner is
    // null by default.
    if (!owner) return false;
    if (r.linkOwner == owner) return true;
    if (r.target && r.target->Owner() == owner) return true;
    for (const auto& item : r.items) {
        // A sequence belongs to the owner of any of its items, so ending that owner's tweens ends
        // the whole sequence.
        if (item.tween >= 0 && Owns(records_[item.tween], owner)) return true;
    }
    return false;
}

int TweenService::KillTweensOf(const void* owner, bool complete) {
    int killed = 0;
    for (Tween& handle : Snapshot()) {
        const Record* r = Resolve(handle);
        if (!r || !Owns(*r, owner)) continue;
        // A tween of an object already gone (whose address `owner` may now
        // reuse) ends silently, as its next update would.
        const bool alive = TargetsAlive(*r);
        KillRecord(static_cast<int>(handle.index_), complete && alive, alive);
        ++killed;
    }
    return killed;
}

int TweenService::KillAll(bool complete) {
    int killed = 0;
    // The snapshot is taken first, so tweens started by callbacks during the loop are not ended by
    // it.
    for (Tween& handle : Snapshot()) {
        if (!Resolve(handle)) continue;  // ended by an earlier one's callbacks
        KillRecord(static_cast<int>(handle.index_), complete, true);
        ++killed;
    }
    return killed;
}

std::vector<Tween> TweenService::Snapshot() {
    std::vector<Tween> out;
    out.reserve(active_.size());
    for (const int index : active_) {
        // The handles carry generations, so a slot freed and reused while a caller loops over them
        // no longer resolves.
        if (index >= 0 && !records_[index].killed) out.push_back(Handle(index));
    }
    return out;
}

int TweenService::ActiveCount() const {
    int n = 0;
    // Items inside sequences are not counted, having left active_, and neither are killed records
    // still waiting for the sweep.
    for (const int index : active_) n += (index < 0 || records_[index].killed) ? 0 : 1;
    return n;
}

std::string TweenService::Label(const Record& r) const {
    std::string out = r.isSequence ? "sequence" : "tween";
    out += " '" + (r.name.empty() ? std::string("unnamed") : r.name) + "'";
    if (r.target) out += " " + r.target->Describe();
    if (r.isSequence) out += " (" + std::to_string(r.items.size()) + " items)";
    return out;
}

std::vector<std::string> TweenService::DescribeLive() const {
    std::vector<std::string> lines;
    for (const int index : active_) {
        if (index < 0 || records_[index].killed) continue;
        const Record& r = records_[index];
        std::string line = Label(r);
        const double one = OneLoop(r);
        // The position is -1 before the start, which would otherwise be shown as a negative time.
        const double pos = std::max(0.0, r.position);
        // Both figures leave out the delay and cover all loops: a 0.1 s tween with two loops,
        // halfway through the first, shows 0.05/0.20s.
        line += " " + Fixed(r.loops < 0 || one <= 0 ? pos : std::min(pos, Total(r)), 2) + "/" +
                (r.loops < 0 ? std::string("endless") : Fixed(Total(r), 2)) + "s";
        if (r.elapsed < r.delay) line += " delayed";
        if (r.paused) line += " paused";
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace platform
