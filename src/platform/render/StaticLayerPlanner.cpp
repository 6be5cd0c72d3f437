#include "platform/render/StaticLayerPlanner.h"

#include <algorithm>

namespace platform {
namespace {

bool Empty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace

void StaticLayerPlanner::Reset() {
    layer_.clear();
    hasLayer_ = false;
}

bool StaticLayerPlanner::MatchLayer(std::span<const Item> items, std::vector<bool>& in) const {
    std::size_t j = 0;
    for (std::size_t i = 0; i < items.size() && j < layer_.size(); ++i) {
        if (Empty(items[i].bounds)) continue;
        if (items[i].signature == layer_[j]) {
            in[i] = true;
            ++j;
        }
    }
    return j == layer_.size();
}

bool StaticLayerPlanner::OrderHolds(std::span<const Item> items, const std::vector<bool>& in) {
    std::vector<Rect> outside;  // bounds of the draws painted after the layer so far
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (Empty(items[i].bounds)) continue;
        if (!in[i]) {
            outside.push_back(items[i].bounds);
            continue;
        }
        for (const Rect& r : outside) {
            if (Overlap(r, items[i].bounds)) return false;
        }
    }
    return true;
}

StaticLayerPlanner::Plan StaticLayerPlanner::Next(std::span<const Item> items, std::uint64_t clearSignature) {
    const std::size_t n = items.size();
    // How long each draw has come back unchanged: each is looked for in
    // last frame's draws after the last one found, so draws shown, hidden
    // or changed in between (a whole turning reel) do not hide the rest.
    std::vector<int> age(n, 0);
    for (std::size_t i = 0, j = 0; i < n; ++i) {
        for (std::size_t k = j; k < previous_.size(); ++k) {
            if (previous_[k] == items[i].signature) {
                age[i] = std::min(previousAge_[k] + 1, kStableFrames);
                j = k + 1;
                break;
            }
        }
    }
    previous_.resize(n);
    for (std::size_t i = 0; i < n; ++i) previous_[i] = items[i].signature;
    previousAge_ = age;
    ++framesSinceCompose_;

    Plan plan;
    plan.inLayer.assign(n, false);
    const bool usable = hasLayer_ && clearSignature == layerClear_ && MatchLayer(items, plan.inLayer) &&
                        OrderHolds(items, plan.inLayer);
    if (!usable) std::fill(plan.inLayer.begin(), plan.inLayer.end(), false);

    // The draws that could be composed now: static ones with nothing
    // outside the layer painted under them.
    std::vector<bool> candidate(n, false);
    std::vector<Rect> outside;
    std::size_t candidates = 0, inLayer = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (Empty(items[i].bounds)) continue;
        if (plan.inLayer[i]) ++inLayer;
        bool take = age[i] >= kStableFrames;
        for (std::size_t k = 0; take && k < outside.size(); ++k) take = !Overlap(outside[k], items[i].bounds);
        if (take) {
            candidate[i] = true;
            ++candidates;
        } else {
            outside.push_back(items[i].bounds);
        }
    }

    const bool grown = usable && candidates > inLayer && framesSinceCompose_ >= kRebakeFrames;
    if ((!usable && candidates > 0) || grown) {
        layer_.clear();
        for (std::size_t i = 0; i < n; ++i) {
            if (candidate[i]) layer_.push_back(items[i].signature);
        }
        layerClear_ = clearSignature;
        hasLayer_ = true;
        framesSinceCompose_ = 0;
        plan.inLayer = std::move(candidate);
        plan.compose = true;
        plan.useLayer = true;
        return plan;
    }
    if (!usable) {
        hasLayer_ = false;
        layer_.clear();
        return plan;
    }
    plan.useLayer = true;
    return plan;
}

}  // namespace platform
