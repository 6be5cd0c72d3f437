#include "platform/services/NullAdSdk.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

void NullAdSdk::Attach(Engine& engine) {
    engine.AddSystem(FrameStage::Input, *this);
    engine.Provide<AdSdk>(*this);
}

void NullAdSdk::Detach(Engine& engine) {
    // Withdraws only its own registration; another provider now in that place stays.
    if (engine.Find<AdSdk>() == this) engine.Withdraw<AdSdk>();
    engine.RemoveSystem(*this);
}

void NullAdSdk::ShowMediationDebugger() { Log::Info("Ads: no ad provider in this run (--ads none); no ad ever fills"); }

void NullAdSdk::Tick(Engine&, double, double) { events_.Deliver(); }

}  // namespace platform
