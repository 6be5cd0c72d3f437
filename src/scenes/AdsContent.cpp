// Index: layout and texts; the ads manager's object; the GET MEDALS popup
// with its effects; the time bonus button.
#include "scenes/AdsContent.h"

#include "controller/SlotMachine.h"
#include "monetisation/AdSdkBridge.h"
#include "monetisation/AdsManager.h"
#include "monetisation/GetTime.h"
#include "platform/audio/SoundOnShow.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/AdPopupView.h"
#include "texts/LanguageText.h"
#include "scenes/LocalAdScreen.h"
#include "scenes/MedalEffectPlayer.h"
#include "scenes/UiParts.h"

using namespace platform;
using namespace ui_parts;

namespace {

// Positions in reference units from the screen centre (popups) or from the
// object they are placed under.
namespace layout {
constexpr Vec2 kPanel{580, 340};
constexpr Vec3 kTitle{0, 128, 0};
constexpr Vec3 kIcon{-170, 30, 0};
constexpr Vec2 kIconSize{160, 120};
constexpr Vec3 kMessage{80, 30, 0};
// Centred at x 80, the box runs from -85 to 245, just clear of the icon, which ends at -90.
constexpr Vec2 kMessageBox{330, 110};
// Shared by the watch button, the three notes and the press flash. The button and a note can share
// it because AdPopupView shows a note only while no video is ready.
constexpr Vec3 kWatch{0, -90, 0};
constexpr Vec2 kWatchSize{300, 84};
constexpr Vec3 kWatchLabel{-4, 0, 0};
// On the button, the label's box of 150 runs from -79 to 71 and the reward's box of 70 from 69 to
// 139, inside the button's half width of 150.
constexpr Vec3 kWatchReward{104, 0, 0};
// 20 units in from the panel's top right corner: 580 / 2 - 20 = 270 and 340 / 2 - 20 = 150. At 58
// units across, the button reaches 299 and 179, so it stands 9 over both edges.
constexpr Vec3 kClose{kPanel.x / 2 - 20, kPanel.y / 2 - 20, 0};
constexpr Vec2 kCloseSize{58, 58};
constexpr Vec2 kPressFlash{260, 140};
constexpr Vec2 kRewardBurst{360, 360};
constexpr Vec3 kRewardText{0, -100, 0};  // inside the panel's frame (its lower edge is at -170)
constexpr Vec2 kReadyGlow{190, 90};
constexpr float kCoinSpread = 90;
constexpr Vec2 kCoinSize{44, 44};
// On the not-enough-medals popup: its OK and the GET MEDALS beside it.
constexpr float kShortageButtonsX = 110;
constexpr Vec2 kShortageButton{160, 56};
// The time bonus button, right of the meters under the spin button.
constexpr Vec3 kTimeBonus{470, -190, 0};
constexpr Vec2 kTimeBonusSize{180, 76};
constexpr Vec2 kTimeBonusGlow{260, 150};
// Leaves 8 units around the button on each side: (196 - 180) / 2 and (92 - 76) / 2.
constexpr Vec2 kTimeBonusFrame{196, 92};
constexpr Vec3 kTimeBonusLabel{22, 0, 0};
}  // namespace layout

// One text in both languages. The pointers refer to string literals, which live as long as the
// program, so they can be passed on freely.
struct Words {
    const char* ja;
    const char* en;
};
// The 500 is only wording here, as in the thanks and the "+500" labels below; a change of the
// reward has to reach each of them in both languages.
constexpr Words kPopupMessage{"動画を見て\nメダル500枚をゲット！", "Watch a video and\nget 500 medals!"};
constexpr Words kWatchLabel{"動画を見る", "WATCH"};
constexpr Words kVideoPaid{"ご視聴ありがとうございました。\nメダル500枚を獲得しました！", "Thanks for watching!\n500 medals are in your balance."};
constexpr Words kVideoEndedEarly{"動画を最後まで見るとメダルを獲得できます。\n途中で閉じた動画は対象外です。",
                                 "Only a video watched to the end pays.\nThis one was closed early: no medals."};
constexpr Words kNoVideo{"ただいま動画を準備中です。\nしばらくしてからお試しください。", "No video right now.\nPlease try again soon."};

Text& AddWords(Engine& e, GameObject& parent, const char* name, Vec3 at, Words words, float size, Color color,
               Vec2 box) {
    // The label is created with the English words; LanguageText then receives both versions on the
    // same object.
    Text& text = AddLabel(e, parent, name, at, words.en, size, color, box);
    auto& language = text.gameObject().AddComponent<LanguageText>();
    language.japanese = words.ja;
    language.english = words.en;
    return text;
}

// Coins around an effect, for its MedalEffectPlayer to drop.
void AddCoins(Engine& e, GameObject& on, MedalEffectPlayer& player, int count) {
    // Centres the row on the parent whatever the count: five coins stand at -180, -90, 0, 90 and
    // 180, three at -90, 0 and 90. The coins are children of the effect, and the player keeps
    // plain pointers to them.
    for (int i = 0; i < count; ++i) {
        const float x = layout::kCoinSpread * (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f);
        Image& coin = AddPicture(e, on, ("Coin" + std::to_string(i + 1)).c_str(), {x, 0, 0}, "ads/coin",
                                 layout::kCoinSize);
        player.coins.push_back(&coin.gameObject());
    }
}

}  // namespace

