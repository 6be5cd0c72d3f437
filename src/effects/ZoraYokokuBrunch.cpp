/*
 * Feeds the animator one idle motion per visit to a "LotTiming" state and keeps it dancing through
 * a free spin series. Start finds the animator and fails hard without one, so FixedUpdate can use
 * it unchecked. Each fixed step reads the current state tag, lets the Lottery draw into its
 * zoraMotionType, and translates that number into a ZoraPattern value.
 */
#include "effects/ZoraYokokuBrunch.h"

#include <stdexcept>

#include "effects/NoticeEffectLink.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "rules/Lottery.h"

void ZoraYokokuBrunch::Start() {
    auto& e = engine();
    if (!slotMachine) slotMachine = &RequireNoticeEffectLink(e, "ZoraYokokuBrunch");
    if (!zoraYokokuAnime) {
        platform::GameObject* hostess = e.FindNamed(kHostessPath);
        zoraYokokuAnime = hostess ? hostess->GetComponent<platform::Animator>() : nullptr;
    }
    if (!zoraYokokuAnime) {
        throw std::logic_error("ZoraYokokuBrunch: no animated hostess \"Zoraya_mot_03\"; build her with BuildHostess");
    }
    // Resumed inside a series: dance at once.
    if (SaveManager::LoadFreeSpinGameNum() > 0 && !zoraYokokuAnime->GetCurrentAnimatorStateInfo(0).IsTag("FreeSpin")) {
        zoraYokokuAnime->SetTrigger("Dance1");
    }
}

void ZoraYokokuBrunch::FixedUpdate() {
    // Fetched lazily: until the slot machine hands out a lottery, each step ends at the next line
    // and tries again.
    if (!lottery) lottery = slotMachine->GetLottery();
    if (!lottery || lottery->nowDartsMode) return;
    using Z = ZORA_STAY_MOTION_TYPE;
    const platform::AnimatorStateInfo state = zoraYokokuAnime->GetCurrentAnimatorStateInfo(0);
    if (slotMachine->GetFreeSpinDuring()) {
        if (!state.IsTag("FreeSpin")) {
            SetPattern(Z::NONE);
            lottery->zoraMotionType = 0;
            zoraYokokuAnime->SetTrigger("Dance1");
        }
        return;
    }
    const bool lotTiming = state.IsTag("LotTiming");
    // zoraMotionType doubles as a latch: 0 means nothing is drawn yet, so once a draw leaves it
    // nonzero, later steps in the same state don't draw again. Leaving the state resets it to 0.
    if (lotTiming && lottery->zoraMotionType == 0) {
        if (!lottery->isZoraFaceFront) {
            lottery->LotteryZoraStayMotionCounterTable();
            switch (lottery->zoraMotionType) {
                case 4: SetPattern(Z::TURN_AROUND_FRONT); break;
                case 3: SetPattern(Z::HEAR_UP); break;
                case 2: SetPattern(Z::COCKTAIL); break;
                default: SetPattern(Z::COUNTER_LOOP); break;
            }
        } else {
            lottery->LotteryZoraStayMotionFront();
            // The front table's numbers are not ZoraPattern values: a draw of 2 becomes PT1, sent
            // as 5, and a draw of 5 becomes TURN_AROUND_COUNTER, sent as 9.
            switch (lottery->zoraMotionType) {
                case 2: SetPattern(Z::PT1); break;
                case 3: SetPattern(Z::PT2); break;
                case 4: SetPattern(Z::PT3); break;
                case 5: SetPattern(Z::TURN_AROUND_COUNTER); break;
                default: SetPattern(Z::FRONT_LOOP); break;
            }
        }
    }
    if (!lotTiming) {
        SetPattern(Z::NONE);
        lottery->zoraMotionType = 0;
    }
    // Reached only when no series runs: a dance still playing gets COUNTER_LOOP, which must come
    // after the NONE set just above to replace it.
    if (state.IsTag("FreeSpin")) SetPattern(Z::COUNTER_LOOP);
}
