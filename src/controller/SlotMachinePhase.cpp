// SlotMachine: the spin's phase. The controller stores the step of the
// spin's sequence (idle, starting, turning, presenting) and acts on it;
// while input is open, the partners' screens (the free spin selection, the
// move to another scene, the win counter) say which waiting phase it is.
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
        case SpinPhase::ShowingWin: return "ShowingWin";
        case SpinPhase::FreeSpinSelection: return "FreeSpinSelection";
        case SpinPhase::SceneChange: return "SceneChange";
        case SpinPhase::MAX: break;
    }
    return "?";
}

SpinPhase SlotMachine::Phase() const {
    if (spinPhase_ != SpinPhase::Idle) return spinPhase_;
    const bool selectionShown = (freeSpin.FreeSpinShaker && freeSpin.FreeSpinShaker->activeSelf()) ||
                                (freeSpin.FreeSpinShakerChoice && freeSpin.FreeSpinShakerChoice->activeSelf());
    if (selectionShown) return SpinPhase::FreeSpinSelection;
    if (lottery && (lottery->nowDartsMode || lottery->BonusScore > 0)) return SpinPhase::SceneChange;
    if (totalScoreDigit && (totalScoreDigit->GetCountUpState() || totalScoreDigit->GetShowGetNedalEfDuring())) {
        return SpinPhase::ShowingWin;
    }
    return SpinPhase::Idle;
}

void SlotMachine::SetPhase(SpinPhase phase) {
    if (phase == spinPhase_) return;
    spinPhase_ = phase;
    onPhaseChanged.Invoke(phase);
}

void SlotMachine::OnDestroy() {
    if (dumpHook_ != 0) engine().RemoveDumpHook(dumpHook_);
    dumpHook_ = 0;
}
