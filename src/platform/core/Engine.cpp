// Sections: construction and services | frame loop | component registry |
// objects (create, instantiate, destroy) | quitting | diagnostics.
#include "platform/core/Engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/CloneMap.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

Engine* g_current = nullptr;
// Live engines, oldest first: when the current one goes, the newest left
// becomes current (tests nest engines).
std::vector<Engine*>& LiveEngines() {
    static std::vector<Engine*> live;
    return live;
}

// Slack in seconds when comparing summed times, so that rounding does not put off a step or
// destroy that is due right now by a frame.
constexpr double kTimeEpsilon = 1e-9;

// Clears a flag however the scope is left.
struct FlagGuard {
    bool& flag;
    explicit FlagGuard(bool& f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
};

}  // namespace

// --- construction and services ----------------------------------------------

Engine::Engine(std::uint64_t randomSeed)
    : random_(randomSeed ? randomSeed : RandomGenerator::EntropySeed()),
      scenes_(std::make_unique<SceneManager>(*this)),
      routines_(std::make_unique<RoutineScheduler>(*this)) {
    LiveEngines().push_back(this);
    g_current = this;
}

Engine::~Engine() {
    // Quiet teardown: routine frames first (they may refer to components),
    // then every object; no component hooks run here (see Shutdown).
    tearingDown_ = true;
    routines_->StopEverything();
    scenes_.reset();
    std::erase(LiveEngines(), this);
    if (g_current == this) g_current = LiveEngines().empty() ? nullptr : LiveEngines().back();
}

Engine* Engine::Current() { return g_current; }
void Engine::SetCurrent(Engine* engine) { g_current = engine; }

std::string Engine::MissingServiceMessage(const std::string& typeName) {
    return "Engine::Get<" + typeName + ">(): no such service is provided; register one at start-up with "
           "engine.Provide<" + typeName + ">(instance), or use Find<" + typeName + ">() where it is optional";
}

void Engine::AddSystem(FrameStage stage, EngineSystem& system) { systems_.push_back({stage, &system}); }

void Engine::RemoveSystem(EngineSystem& system) {
    std::erase_if(systems_, [&](const SystemEntry& e) { return e.system == &system; });
}

void Engine::TickStage(FrameStage stage, double scaledDt, double unscaledDt) {
    // A snapshot: systems may add or remove systems while ticking.
    std::vector<EngineSystem*> due;
    for (const SystemEntry& e : systems_) {
        if (e.stage == stage) due.push_back(e.system);
    }
    for (EngineSystem* s : due) {
        // Looked up again just before the tick, because an earlier system may have removed this
        // one and its pointer may no longer be valid. Systems added meanwhile wait for the next
        // tick of the stage.
        const bool stillThere =
            std::any_of(systems_.begin(), systems_.end(), [&](const SystemEntry& e) { return e.system == s; });
        if (stillThere) s->Tick(*this, scaledDt, unscaledDt);
    }
}

// --- frame loop ---------------------------------------------------------------

