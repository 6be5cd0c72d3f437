/*
 * Turns the debug panel's toggles and stepped choices into forced reel stops and notice patterns,
 * and previews the symbols those stops would show. Button operations change the choices or the
 * stops between updates; Update then brings the choices into range, reads typed digits, rebuilds
 * the forced values and redraws the labels from them. The stops are shared by the buttons, the
 * typing and the forced notices, and a forced notice that fixes stops is written last, so it wins.
 * While a stop is being typed the panel claims the keyboard.
 */
#include "debug/DebugFunctions.h"

#include <algorithm>
#include <optional>

#include "controller/LotteryObject.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "rules/Lottery.h"
#include "rules/LotteryYokokuTypes.h"
#include "rules/PayData.h"
#include "texts/LanguageText.h"
#include "texts/PlayerTexts.h"

using platform::GameObject;
using platform::Text;
using platform::Toggle;

const std::array<const char*, 11> DebugFunctions::Yaku = {
    "ボーナス", "フリー", "WILD", "ブル", "ダーツ", "シャツ", "カクテル", "18", "19", "20", "ダーツ版"};

// Entries stand in the same order as the rows of kDartsReelBits, which decides the reels for a
// pattern number; a change of order here has to be made there too.
const std::array<const char*, DebugFunctions::kDartsPatterns> DebugFunctions::DartsYokokuPattern = {
    "なし",
    "2番リールワイルド",
    "3番リールワイルド",
    "4番リールワイルド",
    "5番リールワイルド",
    "2,3番リールワイルド",
    "2,4番リールワイルド",
    "2,5番リールワイルド",
    "3,4番リールワイルド",
    "3,5番リールワイルド",
    "4,5番リールワイルド",
    "2,3,4番リールワイルド",
    "2,3,5番リールワイルド",
    "3,4,5番リールワイルド",
    "2,4,5番リールワイルド",
    "2,3,4,5番リールワイルド",
};

const std::array<const char*, DebugFunctions::kStopAoriPatterns> DebugFunctions::StopAoriPattern = {
    "通常回転",          "ワイルド煽り低速",   "逆順に停止",     "フリーダム煽り",    "5番リール煽り",
    "4番リール低速煽り", "4，5番リール低速煽り", "フリースピン確定", "4番リール高速煽り", "4，5番リール高速煽り",
};

const std::array<const char*, DebugFunctions::kReelAoriPatterns> DebugFunctions::ReelAoriPattern = {
    "通常回転",           "5番リール煽り",    "はさみ停止",        "4番リール低速煽り",
    "4，5番リール低速煽り", "フリースピン確定", "4番リール高速煽り", "4，5番リール高速煽り",
};

const std::array<const char*, DebugFunctions::kPresets> DebugFunctions::YokokuPresetPatternName = {
    "なし",
    "[成功]なし + 5番リール煽り",
    "[ガセ]なし + 5番リール煽り",
    "[成功]なし + はさみ停止",
    "[ガセ]なし + はさみ停止",
    "[成功]なし + フリースピン確定",
};

