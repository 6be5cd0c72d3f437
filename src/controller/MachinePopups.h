#pragma once
// MachinePopups: the small popups of the slot machine controller: the
// store-rating prompt (five stars, OK once a star is chosen) and its thanks,
// the question before going back to the title, and "not enough medals".
// Their texts are written in the saved language each time they open.
#include <array>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class SlotMachine;

class MachinePopups {
public:
    explicit MachinePopups(SlotMachine& machine) : machine_(&machine) {}
    // A copied controller binds its copy to itself (SlotMachine::Clone).
    void Bind(SlotMachine& machine) { machine_ = &machine; }

    static constexpr std::string_view kEvaluationEvent = "darts.EvaluationStarNum";
    static constexpr std::string_view kEvaluationParameter = "star num";

    // ---- scene objects (handed over by the builder, else found by name) -------
    // The rating prompt: the popup, its five lit stars (one to five), its OK
    // button, the thanks popup, and their labels.
    platform::GameObject* evaluation = nullptr;
    std::array<platform::GameObject*, 5> EvaluationStar{};
    platform::GameObject* evaluationOkButton = nullptr;
    platform::GameObject* evaluationThanks = nullptr;
    platform::Text* evaluationText = nullptr;
    platform::Text* evaluationThanksText = nullptr;
    platform::GameObject* notEnoughMedal = nullptr;
    platform::Text* notEnoughMedaTextl = nullptr;
    platform::GameObject* backHome = nullptr;
    platform::Text* backHomeText = nullptr;

    // The star chosen last (0..4).
    int evaluationStarNum = 0;

    // ---- operations ------------------------------------------------------------------
    // Finds what the builder did not hand over; every popup starts hidden.
    void FindObjects();
    // Some popup of these is open (auto spin waits while one is).
    bool AnyShown() const;
    void OnclickEvaluation(platform::Text* text);
    void OnClickStar(int num);
    void OnClickTrueStar(int num);
    void ShowEvaluationOkButton(bool isOn);
    // Opens (true) or closes the rating prompt.
    void CloseEvaluation(bool isOn);
    void OnClickCloseEvaluation(bool isOn);
    void OnClickCloseEvaluationOkButton();
    void SendAnalyticsDataAtGoal(int starNum);
    void ShowEvaluationThanks(bool isOn);
    void OnclickEvaluationThanks(platform::Text* text);
    void OnClickEvaluationThanksReturnButton();
    void ShowNotEnoughMedal(bool isOn);
    void ShowBackHomePopUp(bool isOn);

private:
    SlotMachine* machine_;
};
