#pragma once
// SlotMachine: the controller of the game scene (scene object "SlotMachine").
// It owns the reel arena (five columns of seven cells), runs a spin from the
// request to five stopped reels, carries out every tease pattern, plays the
// stop and tease sounds on its fixed step, hands input back after a short
// delay and presents the result; it also drives the balance, bet, auto spin
// and speed controls. The outcome itself is decided by the rules object
// (Lottery, on "LotteryObject") before any reel moves.
//
// Index of the class body:
//   constants and tables
//   links (found by name when the scene starts; absent ones are skipped)
//   reel arena
//   spin control, skip, tease, timing
//   result presentation
//   money, bet and auto spin display
//   scene objects
//   operations: start-up / spin / fixed step and presentation /
//   panel (money, bet, auto, speed, skip) / popups / queries
//
// It hands whole concerns to parts that own their fields: ReelRotation (the
// reel rotation driver), FreeSpinSeries (the free spin series), AutoPlay
// (auto spin and its limits), GetMedalsPopup (the ad popup and the rewarded
// medals) and MachineSounds (the sound sources, the music, the stop and
// tease sounds). The rest is split by concern over SlotMachineStartUp.cpp,
// SlotMachineSpin.cpp, SlotMachinePresentation.cpp, SlotMachinePanel.cpp,
// SlotMachinePopups.cpp.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "controller/AutoPlay.h"
#include "controller/MachinePanel.h"
#include "controller/MachinePopups.h"
#include "controller/MachineSounds.h"
#include "controller/SaveNoticePopup.h"
#include "controller/FreeSpinSeries.h"
#include "controller/GetMedalsPopup.h"
#include "controller/HelpModeLink.h"
#include "controller/ReelRotation.h"
#include "controller/ResultPresentation.h"
#include "controller/SoundVolumeLink.h"
#include "controller/SpinNotices.h"
#include "effects/SceneLoaderLink.h"
#include "persistence/SaveSession.h"
#include "monetisation/AdsManager.h"
#include "monetisation/GetTimeSlotMachineLink.h"
#include "platform/anim/Animator.h"
#include "platform/core/ActionList.h"
#include "platform/ui/Button.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/anim/Tween.h"
#include "reels/Line.h"
#include "reels/MoveType.h"
#include "reels/TileLink.h"
#include "reels/WildBrunchLink.h"
#include "reels/WinPresentationLink.h"
#include "effects/NoticeEffectLink.h"
#include "reels/Tile.h"
#include "rules/ReelAoriPattern.h"
#include "rules/Lottery.h"
#include "rules/LotteryBetLabelLink.h"
#include "rules/LotteryDisplayModeLink.h"
#include "rules/LotterySlotMachineLink.h"

class ButtonActivater;
class CoinDrop;
class HighlightLine;
class PayLine;
class TotalScoreDigit;
class WildBrunch;

enum class AORI_LEVEL : int { LOW = 0, MIDDLE = 1, HIGH = 2, EXTREME = 3, MAX = 4 };
enum class LINE_NUMBER : int { LINE_1 = 0, LINE_2, LINE_3, LINE_4, LINE_5, MAX };

// Where a spin stands. The controller stores the phase and acts on it; the
// partners read it through the links (GetIsInput, GetDoRotating...) or are
// told of each change (SlotMachine::onPhaseChanged).
//  Idle               input is open and nothing of a spin is shown or pending
//  Starting           the spin is decided and its reels are starting one by one
//  Turning            every reel is turning (some may already have stopped)
//  Presenting         the reels have stopped: the result delay until input
//                     is handed back
//  ShowingWin         input is back while the win is counted or its medals
//                     shown (a tap skips it, or starts the next spin)
//  FreeSpinSelection  the free spin selection screen waits for the player
//  SceneChange        the spin has sent the game to the darts or bonus scene
// The last three are the partners' screens over an open input: the
// controller reports them from what those screens show.
enum class SpinPhase : int { Idle = 0, Starting, Turning, Presenting, ShowingWin, FreeSpinSelection, SceneChange, MAX };
// The reels turn: from the spin's start until all five have stopped.
constexpr bool ReelsTurning(SpinPhase phase) { return phase == SpinPhase::Starting || phase == SpinPhase::Turning; }
// The reels have stopped and input is back: a spin request is taken.
constexpr bool InputOpen(SpinPhase phase) {
    return phase == SpinPhase::Idle || phase == SpinPhase::ShowingWin || phase == SpinPhase::FreeSpinSelection ||
           phase == SpinPhase::SceneChange;
}
const char* SpinPhaseName(SpinPhase phase);

