#pragma once
// The handler table and event queue an ad provider keeps: providers post
// events as things happen and deliver them all from their tick, so handlers
// always run on the main thread and never inside the call that caused them.
#include <array>
#include <string>
#include <vector>

#include "platform/services/AdSdk.h"

namespace platform {

class AdSdkEvents {
public:
    void SetInitializedHandler(AdSdk::InitializedHandler handler) { initialized_ = std::move(handler); }
    void SetHandler(AdKind kind, AdEvent event, AdSdk::EventHandler handler);

    void PostInitialized() { initializedDue_ = true; }
    void Post(AdKind kind, AdEvent event, std::string adUnitId);
    // Runs the handlers of everything posted so far, in posting order.
    // Events that handlers post meanwhile wait for the next call.
    void Deliver();
    std::size_t pending() const { return queue_.size() + (initializedDue_ ? 1 : 0); }

private:
    struct Pending {
        AdKind kind;
        AdEvent event;
        std::string unit;
    };
    static constexpr std::size_t kSlots =
        static_cast<std::size_t>(AdKind::MAX) * static_cast<std::size_t>(AdEvent::MAX);
    static std::size_t Slot(AdKind kind, AdEvent event) {
        return static_cast<std::size_t>(kind) * static_cast<std::size_t>(AdEvent::MAX) +
               static_cast<std::size_t>(event);
    }

    AdSdk::InitializedHandler initialized_;
    bool initializedDue_ = false;
    std::array<AdSdk::EventHandler, kSlots> handlers_{};
    std::vector<Pending> queue_;
};

}  // namespace platform
