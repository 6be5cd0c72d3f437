// The tween targets of scene objects and drawn things, and the service's
// factories for them. Every target holds a handle, never a raw pointer, so a
// tween outliving its object neither reads nor writes freed memory.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/anim/TweenService.h"

namespace platform {
namespace {

// Adapts transforms and graphics to the float arrays that the tween service interpolates. The
// factories copy a goal into such an array, wrap the object in a target and pass both to To(),
// which reads the start value at once; later updates ask Alive() and then call Write(). Read and
// Write must keep the component order of the factory's array, because the service sees only
// numbered floats. Owner() and Link() supply GameObject addresses, which KillTweensOf compares as
// plain identities.
enum class TransformPart { Position, Scale, Rotation };

// `first` and `count` pick components of the vector: (0, 3) all of it,
// (1, 1) y alone.
class TransformTarget final : public TweenTarget {
public:
    // first + count must not exceed 3, since Read and Write index a three-element array with
    // first_ + i.
    TransformTarget(GameObject& object, TransformPart part, int first, int count)
        : object_(object), part_(part), first_(first), count_(count) {}
    bool Alive() const override { return static_cast<bool>(object_); }
    int Arity() const override { return count_; }
    void Read(float* out) const override {
        const Vec3& v = Field();
        const float all[3] = {v.x, v.y, v.z};
        for (int i = 0; i < count_; ++i) out[i] = all[first_ + i];
    }
    void Write(const float* values) override {
        Vec3& v = Field();
        float* all[3] = {&v.x, &v.y, &v.z};
        for (int i = 0; i < count_; ++i) *all[first_ + i] = values[i];
    }
    const void* Owner() const override { return object_.Get(); }
    std::string Describe() const override {
        // Indexed by the enum's value, so the order must match TransformPart.
        static const char* names[] = {"localPosition", "localScale", "localRotation"};
        static const char* axes[] = {".x", ".y", ".z"};
        std::string out = names[static_cast<int>(part_)];
        if (count_ == 1) out += axes[first_];
        // The live dump may describe a tween whose object is gone but which no update has ended
        // yet, hence the test.
        return out + " of " + (object_ ? object_->Path() : std::string("(destroyed)"));
    }

private:
    // Goes through the handle without testing it, so Alive() has to be checked first, as Update
    // does through TargetsAlive.
    Vec3& Field() const {
        Transform& t = object_->transform();
        switch (part_) {
            case TransformPart::Position: return t.localPosition;
            case TransformPart::Scale: return t.localScale;
            case TransformPart::Rotation: break;
        }
        return t.localRotation;
    }

    ObjectHandle<GameObject> object_;
    TransformPart part_;
    int first_;
    int count_;
};

// Colour channels of a Graphic: r, g, b, a (count 4) or alpha alone.
class GraphicColorTarget final : public TweenTarget {
public:
    GraphicColorTarget(Graphic& graphic, bool alphaOnly)
        : graphic_(graphic), object_(&graphic.gameObject()), alphaOnly_(alphaOnly) {}
    bool Alive() const override { return static_cast<bool>(graphic_); }
    int Arity() const override { return alphaOnly_ ? 1 : 4; }
    void Read(float* out) const override {
        const Color& c = graphic_->color;
        if (alphaOnly_) {
            out[0] = c.a;
            return;
        }
        out[0] = c.r;
        out[1] = c.g;
        out[2] = c.b;
        out[3] = c.a;
    }
    void Write(const float* v) override {
        Color& c = graphic_->color;
        // Only alpha is written, so a Fade leaves r, g and b free to change during the tween.
        if (alphaOnly_) {
            c.a = v[0];
            return;
        }
        c = Color(v[0], v[1], v[2], v[3]);
    }
    const void* Owner() const override { return object_; }
    std::string Describe() const override {
        return std::string(alphaOnly_ ? "alpha" : "color") + " of " +
               (graphic_ ? graphic_->gameObject().Path() : std::string("(destroyed)"));
    }

private:
    ComponentHandle<Graphic> graphic_;
    const GameObject* object_;  // identity for KillTweensOf only
    bool alphaOnly_;
};

}  // namespace

// The clock captures the engine by reference, so the engine must outlive this service.
TweenService::TweenService(Engine& engine)
    : TweenService([&engine](bool unscaled) {
          return unscaled ? engine.time().unscaledTime() : engine.routines().Now();
      }) {}

// The frame deltas are unused: Update works out each tween's step from that tween's own last clock
// reading.
void TweenService::Tick(Engine&, double, double) { Update(); }

void TweenService::DumpLive(std::vector<std::string>& lines) const {
    for (auto& line : DescribeLive()) lines.push_back(std::move(line));
}

// The local array may go out of scope on return because To copies the floats into the record.
Tween TweenService::LocalMove(GameObject& object, Vec3 to, float duration) {
    const float v[3] = {to.x, to.y, to.z};
    return To(std::make_unique<TransformTarget>(object, TransformPart::Position, 0, 3), v, duration);
}
Tween TweenService::LocalMoveX(GameObject& object, float to, float duration) {
    return To(std::make_unique<TransformTarget>(object, TransformPart::Position, 0, 1), &to, duration);
}
// first = 1 and count = 1 select y, so one float is read from &to and other tweens may drive x and
// z.
Tween TweenService::LocalMoveY(GameObject& object, float to, float duration) {
    return To(std::make_unique<TransformTarget>(object, TransformPart::Position, 1, 1), &to, duration);
}
Tween TweenService::LocalScale(GameObject& object, Vec3 to, float duration) {
    const float v[3] = {to.x, to.y, to.z};
    return To(std::make_unique<TransformTarget>(object, TransformPart::Scale, 0, 3), v, duration);
}
Tween TweenService::LocalScale(GameObject& object, float uniform, float duration) {
    return LocalScale(object, Vec3{uniform, uniform, uniform}, duration);
}
// The angles are interpolated as plain numbers, with no shortest way round: from 350 to 10 the
// value falls through 340 degrees.
Tween TweenService::LocalRotate(GameObject& object, Vec3 eulerTo, float duration) {
    const float v[3] = {eulerTo.x, eulerTo.y, eulerTo.z};
    return To(std::make_unique<TransformTarget>(object, TransformPart::Rotation, 0, 3), v, duration);
}
Tween TweenService::ColorTo(Graphic& graphic, Color to, float duration) {
    const float v[4] = {to.r, to.g, to.b, to.a};
    return To(std::make_unique<GraphicColorTarget>(graphic, false), v, duration);
}
Tween TweenService::Fade(Graphic& graphic, float alpha, float duration) {
    return To(std::make_unique<GraphicColorTarget>(graphic, true), &alpha, duration);
}

int TweenService::KillTweensOf(const GameObject& object, bool complete) {
    return KillTweensOf(static_cast<const void*>(&object), complete);
}

void TweenService::Link(Tween& tween, GameObject& owner) {
    Record* r = Resolve(tween);
    if (!r) return;
    ObjectHandle<GameObject> handle(owner);
    // The handle is captured by value, so the test still works after the owner is destroyed. On a
    // tween inside a sequence a dead owner ends the whole sequence, since TargetsAlive looks into
    // the items.
    r->linkAlive = [handle] { return static_cast<bool>(handle); };
    r->linkOwner = &owner;
}

Tween& Tween::SetLink(GameObject& owner) {
    if (service_) service_->Link(*this, owner);
    return *this;
}

}  // namespace platform