// ---- the ads manager's object -------------------------------------------------------

void EnsureAdsManager(Engine& e) {
    // A second call finds the object by name and builds nothing, so there is one manager, one
    // bridge and one ad screen. AdPopupView looks the manager up by the same name.
    if (e.FindObject(AdsManager::kObjectName, true)) return;
    GameObject& o = e.CreateObject(AdsManager::kObjectName);
    o.AddComponent<AdSdkBridge>();
    o.AddComponent<AdsManager>();
    BuildLocalAdScreen(e, o);
}

// ---- the GET MEDALS popup -------------------------------------------------------------

void BuildAdPopup(Scene& scene, GameObject& popups, SlotMachine& slot) {
    Engine& e = scene.engine();
    // The popup holds only what opens and closes with it; the effects further down are placed
    // beside it, under popups, so hiding the popup does not hide them.
    GameObject& popup = e.CreateObject("adPopupBg", &popups);
    platform::SoundOnShow::AddTo(popup);
    AddShield(e, popup, 0.6f);
    AddPicture(e, popup, "Panel", {0, 0, 0}, "slot/panel", layout::kPanel);
    AddLabel(e, popup, "Title", layout::kTitle, "GET MEDALS", 34, kGold, {420, 50});
    AddPicture(e, popup, "Icon", layout::kIcon, "ads/video_icon", layout::kIconSize);
    AddWords(e, popup, "Text", layout::kMessage, kPopupMessage, 24, kCream, layout::kMessageBox);
    Text& noVideo = AddWords(e, popup, "NoVideo", layout::kWatch, kNoVideo, 20, kCream, {460, 70});
    // The notes start hidden; AdPopupView::Update shows at most one at a time once the popup is
    // open.
    noVideo.gameObject().SetActive(false);
    Text& paid = AddWords(e, popup, "VideoPaid", layout::kWatch, kVideoPaid, 20, kCream, {460, 70});
    paid.gameObject().SetActive(false);
    Text& early = AddWords(e, popup, "VideoEndedEarly", layout::kWatch, kVideoEndedEarly, 20, kCream, {460, 70});
    early.gameObject().SetActive(false);

    // The handlers keep a reference to the slot machine, so it must outlive these buttons.
    GameObject& watch = AddPressable(e, popup, "adButton", layout::kWatch, "ads/btn_watch", layout::kWatchSize,
                                     [&slot] { slot.getMedals.OnClickShowInterstitial(); });
    AddWords(e, watch, "Text", layout::kWatchLabel, kWatchLabel, 26, kCream, {150, 40});
    AddLabel(e, watch, "Reward", layout::kWatchReward, "+500", 22, kGold, {70, 30});
    AddPressable(e, popup, "CloseButton", layout::kClose, "ads/btn_close", layout::kCloseSize,
                 [&slot] { slot.getMedals.OnclickAdPopupBgHide(); });

    // The medal effects: the watch button's press flash, the ready glow of
    // GET MEDALS, and the burst of the rewarded video's 500 medals.
    Image& flash = AddPicture(e, popups, "GetMedalPushEffect", layout::kWatch, "ads/press_flash", layout::kPressFlash);
    auto& flashPlayer = flash.gameObject().AddComponent<MedalEffectPlayer>();
    flashPlayer.lifetime = 0.5f;
    flash.gameObject().SetActive(false);
    // Added beside the handler that asks for the video, so one press does both. The reference is
    // to the flash's Image, which must live as long as the button can be pressed.
    watch.GetComponent<Button>()->onClick.AddListener([&flash] { flash.gameObject().SetActive(true); });

    GameObject* gameUi = scene.FindRoot("Canvas_Game_UI");
    GameObject* getMedals = gameUi ? gameUi->FindChild("AdvertisementButton") : nullptr;
    // The glow has to share the button's parent, since it copies the button's local position.
    // Without the button it falls back to popups, and AdPopupView then keeps it dark because
    // getMedalsButton is null.
    GameObject& glowParent = getMedals && getMedals->parent() ? *getMedals->parent() : popups;
    Image& glow = AddPicture(e, glowParent, "GetMedalEffect", getMedals ? getMedals->transform().localPosition : Vec3{},
                             "ads/time_bonus_glow", layout::kReadyGlow);
    glow.gameObject().AddComponent<MedalEffectPlayer>().lifetime = 0.0f;
    // A new child comes last among its siblings; taking the button's index moves the glow to the
    // button's place in that order.
    if (getMedals) glow.gameObject().SetSiblingIndex(getMedals->GetSiblingIndex());
    glow.gameObject().SetActive(false);

    GameObject& reward = e.CreateObject("GetMedalEffect_Reward", &popups);
    AddPicture(e, reward, "Burst", {0, 0, 0}, "ads/reward_burst", layout::kRewardBurst);
    AddLabel(e, reward, "Text", layout::kRewardText, "+500", 64, kGold, {360, 80});
    auto& rewardPlayer = reward.AddComponent<MedalEffectPlayer>();
    // Five coins span 360 units between the outer centres, as wide as the burst picture.
    AddCoins(e, reward, rewardPlayer, 5);
    reward.SetActive(false);

    // The view sits on popups rather than on the popup itself, because it must keep running while
    // the popup is closed: that is when it lights the glow and clears the last video's outcome.
    auto& view = popups.AddComponent<AdPopupView>();
    view.popup = &popup;
    view.watchButton = &watch;
    view.noVideo = &noVideo.gameObject();
    view.videoPaid = &paid.gameObject();
    view.videoEndedEarly = &early.gameObject();
    view.rewardEffect = &reward;
    view.readyGlow = &glow.gameObject();
    view.getMedalsButton = getMedals;
    // Closed to begin with; the GET MEDALS handler on the shortage popup below is one way to open
    // it.
    popup.SetActive(false);

    // The not-enough-medals popup offers the way to more medals beside OK.
    if (GameObject* shortage = popups.FindChild("NotEnoughMedal")) {
        GameObject* ok = shortage->FindChild("OkButton");
        Vec3 at{layout::kShortageButtonsX, 0, 0};
        if (ok) {
            // OK moves left to -110 to make room for the new button at 110, which takes over OK's
            // height so that the two stand level. Without an OK button the new one stays at height
            // 0.
            ok->transform().localPosition.x = -layout::kShortageButtonsX;
            at.y = ok->transform().localPosition.y;
        }
        GameObject& more = AddPressable(e, *shortage, "GetMedalsButton", at, "slot/btn_side", layout::kShortageButton,
                                        [&slot] {
                                            // The shortage popup closes before the ad popup opens,
                                            // so the two are not up together.
                                            slot.popups.ShowNotEnoughMedal(false);
                                            slot.getMedals.OnclickAdPopupBgShow();
                                        });
        AddLabel(e, more, "Text", {0, 0, 0}, "GET MEDALS", 20, kInk, {150, 40}).outline = false;
    }
}

