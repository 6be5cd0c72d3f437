/*
 * Shows the amounts' frame, unit and label positions for one of two currency modes. mode is the
 * shared state: SwitchMode flips it and SwitchDisplay then applies it, so the two must run in that
 * order.
 */
#include "frontend/KemCreditSwitch.h"

void KemCreditSwitch::Start() {
    mode = KEM;
    DeactivateAll();
    SwitchDisplay();
}

void KemCreditSwitch::SwitchMode() { mode = mode == KEM ? CREDIT : KEM; }

void KemCreditSwitch::PushSwitchButton() {
    SwitchMode();
    SwitchDisplay();
}

void KemCreditSwitch::DeactivateAll() {
    for (auto* o : UIBase) {
        if (o) o->SetActive(false);
    }
    for (auto* o : Unit) {
        if (o) o->SetActive(false);
    }
    if (ValueLabel) ValueLabel->SetActive(false);
}

void KemCreditSwitch::SwitchDisplay() {
    // mode indexes the two-entry arrays below, so any other value has to stop here.
    if (mode != KEM && mode != CREDIT) return;
    // Everything is hidden first, otherwise the other mode's frame and unit would stay visible
    // beside the new ones.
    DeactivateAll();
    const auto m = static_cast<std::size_t>(mode);
    if (UIBase[m]) UIBase[m]->SetActive(true);
    if (Unit[m]) Unit[m]->SetActive(true);
    auto place = [](platform::GameObject* o, platform::Vec3 p) {
        if (o) o->transform().localPosition = p;
    };
    place(LineLabel, LineLabelPos[m]);
    place(WinLabel, WinLabelPos[m]);
    place(TotalBetLabel, TotalBetLabelPos[m]);
    place(HaveMoneyLabel, MedalsLabelPos[m]);
    if (ValueLabel) ValueLabel->SetActive(mode == CREDIT);
}
