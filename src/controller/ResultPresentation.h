#pragma once
// ResultPresentation: the presentation of a spin's result by the slot
// machine controller, once it hands input back. It counts the win effects
// (one per paying line, the bonus and the free spin award), shows them on
// the cells and the highlight line, has the win counter count the win,
// moves on to the darts or bonus scene, and asks for the next auto or free
// spin. The controller starts it (Present) and tells it when a new spin
// starts turning (StopEffects) and starts (OnSpinStart).
#include <array>

#include "platform/time/Routine.h"

class SlotMachine;

class ResultPresentation {
public:
    explicit ResultPresentation(SlotMachine& machine) : machine_(&machine) {}
    // A copied controller binds its copy to itself (SlotMachine::Clone).
    void Bind(SlotMachine& machine) { machine_ = &machine; }

    // The shortest time the darts setting shows before the darts scene loads
    // (a spin without a win has no presentation to wait for).
    static constexpr float kDartsSettingSeconds = 1.5f;
    // The seconds of a win effect: the bonus, the free spin award, a line.
    std::array<float, 3> zgrEffectTime{1.9f, 1.9f, 1.9f};

    // ---- the result being shown ----------------------------------------------------
    // The move to a pending bonus game is already on its way (the scene's
    // start schedules it), so the presentation does not move at once.
    bool bonusMoveScheduled = false;
    // The win effects of this result and how long they take before a scene
    // change.
    int NyuushoEffectCount = 0;
    float delaySceneMoveTime = 0;
    // The bonus and the free spin award still to show.
    bool GetBonus = false;
    bool GetFreespin = false;
    // The result presentation is running (cell effects, highlight line).
    bool InProduct = false;
    // The highlight line shows the paying lines in turn.
    bool isHighlight = false;
    int highlightCounter = 0;
    platform::RoutineHandle routine_ZgrEffect;
    bool running_ZgrEffect = false;

    // ---- operations ------------------------------------------------------------------
    // Presents the result the reels show, the window's bottom-left cell at
    // slot (baseX, baseY) of the arena.
    void Product(int baseX, int baseY);
    // The win on the counter and the WIN meter, then the series' follow-up.
    void ShowGetMedals();
    void ClearHighlight();
    void DisplayHighlight(int baseX, int baseY);
    void BonusHighlight(int baseX, int baseY);
    void FreespinHighlight(int baseX, int baseY);
    platform::Routine ZgrEffectAction(std::array<float, 3> dTime, int count, int baseX, int baseY);
    // Stops the highlight line and the pay line display.
    void HidePayLines();
    // A darts result left for the bonus game: its scene after 6 seconds.
    void BnsInit();
    // A new spin turns: the last spin's win effects stop.
    void StopEffects();
    // A new spin starts: no presentation runs; at start-up none is pending.
    void OnSpinStart() { InProduct = false; }
    void Reset();

private:
    SlotMachine* machine_;
};