namespace {

// A toggle that is not linked counts as off, so a scene without it behaves as if the option were
// not chosen.
bool On(const Toggle* t) { return t && t->isOn(); }

// Update comes through here for every page and control, so SetActive is called only on a real
// change.
void Show(GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
void Show(Toggle* t, bool shown) {
    if (t) Show(&t->gameObject(), shown);
}
// Assigns only when the text differs, as the labels are offered again on every update.
void Write(Text* label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

constexpr platform::Color kValueColour{1.0f, 0.95f, 0.85f, 1.0f};
constexpr platform::Color kTypingColour{1.0f, 0.82f, 0.35f, 1.0f};

// Steps a choice of 0..top up, past the top back to 0.
int StepUp(int value, int top) { return value + 1 > top ? 0 : value + 1; }
// Steps it down; a result below 1 jumps to the top.
int StepDown(int value, int top) { return value - 1 < 1 ? top : value - 1; }

// Reels 2 to 5 (1-based) named by each darts notice pattern, as bits of
// reel 2, 3, 4, 5 from the lowest.
constexpr int kDartsReelBits[DebugFunctions::kDartsPatterns] = {
    0b0000,                          // none
    0b0001, 0b0010, 0b0100, 0b1000,  // 2, 3, 4, 5
    0b0011, 0b0101, 0b1001,          // 2-3, 2-4, 2-5
    0b0110, 0b1010, 0b1100,          // 3-4, 3-5, 4-5
    0b0111, 0b1011, 0b1110, 0b1101,  // 2-3-4, 2-3-5, 3-4-5, 2-4-5
    0b1111,                          // 2-3-4-5
};

// Language 1 selects the second text set and every other value the first. An id without a text
// gives an empty string rather than an error.
std::string PanelText(TextId id, int language, std::initializer_list<std::string_view> values = {}) {
    return PlayerText(id, language == 1 ? 1 : 0, values).value_or(std::string());
}

// The stop tease and reel tease choices by their tables' order.
constexpr TextId kStopAoriTexts[DebugFunctions::kStopAoriPatterns] = {
    TextId::DebugTeaseNormal, TextId::DebugTeaseWildSlow,      TextId::DebugTeaseReverse,
    TextId::DebugTeaseFreedom, TextId::DebugTeaseReel5,        TextId::DebugTeaseSlow4,
    TextId::DebugTeaseSlow45, TextId::DebugTeaseFreeSpinCertain, TextId::DebugTeaseHigh4,
    TextId::DebugTeaseHigh45,
};
// Indexed by LocalReelAoriPat. The numbers do not agree with the stop tease table: 1 is the reel 5
// tease here but the slow wild tease there.
constexpr TextId kReelAoriTexts[DebugFunctions::kReelAoriPatterns] = {
    TextId::DebugTeaseNormal, TextId::DebugTeaseReel5,           TextId::DebugTeasePincer,
    TextId::DebugTeaseSlow4,  TextId::DebugTeaseSlow45,          TextId::DebugTeaseFreeSpinCertain,
    TextId::DebugTeaseHigh4,  TextId::DebugTeaseHigh45,
};

}  // namespace

// Adds the symbol number to the first symbol's text id, so the symbol ids in TextId must stay
// consecutive and in symbol order. A number outside the range gives an empty name.
std::string DebugFunctions::SymbolName(int symbol, int language) {
    if (symbol < 0 || symbol >= kDebugSymbolCount) return {};
    return PanelText(static_cast<TextId>(static_cast<int>(TextId::DebugSymbolBonus) + symbol), language);
}

std::string DebugFunctions::DartsPatternName(int pattern, int language) {
    if (pattern < 0 || pattern >= kDartsPatterns) return {};
    const std::vector<int> reels = DartsReelsOf(pattern);
    if (reels.empty()) return PanelText(TextId::DebugDartsNone, language);
    // The reels 1-based, as people number them.
    std::string list;
    // The reel indices are 0-based, hence the + 1. Pattern 5 has the indices 1 and 2 and is listed
    // as "2,3", or "2, 3" in language 1.
    for (const int r : reels) list += (list.empty() ? "" : language == 1 ? ", " : ",") + std::to_string(r + 1);
    return PanelText(reels.size() == 1 ? TextId::DebugDartsReel : TextId::DebugDartsReels, language, {list});
}

std::string DebugFunctions::StopAoriName(int pattern, int language) {
    if (pattern < 0 || pattern >= kStopAoriPatterns) return {};
    return PanelText(kStopAoriTexts[pattern], language);
}

std::string DebugFunctions::ReelAoriName(int pattern, int language) {
    if (pattern < 0 || pattern >= kReelAoriPatterns) return {};
    return PanelText(kReelAoriTexts[pattern], language);
}

std::string DebugFunctions::PresetName(int preset, int language) {
    if (preset < 0 || preset >= kPresets) return {};
    if (preset == 0) return PanelText(TextId::DebugPresetNone, language);
    // Each preset forces no first-half notice and one reel tease, which
    // either comes true (the stops show it) or is false.
    const int(&row)[12] = YokokuPresetPattern[preset];
    // The two Fail presets are named one by one, so a new preset counts as a hit unless it is
    // added to this test.
    const bool hit = preset != static_cast<int>(NORMAL_YOKOKU_PRESET::Fail__Nothing__5R_Aori) &&
                     preset != static_cast<int>(NORMAL_YOKOKU_PRESET::Fail__Nothing__Hasami);
    // row[3] is the first second-half entry of the preset, read here as a reel tease number.
    return PanelText(hit ? TextId::DebugPresetHit : TextId::DebugPresetFalse, language, {ReelAoriName(row[3], language)});
}

// Bit 0 stands for reel 2, whose index is 1, so the result holds 0-based indices that fit
// reelStopPos directly. Pattern 7 has the bits 1001 and gives 1 and 4, which are reels 2 and 5. A
// number out of range gives an empty list, just as pattern 0 does.
std::vector<int> DebugFunctions::DartsReelsOf(int dartsPattern) {
    std::vector<int> reels;
    if (dartsPattern < 0 || dartsPattern >= kDartsPatterns) return reels;
    for (int bit = 0; bit < 4; ++bit) {
        if (kDartsReelBits[dartsPattern] & (1 << bit)) reels.push_back(bit + 1);
    }
    return reels;
}

// ---- button operations ----------------------------------------------------------

void DebugFunctions::AddDemeKyousei(int reel) {
    // Typing ends before the step; otherwise the next digit would rebuild the stop from the typed
    // text and lose the step.
    StopTyping();
    if (reel < 0 || reel >= kReels) return;
    ++reelStopPos[static_cast<std::size_t>(reel)];
}

void DebugFunctions::SubtractDemeKyousei(int reel) {
    StopTyping();
    if (reel < 0 || reel >= kReels) return;
    int& stop = reelStopPos[static_cast<std::size_t>(reel)];
    // Stops do not go below 0; at 0 the button changes nothing.
    if (stop > 0) --stop;
}

void DebugFunctions::AddDemeKyousei10(int reel) {
    StopTyping();
    if (reel < 0 || reel >= kReels) return;
    reelStopPos[static_cast<std::size_t>(reel)] += kStopStep;
}

void DebugFunctions::SubtractDemeKyousei10(int reel) {
    StopTyping();
    if (reel < 0 || reel >= kReels) return;
    int& stop = reelStopPos[static_cast<std::size_t>(reel)];
    // A stop smaller than the step lands on 0 instead of going negative.
    stop = std::max(stop - kStopStep, 0);
}

// Begins with no digits and leaves the stop itself alone until the first digit arrives. An invalid
// reel number switches typing off.
void DebugFunctions::StartTyping(int reel) {
    typed_.clear();
    typingReel_ = reel >= 0 && reel < kReels ? reel : -1;
}

void DebugFunctions::TypeDigit(int digit) {
    // The limit on the length also bounds the number that std::stoi has to read below.
    if (typingReel_ < 0 || digit < 0 || digit > 9 || static_cast<int>(typed_.size()) >= kTypedDigits) return;
    // A leading zero is replaced, so "07" reads as 7 and leaves room for two more digits.
    if (typed_ == "0") typed_.clear();
    typed_ += static_cast<char>('0' + digit);
    // Every digit takes effect at once: typing 4 and then 5 sets the stop to 4 and then to 45,
    // with no confirming key.
    reelStopPos[static_cast<std::size_t>(typingReel_)] = std::stoi(typed_);
}

void DebugFunctions::EraseDigit() {
    if (typingReel_ < 0 || typed_.empty()) return;
    typed_.pop_back();
    // Erasing the last digit sets the stop to 0 and leaves the typing open; a further erase then
    // does nothing.
    reelStopPos[static_cast<std::size_t>(typingReel_)] = typed_.empty() ? 0 : std::stoi(typed_);
}

void DebugFunctions::StopTyping() {
    typingReel_ = -1;
    typed_.clear();
}

void DebugFunctions::AddReelAoriPatKyousei() { LocalReelAoriPat = StepUp(LocalReelAoriPat, kReelAoriPatterns - 1); }
void DebugFunctions::AddStopAoriPatKyousei() { LocalStopAoriPat = StepUp(LocalStopAoriPat, kStopAoriPatterns - 1); }
void DebugFunctions::AddDartsYokokuPatKyousei() {
    LocalDartsYokokuPat = StepUp(LocalDartsYokokuPat, kDartsPatterns - 1);
}
void DebugFunctions::SubtractReelAoriPatKyousei() {
    // Stepping down from 1 goes straight to the last entry, as it does from 0. Entry 0 is reached
    // by stepping up past the end.
    LocalReelAoriPat = StepDown(LocalReelAoriPat, kReelAoriPatterns - 1);
}
void DebugFunctions::SubtractStopAoriPatKyousei() {
    LocalStopAoriPat = StepDown(LocalStopAoriPat, kStopAoriPatterns - 1);
}
void DebugFunctions::SubtractDartsYokokuPatKyousei() {
    LocalDartsYokokuPat = StepDown(LocalDartsYokokuPat, kDartsPatterns - 1);
}
void DebugFunctions::AddNORMALPresetSelection() {
    NORMALYokokuPresetSelect = StepUp(NORMALYokokuPresetSelect, kPresets - 1);
}
void DebugFunctions::SubtractNORMALPresetSelection() {
    // Written out instead of using StepDown, because here stepping down does pass through 0: from
    // 1 to 0, and from 0 to the last preset.
    NORMALYokokuPresetSelect = NORMALYokokuPresetSelect - 1 < 0 ? kPresets - 1 : NORMALYokokuPresetSelect - 1;
}

void DebugFunctions::AddDartsModeWeight() {
    if (!lottery) return;
    std::optional<int>& w = lottery->dartsModeWeight;
    // An empty weight means that none is forced. The first press therefore starts at one step, and
    // later presses add a step up to the ceiling of 10000.
    w = w ? std::min(*w + kDartsWeightStep, 10000) : kDartsWeightStep;
}

void DebugFunctions::SubtractDartsModeWeight() {
    if (!lottery) return;
    std::optional<int>& w = lottery->dartsModeWeight;
    if (!w) return;
    // Zero is a forced weight of its own, distinct from no forced weight. From one step the first
    // press gives 0 and the second removes the override.
    if (*w == 0) {
        w.reset();
    } else {
        w = std::max(*w - kDartsWeightStep, 0);
    }
}

// ---- the frame update ---------------------------------------------------------------

void DebugFunctions::Start() {
    if (GameObject* o = engine().FindObject("LotteryObject", true)) {
        // Only a plain pointer is kept; the LotteryObject component holds the rules object.
        // Without it lottery stays null, and the code that uses it checks for that.
        if (auto* rules = o->GetComponent<LotteryObject>()) lottery = rules->lottery.get();
    }
    std::string missing;
    // Collects the missing names so that one warning lists them together.
    auto need = [&missing](const void* link, const char* name) {
        if (!link) missing += (missing.empty() ? "" : ", ") + std::string(name);
    };
    need(lottery, "LotteryObject");
    need(Functions1Panel, "Functions1Panel");
    need(ReelDemePanel, "ReelDemePanel");
    need(YokokuKyouseiPanel, "YokokuKyouseiPanel");
    need(FollowRotteryToggle, "FollowRotteryToggle");
    need(YokokuKyouseiToggle, "YokokuKyouseiToggle");
    need(PresetToggle, "PresetToggle");
    need(DartsYokokuKyousei, "DartsYokokuKyousei");
    for (int r = 0; r < kReels; ++r) need(ReelLabel[static_cast<std::size_t>(r)], "Reel label");
    // A missing link is reported but does not stop the panel: On, Show and Write accept null, so
    // the remaining controls go on working.
    if (!missing.empty()) platform::Log::Warning("DebugFunctions: not found: " + missing);
    language = StoredLanguage() == 1 ? 1 : 0;
}

void DebugFunctions::OnEnable() {
    // The language can change on the title and option screens only, so
    // reading it when the panel is shown keeps every label in step.
    language = StoredLanguage() == 1 ? 1 : 0;
}

void DebugFunctions::OnDisable() {
    StopTyping();
    // Gives the keyboard back at once instead of leaving it to ClaimKeyboard, which would first
    // sit out a held update. A panel that holds no claim does not touch the input.
    if (claimed_) engine().input().ClaimKeys(false);
    claimed_ = holdClaim_ = false;
}

void DebugFunctions::ReadTypedKeys() {
    // The digits belong to the reel stop page, so leaving that page by whatever route ends the
    // typing.
    if (debugPanel != DEBUG_PANEL::ReelDeme) StopTyping();
    if (!isActiveAndEnabled()) return;
    if (typingReel_ >= 0) {
        const platform::Input& in = engine().input();
        for (int d = 0; d <= 9; ++d) {
            // Relies on the key codes from Digit0 to Digit9 being consecutive.
            if (in.KeyDown(static_cast<platform::Key>(static_cast<int>(platform::Key::Digit0) + d))) TypeDigit(d);
        }
        if (in.KeyDown(platform::Key::Backspace)) EraseDigit();
        // All three keys simply end the typing. The digits were applied as they came, so Escape
        // does not bring the former stop back.
        if (in.KeyDown(platform::Key::Enter) || in.KeyDown(platform::Key::Tab) || in.KeyDown(platform::Key::Escape)) {
            StopTyping();
            holdClaim_ = true;  // the key that ended the typing is the field's too
        }
    }
    ClaimKeyboard();
}

// Runs after the keys have been read. The claim is renewed while a reel is being typed and
// released when typing is over, one update later if a key ended it. With Enter, for example, this
// update clears holdClaim_ and keeps the claim, and the next one releases it, so the same key
// press is not left to other readers.
void DebugFunctions::ClaimKeyboard() {
    platform::Input& in = engine().input();
    if (typingReel_ >= 0) {
        in.ClaimKeys(true);
        claimed_ = true;
        return;
    }
    // Releases only a claim that this panel made itself.
    if (!claimed_) return;
    if (holdClaim_) {
        holdClaim_ = false;
        return;
    }
    in.ClaimKeys(false);
    claimed_ = false;
}

void DebugFunctions::Update() {
    // The choices are public fields: one set out of its range from code
    // falls back to its first entry rather than reading past a table.
    auto inRange = [](int& choice, int count) {
        if (choice < 0 || choice >= count) choice = 0;
    };
    // This has to come first: the preset number is used below as an index into YokokuPresetPattern
    // without a further check.
    inRange(LocalDartsYokokuPat, kDartsPatterns);
    inRange(LocalStopAoriPat, kStopAoriPatterns);
    inRange(LocalReelAoriPat, kReelAoriPatterns);
    inRange(NORMALYokokuPresetSelect, kPresets);
    ShowExclusiveChoices();
    YokokuFollowLottery = On(YokokuKyouseiToggle);
    PlayYokokuPreset = On(PresetToggle);
    ReadTypedKeys();

    // The names of the current choices.
    Write(DartsYokokuPatternLabel, DartsPatternName(LocalDartsYokokuPat, language));
    Write(StopAoriPatternLabel, StopAoriName(LocalStopAoriPat, language));
    Write(ReelAoriPatternLabel, ReelAoriName(LocalReelAoriPat, language));
    Write(YokokuPresetLabel, PresetName(NORMALYokokuPresetSelect, language));

    // The forced values are rebuilt after the typing and before the preview. A stop fixed by a
    // notice thus replaces a typed one in the same update, and the window shows the stops that
    // really apply.
    RebuildForcedValues();
    ShowForcedWindow();
    if (lottery) {
        const auto& w = lottery->dartsModeWeight;
        // Shows a forced weight out of 10000, or the text for the shipped weight while none is
        // forced.
        Write(DartsModeWeightLabel, w ? std::to_string(*w) + " / 10000" : PanelText(TextId::DebugDartsWeightShipped, language));
    }

    // With ReelStopKyouseiFromScript set, FollowLottery and the stop controls stay as other code
    // left them. Otherwise FollowLottery is true only while both toggles are off, so switching
    // FollowRotteryToggle on makes it false, contrary to what its name suggests.
    if (!ReelStopKyouseiFromScript) {
        // Forcing any notice forces the stops as well.
        FollowLottery = !On(FollowRotteryToggle) && !On(YokokuKyouseiToggle);
        Show(ReelDemeKyouseiObj, On(FollowRotteryToggle));
    }

    switch (debugPanel) {
        case DEBUG_PANEL::Function1:
        case DEBUG_PANEL::ReelDeme:
        case DEBUG_PANEL::YokokuKyousei:
            Show(Functions1Panel, debugPanel == DEBUG_PANEL::Function1);
            Show(ReelDemePanel, debugPanel == DEBUG_PANEL::ReelDeme);
            Show(YokokuKyouseiPanel, debugPanel == DEBUG_PANEL::YokokuKyousei);
            break;
        default: break;  // another value leaves the pages as they are
    }
}

// The forced-notice page offers one choice at a time: the darts notice
// only while no half is chosen, each half's kinds only while the others of
// that half are off, one strength of cut-in and one frame colour.
void DebugFunctions::ShowExclusiveChoices() {
    const bool cutIn = On(CutInYokokuKyousei), waku = On(WakuEffectYokokuKyousei), heart = On(HeartEffectYokokuKyousei);
    const bool reel = On(ReelAoriYokokuKyousei), stop = On(StopAoriYokokuKyousei), wild = On(WildAoriYokokuKyousei);
    const bool darts = On(DartsYokokuKyousei);
    // Set if a kind of either half is on; the darts notice does not count towards it.
    ZenhanKouhannYokokuToggleIsOn = cutIn || waku || heart || reel || stop || wild;

    Show(ZenKouhanYokokuObj, !ZenhanKouhannYokokuToggleIsOn);
    Show(ZenhanYokokuObj, !darts);
    Show(KouhanYokokuObj, !darts);

    // Each test leaves out the toggle's own state, so the chosen one stays visible and can be
    // switched off again. With the cut-in on, the frame and heart toggles disappear while the
    // three kinds of the second half are unaffected.
    Show(CutInYokokuKyousei, !waku && !heart);
    Show(WakuEffectYokokuKyousei, !cutIn && !heart);
    Show(HeartEffectYokokuKyousei, !cutIn && !waku);
    Show(ReelAoriYokokuKyousei, !stop && !wild);
    Show(StopAoriYokokuKyousei, !reel && !wild);
    Show(WildAoriYokokuKyousei, !reel && !stop);

    // The strengths and colours belong to their kind: shown while it is on.
    Show(CutInPat_Jaku, cutIn && !On(CutInPat_Kyou));
    Show(CutInPat_Kyou, cutIn && !On(CutInPat_Jaku));
    const bool blue = On(WakuEffectPat_Blue), green = On(WakuEffectPat_Green), red = On(WakuEffectPat_Red);
    Show(WakuEffectPat_Blue, waku && !green && !red);
    Show(WakuEffectPat_Green, waku && !blue && !red);
    Show(WakuEffectPat_Red, waku && !blue && !green);

    Show(DartsYokokuSelectObj, darts);
    Show(StopAoriSelectObj, stop);
    Show(ReelAoriSelectObj, reel);

    const bool master = On(YokokuKyouseiToggle), preset = On(PresetToggle);
    // The preset toggle shows only under the master toggle, and it then decides which of the two
    // groups below is visible, never both.
    Show(PresetToggle, master);
    Show(YokokuKyouseiSetObj, master && !preset);
    Show(YokokuPresetSelectObj, master && preset);
}

// Starts from empty patterns on every update, so a choice that is switched off leaves no trace in
// them. The stops are not cleared: they keep their last values until a button, a digit or another
// choice sets them. A preset comes first, then the darts notice, and only without either do the
// single kinds of the two halves count.
void DebugFunctions::RebuildForcedValues() {
    ZenhanYokokuPattern = {};
    KouhanYokokuPattern = {};
    ZenKouhanYokokuPattern = 0;
    constexpr auto kCutIn = static_cast<std::size_t>(ZENHAN_YOKOKU_SHUBETSU::CutIn);
    constexpr auto kWaku = static_cast<std::size_t>(ZENHAN_YOKOKU_SHUBETSU::WakuEffect);
    constexpr auto kHeart = static_cast<std::size_t>(ZENHAN_YOKOKU_SHUBETSU::HeartEffect);
    constexpr auto kReel = static_cast<std::size_t>(KOUHAN_YOKOKU_SHUBETSU::ReelAori);
    constexpr auto kStop = static_cast<std::size_t>(KOUHAN_YOKOKU_SHUBETSU::StopAori);
    constexpr auto kWild = static_cast<std::size_t>(KOUHAN_YOKOKU_SHUBETSU::WildStopAori);
    auto allStops = [this](int position) { reelStopPos.fill(position); };

    if (On(PresetToggle)) {
        // Logged once each time a preset starts to apply, not on every frame.
        if (!presetLogged_) platform::Log::Debug("fc");
        presetLogged_ = true;
        // A row holds three first-half values, three second-half values, the darts pattern at
        // index 6 and the five stops from index 7 on.
        const int(&row)[12] = YokokuPresetPattern[NORMALYokokuPresetSelect];
        for (std::size_t i = 0; i < 3; ++i) {
            ZenhanYokokuPattern[i] = row[i];
            KouhanYokokuPattern[i] = row[3 + i];
        }
        ZenKouhanYokokuPattern = row[6];
        // Copied on every update while the preset is on, so a stop changed by button or typing
        // lasts only until the next pass.
        for (std::size_t r = 0; r < kReels; ++r) reelStopPos[r] = row[7 + r];
        return;
    }
    presetLogged_ = false;

    if (On(DartsYokokuKyousei)) {
        ZenKouhanYokokuPattern = LocalDartsYokokuPat;
        KouhanYokokuPattern[kWild] = 1;  // the darts notice
        // Pattern 0 names no reel and leaves the stops as they were, though the darts notice
        // itself is still set.
        if (LocalDartsYokokuPat >= 1) {
            // Stop 2 shows the free spin strip's wild in the middle row of
            // reels 2 to 5: each reel that receives a dart gets it.
            allStops(0);
            // Pattern 6 names reels 2 and 4, so the stops become 0, 2, 0, 2, 0.
            for (int reel : DartsReelsOf(LocalDartsYokokuPat)) reelStopPos[static_cast<std::size_t>(reel)] = 2;
        }
        return;
    }

    // Becomes true only when a complete first-half choice was made. A cut-in without a strength,
    // or a frame without a colour, forces neither a pattern nor the stops.
    bool firstHalf = false;
    if (On(CutInYokokuKyousei)) {
        if (On(CutInPat_Jaku)) {
            ZenhanYokokuPattern[kCutIn] = 1;
            firstHalf = true;
        } else if (On(CutInPat_Kyou)) {
            ZenhanYokokuPattern[kCutIn] = 2;
            firstHalf = true;
        }
    } else if (On(WakuEffectYokokuKyousei)) {
        // The number is the frame colour's value in the pattern. If several are on, blue goes
        // before green and green before red.
        const int colour = On(WakuEffectPat_Blue) ? 1 : On(WakuEffectPat_Green) ? 2 : On(WakuEffectPat_Red) ? 3 : 0;
        if (colour != 0) {
            ZenhanYokokuPattern[kWaku] = colour;
            firstHalf = true;
        }
    } else if (On(HeartEffectYokokuKyousei)) {
        ZenhanYokokuPattern[kHeart] = 1;
        firstHalf = true;
    }
    // Must run before the second half, which may replace these stops: a cut-in alone gives 0 on
    // every reel, and a cut-in with a stop tease ends with 7 on every reel.
    if (firstHalf) allStops(0);

    if (On(ReelAoriYokokuKyousei)) {
        KouhanYokokuPattern[kReel] = LocalReelAoriPat;
        switch (static_cast<REEL_AORI_PAT>(LocalReelAoriPat)) {
            case REEL_AORI_PAT::NORMAL: allStops(0); break;
            case REEL_AORI_PAT::NO5REEL:
            case REEL_AORI_PAT::HASAMI:
            case REEL_AORI_PAT::FREESPIN: allStops(8); break;
            // The tease kinds not named above share stop 4.
            default: allStops(4); break;
        }
    } else if (On(StopAoriYokokuKyousei)) {
        KouhanYokokuPattern[kWild] = 0;
        KouhanYokokuPattern[kStop] = LocalStopAoriPat;
        allStops(7);
    } else if (On(WildAoriYokokuKyousei)) {
        // The wild slot serves two notices: 1 is the darts notice set further up, 2 is the wild
        // tease.
        KouhanYokokuPattern[kWild] = 2;
        allStops(2);
    }
}

void DebugFunctions::ShowForcedWindow() {
    // Without a rules object the preview uses the normal strips. Any state other than NORMAL
    // counts as free spins.
    const bool freeSpin = lottery && lottery->NowSpinState != static_cast<int>(SPIN_STATE::NORMAL);
    int stops[kReels];
    for (int r = 0; r < kReels; ++r) stops[r] = reelStopPos[static_cast<std::size_t>(r)];
    for (int row = 0; row < 3; ++row) {
        for (int reel = 0; reel < kReels; ++reel) {
            debugZgrArry[static_cast<std::size_t>(row)][static_cast<std::size_t>(reel)] =
                PayData::WindowSymbol(stops, row, reel, freeSpin);
        }
    }
    for (std::size_t reel = 0; reel < kReels; ++reel) {
        // Row 2 of the window is the top line and row 0 the bottom one, so the rows run upwards.
        Write(ReelDemeResultObj_Top[reel], SymbolName(debugZgrArry[2][reel], language));
        Write(ReelDemeResultObj_Center[reel], SymbolName(debugZgrArry[1][reel], language));
        Write(ReelDemeResultObj_Under[reel], SymbolName(debugZgrArry[0][reel], language));
        // While typing: the digits so far and a caret, in gold.
        const bool typing = typingReel_ == static_cast<int>(reel);
        // The typed text is shown instead of the stop, so after the last digit is erased the label
        // is a bare caret although the stop is 0.
        Write(ReelLabel[reel], typing ? typed_ + "_" : std::to_string(reelStopPos[reel]));
        // Set on every update, so the label goes back to its normal colour once typing has ended.
        if (ReelLabel[reel]) ReelLabel[reel]->color = typing ? kTypingColour : kValueColour;
    }
}
