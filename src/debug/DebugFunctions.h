#pragma once
// DebugFunctions: the developer panel of the game scene (on the scene object
// "DebugPanel"), with which the next spins' outcome and presentation can be
// forced: the five reel stops, and any notice or tease, singly or as one of
// the prepared scenarios. It has three pages: the main page (speed tuning
// and the way to the other two), the forced-stop page and the forced-notice
// page.
//
// The panel only writes the values the rules read (LotteryDebugLink); the
// rules object holds a pointer to it from the moment the scene is built. It
// rewrites them on every frame while it is shown, so until it has been
// opened nothing is forced, and what it forced stays forced after it is
// closed, for the spins the developer plays next.
//
// Its controls are scene content, linked by the scene builder; any that are
// missing are named once in the log when the panel starts and skipped.
//
// Index: enumerations; text tables and presets; panel state; scene links;
// button operations; the frame update.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "rules/LotteryDebugLink.h"

namespace platform {
class GameObject;
class Text;
class Toggle;
}  // namespace platform
class Lottery;

class DebugFunctions : public platform::Cloneable<DebugFunctions>, public LotteryDebugLink {
public:
    // ---- enumerations ---------------------------------------------------------
    enum class DEBUG_PANEL : int { Function1 = 0, ReelDeme = 1, YokokuKyousei = 2, Max = 3 };
    enum class DARTS_YOKOKU_PAT : int {
        NONE = 0, DARTS_PAT_2, DARTS_PAT_3, DARTS_PAT_4, DARTS_PAT_5, DARTS_PAT_2_3, DARTS_PAT_2_4,
        DARTS_PAT_2_5, DARTS_PAT_3_4, DARTS_PAT_3_5, DARTS_PAT_4_5, DARTS_PAT_2_3_4, DARTS_PAT_2_3_5,
        DARTS_PAT_3_4_5, DARTS_PAT_2_4_5, DARTS_PAT_2_3_4_5, MAX
    };
    enum class STOP_AORI_PAT : int {
        NORMAL = 0, WILD, REVERSE, FREEDOME, NO5REEL, NO4REEL_SLOW, NO4_5REEL_SLOW, FREESPIN, NO4REEL_HIGH,
        NO4_5REEL_HIGH, MAX
    };
    enum class REEL_AORI_PAT : int {
        NORMAL = 0, NO5REEL, HASAMI, NO4REEL_SLOW, NO4_5REEL_SLOW, FREESPIN, NO4REEL_HIGH, NO4_5REEL_HIGH, MAX
    };
    enum class NORMAL_YOKOKU_PRESET : int {
        NONE = 0, True__Nothing__5R_Aori, Fail__Nothing__5R_Aori, True__Nothing__Hasami, Fail__Nothing__Hasami,
        True__Nothing__GetFreeSpin, MAX
    };
    enum class FREE_YOKOKU_PRESET : int { MAX = 0 };

    static constexpr int kReels = 5;
    static constexpr int kDartsPatterns = static_cast<int>(DARTS_YOKOKU_PAT::MAX);
    static constexpr int kStopAoriPatterns = static_cast<int>(STOP_AORI_PAT::MAX);
    static constexpr int kReelAoriPatterns = static_cast<int>(REEL_AORI_PAT::MAX);
    static constexpr int kPresets = static_cast<int>(NORMAL_YOKOKU_PRESET::MAX);

