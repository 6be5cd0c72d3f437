// SlotMachine: the spin's phase. The controller keeps its state in many
// flags that its partners poll; the phase sums them up in one word for tests
// and for the engine's live dump, and is never stored or acted on.
#include <string>
#include <vector>

#include "controller/SlotMachine.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "reels/TotalScoreDigit.h"

const char* SpinPhaseName(SpinPhase phase) {
    switch (phase) {
        case SpinPhase::Idle: return "Idle";
        case SpinPhase::Starting: return "Starting";
        case SpinPhase::Turning: return "Turning";
        case SpinPhase::Presenting: return "Presenting";
        case SpinPhase::FreeSpinSelection: return "FreeSpinSelection";
        case SpinPhase::SceneChange: return "SceneChange";
        case SpinPhase::MAX: break;
    }
    return "?";
}

SpinPhase SlotMachine::Phase() const {
    if (DoRotating) return AllRotating ? SpinPhase::Turning : SpinPhase::Starting;
    if (!isInput) return SpinPhase::Presenting;
    const bool selectionShown = (FreeSpinShaker && FreeSpinShaker->activeSelf()) ||
                                (FreeSpinShakerChoice && FreeSpinShakerChoice->activeSelf());
    if (selectionShown) return SpinPhase::FreeSpinSelection;
    if (lottery && (lottery->nowDartsMode || lottery->BonusScore > 0)) return SpinPhase::SceneChange;
    if (totalScoreDigit && (totalScoreDigit->GetCountUpState() || totalScoreDigit->GetShowGetNedalEfDuring())) {
        return SpinPhase::Presenting;  // the win is still being counted or shown
    }
    return SpinPhase::Idle;
}

void SlotMachine::OnDestroy() {
    if (dumpHook_ != 0) engine().RemoveDumpHook(dumpHook_);
    dumpHook_ = 0;
}
