/*
 * Recomputes on every frame whether the heart should be visible and switches the object only when
 * that differs from its present state. The sound request is repeated on each such frame, so
 * playing it once per spin rests on the controller.
 */
#include "effects/HeartEfYokokuBrunch.h"

#include <stdexcept>

#include "effects/NoticeEffectLink.h"
#include "platform/core/Engine.h"
#include "rules/Lottery.h"

void HeartEfYokokuBrunch::Start() {
    if (!slotMachine) slotMachine = &RequireNoticeEffectLink(engine(), "HeartEfYokokuBrunch");
    if (!HeartEffect) HeartEffect = gameObject().Find("HeartEffect");
    if (!HeartEffect) throw std::logic_error("HeartEfYokokuBrunch: no child \"HeartEffect\"; build it with BuildNoticeEffects");
    HeartEffect->SetActive(false);
}

void HeartEfYokokuBrunch::Update() {
    if (!lottery) lottery = slotMachine->GetLottery();
    const bool show = lottery && slotMachine->GetAllRotating() && lottery->heartEffectYokokuResult == 1;
    if (show) slotMachine->PlayHeartEfSoundOnce();
    if (HeartEffect->activeSelf() != show) HeartEffect->SetActive(show);
}
