// The count, the logos, the end of a count and the skips. The free spin
// result screen is in TotalScoreDigitResult.cpp.
//
// Sections: helpers - digit row - start and steps of the count (SetDigit,
// ShowLoopValue, ShowLogo, the count end, fading, the automatic logo skip)
// - clearing and skips - calls from the scene's animations.
#include "reels/TotalScoreDigit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "persistence/SaveManager.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "reels/CoinDrop.h"
#include "reels/PayLine.h"
#include "reels/VantrelUtility.h"

namespace {

// Logo level of a total: 0 below 100, 1 big, 2 mega, 3 giga, 4 super giga.
int LogoLevel(int num) {
    // Bounds are tested from the top down, so 999 gives 2 and 1000 gives 3. Callers index the clip
    // arrays with level - 1 and must leave out level 0 first.
    if (num >= 2000) return 4;
    if (num >= 1000) return 3;
    if (num >= 500) return 2;
    if (num >= 100) return 1;
    return 0;
}

// Counting starts at 1, so 0 still has one digit; 1250 is divided down through 125 and 12 to 1 and
// gives 4.
int DecimalDigits(long long value) {
    int n = 1;
    while (value >= 10) {
        value /= 10;
        ++n;
    }
    return n;
}

}  // namespace

// ---- helpers ---------------------------------------------------------------

