// Index: layout; texts; backdrop and hostess; the screen (sign, keys,
// version); the windows; sounds and components; Build, which calls the
// sections in creation order.
#include "scenes/TitleSceneBuilder.h"
#include "scenes/KeyboardContent.h"

#include "frontend/FrameCounter.h"
#include "frontend/LetterSpacing.h"
#include "frontend/NetworkMenu.h"
#include "frontend/SceneLoad_game.h"
#include "frontend/SceneLoad_option.h"
#include "frontend/SortingLayer.h"
#include "frontend/SoundVolumeChange.h"
#include "frontend/StartingSetting.h"
#include "frontend/Title.h"
#include "frontend/TitleSounds.h"
#include "frontend/VersionText.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/AdsContent.h"
#include "scenes/FrontendWidgets.h"
#include "scenes/LoadingContent.h"
#include "scenes/PosingHostessContent.h"
#include "texts/LanguageText.h"

using namespace platform;
using namespace frontend_ui;

namespace {

// Positions relative to the screen centre, sizes in reference units.
namespace layout {
constexpr Vec2 kScreen{kReferenceWidth, kReferenceHeight};
constexpr Vec3 kSign{-70, 150, 0};
constexpr Vec2 kSignSize{760, 260};
constexpr Vec3 kName{kSign.x + 36, kSign.y + 22, 0};
constexpr Vec3 kSubtitle{kSign.x + 50, kSign.y - 52, 0};
constexpr Vec2 kHostessAt{kReferenceWidth / 2 - 190, -150};
constexpr float kHostessScale = 0.95f;
constexpr Vec3 kStart{-70, -105, 0};
constexpr Vec2 kStartSize{320, 110};
constexpr Vec3 kHint{-70, -178, 0};
constexpr float kSideKeyY = -250;
constexpr Vec3 kOption{-250, kSideKeyY, 0};
constexpr Vec3 kNetwork{110, kSideKeyY, 0};
constexpr Vec2 kSideKeySize{200, 64};
constexpr Vec3 kLanguage{kReferenceWidth / 2 - 146, kReferenceHeight / 2 - 44, 0};
constexpr Vec2 kLanguageSize{270, 56};  // "LANGUAGE: ENGLISH" clear of the pill's round ends
constexpr Vec3 kVersion{-kReferenceWidth / 2 + 120, -kReferenceHeight / 2 + 20, 0};
// Windows: 800 x 480 with a header band; the rows inside it.
constexpr Vec2 kWindowSize{800, 480};
constexpr Vec3 kWindowHeader{0, 176, 0};
constexpr Vec3 kWindowBody{0, -2, 0};
constexpr Vec2 kWindowBodyBox{720, 300};
constexpr float kWindowKeyY = -190;
constexpr float kWindowKeyOffset = 110;  // OK left, BACK right of the middle
constexpr Vec2 kWindowKeySize{180, 58};
}  // namespace layout

// Texts of the screen beyond the four of the windows (Title's own).
const LanguageTexts kLanguageKey = PlayerTexts(TextId::TitleLanguageKey);
const LanguageTexts kHint = PlayerTexts(TextId::TitleHint);
const LanguageTexts kSubtitle = PlayerTexts(TextId::TitleSubtitle);
const LanguageTexts kBack = PlayerTexts(TextId::TitleWindowBack);

// The key must have a child "Text" that bears a Text component, because neither lookup is checked
// for null.
Text& SideCaption(GameObject& key) { return *key.FindChild("Text")->GetComponent<Text>(); }

// The backdrop canvas: the vignette and Zoraya posing on the right.
void BuildBackdrop(Scene& scene) {
    Engine& e = scene.engine();
    GameObject& background = scene.CreateObject("Canvas_Background");
    background.AddComponent<Canvas>().sortingOrder = -10;
    e.CreateObject("Vignette", &background).AddComponent<Image>("title/vignette", layout::kScreen).raycastTarget = false;
    BuildPosingHostess(e, background, "Zoraya", layout::kHostessAt, layout::kHostessScale);
}

void BuildVolumeChange(Scene& scene) {
    GameObject& volume = scene.CreateObject("SoundVolumeChangeScripts");
    auto& volumeChange = volume.AddComponent<SoundVolumeChange>();
    if (AudioSystem* audio = scene.engine().Find<AudioSystem>()) volumeChange.mixer = &audio->mixer();
}

// ---- the screen ---------------------------------------------------------------------

// The neon sign: the plaque with the game's name and the subtitle, which
// follows the language (handed back).
Text& BuildSign(Engine& e, GameObject& ui) {
    GameObject& sign = e.CreateObject("Logo", &ui);
    sign.transform().localPosition = layout::kSign;
    sign.AddComponent<Image>("title/logo_plate", layout::kSignSize).raycastTarget = false;
    Text& name = Label(e, sign, "GameName", layout::kName - layout::kSign, "DARTS BAR", 74, kNeonPink, {660, 110});  // clear of the darts in the proportional font
    name.outlineColor = {1.0f, 0.85f, 0.95f, 1.0f};
    name.outlineWidth = 3.0f;
    name.gameObject().AddComponent<LetterSpacing>().SetSpacing(5);  // the wide letters of a neon sign
    Text& subtitle = Label(e, sign, "Subtitle", layout::kSubtitle - layout::kSign, kSubtitle[0], 30, kGold, {600, 44});
    sign.AddComponent<SortingLayer>().SetOrderInLayer(2);
    return subtitle;
}

struct TitleKeys {
    Text& hint;
    GameObject& option;    // its press is wired once the scene loader exists
    GameObject& language;
};

// START with its hint, OPTION and NETWORK, and the language key with its
// globe.
TitleKeys BuildKeys(Engine& e, GameObject& ui, Title& title) {
    KeyButton(e, ui, "StartButton", layout::kStart, "title/btn_start", layout::kStartSize, [&title] { title.StartPush(); },
              "START", 50, kCream);
    Text& hint = Label(e, ui, "Hint", layout::kHint, kHint[0], 22, kCream, {500, 32});
    GameObject& option = KeyButton(e, ui, "OptionButton", layout::kOption, "slot/btn_side", layout::kSideKeySize, nullptr,
                                   "OPTION", 26);
    KeyButton(e, ui, "NetworkButton", layout::kNetwork, "slot/btn_side", layout::kSideKeySize,
              [&title] { title.NetworkButtonPush(); }, "NETWORK", 26);
    GameObject& language = KeyButton(e, ui, "LanguageButton", layout::kLanguage, "slot/btn_side", layout::kLanguageSize,
                                     [&title] { title.OnclicChangeKaungage(); }, kLanguageKey[0], 20);
    // The caption keeps clear of the globe at the key's left end.
    Text& languageCaption = SideCaption(language);
    languageCaption.transform().localPosition = {20, 0, 0};
    languageCaption.size.x -= 44;
    languageCaption.fontSize = 17;  // "LANGUAGE: ENGLISH" on one line in the proportional font
    GameObject& globe = e.CreateObject("Globe", &language);
    globe.transform().localPosition = {-layout::kLanguageSize.x / 2 + 8, 0, 0};
    globe.AddComponent<Image>("title/globe", Vec2{46, 46}).raycastTarget = false;
    return {hint, option, language};
}

// The version in the corner, and over it the frame counter of
// development builds.
void BuildVersionLabels(Engine& e, GameObject& ui) {
    Text& versionLabel = Label(e, ui, "VersionText", layout::kVersion, "", 16, kCream, {200, 24});
    versionLabel.outline = false;
    versionLabel.alignment = TextAnchor::MiddleLeft;
    versionLabel.gameObject().AddComponent<VersionText>();
    if (SystemInfo::IsDevelopmentBuild()) {
        Text& fps = Label(e, ui, "FrameCounter", {layout::kVersion.x, layout::kVersion.y + 24, 0}, "", 16, kCream,
                          {200, 24}, false);
        fps.alignment = TextAnchor::MiddleLeft;
        fps.gameObject().AddComponent<FrameCounter>();
    }
}

// ---- the windows -----------------------------------------------------------------------

struct TermsWindow {
    GameObject& window;
    Text& title;
    Text& body;
    GameObject& back;
};

// The terms of service and privacy policy: a title, the text and BACK.
TermsWindow BuildTermsWindow(Engine& e, GameObject& windows, NetworkMenu& menu) {
    GameObject& terms = Window(e, windows, "TermsWindow", "title/window", layout::kWindowSize);
    GameObject& termsPanel = *terms.FindChild("Panel");
    Text& termsTitle = Label(e, termsPanel, "Title", layout::kWindowHeader, "", 28, kCream, {740, 60});
    termsTitle.outlineWidth = 1.5f;
    Text& termsBody = Label(e, termsPanel, "Body", layout::kWindowBody, "", 20, kCream, layout::kWindowBodyBox, false);
    GameObject& termsBack = KeyButton(e, termsPanel, "ReturnButton", {0, layout::kWindowKeyY, 0}, "slot/btn_side",
                                      layout::kWindowKeySize, [&menu] { menu.TermsReturnPush(); }, kBack[0], 24);
    return {terms, termsTitle, termsBody, termsBack};
}

struct CautionWindow {
    GameObject& window;
    Text& top;
    Text& center;
    GameObject& back;
};

// The notice before the network menu goes on: its text, OK and BACK.
CautionWindow BuildCautionWindow(Engine& e, GameObject& windows, NetworkMenu& menu) {
    GameObject& caution = Window(e, windows, "Ver1030UserCautionWindow", "title/window", layout::kWindowSize);
    GameObject& cautionPanel = *caution.FindChild("Panel");
    Text& cautionTop = Label(e, cautionPanel, "Top", layout::kWindowHeader, "", 24, kCream, {740, 76});
    Text& cautionCenter = Label(e, cautionPanel, "Center", layout::kWindowBody, "", 18, kCream,
                                layout::kWindowBodyBox, false);
    KeyButton(e, cautionPanel, "OkButton", {-layout::kWindowKeyOffset, layout::kWindowKeyY, 0}, "slot/btn_side",
              layout::kWindowKeySize, [&menu] { menu.Ver1030UserCautionOKPush(); }, "OK", 24);
    GameObject& cautionBack = KeyButton(e, cautionPanel, "ReturnButton", {layout::kWindowKeyOffset, layout::kWindowKeyY, 0},
                                        "slot/btn_side", layout::kWindowKeySize,
                                        [&menu] { menu.Ver1030UserCautionReturnPush(); }, kBack[0], 24);
    return {caution, cautionTop, cautionCenter, cautionBack};
}

// ---- sounds and components -------------------------------------------------------------

// The title's music: the opening once, then the loop.
void BuildSounds(Scene& scene) {
    Engine& e = scene.engine();
    AudioSystem* audio = e.Find<AudioSystem>();
    GameObject& sounds = scene.CreateObject("InTitleSounds");
    for (const char* clip : {"TitleBGM", "TitleBGMLoop"}) {
        auto& source = e.CreateObject(clip, &sounds).AddComponent<AudioSource>();
        source.outputGroup = "BGM";
        source.loop = std::string_view(clip) == "TitleBGMLoop";
        source.playOnAwake = !source.loop;
        source.clip = audio ? audio->sounds().Get(clip) : AudioClip::Silent(clip, source.loop ? 8.0 : 4.0);
    }
}

// The title controller's sounds and scene loaders, OPTION's press, and
// what the controller and the network menu hold of the screen.
void WireTitle(Title& title, NetworkMenu& menu, const TitleKeys& keys, Text& subtitle, const TermsWindow& terms,
               const CautionWindow& caution) {
    title.gameObject().AddComponent<TitleSounds>();
    auto& toGame = title.gameObject().AddComponent<SceneLoad_game>();
    auto& toOption = title.gameObject().AddComponent<SceneLoad_option>();
    keys.option.GetComponent<Button>()->onClick.AddListener([&toOption] { toOption.SceneLoad(); });

    menu.sceneGame = &toGame;
    menu.TermsWindow = &terms.window;
    menu.TermsWindowAnim = terms.window.GetComponent<Animator>();
    menu.Ver1030UserCautionWindow = &caution.window;
    menu.Ver1030UserCautionWindowAnim = caution.window.GetComponent<Animator>();
    title.networkMenu = &menu;
    title.Ver1030UserCautionTop = &caution.top;
    title.Ver1030UserCautionCenter = &caution.center;
    title.termsOfServiceAndPrivacyPolicyTitle = &terms.title;
    title.termsOfServiceAndPrivacyPolicyOne = &terms.body;
    title.languageLabels = {{&SideCaption(keys.language), kLanguageKey}, {&keys.hint, kHint}, {&subtitle, kSubtitle},
                            {&SideCaption(terms.back), kBack}, {&SideCaption(caution.back), kBack}};
}

}  // namespace

