#pragma once
// AutoPlay: auto spin and its limits for the slot machine controller. It
// owns the AUTO button and its count selector (10 to 200 spins, x1 or x2),
// the spins left, the STOP WHEN panel and its banner, and the spins owed
// after a free spin series; the controller asks it for the next auto spin
// after each settled result and tells it when a spin starts.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "controller/AutoStop.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/time/Routine.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

enum class SPIN_SPEED : int { X1 = 0, X2 = 1, MAX = 2 };

class SlotMachine;

class AutoPlay {
public:
    static constexpr std::array<int, 5> autoSpinCountTable{10, 25, 50, 100, 200};

    explicit AutoPlay(SlotMachine& machine) : machine_(&machine) {}
    // A copied controller binds its copy to itself (SlotMachine::Clone).
    void Bind(SlotMachine& machine) { machine_ = &machine; }

    // ---- auto spin ------------------------------------------------------------
    // Auto spins left to request (the one turning already counted off).
    int autoSpinGameNum = 0;
    bool DontActivateAutoButton = false;
    SPIN_SPEED autoSpinSpeed = SPIN_SPEED::X1;
    // The selector's x1 and x2 toggles.
    std::array<platform::Toggle*, 2> autoPlayMagnificate{};
    // The AUTO button, its stand-in while auto spin is not offered, its two
    // sprites, the spins-left label, the count selector and its animator,
    // and the tap area that closes the selector.
    platform::GameObject* AutoSpinButton = nullptr;
    platform::GameObject* DummyAutoSpinButton = nullptr;
    std::array<std::string, 2> autoSpinSprite{"btn_auto", "btn_auto_on"};
    platform::GameObject* autoSpinsLabel = nullptr;
    platform::GameObject* AutoSpinNumSelect = nullptr;
    platform::Animator* AutoSpinAnimator = nullptr;
    platform::GameObject* autoPlaceSkipButton = nullptr;

    // The AUTO button: opens or closes the selector, or stops auto spin.
    void OnClickAutoButton();
    // A count button of the selector (0 to 4).
    void OnClickAutoOkButton(int num);
    void SwitchAutoSpeedToggle(int num);
    void SetAutoSpins(int val);
    // Back to x1.
    void ResetSpeed();
    void ActivateAutoButton();
    void DeactiveAutoButton();
    // Closes the count selector if it is open (a spin starts).
    void CloseSelector();

    // ---- autoplay limits ------------------------------------------------------
    // The stop conditions are player settings in the save store, edited on
    // the selector's STOP WHEN panel. Every settled auto spin is tested
    // against them before the next is requested; the first that holds ends
    // autoplay and the banner says why. A free spin award ends auto spin for
    // its selection; with the free spin condition off, auto spin comes back
    // by itself after the series with the spins it still had, at its speed.
    // The panel's value labels and the lamp of its free spin switch, and
    // the banner ("AutoStopBanner" with its "Text").
    platform::Text* autoStopFreeSpinsValue = nullptr;
    platform::Text* autoStopWinValue = nullptr;
    platform::Text* autoStopBalanceValue = nullptr;
    platform::GameObject* autoStopFreeSpinsLamp = nullptr;
    platform::GameObject* autoStopBanner = nullptr;
    platform::Text* autoStopBannerText = nullptr;
    static constexpr float kAutoStopBannerSeconds = 3.0f;
    // The balance before the first spin of the autoplay under way.
    double autoPlayStartBalance = 0;
    // Auto spins owed once the free spin series of an award is over, and
    // their speed; 0 when nothing is owed.
    int autoSpinResumeNum = 0;
    SPIN_SPEED autoSpinResumeSpeed = SPIN_SPEED::X1;
    // Why autoplay last stopped early (None: its count ran out, the player
    // stopped it, or it has not stopped), and its message in English (for
    // the log and tests; the banner follows the game's language).
    AutoStopCause lastAutoStop = AutoStopCause::None;
    std::string lastAutoStopMessage;
    // Starts autoplay with `count` spins from the balance shown now (the
    // count buttons and the program's --autospin).
    void StartAutoPlay(int count);
    // Marks the start of an autoplay: its balance, nothing owed, no banner.
    void BeginAutoPlay();
    // After a result is settled (Product); `autoLeft` is the auto spin count
    // the spin left, read before the presentation could end auto spin for a
    // selection screen. True when autoplay stopped here.
    bool CheckAutoStops(int autoLeft);
    // Ends autoplay for `cause` and shows its message with `figure`.
    void StopAutoPlay(AutoStopCause cause, std::string_view figure);
    void ShowAutoStopBanner(const std::string& text);
    void HideAutoStopBanner();
    // Fixed step: the owed auto spins come back once the series is closed,
    // and spin again once the machine has been idle a moment.
    void AutoSpinResumeStep();
    // The STOP WHEN panel: the free spin switch and the two steppers
    // (direction +1 or -1), each saved at once; Refresh writes the labels.
    void OnClickAutoStopFreeSpins();
    void OnClickAutoStopWin(int direction);
    void OnClickAutoStopBalance(int direction);
    void RefreshAutoStopPanel();
    void FindAutoStopObjects();

private:
    SlotMachine* machine_;
    // The resumed auto spin waits for an idle moment.
    bool autoResumeSpinDue_ = false;
    double autoResumeIdleSeconds_ = 0;
    platform::RoutineHandle autoStopBannerRoutine_;
    void SaveAutoStopSetting(const std::function<void()>& write);
};