void TotalScoreDigit::Trigger(const platform::ComponentHandle<platform::Animator>& animator, std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

bool TotalScoreDigit::InOrHeadingTo(const platform::ComponentHandle<platform::Animator>& animator,
                                    std::string_view tag, std::string_view trigger) {
    if (!animator || !animator->isActiveAndEnabled()) return false;  // not playing: in no state
    if (animator->layerCount() > 0 && animator->GetCurrentAnimatorStateInfo(0).IsTag(tag)) return true;
    // A trigger that is set but not yet consumed also counts. Without this, a caller running on
    // every count step would raise the same trigger again before the animator has changed state.
    return animator->GetBool(trigger);
}

bool TotalScoreDigit::Playing(const platform::ComponentHandle<platform::Animator>& animator) {
    return animator && animator->isActiveAndEnabled();
}

void TotalScoreDigit::Show(const platform::ObjectHandle<platform::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void TotalScoreDigit::PlayLogoSound(const platform::AudioClipPtr& clip) {
    if (totalScoreDigitAudio && clip) totalScoreDigitAudio->PlayOneShot(clip);
}

void TotalScoreDigit::PlayCountSound() {
    if (payNumEffLoopAudio) payNumEffLoopAudio->Play();
}

void TotalScoreDigit::TickCount(int count) {
    // A count that has already ticked stays silent, so a number standing still makes no noise.
    if (!countTickClip || !totalScoreDigitAudio || count == lastTickCount_) return;
    // Ticks a second: a tenth of the count's speed, 8 to 30 (a faster run
    // is heard as a faster patter, never as a buzz).
    const double rate = std::clamp(countSpeeed / 10.0, 8.0, 30.0);
    const double now = engine().time().time();
    // At a speed of 100 the rate is 10, so ticks are at least 0.1 s apart; from 300 upward the gap
    // stays at 1/30 s. A tick refused here leaves lastTickCount_ alone, so the same count may
    // still sound later.
    if (lastTickTime_ >= 0.0 && now - lastTickTime_ < 1.0 / rate) return;
    lastTickTime_ = now;
    lastTickCount_ = count;
    totalScoreDigitAudio->PlayOneShot(countTickClip, 0.7f);
}

void TotalScoreDigit::StopCountSound() {
    if (!payNumEffLoopAudio) return;
    payNumEffLoopAudio->loop = false;
    payNumEffLoopAudio->Stop();
}

void TotalScoreDigit::FindPartners() {
    // Runs from Start and again at each SetDigit, so partners that appear in the scene later are
    // picked up. The title animator and pay line are replaced whenever they are found, while
    // slotMachine is kept once set.
    if (platform::GameObject* titles = engine().FindNamed("FxTitles")) {
        if (auto* a = titles->GetComponent<platform::Animator>()) canvasFxTitle2Anim = a;
    }
    if (!slotMachine) slotMachine = FindWinPresentationLink(engine());
    if (platform::GameObject* line = engine().FindNamed("PayLine")) {
        if (auto* p = line->GetComponent<PayLine>()) payLine = p;
    }
}

void TotalScoreDigit::Start() {
    if (!totalScoreAnimator) totalScoreAnimator = GetComponent<platform::Animator>();
    if (!coinDrop) {
        if (platform::GameObject* drop = engine().FindNamed("CoinDropMotion")) coinDrop = drop->GetComponent<CoinDrop>();
    }
    FindPartners();
}

bool TotalScoreDigit::ContinuesByItself() const {
    // True when the next game follows without the player: auto spins left, a free spin game
    // running or spins remaining, or a free spin win noted in the save. The store is tested first
    // so the save is not read when none is attached.
    if (slotMachine &&
        (slotMachine->GetAutoSpinGameNum() > 0 || slotMachine->GetFreeSpinDuring() || slotMachine->GetTotalFreeSpins() > 0)) {
        return true;
    }
    return SaveManager::AttachedStore() && SaveManager::LoadGetFreeSpinGame();
}

// ---- digit row ---------------------------------------------------------------

void TotalScoreDigit::DestroyDigits() {
    // Removes the row at once and empties the list, so later loops over digits have nothing to
    // touch. The credited label is kept for reuse, and its alpha goes back to 1 because FadeStep
    // may have lowered it.
    for (auto& image : digits) {
        if (image) engine().DestroyImmediate(image->gameObject());
    }
    digits.clear();
    if (creditedLabel) {
        creditedLabel->gameObject().SetActive(false);
        creditedLabel->color.a = 1.0f;
    }
}

void TotalScoreDigit::BuildRow() {
    DestroyDigits();
    if (getMedalTrans) getMedalTrans->size = {kDigitWidth, kDigitHeight};
    if (!digitTemplate || !getMedal) return;
    // The index is the decimal position, 0 for the units, although the children are created from
    // the other end. All images start hidden; CountStep or FinalDigits shows them. Without a
    // template the list stays empty, which is why the other methods check its size.
    digits.assign(static_cast<std::size_t>(digit), {});
    for (int j = digit - 1; j >= 0; --j) {  // highest position first: first child is the highest digit
        platform::GameObject& image = engine().Instantiate(*digitTemplate, getMedal.Get());
        image.transform().localScale = platform::Vec3::One();
        image.transform().localPosition.z = 0.0f;
        image.SetActive(false);
        digits[static_cast<std::size_t>(j)] = image.GetComponent<platform::Image>();
    }
    LayoutRow();
}

void TotalScoreDigit::SetRowWidth(int positions) {
    // Digit positions are derived from the width, so each change of width has to be followed by a
    // new layout.
    if (getMedalTrans) getMedalTrans->size = {kDigitWidth * static_cast<float>(positions), kDigitHeight};
    LayoutRow();
}

// The row is centred on its object: position j sits 80 units right of j + 1.
void TotalScoreDigit::LayoutRow() {
    const float width = getMedalTrans ? getMedalTrans->size.x : kDigitWidth;
    for (std::size_t j = 0; j < digits.size(); ++j) {
        if (!digits[j]) continue;
        auto& p = digits[j]->transform().localPosition;
        // For a row 160 wide with digits of 80, the units sit at 80 - 40 = 40 and the next
        // position at -40, which keeps the pair centred.
        p.x = width / 2.0f - kDigitWidth / 2.0f - kDigitWidth * static_cast<float>(j);
        p.y = 0.0f;
    }
}

std::string TotalScoreDigit::DigitSprite(int j) const {
    if (j < 0 || j >= static_cast<int>(digits.size()) || !digits[static_cast<std::size_t>(j)]) return {};
    return digits[static_cast<std::size_t>(j)]->SpriteName();
}

std::string TotalScoreDigit::ShownNumber() const {
    std::string out;
    for (int j = static_cast<int>(digits.size()) - 1; j >= 0; --j) {
        const auto& image = digits[static_cast<std::size_t>(j)];
        // Hidden positions are left out, so the result is what the player sees rather than the
        // stored count. A sprite that is not among numberImages reads as '?'.
        if (!image || !image->gameObject().activeSelf()) continue;
        const auto it = std::find(numberImages.begin(), numberImages.end(), image->SpriteName());
        out += it == numberImages.end() ? '?' : static_cast<char>('0' + (it - numberImages.begin()));
    }
    return out;
}

// ---- start and steps of the count ------------------------------------------------

void TotalScoreDigit::SetDigit(double value) {
    // All state of the previous count is reset before AnimetionStart goes up further down, because
    // from then on StepCount advances the count.
    isSkipButton = false;
    isLineSkipButton = false;
    division.clear();
    Show(payNumEffLoop, false);
    Show(payNumEff, false);
    countSpeeedDigit = 0;
    isShowGetMedal = true;
    endShown_ = false;
    autoSkipStarted_ = false;
    // An automatic skip left from the previous total would otherwise wake up later and clear this
    // one.
    StopRoutine(autoSkip_);
    FindPartners();
    digitsShownAt_ = -1.0;
    try {
        reduceFlashing_ = SaveManager::LoadReduceFlashing();
    } catch (const std::logic_error&) {
        reduceFlashing_ = false;  // no save store in this run: the setting's default
    }

    // The cap comes before the cast to int and the digit count, so both work on a bounded number.
    value = std::min(value, static_cast<double>(kCountCap));
    if (value > 0.0) {
        // Totals below 100 are centred and get clip 0 played once; larger ones sit 120 lower with
        // clip 1 looping. A value of 99.5 is small here and counts to 99, which agrees with the
        // whole-number test in CountEnd.
        const bool small = value < 100.0;
        if (getMedal) getMedal->transform().localPosition = small ? platform::Vec3{0, 0, 0} : platform::Vec3{0, -120, 0};
        const platform::Vec3 effects = small ? platform::Vec3{0, 0, -530} : platform::Vec3{0, -4, -530};
        if (payNumEffLoop) payNumEffLoop->transform().localPosition = effects;
        if (payNumEff) payNumEff->transform().localPosition = effects;
        if (payNumEffLoopAudio) {
            payNumEffLoopAudio->clip = payNumEffLoopAudioClip[small ? 0 : 1];
            payNumEffLoopAudio->loop = !small;
        }
    }

    counter.fill(0);
    // The fraction is cut off, and negative values become 0. Below 1 `digit` keeps its last value,
    // so the hidden row is built with the previous length.
    countMaxValue = value > 0.0 ? static_cast<int>(value) : 0;
    if (value >= 1.0) digit = DecimalDigits(countMaxValue);
    BuildRow();

    if (value != 0.0) Trigger(totalScoreAnimator, "Show");
    Trigger(getMedalBgAnime, "PayStart");
    // A zero total starts the count too. CountStep and ShowLogo do nothing at 0, and the first
    // step that reaches 1 exceeds the total, so CountEnd switches the count off.
    AnimetionStart = true;
    // A negative amount means none is known and keeps the label empty. SetCreditedAmount therefore
    // has to be called after SetDigit, or its value is lost here.
    creditedMedals_ = -1.0;
    ShowCreditedAmount(0);
}

void TotalScoreDigit::SetCreditedAmount(double medals) {
    creditedMedals_ = medals;
    // Starting again from 0 keeps the label hidden until the next drawn count step is above 0.
    ShowCreditedAmount(creditedShownCount_ = 0);
}

void TotalScoreDigit::RefreshCreditedAmount() { ShowCreditedAmount(creditedShownCount_); }

// The amount follows the count in cents: count × medals / total, the whole
// amount once the count has reached its total.
void TotalScoreDigit::ShowCreditedAmount(int count) {
    creditedShownCount_ = count;
    if (!creditedLabel) return;
    // With 12.5 credited for a total of 50, count 20 gives round(12.5 × 100 × 20 / 50) / 100 =
    // 5.00. At the total the stored amount is used directly, so rounding cannot alter the final
    // text.
    const std::string text =
        creditedMedals_ < 0.0 || !slotMachine || countMaxValue <= 0
            ? std::string()
            : slotMachine->WinAmountText(count >= countMaxValue
                                             ? creditedMedals_
                                             : std::round(creditedMedals_ * 100.0 * count / countMaxValue) / 100.0);
    creditedLabel->text = text;
    creditedLabel->gameObject().SetActive(!text.empty() && count > 0 && isShowGetMedal);
    // The label takes the units digit's alpha so that a refresh during the fade does not make it
    // opaque again.
    if (!digits.empty() && digits.front()) creditedLabel->color.a = digits.front()->color.a;
}

void TotalScoreDigit::ShowLoopValue(int count) {
    // The count equal to the total is still drawn as a normal step; only the step beyond it ends
    // the count. CountEnd raises isSkipButton itself, so later steps keep coming here until
    // AnimetionStart falls.
    if (count > countMaxValue || isSkipButton) {
        CountEnd();
        return;
    }
    CountStep(count);
    ShowLogo(count);
}

void TotalScoreDigit::StepCount(float& counter, double stepTime) {
    if (!AnimetionStart) {
        // The caller's counter is cleared while no count runs, so the next one starts from zero.
        // The parameter hides the member of the same name, which holds the single digits.
        counter = 0;
        return;
    }
    // The fraction is carried between steps: 0.02 s at speed 100 adds 2, and shorter steps add up
    // until a whole number is reached.
    counter += static_cast<float>(stepTime * countSpeeed);
    const int count = static_cast<int>(counter);
    if (isShowFreeSpinGetDuring) ShowFreeSpinTotalGetValue(count);
    else ShowLoopValue(count);
}

void TotalScoreDigit::CountStep(int count) {
    if (countMaxValue == 0) return;
    Show(closeButton, true);
    isShowGetNedalEfDuring = true;
    // SetDigit has hidden the glow, so this branch is taken on the first step and starts the sound
    // once; afterwards the active object keeps it from restarting.
    if (payNumEffLoop && !payNumEffLoop->activeSelf()) {
        payNumEffLoop->SetActive(true);
        PlayCountSound();
    }
    TickCount(count);
    // Asked after the tick, so the sound goes on while the digits are held. A step refused here
    // also leaves the speed and the credited amount unchanged.
    if (!DigitsDue()) return;

    division.clear();
    long long power = 1;
    for (int j = 0; j <= digit; ++j, power *= DENOMINATOR) division.push_back(power);
    int highestShown = -1;
    for (int j = 0; j < digit; ++j) {
        const int value = static_cast<int>((count / division[static_cast<std::size_t>(j)]) % DENOMINATOR);
        counter[static_cast<std::size_t>(j)] = value;
        if (j < static_cast<int>(digits.size()) && digits[static_cast<std::size_t>(j)]) {
            digits[static_cast<std::size_t>(j)]->SetSpriteName(numberImages[static_cast<std::size_t>(value)]);
        }
        if (value > 0) {
            highestShown = std::max(highestShown, j);
            // The maximum is kept over the whole count, so the speed does not drop when a higher
            // position returns to zero.
            countSpeeedDigit = std::max(countSpeeedDigit, j);
        }
    }
    // A position is shown from its first non-zero step, with every lower
    // position, so the row never has a gap ("10" reached in one step).
    for (int j = 0; j <= highestShown && j < static_cast<int>(digits.size()); ++j) {
        if (digits[static_cast<std::size_t>(j)]) digits[static_cast<std::size_t>(j)]->gameObject().SetActive(true);
    }
    // The width only grows here, so the row moves when it gains a position and not on every step.
    if (highestShown >= 1 && getMedalTrans && getMedalTrans->size.x < kDigitWidth * static_cast<float>(highestShown + 1)) {
        SetRowWidth(highestShown + 1);
    }
    // Highest position 1 gives speed 100, position 2 gives 200 and position 3 gives 300. While
    // only units are shown the index is 0, and without the floor of 1 the speed would be 0 and
    // StepCount would stand still.
    if (countSpeeedDigit == 0) countSpeeedDigit = 1;
    countSpeeed = 100 * countSpeeedDigit;
    ShowCreditedAmount(std::clamp(count, 0, countMaxValue));
}

bool TotalScoreDigit::DigitsDue() {
    if (!reduceFlashing_) return true;
    // Unscaled time keeps the minimum interval in real seconds whatever the game's time scale. A
    // yes records the time, so this may be asked once per step; refused values are dropped, and
    // FinalDigits draws the total without asking.
    const double now = engine().time().unscaledTime();
    if (digitsShownAt_ >= 0 && now - digitsShownAt_ < kMinDigitChangeSeconds) return false;
    digitsShownAt_ = now;
    return true;
}

void TotalScoreDigit::ShowLogo(int num) {
    if (num < 1) return;
    struct Range {
        const char* trigger;
        const char* tag;
    };
    static constexpr Range kRanges[] = {
        {"Stay", "winStay"}, {"BigWin", "bigWin"}, {"MegaWin", "megaWin"}, {"GigaWin", "gigaWin"},
        {"SuperGigaWin", "superMegaWin"},
    };
    const int level = LogoLevel(num);
    const Range& r = kRanges[level];
    // Without a playing logo animator, the level last raised stands for its state.
    if (Playing(canvasFxTitle2Anim) ? InOrHeadingTo(canvasFxTitle2Anim, r.tag, r.trigger) : shownLogo_ == level) return;
    shownLogo_ = level;
    Trigger(canvasFxTitle2Anim, r.trigger);
    if (level == 0) return;
    // Kept for CountEnd, which passes it to the coin effect.
    logoType = level;
    PlayLogoSound(winPayOutLogoDCountUpClip[static_cast<std::size_t>(level - 1)]);
}

void TotalScoreDigit::FinalDigits() {
    for (int j = 0; j < static_cast<int>(digits.size()); ++j) {
        long long power = 1;
        for (int k = 0; k < j; ++k) power *= DENOMINATOR;
        // Works from the total and not from the last count, so a skipped count jumps straight to
        // the right digits. Every position is shown, since `digit` was sized for the total.
        const int value = static_cast<int>((countMaxValue / power) % DENOMINATOR);
        counter[static_cast<std::size_t>(j)] = value;
        auto& image = digits[static_cast<std::size_t>(j)];
        if (!image) continue;
        image->SetSpriteName(numberImages[static_cast<std::size_t>(value)]);
        image->gameObject().SetActive(true);
    }
    SetRowWidth(digit);
    ShowCreditedAmount(countMaxValue);
}

void TotalScoreDigit::CountEnd() {
    // A zero total has no end animation, sound or skip area; the count is just switched off.
    if (countMaxValue == 0) {
        isShowGetNedalEfDuring = false;
        AnimetionStart = false;
        isSkipButton = false;
        return;
    }
    isShowGetNedalEfDuring = true;

    const std::string endName = countMaxValue < 100 ? "GetMedalLittleNum" : "GetMedalNumEf";
    // This method runs again on every step after the end, so the block below must happen once. A
    // playing animator tells whether the end state was reached or requested; otherwise endShown_
    // remembers it.
    const bool ended = Playing(totalScoreAnimator) ? InOrHeadingTo(totalScoreAnimator, endName, endName) : endShown_;
    if (!ended) {
        endShown_ = true;
        Trigger(totalScoreAnimator, endName);
        Trigger(getMedalBgAnime, "PayEnd");
        StopCountSound();
        // The logo comes before the coins because it sets logoType. A count of 1200 skipped at 50
        // goes straight to level 3 here.
        ShowLogo(countMaxValue);
        const int level = LogoLevel(countMaxValue);
        if (level > 0) PlayLogoSound(winPayOutLogoDecisionClip[static_cast<std::size_t>(level - 1)]);
        if (coinDrop) coinDrop->PlayEffect(logoType);
    }
    // FadeOutWinLogo clears isShowGetMedal; without this test the following steps would show the
    // hidden digits again.
    if (isShowGetMedal) FinalDigits();

    if (isActiveAndEnabled()) {
        // Each step after the end queues one delayed FadeStep, so the fade starts
        // kFadeDelaySeconds after the end and then advances at the pace of the steps.
        StartRoutine(Vantrel::Utility::DelayAction(static_cast<float>(kFadeDelaySeconds), [this] { FadeStep(); }),
                     "TotalScoreDigit.Fade");
        if (autoLogoSkip && !autoSkipStarted_ && ContinuesByItself()) {
            autoSkipStarted_ = true;
            autoSkipEndState_ = endName;
            autoSkipSeenEnd_ = false;
            autoSkip_ = StartRoutine(AutoLogoSkip(), "TotalScoreDigit.AutoLogoSkip");
        }
    }
    // Besides exchanging the skip areas, this keeps isSkipButton raised, which AutoLogoSkip
    // requires before it clears the total.
    OnClicSkipButton();
}

void TotalScoreDigit::FadeStep() {
    // The call arrives after a delay, so the total may be gone or replaced by now; the state is
    // checked again. Totals above 99 do not fade.
    if (countMaxValue > 99 || !AnimetionStart || isShowFreeSpinGetDuring) return;
    for (auto& image : digits) {
        if (image && image->color.a > 0.0f) image->color.a = std::max(0.0f, image->color.a - kFadePerStep);
    }
    if (creditedLabel && !digits.empty() && digits.front()) creditedLabel->color.a = digits.front()->color.a;
}

// The end animation has played once the first state with the end tag has
// run its length or handed over to a following state (a scene may hold or
// fade the total in further states with the same tag).
bool TotalScoreDigit::EndAnimationPlayed() {
    // With no count or no playing animator there is nothing to wait for, and a false here would
    // hold AutoLogoSkip forever.
    if (!AnimetionStart || !Playing(totalScoreAnimator) || totalScoreAnimator->layerCount() == 0) return true;
    const auto info = totalScoreAnimator->GetCurrentAnimatorStateInfo(0);
    if (info.IsTag(autoSkipEndState_)) {
        if (!autoSkipSeenEnd_) {
            autoSkipSeenEnd_ = true;
            autoSkipEndHash_ = info.fullPathHash;
        }
        // The first tagged state is remembered by its hash. At 0.4 of its length the answer is
        // false; at 1.0, or once another state with the same tag takes over, it is true.
        return info.fullPathHash != autoSkipEndHash_ || info.normalizedTime >= 1.0f;
    }
    return autoSkipSeenEnd_;  // it has moved on from the end state
}

// The predicate captures only `this`: the end state lives in members.
platform::Routine TotalScoreDigit::AutoLogoSkip() {
    // Let the end animation play through (when the scene has one), then hold.
    co_await platform::WaitUntil([this] { return EndAnimationPlayed(); });
    co_await platform::WaitForSeconds(autoLogoSkipHoldSeconds);
    // A click during the hold may have cleared the total, or the automatic play may have ended, so
    // each condition is tested again after the wait.
    if (!AnimetionStart || !isSkipButton || isShowFreeSpinGetDuring || !ContinuesByItself()) co_return;
    Show(logoSkipButton, false);
    Show(closeButton, false);
    // Clearing comes first because HideValue also hides the line skip area, which PayLineShowStart
    // may then show.
    HideValue();
    PayLineShowStart(true);
    // A pay without winning lines opens no line display; go on to the next
    // spin the way the display's own end would.
    if (payLine && !payLine->isShowLine && slotMachine && slotMachine->GetIsInput()) {
        co_await platform::WaitForSeconds(PayLine::kUnattendedEndDelaySeconds);
        // Goes the same way as a press on the line skip area: it raises the flag that FixedUpdate
        // turns into the next spin.
        if (!isShowFreeSpinGetDuring) OnClicLineSkipButton();
    }
}

void TotalScoreDigit::OnAnimationEvent(const platform::AnimationEvent& event) {
    if (event.name == "FadeOutWinLogo") SmallWinFaded();
}

// In manual play a small total leaves by itself: digits, skip areas and
// plate go, the controls come back (the count presentation is over) and the
// winning lines take the reels until the next spin. Unattended, the
// automatic logo skip has taken the total away already or is about to.
void TotalScoreDigit::SmallWinFaded() {
    // Totals above 99 stay until they are skipped, and a game that continues by itself leaves the
    // clearing to AutoLogoSkip.
    if (!AnimetionStart || countMaxValue > 99 || isShowFreeSpinGetDuring || ContinuesByItself()) return;
    FadeOutWinLogo();
    if (AnimetionStart) return;  // a free spin game still owns the counter
    Trigger(getMedalBgAnime, "FadeOut");
    PayLineShowStart(false);
}

// ---- clearing and skips ----------------------------------------------------------

// The count's glow and sparkle belong to the count: once the total leaves,
// they must not stay over the reels (on later losing spins too).
void TotalScoreDigit::HideCountEffects() {
    Show(payNumEffLoop, false);
    Show(payNumEff, false);
}

void TotalScoreDigit::HideValue() {
    HideCountEffects();
    Trigger(totalScoreAnimator, "Stay");
    Trigger(getMedalBgAnime, "Stay");
    Trigger(canvasFxTitle2Anim, "Stay");
    if (coinDrop) coinDrop->StopCoinEffect();
    StopCountSound();
    if (totalScoreDigitAudio) totalScoreDigitAudio->Stop();
    // From here StepCount resets its counter, and a FadeStep or automatic skip still waiting
    // returns without effect.
    AnimetionStart = false;
    Show(closeButton, false);
    Show(logoSkipButton, false);
    Show(lineSkipButton, false);
    Show(totalAudioObj, false);
    isShowGetNedalEfDuring = false;
    isShowGetMedal = false;
    logoType = 0;
    // Both memories stand in for animator states, so they are cleared along with the triggers
    // above; otherwise the next count could miss its logo or its end.
    endShown_ = false;
    shownLogo_ = 0;
    DestroyDigits();
}

void TotalScoreDigit::ShowSkipButton(bool isOn) {
    Show(closeButton, isOn);
    Show(logoSkipButton, isOn);
    Show(lineSkipButton, isOn);
}

void TotalScoreDigit::SetLineSkipAvailable(bool isOn) {
    if (!lineSkipButton) return;
    // Only the touch target is switched; the object's active state, which PayLineShowStart and
    // HideValue control, is left alone.
    if (auto* image = lineSkipButton->GetComponent<platform::Image>()) image->raycastTarget = isOn;
}

void TotalScoreDigit::OnClicSkipButton() {
    isSkipButton = true;
    Show(closeButton, false);
    Show(logoSkipButton, true);
}

void TotalScoreDigit::OnClicLogoSkipButton() {
    Show(logoSkipButton, false);
    Show(closeButton, false);
    // HideValue has to run before the line display opens, since it would hide the line skip area
    // again.
    HideValue();
    PayLineShowStart();
}

void TotalScoreDigit::PayLineShowStart(bool unattended) {
    // The lines open only while the machine accepts input and no free spin total is being counted.
    // With the free spin result on screen they may still open, but the line skip area stays off.
    if (!slotMachine || !slotMachine->GetIsInput() || isShowFreeSpinGetDuring) return;
    if (!(freeSpinResultIn && freeSpinResultIn->activeSelf())) Show(lineSkipButton, true);
    if (payLine) payLine->ShowPayLine(unattended);
}

void TotalScoreDigit::OnClicLineSkipButton() {
    // The press only leaves a request; the machine is called from the next FixedUpdate.
    isLineSkipButton = true;
    HideValue();
    Show(lineSkipButton, false);
}

void TotalScoreDigit::FixedUpdate() {
    if (!isLineSkipButton) return;
    // Without a saved free spin win the next spin starts; with one, the free spin shaker is shown
    // if input is accepted. The request is dropped in every case, so one press leads to at most
    // one call.
    if (!(SaveManager::AttachedStore() && SaveManager::LoadGetFreeSpinGame())) {
        if (slotMachine) slotMachine->SlotMachineSpin();
    } else if (slotMachine && slotMachine->GetIsInput()) {
        slotMachine->ShowFreeSpinShaker();
    }
    isLineSkipButton = false;
}

// ---- calls from the scene's animations ---------------------------------------------

void TotalScoreDigit::FadeOutWinLogo() {
    if (!AnimetionStart) return;
    for (auto& image : digits) {
        if (image) image->gameObject().SetActive(false);
    }
    if (creditedLabel) creditedLabel->gameObject().SetActive(false);
    HideCountEffects();
    // Keeps CountEnd from drawing the digits again if the count stays active for a free spin game.
    isShowGetMedal = false;
    if (!isShowGetNedalEfDuring) return;
    Show(closeButton, false);
    Show(logoSkipButton, false);
    Trigger(canvasFxTitle2Anim, "Stay");
    shownLogo_ = 0;
    const bool freeSpinPending = SaveManager::AttachedStore() && SaveManager::LoadGetFreeSpinGame();
    // AnimetionStart falls only when no free spin game is pending and no spins remain.
    // SmallWinFaded reads it right after this call to learn which case applied.
    if (!freeSpinPending && slotMachine && slotMachine->GetTotalFreeSpins() == 0) {
        AnimetionStart = false;
        isSkipButton = false;
    }
    isShowGetNedalEfDuring = false;
}

void TotalScoreDigit::FadeOutZero() {
    // Unlike FadeOutWinLogo this ends the count unconditionally, without looking at a pending free
    // spin game. The images are only hidden; they are destroyed by the next BuildRow or HideValue.
    for (auto& image : digits) {
        if (image) image->gameObject().SetActive(false);
    }
    if (creditedLabel) creditedLabel->gameObject().SetActive(false);
    HideCountEffects();
    AnimetionStart = false;
    isSkipButton = false;
    Show(closeButton, false);
    Show(totalAudioObj, false);
    Trigger(canvasFxTitle2Anim, "Stay");
    shownLogo_ = 0;
    Trigger(getMedalBgAnime, "Stay");
}

void TotalScoreDigit::SetStopCoinDrop() {
    if (coinDrop) coinDrop->StopCoinEffect();
}

void TotalScoreDigit::RemapReferences(const platform::CloneMap& map) {
    // A new handle to an object inside the cloned tree has to be added to this method. The title
    // animator, the pay line and the coin effect are not listed, since FindPartners and Start look
    // them up by name.
    for (auto* h : {&digitTemplate, &getMedal, &closeButton, &lineSkipButton, &logoSkipButton, &payNumEffLoop, &payNumEff,
                    &freeSpinResultIn, &resultTotalObj, &freeSpinResultEnd, &getMedalBg, &totalAudioObj}) {
        map.Remap(*h);
    }
    map.Remap(getMedalTrans);
    map.Remap(totalScoreAnimator);
    map.Remap(totalScoreDigitAudio);
    map.Remap(payNumEffLoopAudio);
    map.Remap(getMedalBgAnime);
    map.Remap(ResultFreespinContinueButton);
    map.Remap(creditedLabel);
}