void TitleSceneBuilder::Build(Scene& scene) {
    Engine& e = scene.engine();
    // The first language is set before anything chooses a text by it.
    scene.CreateObject("StartingSetting").AddComponent<StartingSetting>();
    // The ads manager starts with the first scene and stays for the run.
    EnsureAdsManager(e);
    BuildFrontCamera(scene);
    BuildBackdrop(scene);
    BuildVolumeChange(scene);

    // The screen: the sign, the title controller, the keys, the version.
    GameObject& ui = scene.CreateObject("Canvas_Title");
    ui.AddComponent<Canvas>().sortingOrder = 10;
    Text& subtitle = BuildSign(e, ui);
    auto& title = e.CreateObject("TitleController").AddComponent<Title>();
    const TitleKeys keys = BuildKeys(e, ui, title);
    BuildVersionLabels(e, ui);

    // The windows of the network menu.
    GameObject& windows = scene.CreateObject("Canvas_Window");
    windows.AddComponent<Canvas>().sortingOrder = 40;
    auto& menu = title.gameObject().AddComponent<NetworkMenu>();
    const TermsWindow terms = BuildTermsWindow(e, windows, menu);
    const CautionWindow caution = BuildCautionWindow(e, windows, menu);

    BuildSounds(scene);
    WireTitle(title, menu, keys, subtitle, terms, caution);
    BuildLoading(scene);
    AddTitleKeys(scene);
}