    // ---- text tables and presets ----------------------------------------------
    // Symbol names by SYMBOL_TYPE.
    static const std::array<const char*, 11> Yaku;
    static const std::array<const char*, kDartsPatterns> DartsYokokuPattern;
    static const std::array<const char*, kStopAoriPatterns> StopAoriPattern;
    static const std::array<const char*, kReelAoriPatterns> ReelAoriPattern;
    static const std::array<const char*, kPresets> YokokuPresetPatternName;
    // Per preset: columns 0-2 first-half notices, 3-5 second-half teases,
    // 6 the darts notice, 7-11 the stops of reels 1 to 5.
    static constexpr int YokokuPresetPattern[kPresets][12] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 1, 0, 0, 0, 8, 0, 8, 0, 8},
        {0, 0, 0, 1, 0, 0, 0, 8, 0, 8, 0, 0},
        {0, 0, 0, 2, 0, 0, 0, 8, 0, 8, 0, 8},
        {0, 0, 0, 2, 0, 0, 0, 8, 0, 8, 0, 0},
        {0, 0, 0, 5, 0, 0, 0, 8, 0, 8, 0, 8},
    };
    // The reels (0-based) that a darts notice pattern throws at.
    static std::vector<int> DartsReelsOf(int dartsPattern);

    // The names the panel shows, in `language` (0 Japanese: the tables
    // above, 1 English; any other value reads as Japanese). Out of range
    // gives an empty text.
    static std::string SymbolName(int symbol, int language);
    static std::string DartsPatternName(int pattern, int language);
    static std::string StopAoriName(int pattern, int language);
    static std::string ReelAoriName(int pattern, int language);
    static std::string PresetName(int preset, int language);

    // ---- panel state ------------------------------------------------------------
    DEBUG_PANEL debugPanel = DEBUG_PANEL::Function1;
    // Set when the stops are forced from outside the panel (the program's
    // forced-stop option): the toggles then leave FollowLottery alone.
    bool ReelStopKyouseiFromScript = false;
    int LocalReelAoriPat = 0;
    int LocalStopAoriPat = 0;
    int LocalDartsYokokuPat = 0;
    int NORMALYokokuPresetSelect = 0;
    bool PlayYokokuPreset = false;
    bool ZenhanKouhannYokokuToggleIsOn = false;
    // The window the forced stops give, [row][reel], row 2 the top row.
    std::array<std::array<int, kReels>, 3> debugZgrArry{};
    // The rules object, found on "LotteryObject" when the panel starts.
    Lottery* lottery = nullptr;

    // ---- scene links (set by the scene builder) ---------------------------------
    // Pages.
    platform::GameObject* Functions1Panel = nullptr;
    // Main page: the darts mode's weight.
    platform::Text* DartsModeWeightLabel = nullptr;
    platform::GameObject* ReelDemePanel = nullptr;
    platform::GameObject* YokokuKyouseiPanel = nullptr;
    // Forced-stop page.
    platform::Toggle* FollowRotteryToggle = nullptr;
    platform::GameObject* ReelDemeKyouseiObj = nullptr;
    std::array<platform::Text*, kReels> ReelLabel{};  // "Reel1Label" to "Reel5Label"
    std::array<platform::Text*, kReels> ReelDemeResultObj_Top{};
    std::array<platform::Text*, kReels> ReelDemeResultObj_Center{};
    std::array<platform::Text*, kReels> ReelDemeResultObj_Under{};
    // Forced-notice page: the master switch and the presets.
    platform::Toggle* YokokuKyouseiToggle = nullptr;
    platform::Toggle* PresetToggle = nullptr;
    platform::GameObject* YokokuKyouseiSetObj = nullptr;
    platform::GameObject* YokokuPresetSelectObj = nullptr;
    platform::Text* YokokuPresetLabel = nullptr;
    // First half: cut-in, frame effect, heart.
    platform::GameObject* ZenhanYokokuObj = nullptr;
    platform::Toggle* CutInYokokuKyousei = nullptr;
    platform::Toggle* CutInPat_Jaku = nullptr;
    platform::Toggle* CutInPat_Kyou = nullptr;
    platform::Toggle* WakuEffectYokokuKyousei = nullptr;
    platform::Toggle* WakuEffectPat_Blue = nullptr;
    platform::Toggle* WakuEffectPat_Green = nullptr;
    platform::Toggle* WakuEffectPat_Red = nullptr;
    platform::Toggle* HeartEffectYokokuKyousei = nullptr;
    // Second half: reel tease, stop tease, wild tease.
    platform::GameObject* KouhanYokokuObj = nullptr;
    platform::Toggle* ReelAoriYokokuKyousei = nullptr;
    platform::GameObject* ReelAoriSelectObj = nullptr;
    platform::Text* ReelAoriPatternLabel = nullptr;
    platform::Toggle* StopAoriYokokuKyousei = nullptr;
    platform::GameObject* StopAoriSelectObj = nullptr;
    platform::Text* StopAoriPatternLabel = nullptr;
    platform::Toggle* WildAoriYokokuKyousei = nullptr;
    // The darts notice, which excludes both halves.
    platform::GameObject* ZenKouhanYokokuObj = nullptr;
    platform::Toggle* DartsYokokuKyousei = nullptr;
    platform::GameObject* DartsYokokuSelectObj = nullptr;
    platform::Text* DartsYokokuPatternLabel = nullptr;

    // ---- button operations ------------------------------------------------------
    void PushReturnDebugFunc1Button() { debugPanel = DEBUG_PANEL::Function1; }
    void PushReelDemeKyouseiSettingButton() { debugPanel = DEBUG_PANEL::ReelDeme; }
    void PushYokokuKyouseiSettingButton() { debugPanel = DEBUG_PANEL::YokokuKyousei; }
    // One reel's forced stop up by one (no upper limit) or down (not below 0).
    void AddDemeKyousei(int reel);
    void SubtractDemeKyousei(int reel);
    // The same in steps of ten: up without limit, down to 0 at the lowest.
    static constexpr int kStopStep = 10;
    void AddDemeKyousei10(int reel);
    void SubtractDemeKyousei10(int reel);
    // A typed stop: clicking a reel's number starts typing into it; each
    // digit key (three at most) sets the stop to the digits typed so far,
    // Backspace takes the last one back; Enter, Tab, Escape, a step button,
    // another page or closing the panel end the typing.
    static constexpr int kTypedDigits = 3;
    void StartTyping(int reel);
    void TypeDigit(int digit);
    void EraseDigit();
    void StopTyping();
    int TypingReel() const { return typingReel_; }
    void AddDemeKyousei_Reel1() { AddDemeKyousei(0); }
    void AddDemeKyousei_Reel2() { AddDemeKyousei(1); }
    void AddDemeKyousei_Reel3() { AddDemeKyousei(2); }
    void AddDemeKyousei_Reel4() { AddDemeKyousei(3); }
    void AddDemeKyousei_Reel5() { AddDemeKyousei(4); }
    void SubtractDemeKyousei_Reel1() { SubtractDemeKyousei(0); }
    void SubtractDemeKyousei_Reel2() { SubtractDemeKyousei(1); }
    void SubtractDemeKyousei_Reel3() { SubtractDemeKyousei(2); }
    void SubtractDemeKyousei_Reel4() { SubtractDemeKyousei(3); }
    void SubtractDemeKyousei_Reel5() { SubtractDemeKyousei(4); }
    // The choices step up past their top to 0; stepping down below 1 jumps
    // to the top, so 0 is reached only by stepping up.
    void AddReelAoriPatKyousei();
    void AddStopAoriPatKyousei();
    void AddDartsYokokuPatKyousei();
    void SubtractReelAoriPatKyousei();
    void SubtractStopAoriPatKyousei();
    void SubtractDartsYokokuPatKyousei();
    void AddNORMALPresetSelection();
    void SubtractNORMALPresetSelection();
    void function() {}
    // The darts mode's weight in the darts entry table (of 10000), which the
    // shipped table never gives it: up from the shipped table to 1000, then
    // in steps of 1000 to 10000; down to 0, then back to the shipped table.
    static constexpr int kDartsWeightStep = 1000;
    void AddDartsModeWeight();
    void SubtractDartsModeWeight();

    // ---- the frame update -------------------------------------------------------
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The language the panel writes in: the game's, read when the panel is
    // shown (0 Japanese, 1 English).
    int language = 0;

private:
    void ReadTypedKeys();
    // Claims the keyboard while typing (so Enter does not spin and Escape
    // does not close the panel) and gives it back the frame after.
    void ClaimKeyboard();
    bool claimed_ = false;
    bool holdClaim_ = false;
    int typingReel_ = -1;
    std::string typed_;
    void ShowExclusiveChoices();
    void RebuildForcedValues();
    void ShowForcedWindow();
    bool presetLogged_ = false;
};