void Engine::Advance(double realSeconds) {
    if (advancing_) {
        throw std::logic_error("Engine::Advance called from inside a frame; only the main loop or a test advances");
    }
    // Written as a negation so that NaN fails too; infinity needs the second test.
    if (!(realSeconds >= 0.0) || !std::isfinite(realSeconds)) {
        throw std::invalid_argument("Engine::Advance: the frame time must be finite and >= 0");
    }
    // The guard also resets the flag when a hook throws, otherwise every later Advance would be
    // refused.
    FlagGuard frameGuard(advancing_);

    // 1. clock
    ++time_.frameCount_;
    // With a scale of 0.5 a 0.02 s frame adds 0.01 s of game time; at 0 game time stands still
    // while the unscaled clock runs on.
    const double scaled = realSeconds * static_cast<double>(time_.timeScale_);
    time_.unscaledDeltaTime_ = realSeconds;
    time_.unscaledTime_ += realSeconds;
    time_.deltaTime_ = scaled;
    time_.time_ += scaled;

    // 2. background loads requested in earlier frames
    scenes_->BeginFrame(time_.frameCount_);

    // 3. input
    TickStage(FrameStage::Input, scaled, realSeconds);
    input_.BeginFrame();

    // 4. fixed steps
    {
        int steps = 0;
        auto nextFixed = [&] {
            // Derived from a base and a step count rather than by repeated addition, so rounding
            // errors do not build up over a long run.
            return time_.fixedBase_ + static_cast<double>(time_.stepsSinceBase_ + 1) * time_.fixedDeltaTime_;
        };
        while (nextFixed() <= time_.time_ + kTimeEpsilon) {
            if (steps == time_.maxFixedSteps_) {
                // Too far behind: drop the backlog rather than snowball.
                const double behind = time_.time_ + kTimeEpsilon - time_.fixedTime_;
                // With 0.02 s steps, a limit of 5 and a first frame of 1 s, the steps run reach
                // 0.1 s, 0.9 s is left and 45 steps are dropped. The counters still move on by 45,
                // which brings fixedTime_ back level with game time.
                const auto dropped = static_cast<std::uint64_t>(std::floor(behind / time_.fixedDeltaTime_));
                time_.stepsSinceBase_ += dropped;
                time_.fixedStepCount_ += dropped;
                time_.droppedFixedSteps_ += dropped;
                time_.fixedTime_ =
                    time_.fixedBase_ + static_cast<double>(time_.stepsSinceBase_) * time_.fixedDeltaTime_;
                Log::Debug("engine: dropped " + std::to_string(dropped) + " fixed steps after a long frame");
                break;
            }
            ++steps;
            ++time_.stepsSinceBase_;
            ++time_.fixedStepCount_;
            time_.fixedTime_ = time_.fixedBase_ + static_cast<double>(time_.stepsSinceBase_) * time_.fixedDeltaTime_;
            FlagGuard fixedGuard(time_.inFixedStep_);
            // Repeated for every step, so a component woken in one step gets its Start before the
            // next step's FixedUpdate.
            PromotePending();
            RunStarts();
            RunPass(&Component::FixedUpdate, true);
        }
    }

    // 5. frame calls
    PromotePending();
    // Needed again here because a frame may contain no fixed step, and because the last step may
    // have woken more components.
    RunStarts();
    RunPass(&Component::Update, true);

    // 6. timed routines
    routines_->ResumeFramePass();

    // 7-8. tweens, animators
    TickStage(FrameStage::Tweens, scaled, realSeconds);
    TickStage(FrameStage::Animators, scaled, realSeconds);

    // 9. late calls
    RunPass(&Component::LateUpdate, false);

    // 10. end-of-frame waits
    routines_->ResumeEndOfFramePass();

    // 11. deferred destroys
    SweepDestroys();
    CompactLists();

    // 12. scene replacement
    scenes_->EndFrame();
    // Clears the slots emptied while a scene was being replaced; it returns at once when there are
    // none.
    CompactLists();

    // 13-14. drawing and sound
    TickStage(FrameStage::Render, scaled, realSeconds);
    TickStage(FrameStage::Audio, scaled, realSeconds);

    // 15. quit notification
    if (quitRequested_ && !quitNotified_) NotifyQuit();
}

// --- component registry ---------------------------------------------------------

void Engine::Wake(Component& c) {
    // May be called repeatedly: awake_ and enabledNotified_ record which hooks have already run,
    // so a later call does only what is still due.
    if (!c.gameObject_ || c.isDestroyed() || !c.gameObject_->activeInHierarchy()) return;
    if (!c.awake_) {
        // Set before the hook so that a nested Wake cannot run Awake twice. Registering first also
        // puts this component ahead of any that its Awake adds, which keeps call order equal to
        // registration order.
        c.awake_ = true;
        Register(c);
        c.Awake();
    }
    // Tested afresh because Awake may have disabled or destroyed the component, deactivated its
    // object, or already brought about OnEnable.
    if (c.enabled_ && !c.enabledNotified_ && !c.isDestroyed() && c.gameObject_->activeInHierarchy()) {
        c.enabledNotified_ = true;
        c.OnEnable();
    }
}

void Engine::Register(Component& c) {
    c.pendingIndex_ = static_cast<int>(pending_.size());
    pending_.push_back(&c);
}

void Engine::Unregister(Component& c) {
    if (c.pendingIndex_ >= 0) {
        // Slots are nulled, not erased, so the indices stored in other components stay right and a
        // pass in progress can carry on.
        pending_[static_cast<std::size_t>(c.pendingIndex_)] = nullptr;
        c.pendingIndex_ = -1;
    }
    if (c.listIndex_ >= 0) {
        components_[static_cast<std::size_t>(c.listIndex_)] = nullptr;
        c.listIndex_ = -1;
        // Counts only gaps in components_; gaps in pending_ vanish when PromotePending clears that
        // list.
        ++removedSlots_;
    }
}