class SlotMachine : public platform::Cloneable<SlotMachine>,
                    public TileLink,
                    public WildBrunchLink,
                    public NoticeEffectLink,
                    public WinPresentationLink,
                    public LotterySlotMachineLink,
                    public LotteryBetLabelLink,
                    public GetTimeSlotMachineLink {
public:
    // ---- constants and tables ----------------------------------------------
    static constexpr double MoneyLabelFloatMax = 99999.9921875;
    static constexpr float WinLabelMax = 1000000000.0f;
    static constexpr int REEL_ACTIVE_CELL_NUM = 7;
    static constexpr int kReels = 5;

    // ---- links ---------------------------------------------------------------
    Lottery* lottery = nullptr;
    LotteryDisplayModeLink* kemcreditSwitch = nullptr;
    SoundVolumeLink* soundVolumeChange = nullptr;
    ButtonActivater* buttonActivater = nullptr;
    WildBrunch* wildBrunch = nullptr;
    platform::GameObject* aoriReelEffectBrunch = nullptr;
    // The scene's loader ("GameLoadComponent"): the moves to the bonus game
    // and the darts mode go behind its loading panel.
    SceneLoaderLink* sceneLoader = nullptr;
    CoinDrop* coinDrop = nullptr;
    PayLine* payLine = nullptr;
    TotalScoreDigit* totalScoreDigit = nullptr;
    HighlightLine* highlightLine = nullptr;
    HelpModeLink* helpMode = nullptr;

    // ---- reel arena ----------------------------------------------------------
    int totalReel = 5;
    int totalCell = 7;
    platform::Vec3 cellSize{1.42f, 1.24f, 1.0f};
    platform::Vec3 cellScale{1.26f, 1.0f, 1.26f};
    std::array<platform::GameObject*, kReels> lines{};
    std::array<Line*, kReels> lineList{};
    std::vector<Tile*> items;  // reel-major: cell i of reel r at 7r + i
    // Slot `slot` (0..6) of reel `reel`'s column; window row r is slot r + 2.
    Tile* CellAt(int reel, int slot) const {
        return items[static_cast<std::size_t>(REEL_ACTIVE_CELL_NUM * reel + slot)];
    }
    // The cell template (scene content); InitArena instantiates it 35 times.
    platform::GameObject* cellItemTemplate = nullptr;

    // ---- spin control --------------------------------------------------------
    bool reelwaitTime = false;
    bool isPushSkipButton = false;
    bool isAuto = false;
    bool isFreeSpinDuring = false;

    // ---- the reel rotation driver (ReelRotation.cpp) -------------------------
    ReelRotation rotation{*this};

    // ---- result delay ------------------------------------------------------------
    int EnshutuStartDelayKomaCount = 7;
    float EnshutuStartDelayCount = 0;
    // The delay is armed while the reels turn; once it is over the result
    // is presented once.
    bool NyuushoEffectPlayPermit = false;
    bool ProductFncCallOnce = false;

    // ---- the result presentation (ResultPresentation.cpp) ------------------------
    ResultPresentation result{*this};
    // The win counter's count-up, stepped each fixed step.
    float counter = 0;

    // ---- the sounds (MachineSounds.cpp) ---------------------------------------
    MachineSounds sounds{*this};

    // ---- what the notice players are told of the spin (SpinNotices.cpp) -------
    SpinNotices notices;

    // ---- money, bet and auto spin display -------------------------------------
    float tweenMoneyValue = 0;  // the balance shown; see tweenMoney()
    double lastSetValue = 0;
    bool isBlar = false;
    bool isFpsChange = false;

    // ---- scene objects ---------------------------------------------------------
    // The panel: meters, spin, stop and bet buttons, side buttons (MachinePanel.h).
    MachinePanel panel;
    platform::GameObject* DebugPanel = nullptr;
    platform::Text* NormalSpeedLabel = nullptr;
    platform::Text* AoriSpeedLabel = nullptr;
    platform::Text* ReelStopKomaCountLabel = nullptr;
    platform::Text* ReelEffectStartCountLabel = nullptr;
    // Objects hidden at start-up when the scene has them.
    std::vector<platform::GameObject*> hiddenAtStart;

    // ---- the free spin series (FreeSpinSeries.cpp) ----------------------------
    FreeSpinSeries freeSpin{*this};

    // ======================================================================
    // The spin's phase (SlotMachinePhase.cpp): the stored step of the spin's
    // sequence, and over an open input the partners' screens; tests assert
    // on it and the engine's live dump shows it.
    SpinPhase Phase() const;
    // Told each change of the stored phase (Idle, Starting, Turning,
    // Presenting), so a partner that acts when a spin starts or ends need
    // not read the phase every frame.
    platform::ActionList<SpinPhase> onPhaseChanged;

    // start-up (SlotMachineStartUp.cpp)
    // A copy whose parts belong to the copy.
    std::unique_ptr<platform::Component> Clone() const override;
    void Start() override;
    void OnDestroy() override;
    void InitLabels();
    void InitArena();

    // ---- free spin series (FreeSpinSeries.cpp) -----------------------------------
    // WinPresentationLink: the selection screen, and back to the normal game
    // after the series' total screen.
    void ShowFreeSpinShaker() override { freeSpin.ShowFreeSpinShaker(); }
    void ShowFreeSpinShakerDebug() { freeSpin.ShowFreeSpinShaker(); }
    void LeaveFreeSpinSeries() override { freeSpin.LeaveFreeSpinSeries(); }

    // ---- spin (SlotMachineSpin.cpp) ----------------------------------------
    void DoSpin();
    void DoSpinProcess() { DoSpin(); }
    void Spin();
    // While held (a reality check is on screen), a spin that would start
    // (auto spin, the free spin series) waits, and starts when released.
    void HoldSpins(bool hold);
    bool spinsHeld() const { return spinsHeld_; }
    void SlotMachineSpin() override { Spin(); }
    void ClearAnime() override;
    // Starts the reels on the spin the rules object has just decided and
    // saved (Spin decides it first, so a spin the store refuses never turns).
    void DoRoll();
    // Marks all five reels for the skip and disables the stop button.
    void RequestSkip();
    // A button's sprite and whether it takes taps.
    void SetButtonSprite(platform::GameObject* button, const std::string& sprite, bool interactable);

    // ---- fixed step and presentation (SlotMachinePresentation.cpp) --------
    void FixedUpdate() override;
    void SetWin(double val);
    void CurcNormalSpeed();

    // ---- panel (SlotMachinePanel.cpp) ----------------------------------------
    void SetMoney(double val) override;
    void ShowBalanceAfterStake(double balance) override;
    // The balance label: counting up to `balance`, or written at once.
    void ShowMoney(double balance, bool tween);
    void TweenMoney(float val);
    float tweenMoney() const { return tweenMoneyValue; }
    void tweenMoney(float value);
    void TweenMoneyUpdate();
    void SwitchDisplayMode();
    void MinusBet();
    void PlusBet();
    void BetShowButton();
    int GetAutoSpinGameNum() const override { return autoPlay.autoSpinGameNum; }
    void ActivateButtons();
    void DeactiveButtons();
    void PayTableController();
    void OnClickSkipButton();
    // The amount text of `value` in the current display mode.
    std::string AmountText(double value) const;
    // The same with its unit, capped as the WIN meter caps it; the win
    // counter shows it under its count.
    std::string WinAmountText(double medals) const override;
    int DisplayMode() const { return kemcreditSwitch ? kemcreditSwitch->mode : LotteryDisplayModeLink::KEM; }

    // ---- auto spin and the autoplay limits (AutoPlay.cpp) ----------------------
    AutoPlay autoPlay{*this};

    // ---- popups (SlotMachinePopups.cpp) ---------------------------------------
    // The rating prompt, its thanks, back home and not enough medals.
    MachinePopups popups{*this};
    // WinPresentationLink: the rating prompt after a series' total screen.
    void CloseEvaluation(bool isOn) override { popups.CloseEvaluation(isOn); }
    void OnClickShowHelpButton();
    void OnClickHideHelpButton();
    void SetSoundVolume();
    void SetSoundVolumeOff();
    void FpsChange(platform::Text* text);
    // Medal grants: the rewarded video's 500 and the time bonus's 100. The
    // balance write and its medal journal record are one store transaction.
    void OnClickMedalInit();
    void OnClickMedalPlus100();
    // GetTimeSlotMachineLink: the time bonus with its next available time
    // saved in the same transaction.
    bool OnClickMedalPlus100(const std::function<void()>& alsoInTransaction) override;
    // A medal gift's sound (the video's reward, the time bonus).
    void PlayInterfaceSound(std::string_view name);
    void OnClickResetButton();
    void GoMenu();
    // Moves to `scene` behind the loading panel; false (with a log line)
    // when there is no loader or it refuses the move.
    bool MoveToScene(std::string_view scene);
    // GET MEDALS: opens the ad popup.
    void OnClickAdvertisementButton() { getMedals.OnclickAdPopupBgShow(); }
    // WinPresentationLink: the ads manager's interstitial and banner.
    void ShowInterstitial() override { getMedals.ShowInterstitial(); }
    void ShowBanner(bool isOn) override { getMedals.ShowBanner(isOn); }

    // ---- the GET MEDALS popup and rewarded medals (GetMedalsPopup.cpp) ---------
    GetMedalsPopup getMedals{*this};

    // ---- save notices and failed writes (SaveNoticePopup.cpp) -----------------
    SaveNoticePopup saveNotices{*this};
    bool TrySave(const std::function<void()>& write, std::function<void()> retry) {
        return saveNotices.TrySave(write, std::move(retry));
    }

    // ---- queries and small operations -----------------------------------------
    int GetTotalFreeSpins() const override { return lottery ? lottery->totalFreeSpins : 0; }
    void SetFreeSpins(int count) override;
    void SetFreeSpinDuring(bool flug) override { (void)flug; isFreeSpinDuring = false; }
    // The ignore-input flag of the spin starting, and outside a series the
    // cleared series sums, saved in the spin's own transaction.
    void SaveSpinMarks() override;
    int GetWildExpantion(int x, int y) const override { return lottery ? lottery->GetWildZgrHoldState(x, y) : 0; }
    // Out-of-range arguments of the queries below read 0 / false with a log
    // line, as bad table indexes do everywhere in the game.
    int GetBingoList(int num) const;
    bool GetIsInput() const override { return InputOpen(spinPhase_); }
    bool GetFreeSpinDuring() const override { return isFreeSpinDuring; }
    bool GetProductFlag() const override { return result.InProduct; }
    bool GetQuitWakuEffectState() const override { return notices.QuitWakuEffect; }
    bool GetPlayDartsYokokuCutIn() const override { return notices.PlayDartsYokokuCutIn; }
    bool GetIsBlar() const override { return isBlar; }
    bool GetDoRotating() const override { return ReelsTurning(spinPhase_); }
    // What the wild display, the notice players and the win presentation
    // read of the spin besides the getters above.
    Lottery* GetLottery() const override { return lottery; }
    bool GetWildExpantionAnimeInit() const override { return notices.isWildExpantionAnimeInit; }
    void ClearWildExpantionAnimeInit() override { notices.isWildExpantionAnimeInit = false; }
    bool GetDartsYokokuWildForceExpantion() const override { return notices.DartsYokokuWildForceExpantion; }
    const std::vector<Tile*>& GetItems() const override { return items; }
    bool GetAllRotating() const override { return spinPhase_ == SpinPhase::Turning; }
    int GetReelAoriLevel() const override { return rotation.ReelAoriLevel; }
    void StopFreeSpinBGM() override { sounds.StopFreeSpinBGM(); }
    bool getStartRotate(int ReelNum) const override;
    float getNormalRotateSpeed() const override { return rotation.NormalRotTime; }
    bool GetPlayAoriWakuEffect(int ReelNum) const override;
    void DeactivatePlayDartsYokokuCutIn() override { notices.PlayDartsYokokuCutIn = false; }
    void PlayHeartEfSoundOnce() override { sounds.PlayHeartEfSoundOnce(); }
    void ShowBlurChange() { isBlar = !isBlar; }
    void ShowDebugButton();
    bool LinePlayAnim(int lineNum) const;
    bool AllLinePlayAnim() const override;
    void AddNormalRotSpeed_001() { rotation.NormalRotTime += 0.01f; }
    void SubtractNormalRotSpeed_001() { rotation.NormalRotTime -= 0.01f; }
    void AddAoriRotSpeed_001() { rotation.AoriRotTime += 0.01f; }
    void SubtractAoriRotSpeed_001() { rotation.AoriRotTime -= 0.01f; }
    void AddReelKomaCount() { ++rotation.debugReelStopKomaCount; }
    void SubtractReelKomaCount() { --rotation.debugReelStopKomaCount; }
    void AddEffectStartKomaCount() { ++EnshutuStartDelayKomaCount; }
    void SubtractEffectStartKomaCount() { --EnshutuStartDelayKomaCount; }

    // LotteryBetLabelLink: the three bet texts the rules object writes.
    void SetLineBetLabel(std::string_view text) override;
    void SetBetLabel(std::string_view text) override;
    void SetLineLabel(std::string_view text) override;

    // The symbols the window shows now, [row][reel] (row 0 bottom).
    std::array<std::array<int, 5>, 3> ShownWindow() const;

private:
    // The step of the spin's sequence: Idle (input open), Starting, Turning
    // or Presenting. At scene start the result of the last run is still to
    // be handed back, as after a spin.
    SpinPhase spinPhase_ = SpinPhase::Presenting;
    int dumpHook_ = 0;  // the live dump line of the spin phase
    void SetPhase(SpinPhase phase);
    // The parts of Start (SlotMachineStartUp.cpp), in their order.
    void ApplyScreenSettings();
    void FindPartnersAndSounds();
    void FindSceneObjects();
    void ConnectRules();
    void RestoreFromSave();
    int resultDelaySteps_ = 0;
    platform::Tween moneyTween_;
    bool spinsHeld_ = false;
    bool spinWaiting_ = false;  // a spin came while held

    // One store transaction: the balance, its journal record and whatever
    // `alsoInTransaction` writes. False (and nothing changed) on failure.
    bool GrantMedals(double amount, int cause, const std::function<void()>& alsoInTransaction = nullptr);
    bool WildDisplaySettled() const;
};