// ---- the time bonus button ----------------------------------------------------------------

void BuildTimeBonus(Engine& e, GameObject& ui) {
    GameObject& root = e.CreateObject("MedalPlusButtonMintes", &ui);
    root.transform().localPosition = layout::kTimeBonus;
    // Created before the button because the press handler refers to it; its pointers are filled at
    // the end, once the parts exist.
    GetTime& bonus = root.AddComponent<GetTime>();
    // The order of creation is the order among the siblings: glow, button, frame, flash, coins.
    // Moving a part changes what overlaps what.
    Image& glow = AddPicture(e, root, "backEf", {0, 0, 0}, "ads/time_bonus_glow", layout::kTimeBonusGlow);
    glow.gameObject().AddComponent<MedalEffectPlayer>().lifetime = 0.0f;
    GameObject& button = AddPressable(e, root, "TimeBonusButton", {0, 0, 0}, "ads/time_bonus", layout::kTimeBonusSize,
                                      [&bonus] { bonus.OnClickMedalPlusButton(); });
    Text& label = AddLabel(e, button, "Text", layout::kTimeBonusLabel, GetTime::kAvailableText, 22, kCream, {130, 60});
    Image& frame = AddPicture(e, root, "wakuEf", {0, 0, 0}, "ads/time_bonus_frame", layout::kTimeBonusFrame);
    Image& flash = AddPicture(e, root, "pushEf", {0, 0, 0}, "ads/press_flash", layout::kPressFlash);
    flash.gameObject().AddComponent<MedalEffectPlayer>().lifetime = 0.0f;
    GameObject& coins = e.CreateObject("coinEf", &root);
    auto& coinPlayer = coins.AddComponent<MedalEffectPlayer>();
    coinPlayer.lifetime = 0.0f;
    coinPlayer.startScale = 1.0f;
    AddCoins(e, coins, coinPlayer, 3);
    // GetTime reaches the parts only through these pointers, so a part that is replaced or rebuilt
    // has to be set here again.
    bonus.timeImage = button.GetComponent<Image>();
    bonus.timeText = &label;
    bonus.backEf = &glow.gameObject();
    bonus.wakuEf = &frame.gameObject();
    bonus.pushEf = &flash.gameObject();
    bonus.coinEf = &coins;
}