void Engine::PromotePending() {
    if (pending_.empty()) return;
    for (Component* c : pending_) {
        if (!c) continue;
        // A registered component sits in one list at a time, so its old index is dropped as it
        // takes a slot in components_. No hooks run in this loop, so pending_ cannot grow under
        // it.
        c->pendingIndex_ = -1;
        c->listIndex_ = static_cast<int>(components_.size());
        components_.push_back(c);
        // Kept as a handle because the component may be destroyed long before it is first active
        // and enabled.
        toStart_.emplace_back(c);
    }
    pending_.clear();
}

void Engine::RunStarts() {
    if (toStart_.empty()) return;
    std::vector<ComponentHandle<Component>> list;
    // Emptied first, so components put back below wait for the next call instead of being met
    // again in this loop.
    list.swap(toStart_);
    std::size_t i = 0;
    try {
        for (; i < list.size(); ++i) {
            Component* c = list[i].Get();
            if (!c || c->started_) continue;
            if (!c->isActiveAndEnabled()) {
                toStart_.push_back(list[i]);  // starts once it is active and enabled
                continue;
            }
            // Set before the call, so a Start that throws is not tried again.
            c->started_ = true;
            c->Start();
        }
    } catch (...) {
        // Skips the component that threw and keeps those after it for the next pass; without this
        // they would never start.
        for (++i; i < list.size(); ++i) toStart_.push_back(list[i]);
        throw;
    }
}

template <class Hook>
void Engine::RunPass(Hook hook, bool /*startsFirst*/) {
    // Components registered during the pass wait for the next pass; slots of
    // removed ones are null until the sweep compacts the list.
    // Slots of destroyed components are nulled at once, so a live slot needs
    // only the activity checks.
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Read by index on each turn, since a hook may destroy components further along and null
        // their slots.
        Component* c = components_[i];
        if (c && c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy_) (c->*hook)();
    }
}

void Engine::CompactLists() {
    if (removedSlots_ == 0) return;
    std::size_t keep = 0;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // Survivors move down in order, because list order is call order: from A, null, C,
        // component C goes to slot 1 and its listIndex_ becomes 1. Indices change here, so this
        // must not run while RunPass or NotifyQuit is walking the list.
        if (Component* c = components_[i]) {
            c->listIndex_ = static_cast<int>(keep);
            components_[keep++] = c;
        }
    }
    components_.resize(keep);
    removedSlots_ = 0;
}

std::size_t Engine::registeredComponentCount() const {
    std::size_t n = components_.size() - removedSlots_;
    for (const Component* c : pending_) n += c ? 1 : 0;
    return n;
}

// --- objects ------------------------------------------------------------------

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    if (!parent) return scenes_->TargetScene().CreateObject(std::move(name));
    if (parent->isDestroyed()) throw std::logic_error("CreateObject: the parent was destroyed");
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
    GameObject& ref = *object;
    ref.scene_ = parent->scene_;
    ref.template_ = parent->template_;
    ref.parent_ = parent;
    parent->children_.push_back(std::move(object));
    // Comes last, once parent, scene and ownership are in place, because activity depends on them.
    ref.RefreshActive();
    return ref;
}

// Copies depth first and returns a tree that nothing else owns yet, so if a Clone throws, the
// partial copy is simply freed. Fills `map` with original-to-copy pairs and `cloned` with the new
// components, both for the remapping step in Instantiate. Engine hooks are not called on the
// copies here.
std::unique_ptr<GameObject> Engine::CloneTree(const GameObject& src, Scene* scene, bool asTemplate, CloneMap& map,
                                              std::vector<Component*>& cloned) {
    std::unique_ptr<GameObject> copy(new GameObject(*this, src.name_));
    GameObject& dst = *copy;
    map.Add(&src, &dst);
    dst.scene_ = scene;
    dst.template_ = asTemplate;
    dst.activeSelf_ = src.activeSelf_;
    dst.transform_.localPosition = src.transform_.localPosition;
    dst.transform_.localScale = src.transform_.localScale;
    dst.transform_.localRotation = src.transform_.localRotation;
    for (const auto& c : src.components_) {
        std::unique_ptr<Component> cc = c->Clone();
        if (!cc) throw std::logic_error("Instantiate: " + c->DebugTypeName() + "::Clone() returned nothing");
        map.Add(c.get(), cc.get());
        cloned.push_back(cc.get());
        cc->gameObject_ = &dst;
        dst.components_.push_back(std::move(cc));
    }
    for (const auto& child : src.children_) {
        std::unique_ptr<GameObject> kid = CloneTree(*child, scene, asTemplate, map, cloned);
        kid->parent_ = &dst;
        dst.children_.push_back(std::move(kid));
    }
    return copy;
}

