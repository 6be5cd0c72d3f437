#pragma once
// TotalScoreDigit: the win counter on "TotalScore". After a winning spin it
// counts the spin's pay (in line bets) up from 0 in digit images, raises the
// big, mega, giga and super giga logos with their sounds as the count passes
// 100, 500, 1,000 and 2,000, and ends with its end animation, a decision
// sound and a coin shower; totals below 100 fade out a second later. The
// logo skip then opens the pay line display, whose end (or the line skip)
// leads to the next spin. At the end of a free spin series it counts the
// series' pay on the result screen and closes the series from its continue
// button.
//
// The count is driven by the controller's fixed step, which adds step time
// × countSpeeed to its own counter and passes the whole part to
// ShowLoopValue (or ShowFreeSpinTotalGetValue during the series total).
//
// Nobody taps in auto spin and free spins, yet the next spin only comes
// through the pay line display. So, in those modes only, the counter presses
// its own logo skip once the end animation has played and been held for
// autoLogoSkipHoldSeconds, and the line display runs at its unattended pace.
// In manual play a logo win waits for the player's tap; a small win fades
// (the scene's end animation calls FadeOutWinLogo through the animation
// event of that name), its plate goes, the controls come back and the
// winning lines are shown until the next spin.
//
// Index of the class body: scene links - count state - controller calls -
// button handlers - scene animation calls - free spin result.
// Files: TotalScoreDigit.cpp (count, logos, skips), TotalScoreDigitResult.cpp
// (free spin result screen and the result-end process).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "reels/WinPresentationLink.h"

class CoinDrop;
class PayLine;

class TotalScoreDigit : public platform::Cloneable<TotalScoreDigit>, public platform::AnimationEventReceiver {
public:
    static constexpr int DENOMINATOR = 10;
    static constexpr int kCountCap = 999999999;
    static constexpr float kDigitWidth = 80.0f;
    static constexpr float kDigitHeight = 100.0f;
    static constexpr float kFadePerStep = 0.03f;
    static constexpr double kFadeDelaySeconds = 1.0;

    // ---- scene links (set by the scene builder) ------------------------
    platform::ObjectHandle<platform::GameObject> digitTemplate;
    platform::ObjectHandle<platform::GameObject> getMedal;
    platform::ObjectHandle<platform::GameObject> closeButton;
    platform::ObjectHandle<platform::GameObject> lineSkipButton;
    platform::ObjectHandle<platform::GameObject> logoSkipButton;
    platform::ObjectHandle<platform::GameObject> payNumEffLoop;
    platform::ObjectHandle<platform::GameObject> payNumEff;
    platform::ObjectHandle<platform::GameObject> freeSpinResultIn;
    platform::ObjectHandle<platform::GameObject> resultTotalObj;
    platform::ObjectHandle<platform::GameObject> freeSpinResultEnd;
    // The digit row: its size is the row's width and height; the digit
    // images are its object's children (getMedal's row).
    platform::ComponentHandle<platform::Image> getMedalTrans;
    platform::ComponentHandle<platform::Animator> totalScoreAnimator;
    platform::ComponentHandle<platform::AudioSource> totalScoreDigitAudio;
    std::array<platform::AudioClipPtr, 4> winPayOutLogoDecisionClip{};
    std::array<platform::AudioClipPtr, 4> winPayOutLogoDCountUpClip{};
    platform::ComponentHandle<platform::AudioSource> payNumEffLoopAudio;
    std::array<platform::AudioClipPtr, 2> payNumEffLoopAudioClip{};
    // One tick per step of the shown count, at most a rate that follows the
    // count's speed (so a count that speeds up ticks faster).
    platform::AudioClipPtr countTickClip;
    platform::ObjectHandle<platform::GameObject> getMedalBg;
    platform::ObjectHandle<platform::GameObject> totalAudioObj;
    platform::AudioClipPtr totalAudioClip;
    platform::ComponentHandle<platform::Animator> getMedalBgAnime;
    platform::ComponentHandle<platform::Image> ResultFreespinContinueButton;
    std::array<std::string, 10> numberImages{};
    platform::ComponentHandle<platform::Animator> canvasFxTitle2Anim;
    platform::ComponentHandle<CoinDrop> coinDrop;
    platform::ComponentHandle<PayLine> payLine;
    // Beneath the count: the medals the win credited, as the WIN meter
    // reads them (the count is in line bets; this is the same win in the
    // player's display mode). Optional; hidden while no amount is known.
    platform::ComponentHandle<platform::Text> creditedLabel;
    WinPresentationLink* slotMachine = nullptr;

    // Auto spin and free spins: press the logo skip by itself (see above).
    bool autoLogoSkip = true;
    double autoLogoSkipHoldSeconds = 0.3;

    // ---- count state -----------------------------------------------------
    int digit = 1;
    int countMaxValue = 0;
    int countSpeeed = 100;
    int countSpeeedDigit = 0;
    int logoType = 0;
    bool isShowGetNedalEfDuring = false;
    bool isShowGetMedal = false;
    bool isSkipButton = false;
    bool isLineSkipButton = false;
    bool isShowFreeSpinGetDuring = false;
    bool isShowFreeSpinResultg = false;
    bool AnimetionStart = false;
    std::vector<platform::ComponentHandle<platform::Image>> digits;  // index 0 = units
    std::vector<long long> division;
    std::array<int, 40> counter{};

