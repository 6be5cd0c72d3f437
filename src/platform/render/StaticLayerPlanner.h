#pragma once
// Decides which draws of a frame a backend may paint from one composed
// picture instead of drawing them again: the static layer. A software
// renderer pays for every pixel of every draw, and most of a slot screen
// (the bar, the cabinet, the meters, the idle buttons) looks the same frame
// after frame; composed once, it costs one opaque copy per frame.
//
// Contract:
//  - Each frame the backend hands its draws in paint order, each with a
//    signature (equal signatures: the same pixels) and its bounds on the
//    stage (empty: it draws nothing, and is neither drawn nor composed).
//  - A draw joins the layer once it has come back unchanged for
//    kStableFrames frames, and only when no draw painted before it that
//    stays outside the layer overlaps it: painting the layer first and the
//    rest on top then gives the same pixels as painting everything in order.
//  - The layer is usable in a frame when every draw composed into it is
//    there again (in the same order, with the same clear colour) and the
//    overlap rule still holds; otherwise, or when more draws have become
//    static (at most every kRebakeFrames frames), the plan says to compose
//    it anew from this frame's draws.
//  - Plain data in, plain data out: no drawing happens here.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/RenderTypes.h"

namespace platform {

class StaticLayerPlanner {
public:
    static constexpr int kStableFrames = 20;
    static constexpr int kRebakeFrames = 60;

    struct Item {
        std::uint64_t signature = 0;
        Rect bounds;  // on the stage, clip applied; zero size when nothing shows
    };
    struct Plan {
        bool useLayer = false;    // paint the layer, then the draws not in it
        bool compose = false;     // compose the layer from the draws in it first
        std::vector<bool> inLayer;  // per draw: painted by the layer
    };

    Plan Next(std::span<const Item> items, std::uint64_t clearSignature);
    // Forgets the layer (the backend's picture of it is gone).
    void Reset();
    // Draws in the current layer, for tests and the live dump.
    std::size_t layerSize() const { return layer_.size(); }

private:
    // Marks the draws matching `layer_` in order; false when one is missing.
    bool MatchLayer(std::span<const Item> items, std::vector<bool>& in) const;
    // Whether every draw marked in `in` is clear of the earlier unmarked ones.
    static bool OrderHolds(std::span<const Item> items, const std::vector<bool>& in);

    std::vector<std::uint64_t> previous_;  // last frame's signatures
    std::vector<int> previousAge_;         // frames each has come back unchanged
    std::vector<std::uint64_t> layer_;     // signatures composed into the layer
    std::uint64_t layerClear_ = 0;
    bool hasLayer_ = false;
    int framesSinceCompose_ = 0;
};

}  // namespace platform