GameObject& Engine::Instantiate(const GameObject& original, GameObject* parent) {
    if (original.isDestroyed()) throw std::logic_error("Instantiate: the original was destroyed");
    if (parent && parent->isDestroyed()) throw std::logic_error("Instantiate: the parent was destroyed");
    Scene* scene = parent ? parent->scene_ : &scenes_->TargetScene();
    // A copy placed under a template belongs to that template; without a parent it is an ordinary
    // object in the target scene.
    const bool asTemplate = parent ? parent->template_ : false;

    CloneMap map;
    std::vector<Component*> cloned;
    std::unique_ptr<GameObject> copy = CloneTree(original, scene, asTemplate, map, cloned);
    // Waits until the whole tree is copied, because a component may refer to an object that is
    // cloned after it.
    for (Component* c : cloned) c->RemapReferences(map);

    GameObject& ref = *copy;
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(std::move(copy));
    } else {
        ref.parent_ = nullptr;
        scene->roots_.push_back(std::move(copy));
    }
    // Activation follows remapping and attachment, so hooks find handles that already point into
    // the copy.
    ref.RefreshActive();
    return ref;
}

void Engine::Destroy(GameObject& object, double delaySeconds) {
    // Without a delay the deadline is minus infinity, due at the next sweep whatever the clock
    // says. Delays count game time, so they stretch when time is slowed.
    const double deadline = delaySeconds > 0.0 ? time_.time() + delaySeconds : -std::numeric_limits<double>::infinity();
    destroys_.push_back({ObjectHandle<GameObject>(&object), {}, deadline});
}

void Engine::Destroy(Component& component, double delaySeconds) {
    const double deadline = delaySeconds > 0.0 ? time_.time() + delaySeconds : -std::numeric_limits<double>::infinity();
    destroys_.push_back({{}, ComponentHandle<Component>(&component), deadline});
}

void Engine::SweepDestroys() {
    std::size_t i = 0;
    while (i < destroys_.size()) {
        if (destroys_[i].deadline <= time_.time_ + kTimeEpsilon) {
            // Taken out of the list before destroying, since hooks may queue more entries and
            // reallocate the vector. Undelayed ones land at the end and are handled in this same
            // sweep.
            DestroyEntry e = std::move(destroys_[i]);
            destroys_.erase(destroys_.begin() + static_cast<std::ptrdiff_t>(i));
            if (GameObject* o = e.object.Get()) {
                DestroyImmediate(*o);
            } else if (Component* c = e.component.Get()) {
                DestroyImmediate(*c);
            }
        } else {
            ++i;
        }
    }
}

void Engine::CallOnDestroy(GameObject& o) {
    // Works on handles rather than the live lists, because a hook may change them. An object's own
    // components are told before those of its children, and components that were never awake are
    // passed over.
    std::vector<ComponentHandle<Component>> comps;
    for (auto& c : o.components_) comps.emplace_back(c.get());
    for (auto& h : comps) {
        if (Component* c = h.Get(); c && c->awake_) c->OnDestroy();
    }
    std::vector<ObjectHandle<GameObject>> kids;
    for (auto& k : o.children_) kids.emplace_back(k.get());
    for (auto& h : kids) {
        if (GameObject* k = h.Get()) CallOnDestroy(*k);
    }
}

void Engine::Kill(Component& c) {
    // Routines end and list slots are cleared while the component still counts as alive; only then
    // does its token report it gone. The memory stays with the owning object.
    routines_->StopAll(c);
    Unregister(c);
    c.token_->alive = false;
}

void Engine::KillTree(GameObject& o) {
    for (auto& c : o.components_) Kill(*c);
    for (auto& k : o.children_) KillTree(*k);
    o.token_->alive = false;
}

