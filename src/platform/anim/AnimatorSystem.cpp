/*
 * Keeps one flat list of raw, non-owning pointers. While a pass runs, removal only blanks a slot,
 * so the indices of the others hold until Tick sweeps the list.
 */
#include "platform/anim/AnimatorSystem.h"

#include "platform/anim/Animator.h"

#include <algorithm>

namespace platform {

void AnimatorSystem::Add(Animator& animator) {
    // A second entry would tick the same animator twice a frame.
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) {
        animators_.push_back(&animator);
    }
}

void AnimatorSystem::Remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    // Erasing here would shift later entries under Tick's index: if B in [A, B, C] removed itself,
    // C would be missed and slot 2 read past the end.
    if (ticking_) *it = nullptr;
    else animators_.erase(it);
}

std::size_t AnimatorSystem::count() const {
    return static_cast<std::size_t>(std::count_if(animators_.begin(), animators_.end(), [](auto* a) { return a; }));
}

void AnimatorSystem::Tick(Engine&, double, double) {
    ticking_ = true;
    const std::size_t n = animators_.size();  // those enabled during the pass wait a frame
    for (std::size_t i = 0; i < n; ++i) {
        if (Animator* a = animators_[i]) a->Tick();
    }
    ticking_ = false;
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
}

void AnimatorSystem::DumpLive(std::vector<std::string>& lines) const {
    for (const Animator* a : animators_) {
        if (a) lines.push_back(a->Describe());
    }
}

}  // namespace platform