    void Start() override;
    void FixedUpdate() override;

    // ---- controller calls -------------------------------------------------
    void SetDigit(double value);
    // What the win being counted credited, in medals; call after SetDigit.
    // While counting the label follows the count (count × medals / total),
    // at the end it shows the amount itself.
    void SetCreditedAmount(double medals);
    // Rewrites the amount in the current display mode (after a switch).
    void RefreshCreditedAmount();
    void ShowLoopValue(int count);
    void ShowFreeSpinTotalGetValue(int count);
    void ShowFreeSpinTotalPaySound();
    void HideValue();
    void SetCountUpStop() { AnimetionStart = false; }
    void ShowSkipButton(bool isOn);
    void SetLineSkipAvailable(bool isOn);
    void SetShowFreeSpinGetDuring() { isShowFreeSpinGetDuring = false; }
    void SetHideLineEnd() { isLineSkipButton = false; }
    void SetShowLineEnd() { isLineSkipButton = true; }
    bool GetShowLineEnd() const { return isLineSkipButton; }
    bool GetCountUpState() const { return AnimetionStart; }
    int GetCountSpeeed() const { return countSpeeed; }
    bool GetShowGetNedalEfDuring() const { return isShowGetNedalEfDuring; }
    bool GetShowFreeSpinGetDuring() const { return isShowFreeSpinGetDuring; }
    void ResultEndButtonProcess();
    // The controller's fixed-step share of the count, for it to call once
    // per step with its own float counter: while AnimetionStart is set the
    // counter grows by stepTime × countSpeeed and its whole part goes to
    // ShowFreeSpinTotalGetValue (series total) or ShowLoopValue; otherwise
    // it is held at 0.
    void StepCount(float& counter, double stepTime);

    // ---- button handlers --------------------------------------------------
    void OnClicSkipButton();
    void OnClicLogoSkipButton();
    void OnClicLineSkipButton();
    void OnClickResultEndButton() { ResultEndButtonProcess(); }

    // ---- scene animation calls ---------------------------------------------
    void FadeOutWinLogo();
    void FadeOutZero();
    void SetStopCoinDrop();
    void ShowLogo(int num);
    void PayLineShowStart() { PayLineShowStart(false); }
    // "FadeOutWinLogo" from the end animation of a small total.
    void OnAnimationEvent(const platform::AnimationEvent& event) override;

    // ---- free spin result --------------------------------------------------
    void SetFreeSpinEndDigit();

    // The value a digit row position shows now (tests, screenshots): the
    // sprite of digit image j, "" when it has none.
    std::string DigitSprite(int j) const;
    // The number the shown digit images spell, highest first ("" when none).
    std::string ShownNumber() const;

    void RemapReferences(const platform::CloneMap& map) override;

private:
    void TickCount(int count);
    double lastTickTime_ = -1.0;
    int lastTickCount_ = -1;
    void FindPartners();
    void PayLineShowStart(bool unattended);
    void SmallWinFaded();
    void HideCountEffects();
    void CountStep(int count);
    // Whether the digits may change now: always, but with the player's
    // "reduce flashing" on at most six times a real second (three flashes;
    // a counting row of big digits flickers like a lamp). The count, its
    // ticks and its end keep their pace, and the end shows the whole total.
    bool DigitsDue();
    static constexpr double kMinDigitChangeSeconds = 1.0 / 6.0;
    bool reduceFlashing_ = false;  // read at each count's start
    double digitsShownAt_ = -1.0;  // real time of the last change; below 0: none yet
    void CountEnd();
    void FinalDigits();
    void BuildRow();
    void DestroyDigits();
    void LayoutRow();
    void SetRowWidth(int positions);
    void PlayCountSound();
    void StopCountSound();
    void FadeStep();
    void ShowCreditedAmount(int count);
    bool ContinuesByItself() const;
    platform::Routine AutoLogoSkip();
    bool EndAnimationPlayed();
    platform::Routine ResultTotalDelay(double seconds);
    static void Trigger(const platform::ComponentHandle<platform::Animator>& animator, std::string_view name);
    // In the state tagged `tag`, or `trigger` is set and waiting for the
    // animator's next update (so two fixed steps in one frame do not raise
    // the same logo twice).
    static bool InOrHeadingTo(const platform::ComponentHandle<platform::Animator>& animator, std::string_view tag,
                              std::string_view trigger);
    static bool Playing(const platform::ComponentHandle<platform::Animator>& animator);
    static void Show(const platform::ObjectHandle<platform::GameObject>& object, bool on);
    void PlayLogoSound(const platform::AudioClipPtr& clip);
    void ShowInterstitialAd();
    void ShowBannerAd();

    bool endShown_ = false;
    double creditedMedals_ = -1.0;  // below 0: no amount known
    int creditedShownCount_ = 0;
    int shownLogo_ = 0;
    bool autoSkipStarted_ = false;
    bool resultDelayPending_ = false;
    platform::RoutineHandle autoSkip_;
    std::string autoSkipEndState_;
    bool autoSkipSeenEnd_ = false;
    std::int32_t autoSkipEndHash_ = 0;
};
