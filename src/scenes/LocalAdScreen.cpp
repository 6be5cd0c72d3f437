// Index: layout and texts; the component (provider lookup, frame update,
// music, the video's and the interstitial's poses); building the screen.
#include "scenes/LocalAdScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "persistence/SaveManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderTypes.h"
#include "platform/services/LocalAdSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "scenes/UiParts.h"

using namespace platform;
using namespace ui_parts;

namespace {

// Positions in reference units from the screen centre.
namespace layout {
constexpr Vec2 kScreen{kReferenceWidth, kReferenceHeight};
constexpr Vec2 kBannerSize{640, 64};
// At the top centre, over the marquee: clear of every meter along the bottom
// and of the controls in the top corners (HOME, the speed toggles).
constexpr Vec3 kBanner{0, kReferenceHeight / 2 - kBannerSize.y / 2, 0};
constexpr Vec3 kBannerText{16, 0, 0};
// With a 640 wide banner this is x = -320 + 72 = -248, measured from the banner's centre because
// the badge is its child.
constexpr Vec3 kBannerBadge{-kBannerSize.x / 2 + 72, 0, 0};  // between the art's board and the words
constexpr Vec3 kAdBadge{-kReferenceWidth / 2 + 52, kReferenceHeight / 2 - 34, 0};
// The 64 unit button centred 58 units in leaves 26 units to the top and right edges. The
// interstitial's countdown uses the same spot.
constexpr Vec3 kClose{kReferenceWidth / 2 - 58, kReferenceHeight / 2 - 58, 0};
constexpr Vec2 kCloseSize{64, 64};
constexpr Vec3 kTitle{0, 170, 0};
constexpr Vec3 kTagline{0, -150, 0};
constexpr Vec3 kCaption{0, 200, 0};
constexpr Vec3 kCountdown{kReferenceWidth / 2 - 250, kReferenceHeight / 2 - 58, 0};
constexpr Vec3 kProgress{0, -kReferenceHeight / 2 + 40, 0};
constexpr Vec2 kProgressSize{600, 20};
// Centre to centre: pictures 190 wide leave a gap of 20 between them.
constexpr float kArtSpacing = 210;
constexpr Vec2 kArtSize{190, 167};
constexpr float kArtY = 10;
}  // namespace layout

// Japanese, English: what the promotion says, by the stored language.
struct Words {
    const char* ja;
    const char* en;
    // 0 picks Japanese and any other value English, so no language number can leave a text empty.
    const char* In(int language) const { return language == 0 ? ja : en; }
};
constexpr Words kBannerWords{"ダーツバー ★ ワイルド・フリースピン・ジャックポット", "DARTS BAR ★ WILDS · FREE SPINS · JACKPOTS"};
constexpr Words kInterstitialTitle{"ダーツバー スロット", "DARTS BAR SLOT"};
constexpr Words kInterstitialTagline{"GIGAジャックポットをねらえ！", "Spin for the GIGA jackpot!"};
// Indexed by the result of VideoPart. The order has to match kVideoArt and the cases in PoseVideo,
// or a caption would run over another part's pictures.
constexpr Words kVideoCaptions[LocalAdScreen::kVideoParts] = {
    {"ワイルドがリール全体に広がる！", "WILDS EXPAND OVER THE WHOLE REEL!"},
    {"スキャッター3つでフリースピン！", "THREE SCATTERS START FREE SPINS!"},
    {"ボーナスゲームでジャックポット！", "BONUS GAME: MINI · MEGA · GIGA JACKPOTS!"},
    {"ダーツバー スロット 今すぐプレイ！", "DARTS BAR SLOT - PLAY NOW!"},
};
// Used as a format string: each language needs exactly one %d, because Printf passes one int.
// kRewardEarned is shown as it stands and takes no number.
constexpr Words kRewardIn{"報酬まであと %d 秒", "Reward in %d s"};
constexpr Words kRewardEarned{"報酬獲得！ ×で閉じる", "Reward earned! Close with ×"};
constexpr Words kCloseIn{"%d", "%d"};

// The art of each part of the video, three pictures each.
constexpr const char* kVideoArt[LocalAdScreen::kVideoParts][3] = {
    {"slot/sym_wild", "slot/sym_wild", "slot/sym_wild"},
    {"slot/sym_freespin", "slot/sym_freespin", "slot/sym_freespin"},
    {"slot/sym_bonus", "slot/sym_bonus", "slot/sym_bonus"},
    {"slot/sym_cocktail", "slot/sym_dartsboard", "slot/sym_bull"},
};

// `format` must take a single int. A result longer than 127 bytes is cut off, and Japanese letters
// take several bytes each.
std::string Printf(const char* format, int value) {
    char text[128];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Folds each stored value other than 0 into 1, and falls back to English when the load throws, so
// the screen also works where no save exists.
int StoredLanguage() {
    try {
        const int language = SaveManager::LoadLanguageType();
        return language == 0 ? 0 : 1;
    } catch (const std::exception&) {
        return 1;  // no save store in this run
    }
}

// Update and the pose methods call this every frame, so SetActive is reached just when the state
// really changes. A null object is ignored.
void Show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

// Starts fast and settles gently: 0 gives 0, 0.5 gives 0.75, 1 gives 1. Past 1 the curve falls
// again, which is why callers limit the argument first.
float Ease(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

}  // namespace

// ---- the component ----------------------------------------------------------------

LocalAdSdk* LocalAdScreen::Provider() const { return dynamic_cast<LocalAdSdk*>(engine().Find<AdSdk>()); }

// With four parts and a length of 20, each part lasts 5: 12 falls in part 2. At 20 the division
// gives 4, which the clamp brings back to part 3. A length of zero or less goes straight to the
// last part and avoids the division.
int LocalAdScreen::VideoPart(double elapsed, double length) {
    if (length <= 0.0) return kVideoParts - 1;
    const int part = static_cast<int>(elapsed / (length / kVideoParts));
    return std::clamp(part, 0, kVideoParts - 1);
}

// Nothing is hidden here: the provider is told, and Update takes the screen down once the provider
// no longer reports a showing.
void LocalAdScreen::OnClickClose() {
    if (LocalAdSdk* sdk = Provider()) sdk->Close();
}

void LocalAdScreen::OnClickAd() {
    if (LocalAdSdk* sdk = Provider()) sdk->Click();
}

void LocalAdScreen::DuckMusic(bool duck) {
    auto* audio = engine().Find<AudioSystem>();
    // Asking for the state already in force does nothing. Without this, a second duck would store
    // the lowered volume in musicBefore_ and the real one would be lost.
    if (!audio || duck == musicDucked_) return;
    if (duck) {
        // If the volume cannot be read there is nothing to restore later, so it is left alone and
        // musicDucked_ stays false.
        if (!audio->mixer().GetFloat("BgmVolume", musicBefore_)) return;
        audio->mixer().SetFloat("BgmVolume", AudioMixer::kMinDecibels);
    } else {
        audio->mixer().SetFloat("BgmVolume", musicBefore_);
    }
    musicDucked_ = duck;
}

// Polls the provider each frame and mirrors its state. The start and end of a full-screen ad are
// found by comparing `up` with fullScreenUp_, the value of the previous frame; the pose methods
// then place everything from the elapsed time.
void LocalAdScreen::Update() {
    LocalAdSdk* sdk = Provider();
    // Null without a provider, an empty optional when no ad is showing; `up` covers both, so the
    // showing is dereferenced just where `up` is true.
    const std::optional<LocalAdSdk::Showing>* showing = sdk ? &sdk->showing() : nullptr;
    const bool up = showing && showing->has_value();
    const bool opening = up && !fullScreenUp_;
    if (opening) {
        // Read once per full-screen ad and kept, so its texts stay in one language and the store
        // is not read every frame.
        language_ = StoredLanguage();
        if (interstitialTitle) interstitialTitle->text = kInterstitialTitle.In(language_);
        if (interstitialTagline) interstitialTagline->text = kInterstitialTagline.In(language_);
    }
    // A full-screen ad takes the banner down even while the provider still wants it visible; it
    // returns when the ad ends.
    const bool bannerUp = sdk && sdk->BannerVisible() && !up;
    // The words are set just on the frame where the banner goes from hidden to shown, which also
    // picks up a language changed since the last time.
    if (bannerUp && banner && !banner->activeSelf() && bannerText) bannerText->text = kBannerWords.In(StoredLanguage());
    Show(banner, bannerUp);
    Show(interstitial, up && (*showing)->kind == AdKind::Interstitial);
    Show(video, up && (*showing)->kind == AdKind::Rewarded);
    // Comes after the Show calls, so the video object that carries the music is already active
    // when Play is called.
    if (opening) {
        if ((*showing)->kind == AdKind::Rewarded && videoMusic) videoMusic->Play();
        DuckMusic(true);
    } else if (!up && fullScreenUp_) {
        if (videoMusic) videoMusic->Stop();
        DuckMusic(false);
    }
    // Must stay below both transitions: updated earlier, neither the opening nor the closing
    // branch would run.
    fullScreenUp_ = up;
    if (!up) return;
    const LocalAdSdk::Showing& s = **showing;
    if (s.kind == AdKind::Rewarded) {
        PoseVideo(s.elapsed, s.length, s.finished);
    } else {
        PoseInterstitial(s.elapsed, s.closable);
    }
}

// The countdown and the close button share one place, so `closable` shows one and hides the other.
void LocalAdScreen::PoseInterstitial(double elapsed, bool closable) {
    Show(interstitialClose, closable);
    if (interstitialCountdown) {
        Show(&interstitialCountdown->gameObject(), !closable);
        // Rounded up, so the last second still reads 1: with a close time of 5 and 3.2 elapsed,
        // 1.8 is left and 2 is shown. The lower limit of 0 keeps a late frame from showing a
        // negative number.
        const double left = std::max(0.0, (Provider() ? Provider()->settings().interstitialCloseAfter : 0.0) - elapsed);
        interstitialCountdown->text = Printf(kCloseIn.In(language_), static_cast<int>(std::ceil(left)));
    }
    if (interstitialTitle) {
        // The title's scale swings between 0.95 and 1.05, one beat in about 1.26 seconds.
        const float beat = 1.0f + 0.05f * std::sin(static_cast<float>(elapsed) * 5.0f);
        interstitialTitle->transform().localScale = {beat, beat, 1};
    }
}

// Works out the whole picture from the elapsed time and keeps no animation state, so a skipped
// frame or a restarted video needs no reset.
void LocalAdScreen::PoseVideo(double elapsed, double length, bool finished) {
    const int part = VideoPart(elapsed, length);
    // The 1.0 stands in when there is no length, so the next line does not divide by zero.
    const double partLength = length > 0 ? length / kVideoParts : 1.0;
    // Progress within the current part, from 0 to 1. Length 20 and elapsed 12 give part 2 and (12
    // - 10) / 5 = 0.4.
    const float t = static_cast<float>(std::clamp((elapsed - part * partLength) / partLength, 0.0, 1.0));
    if (videoCaption) videoCaption->text = kVideoCaptions[part].In(language_);
    if (videoCountdown) {
        const int left = static_cast<int>(std::ceil(std::max(0.0, length - elapsed)));
        videoCountdown->text = finished ? std::string(kRewardEarned.In(language_)) : Printf(kRewardIn.In(language_), left);
    }
    if (videoProgress) videoProgress->fillAmount = length > 0 ? static_cast<float>(std::min(1.0, elapsed / length)) : 1.0f;
    // Unlike the interstitial's, this close button is up from the first frame, whether or not the
    // video has finished.
    Show(videoClose, true);

    // Each part moves its three pictures its own way.
    for (int i = 0; i < 3; ++i) {
        GameObject* art = videoArt[static_cast<std::size_t>(i)];
        if (!art) continue;
        if (auto* image = art->GetComponent<Image>()) image->sprite = kVideoArt[part][i];
        // -1, 0 and 1 for left, middle and right. The row position below is the starting point
        // that the cases then change.
        const float side = static_cast<float>(i - 1);
        Vec3 at{side * layout::kArtSpacing, layout::kArtY, 0};
        float scale = 1.0f;
        switch (part) {
            case 0: {  // the wild grows from the middle, then fills the column
                // The full column fits between the headline and the floor.
                constexpr float kColumnScale = 0.66f;
                constexpr float kColumnY = -5.0f;
                // The outer pictures start behind the middle one and reach their places at half
                // the part. They end 167 * 0.66, about 110 units, apart, so the column spans
                // roughly y -170 to 160.
                at = {0, kColumnY + side * layout::kArtSize.y * kColumnScale * Ease(std::min(1.0f, t * 2.0f)), 0};
                scale = kColumnScale *
                        (i == 1 ? 0.6f + 0.4f * Ease(std::min(1.0f, t * 3.0f)) : Ease(std::min(1.0f, t * 2.0f)));
                break;
            }
            case 1: {  // three scatters land one after the other
                // Picture i starts at t = i * 0.7 / 3, so at 0, 0.23 and 0.47, and falls for a
                // third of the part; the last lands at 0.8.
                const float land = std::clamp(t * 3.0f - static_cast<float>(i) * 0.7f, 0.0f, 1.0f);
                at.y = layout::kArtY + 300.0f * (1.0f - Ease(land));
                // Scale 0 hides a picture that has not begun to fall, which would otherwise hang
                // 300 units above its place.
                scale = land > 0.0f ? 1.0f : 0.0f;
                break;
            }
            case 2:  // the bonus medals beat like a jackpot
                scale = (i == 1 ? 1.2f : 0.8f) * (1.0f + 0.08f * std::sin(t * 25.0f + side));
                break;
            default:  // the line-up slides in for the call to play
                // The left picture comes from the left and the right one from the right. The
                // middle has side 0, which would leave it standing still, so it takes the factor 1
                // and enters from the right.
                at.x += (1.0f - Ease(std::min(1.0f, t * 2.0f))) * 700.0f * (side == 0 ? 1.0f : side);
                break;
        }
        art->transform().localPosition = at;
        art->transform().localScale = {scale, scale, 1};
    }
    if (videoDart) {
        // The last part throws a dart into the board.
        const bool throwing = part == kVideoParts - 1;
        Show(videoDart, throwing);
        if (throwing) {
            // The dart waits until t = 0.24 and arrives at 0.64, flying from (-500, 270) to (0,
            // 20), just above the centre of the middle picture.
            const float fly = Ease(std::clamp(t * 2.5f - 0.6f, 0.0f, 1.0f));
            videoDart->transform().localPosition = {-500.0f + 500.0f * fly, layout::kArtY + 260.0f - 250.0f * fly, 0};
        }
    }
}

// ---- building the screen --------------------------------------------------------------

LocalAdScreen& BuildLocalAdScreen(Engine& e, GameObject& parent) {
    // The component sits on the root, which stays active; the banner, interstitial and video below
    // it start hidden and are shown by Update. The buttons capture `screen` by reference, which
    // holds because they live under the same root.
    GameObject& root = e.CreateObject("LocalAdScreen", &parent);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.renderMode = Canvas::RenderMode::ScreenSpaceOverlay;
    // Well below the loading canvas, whose order is 1000, so a scene change covers an ad.
    canvas.sortingOrder = 100;
    LocalAdScreen& screen = root.AddComponent<LocalAdScreen>();

    // The banner: a strip at the top centre that can be tapped.
    GameObject& banner = AddPressable(e, root, "Banner", layout::kBanner, "ads/banner", layout::kBannerSize,
                                      [&screen] { screen.OnClickAd(); });
    screen.banner = &banner;
    screen.bannerText = &AddLabel(e, banner, "Text", layout::kBannerText, "", 18, kCream, {480, 40});
    AddLabel(e, banner, "AdBadge", layout::kBannerBadge, "AD", 14, kGold, {34, 20});
    banner.SetActive(false);

    auto closeButton = [&](GameObject& on) -> GameObject& {
        return AddPressable(e, on, "CloseButton", layout::kClose, "ads/btn_close", layout::kCloseSize,
                            [&screen] { screen.OnClickClose(); });
    };

    // The interstitial: a full-screen promotion; the close button comes
    // after a short countdown in its place.
    GameObject& inter = e.CreateObject("Interstitial", &root);
    screen.interstitial = &inter;
    AddShield(e, inter, 1.0f).color = {0.02f, 0.0f, 0.02f, 1.0f};
    // The backdrop is itself the button and fills the whole reference screen, so a tap on it
    // counts as a click on the ad.
    AddPressable(e, inter, "Promotion", {0, 0, 0}, "ads/promo_backdrop", layout::kScreen,
                 [&screen] { screen.OnClickAd(); });
    AddPicture(e, inter, "Wild", {-230, 0, 0}, "slot/sym_wild", layout::kArtSize);
    AddPicture(e, inter, "Bonus", {0, 0, 0}, "slot/sym_bonus", layout::kArtSize);
    AddPicture(e, inter, "FreeSpin", {230, 0, 0}, "slot/sym_freespin", layout::kArtSize);
    screen.interstitialTitle = &AddLabel(e, inter, "Title", layout::kTitle, "", 64, kNeonPink, {900, 90});
    screen.interstitialTagline = &AddLabel(e, inter, "Tagline", layout::kTagline, "", 34, kGold, {900, 60});
    AddLabel(e, inter, "AdBadge", layout::kAdBadge, "AD", 20, kGold, {60, 30});
    screen.interstitialClose = &closeButton(inter);
    screen.interstitialCountdown = &AddLabel(e, inter, "CloseCountdown", layout::kClose, "", 30, kCream, {64, 44});
    inter.SetActive(false);

    // The rewarded video: the stage, three moving pictures, a dart, the
    // caption, countdown, progress bar and close button, and its music.
    GameObject& video = e.CreateObject("RewardedVideo", &root);
    screen.video = &video;
    AddShield(e, video, 1.0f).color = {0.02f, 0.0f, 0.02f, 1.0f};
    AddPressable(e, video, "Stage", {0, 0, 0}, "ads/video_stage", layout::kScreen, [&screen] { screen.OnClickAd(); });
    for (int i = 0; i < 3; ++i) {
        // Starts with the pictures of part 0 stacked in the middle; PoseVideo places them on the
        // first frame of a showing.
        Image& art = AddPicture(e, video, ("Art" + std::to_string(i + 1)).c_str(), {0, layout::kArtY, 0},
                                kVideoArt[0][i], layout::kArtSize);
        screen.videoArt[static_cast<std::size_t>(i)] = &art.gameObject();
    }
    screen.videoDart = &AddPicture(e, video, "Dart", {0, 0, 0}, "fx/dart_flying", {160, 60}).gameObject();
    screen.videoCaption = &AddLabel(e, video, "Caption", layout::kCaption, "", 40, kGold, {1000, 60});
    screen.videoCountdown = &AddLabel(e, video, "Countdown", layout::kCountdown, "", 24, kCream, {380, 36});
    AddLabel(e, video, "AdBadge", layout::kAdBadge, "AD", 20, kGold, {60, 30});
    AddPicture(e, video, "ProgressFrame", layout::kProgress, "ads/video_bar", layout::kProgressSize);
    // Lies exactly over its frame and is revealed from one side as PoseVideo raises fillAmount
    // from 0 to 1.
    Image& fill = AddPicture(e, video, "Progress", layout::kProgress, "ads/video_bar_fill", layout::kProgressSize);
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    screen.videoProgress = &fill;
    screen.videoClose = &closeButton(video);
    auto& music = video.AddComponent<AudioSource>();
    music.loop = true;
    // DuckMusic lowers BgmVolume, so the ad's own music has to play through another group to stay
    // audible.
    music.outputGroup = "SE";  // the game's music is turned down meanwhile
    if (auto* audio = e.Find<AudioSystem>()) music.clip = audio->sounds().Get("AdVideoBGM");
    screen.videoMusic = &music;
    video.SetActive(false);
    return screen;
}