void Engine::DestroyImmediate(GameObject& object) {
    // The mark stops a hook that destroys its own object again from starting over or queueing a
    // second request.
    if (object.isDestroyed() || object.destroyMarked_) return;
    if (destroying_ > 0) {
        // Inside another object's destruction (an OnDestroy hook): finish
        // that first; this one goes at the end of the frame.
        Destroy(object);
        return;
    }
    ++destroying_;
    try {
        object.destroyMarked_ = true;
        object.RefreshActive();  // OnDisable and routine stops across the subtree
        // Hooks run across the whole subtree before KillTree, so during OnDestroy components can
        // still reach the others in it.
        CallOnDestroy(object);
        KillTree(object);
    } catch (...) {
        --destroying_;
        // A throwing hook cuts the remaining hooks short, but the subtree is still unregistered
        // and freed before the exception travels on.
        KillTree(object);
        object.DetachFromOwner().reset();
        throw;
    }
    --destroying_;
    // DetachFromOwner hands over the owning pointer and reset frees the object, so `object` must
    // not be used after this.
    object.DetachFromOwner().reset();
}

void Engine::DestroyImmediate(Component& component) {
    if (component.isDestroyed() || component.destroyMarked_) return;
    // As with objects, a request made during another destruction is queued for a later sweep.
    if (destroying_ > 0) {
        Destroy(component);
        return;
    }
    ++destroying_;
    component.destroyMarked_ = true;
    try {
        if (component.enabledNotified_) {
            component.enabledNotified_ = false;
            component.OnDisable();
        }
        routines_->StopAll(component);
        if (component.awake_) component.OnDestroy();
    } catch (...) {
        --destroying_;
        Kill(component);
        component.gameObject_->RemoveComponent(component);
        throw;
    }
    --destroying_;
    // Clears the list slots before the object lets go of the component, so no pass can meet a
    // stale pointer.
    Kill(component);
    component.gameObject_->RemoveComponent(component);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    if (object.isTemplate()) {
        throw std::logic_error("DontDestroyOnLoad: '" + object.Path() + "' is a template; instantiate it first");
    }
    // Scenes own root objects, so a nested object takes its whole tree along: the topmost ancestor
    // is what moves.
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    Scene& persistent = scenes_->PersistentScene();
    if (root->scene_ == &persistent) return;
    // Only ownership changes hands; the object keeps its address, so `root` and existing handles
    // stay valid.
    std::unique_ptr<GameObject> owned = root->DetachFromOwner();
    persistent.roots_.push_back(std::move(owned));
    root->SetSceneRecursive(&persistent);
    root->RefreshActive();
}

// --- quitting -----------------------------------------------------------------

void Engine::NotifyQuit() {
    // Set first so that a hook that throws does not cause a second round.
    quitNotified_ = true;
    // Brings in components woken since the last pass, so they hear of the quit too. Those woken by
    // the quit hooks themselves do not, as the count is fixed below.
    PromotePending();
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && !c->quitNotified_ && !c->isDestroyed()) {
            c->quitNotified_ = true;
            c->OnApplicationQuit();
        }
    }
}

void Engine::Shutdown() {
    if (shutDown_) return;
    if (advancing_) {
        throw std::logic_error("Engine::Shutdown called from inside a frame; call Quit() there and shut down "
                               "from the main loop once QuitRequested()");
    }
    // The order matters: quit hooks run while the scenes still exist, then the scenes go, then the
    // sweep handles due destroys, and routines stop last.
    quitRequested_ = true;
    if (!quitNotified_) NotifyQuit();
    scenes_->UnloadAll();
    SweepDestroys();
    routines_->StopEverything();
    CompactLists();
    // Set only at the end, so after an exception Shutdown can be called again; quitNotified_ keeps
    // it from repeating the quit round.
    shutDown_ = true;
}

// --- diagnostics ----------------------------------------------------------------

int Engine::AddDumpHook(DumpHook hook) {
    // Ids only count upwards, so the id of a removed hook is not handed out again.
    const int id = nextDumpHook_++;
    dumpHooks_.emplace_back(id, std::move(hook));
    return id;
}

void Engine::RemoveDumpHook(int id) {
    std::erase_if(dumpHooks_, [&](const auto& h) { return h.first == id; });
}

std::string Engine::DumpLive() const {
    std::vector<std::string> lines;
    char buf[64];
    // Writes four decimals regardless of locale and adds no terminator, which is why the string
    // below is built from the range up to r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, time_.time_, std::chars_format::fixed, 4);
    lines.push_back("frame " + std::to_string(time_.frameCount_) + ", game time " + std::string(buf, r.ptr) +
                    ", scene \"" + scenes_->ActiveSceneName() + "\", " + std::to_string(routines_->liveCount()) +
                    " routines");
    routines_->DumpLive(lines);
    for (const SystemEntry& e : systems_) e.system->DumpLive(lines);
    for (const auto& [id, hook] : dumpHooks_) hook(lines);
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

}  // namespace platform
