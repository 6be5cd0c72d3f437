/*
 * Names ad kinds and events, checks the shape of SDK keys and ad unit ids, and holds ad events
 * back until the provider delivers them. Post queues an event; Deliver later looks up the one
 * handler kept for that kind and event and calls it with the unit id. An event whose pair has no
 * handler at that moment is dropped.
 */
#include "platform/services/AdSdkEvents.h"

namespace platform {

// There is no default case, so a compiler can warn when a new enumerator has no name; MAX and
// out-of-range values reach the text after the switch.
std::string_view AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
        case AdKind::MAX: break;
    }
    return "unknown ad kind";
}

std::string_view AdEventName(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded: return "loaded";
        case AdEvent::LoadFailed: return "load failed";
        case AdEvent::Displayed: return "displayed";
        case AdEvent::DisplayFailed: return "display failed";
        case AdEvent::Clicked: return "clicked";
        case AdEvent::Hidden: return "hidden";
        case AdEvent::RewardReceived: return "reward received";
        case AdEvent::RevenuePaid: return "revenue paid";
        case AdEvent::Expanded: return "expanded";
        case AdEvent::Collapsed: return "collapsed";
        case AdEvent::MAX: break;
    }
    return "unknown ad event";
}

bool AdSdk::IsSdkKeyForm(std::string_view key) {
    if (key.size() != 86) return false;
    for (const char c : key) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

bool AdSdk::IsAdUnitIdForm(std::string_view unitId) {
    if (unitId.size() != 16) return false;
    for (const char c : unitId) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

void AdSdkEvents::SetHandler(AdKind kind, AdEvent event, AdSdk::EventHandler handler) {
    // MAX is a count, not an entry: Slot with event MAX would land on the next kind's first
    // handler or past the table's end.
    if (kind == AdKind::MAX || event == AdEvent::MAX) return;
    handlers_[Slot(kind, event)] = std::move(handler);
}

void AdSdkEvents::Post(AdKind kind, AdEvent event, std::string adUnitId) {
    if (kind == AdKind::MAX || event == AdEvent::MAX) return;
    queue_.push_back({kind, event, std::move(adUnitId)});
}

void AdSdkEvents::Deliver() {
    if (initializedDue_) {
        initializedDue_ = false;
        if (initialized_) initialized_();
    }
    // Swapping leaves queue_ empty, so handlers can post without disturbing this loop. It comes
    // after the initialized handler, so events posted there still go out in this call.
    std::vector<Pending> due;
    due.swap(queue_);
    for (const Pending& p : due) {
        // Copied: a handler may replace itself while it runs.
        AdSdk::EventHandler handler = handlers_[Slot(p.kind, p.event)];
        if (handler) handler(p.unit);
    }
}

}  // namespace platform
