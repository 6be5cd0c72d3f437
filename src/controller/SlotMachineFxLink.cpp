/*
 * Every override passes straight through to the SlotMachine that Machine() finds on the same
 * object, so the effect players read the controller's current values and no copy is kept here.
 * Most calls only read; the clear, deactivate and play-once calls act on the controller. The only
 * state is the cached pointer, which the first call of any forwarder fills, so no setup call is
 * needed, but the controller must already be on the object by then.
 */
#include "controller/SlotMachineFxLink.h"

#include <stdexcept>

#include "controller/SlotMachine.h"

SlotMachine& SlotMachineFxLink::Machine() const {
    // Only a successful lookup is remembered: after a failed one the pointer stays null and the
    // next call searches again. The field is mutable because the const getters fill it.
    if (!machine_) machine_ = GetComponent<SlotMachine>();
    if (!machine_) {
        throw std::logic_error("SlotMachineFxLink on '" + gameObject().Path() +
                               "': no SlotMachine on the same object; add it to \"SlotMachine\" beside the controller");
    }
    return *machine_;
}

Lottery* SlotMachineFxLink::GetLottery() const { return Machine().lottery; }

bool SlotMachineFxLink::GetDoRotating() const { return Machine().DoRotating; }
bool SlotMachineFxLink::GetProductFlag() const { return Machine().InProduct; }
bool SlotMachineFxLink::GetWildExpantionAnimeInit() const { return Machine().isWildExpantionAnimeInit; }
void SlotMachineFxLink::ClearWildExpantionAnimeInit() { Machine().isWildExpantionAnimeInit = false; }
bool SlotMachineFxLink::GetDartsYokokuWildForceExpantion() const { return Machine().DartsYokokuWildForceExpantion; }
float SlotMachineFxLink::getNormalRotateSpeed() const { return Machine().getNormalRotateSpeed(); }
bool SlotMachineFxLink::getStartRotate(int reel) const { return Machine().getStartRotate(reel); }
bool SlotMachineFxLink::AllLinePlayAnim() const { return Machine().AllLinePlayAnim(); }
// Returns a reference to the controller's own list, so callers see later changes to it and must
// not keep it beyond the controller's life.
const std::vector<Tile*>& SlotMachineFxLink::GetItems() const { return Machine().items; }
int SlotMachineFxLink::GetWildExpantion(int row, int reel) const { return Machine().GetWildExpantion(row, reel); }

bool SlotMachineFxLink::GetAllRotating() const { return Machine().AllRotating; }
bool SlotMachineFxLink::GetPlayDartsYokokuCutIn() const { return Machine().PlayDartsYokokuCutIn; }
void SlotMachineFxLink::DeactivatePlayDartsYokokuCutIn() { Machine().DeactivatePlayDartsYokokuCutIn(); }
bool SlotMachineFxLink::GetQuitWakuEffectState() const { return Machine().QuitWakuEffect; }
bool SlotMachineFxLink::GetFreeSpinDuring() const { return Machine().isFreeSpinDuring; }
bool SlotMachineFxLink::GetPlayAoriWakuEffect(int reel) const { return Machine().GetPlayAoriWakuEffect(reel); }
void SlotMachineFxLink::PlayHeartEfSoundOnce() { Machine().PlayHeartEfSoundOnce(); }
int SlotMachineFxLink::GetReelAoriLevel() const { return Machine().ReelAoriLevel; }
