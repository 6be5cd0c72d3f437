// Index: layout; texts; sliders, toggles and keys; backdrop and hostess;
// sounds; the option page (sliders, toggles, keys); the profile page; the
// credits page and its link popup; wiring of the controller; Build, which
// calls the sections in creation order.
#include "scenes/OptionSceneBuilder.h"
#include "scenes/KeyboardContent.h"
#include "scenes/OptionKeysPage.h"

#include "frontend/AppUrl.h"
#include "frontend/FrontendLinks.h"
#include "frontend/InvisibleGraphic.h"
#include "frontend/MuteShown.h"
#include "frontend/OptionController.h"
#include "frontend/SoundVolumeChange.h"
#include "frontend/StartingSetting.h"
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
#include "platform/ui/Slider.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "scenes/FrontendWidgets.h"
#include "scenes/LoadingContent.h"
#include "scenes/PosingHostessContent.h"
#include "texts/LanguageText.h"

using namespace platform;
using namespace frontend_ui;

// Defined in another source file. The declaration has to stay outside the unnamed namespace below,
// where it would name a different function, private to this file, and the call in BuildProfilePage
// would not link.
void BuildHostessFigure(Engine& e, GameObject& parent, int order, bool facingFront);

namespace {

// Positions relative to the screen centre (pages: relative to the page's
// centre), sizes in reference units.
namespace layout {
constexpr Vec2 kScreen{kReferenceWidth, kReferenceHeight};
constexpr Vec2 kHostessAt{-kReferenceWidth / 2 + 125, -150};
constexpr float kHostessScale = 0.8f;
constexpr Vec2 kHostessTapSize{220, 330};
// Derived from the hostess's position, so moving her moves the tap area too. Its centre is 110
// above her origin, at y = -40, and with a height of 330 it covers -205 to 125.
constexpr Vec3 kHostessTapAt{kHostessAt.x, kHostessAt.y + 110, 0};
// The pages sit right of the screen's centre, beside the hostess. BuildLinkPopup subtracts this
// offset again to centre its popup, and OptionKeysPage.cpp has its own copy of the value and of
// the page size, to be changed together with these.
constexpr Vec3 kPage{125, -6, 0};
constexpr Vec2 kPageSize{860, 520};
constexpr float kHeaderY = 182;
constexpr float kSoundBandY = 82;
constexpr float kLanguageBandY = -98;
constexpr float kBgmY = 26;
constexpr float kSeY = -30;
constexpr float kSliderX = 60;
constexpr Vec2 kSliderSize{400, 28};
constexpr float kRowCaptionX = -250;
constexpr float kToggleY = -152;
constexpr float kJapaneseToggleX = -200;
constexpr float kEnglishToggleX = 90;
constexpr float kKeysY = -214;
constexpr Vec2 kKeySize{150, 56};
// The step is the key width of 150 plus a gap of 12. Five keys take 4 * 162 + 150 = 798 units,
// which fits the page's 860; a sixth at this step would not.
constexpr float kKeyStep = 162;
// Profile page: the portrait frame on the left, the lines on the right.
constexpr Vec3 kPortrait{-240, -80, 0};
// The inside of the card's picture frame (the profile art's 272 x 292 at
// x 84, y 164 of 900 x 520, shown 860 wide).
constexpr Vec3 kPortraitWindow{-220, -50, 0};
// In the shown width the frame's 272 becomes about 260 (272 * 860 / 900), while its height stays
// 292. The window is two units smaller each way, so the cut falls about one unit inside the frame.
// The centre follows likewise: (84 + 136 - 450) * 860 / 900 is about -220, and 260 - (164 + 146)
// is -50.
constexpr Vec2 kPortraitWindowSize{258, 290};
constexpr float kPortraitScale = 0.74f;
constexpr float kProfileLineX = 195;
constexpr float kProfileFirstLineY = 75;
// Five lines land at y = 75, 21, -33, -87 and -141. A sixth, at -195, would run into the CLOSE
// key, whose top edge is at -186.
constexpr float kProfileLineStep = 54;
// Credits page.
constexpr Vec3 kCreditMaker{0, 70, 0};
constexpr Vec3 kCreditSchool{0, -60, 0};
// At this height the maker's plate covers y from 10 to 130 and the school's from -120 to 0, which
// leaves 10 units between them.
constexpr Vec2 kCreditPlateSize{640, 120};
constexpr Vec3 kCreditStaff{0, -140, 0};
constexpr Vec3 kOtherApps{0, -172, 0};  // the row's centre
constexpr Vec2 kAppKeySize{120, 40};
constexpr float kAppKeyStep = 130;
constexpr Vec3 kCloseKey{0, -214, 0};
// The link popup.
constexpr Vec2 kPopupSize{560, 300};
constexpr Vec3 kPopupText{0, 70, 0};
constexpr Vec3 kPopupSite{0, -4, 0};
constexpr float kPopupKeysY = -90;
// With keys 160 wide the inner edges are 30 from the middle, so YES and NO stand 60 units apart.
constexpr float kPopupKeyOffset = 110;  // YES left, NO right of the middle
constexpr Vec2 kPopupKeySize{160, 56};
}  // namespace layout

// Page texts, in both languages.
const LanguageTexts kHeader = PlayerTexts(TextId::OptionHeader);
const LanguageTexts kSound = PlayerTexts(TextId::OptionSound);
const LanguageTexts kBgm = PlayerTexts(TextId::OptionMusic);
const LanguageTexts kSe = PlayerTexts(TextId::OptionEffects);
const LanguageTexts kMuted = PlayerTexts(TextId::OptionMuted);
const LanguageTexts kLanguage = PlayerTexts(TextId::OptionLanguage);
const LanguageTexts kProfileKey = PlayerTexts(TextId::OptionProfile);
const LanguageTexts kCreditKey = PlayerTexts(TextId::OptionCredits);
const LanguageTexts kCancel = PlayerTexts(TextId::OptionCancel);
const LanguageTexts kClose = PlayerTexts(TextId::OptionClose);
const LanguageTexts kHint = PlayerTexts(TextId::OptionHostessHint);
// The order here is the order down the profile page, and the array's length decides how many lines
// BuildProfilePage makes.
const LanguageTexts kProfileLines[] = {
    PlayerTexts(TextId::OptionProfileName),
    PlayerTexts(TextId::OptionProfileJob),
    PlayerTexts(TextId::OptionProfileCocktail),
    PlayerTexts(TextId::OptionProfileDarts),
    PlayerTexts(TextId::OptionProfileSays),
};
const LanguageTexts kMakerPlate = PlayerTexts(TextId::OptionMakerPlate);
const LanguageTexts kSchoolPlate = PlayerTexts(TextId::OptionSchoolPlate);
const LanguageTexts kStaff = PlayerTexts(TextId::OptionStaff);
const LanguageTexts kPopup = PlayerTexts(TextId::OptionLinkQuestion);
const LanguageTexts kYes = PlayerTexts(TextId::OptionLinkYes);
const LanguageTexts kNo = PlayerTexts(TextId::OptionLinkNo);
const LanguageTexts kNoLink = PlayerTexts(TextId::OptionNoLink);

// Works for keys made by KeyButton with a caption, whose label is a child named "Text". Neither
// the child nor its component is checked, so a key without one would crash here.
Text& Caption(GameObject& key) { return *key.FindChild("Text")->GetComponent<Text>(); }

// A slider with its track, lit fill and knob, calling `onChange`.
Slider& VolumeSlider(Engine& e, GameObject& parent, const char* name, Vec3 at, std::function<void(float)> onChange) {
    // The track is the slider's own object; fill, knob and speaker are its children.
    // BuildOptionPage finds those three by the names "Fill", "Handle" and "Speaker" to dim them on
    // mute, so a renamed part must be renamed there as well.
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().localPosition = at;
    o.AddComponent<Image>("option/slider_track", layout::kSliderSize);
    GameObject& fill = e.CreateObject("Fill", &o);
    Image& fillImage = fill.AddComponent<Image>("option/slider_fill", layout::kSliderSize);
    fillImage.fillMethod = Image::FillMethod::Horizontal;
    // The fill and the knob lie over the track and let pointer hits through, so a press on them
    // reaches the slider's object.
    fillImage.raycastTarget = false;
    GameObject& knob = e.CreateObject("Handle", &o);
    knob.AddComponent<Image>("option/slider_knob", Vec2{48, 48}).raycastTarget = false;
    Slider& s = o.AddComponent<Slider>();
    s.size = layout::kSliderSize;
    s.fillImage = ComponentHandle<Image>(&fillImage);
    s.handle = ObjectHandle<GameObject>(knob);
    s.onValueChanged.AddListener(std::move(onChange));
    GameObject& speaker = e.CreateObject("Speaker", &o);
    // Measured from the slider's centre: half the track is 200, so the icon's centre is at -240,
    // 40 units beyond the left end.
    speaker.transform().localPosition = {-layout::kSliderSize.x / 2 - 40, 0, 0};
    speaker.AddComponent<Image>("option/speaker", Vec2{40, 40}).raycastTarget = false;
    return s;
}

Toggle& LanguageToggle(Engine& e, GameObject& parent, const char* name, Vec3 at, const char* caption,
                       ToggleGroup& group) {
    GameObject& t = e.CreateObject(name, &parent);
    t.transform().localPosition = at;
    t.AddComponent<Image>("slot/toggle_box", Vec2{44, 44});
    GameObject& mark = e.CreateObject("Checkmark", &t);
    auto& markImage = mark.AddComponent<Image>("slot/toggle_mark", Vec2{40, 40});
    markImage.raycastTarget = false;
    Toggle& toggle = t.AddComponent<Toggle>();
    // The toggle shows its state through the check mark, while the box behind it stays visible in
    // both states.
    toggle.graphic = ComponentHandle<RectGraphic>(&markImage);
    // Sharing one group ties the two language toggles together, so that choosing one releases the
    // other. Neither is switched on here.
    toggle.group = ComponentHandle<ToggleGroup>(&group);
    Label(e, t, "Label", {96, 0, 0}, caption, 26, kCream, {140, 40});
    return toggle;
}

// The labels that follow the language, in the order they are made; the
// controller rewrites them when the language changes.
struct LanguageFollowers {
    // Filled while the pages are built and moved into the controller by WireController. A label
    // added after that move would keep its first text when the language changes.
    std::vector<LanguageLabel> labels;
    // Shows the text at index 0 straight away and records the label with both languages. The label
    // comes back, so a caller can register it and go on styling it. Labels are kept as handles,
    // not as plain pointers.
    Text& operator()(Text& t, const LanguageTexts& texts) {
        t.text = texts[0];
        labels.push_back({ComponentHandle<Text>(&t), texts});
        return t;
    }
};

// A page's header in the page's lettering.
void PageHeader(Engine& e, GameObject& page, const LanguageTexts& texts, LanguageFollowers& follow) {
    // The label is made empty because follow gives it its text at once; the other labels that go
    // through follow do the same.
    follow(Label(e, page, "Header", {0, layout::kHeaderY, 0}, "", 38, kCream, {500, 56}), texts);
}

// A brass key whose caption follows the language.
GameObject& WordKey(Engine& e, GameObject& parent, const char* name, Vec3 at, Vec2 size, std::function<void()> onClick,
                    float captionSize, const LanguageTexts& texts, LanguageFollowers& follow) {
    // The caption passed to KeyButton is a placeholder that makes the label exist; the next line
    // replaces it with the real word and registers it.
    GameObject& key = KeyButton(e, parent, name, at, "slot/btn_side", size, std::move(onClick), " ", captionSize);
    follow(Caption(key), texts);
    return key;
}

// The backdrop canvas: the vignette and Zoraya posing on the left.
// Hands back the hostess, whose animator the controller plays.
GameObject& BuildBackdrop(Scene& scene) {
    Engine& e = scene.engine();
    GameObject& background = scene.CreateObject("Canvas_Background");
    // Sorts below the option canvas, which uses 10, so the pages are drawn over the vignette and
    // the hostess.
    background.AddComponent<Canvas>().sortingOrder = -10;
    e.CreateObject("Vignette", &background).AddComponent<Image>("title/vignette", layout::kScreen).raycastTarget = false;
    // WireController looks for the Animator on the very object returned here, so this has to be
    // the hostess's own object and not a parent of it.
    return BuildPosingHostess(e, background, "zora", layout::kHostessAt, layout::kHostessScale);
}

// The volume changer, and the title's music, which goes on here so a
// slider's change is heard at once.
void BuildSounds(Scene& scene) {
    Engine& e = scene.engine();
    GameObject& volume = scene.CreateObject("SoundVolumeChangeScripts");
    auto& volumeChange = volume.AddComponent<SoundVolumeChange>();
    // The audio system may be absent. Then the volume changer gets no mixer, and the music source
    // below plays a silent clip instead of the title loop.
    AudioSystem* audio = e.Find<AudioSystem>();
    if (audio) volumeChange.mixer = &audio->mixer();
    GameObject& sounds = scene.CreateObject("InOptionSounds");
    auto& music = e.CreateObject("OptionBGM", &sounds).AddComponent<AudioSource>();
    // The music plays through the mixer's "BGM" group. That is what lets a change of the music
    // volume act on it while it is playing.
    music.outputGroup = "BGM";
    music.loop = true;
    music.playOnAwake = true;
    music.clip = audio ? audio->sounds().Get("TitleBGMLoop") : AudioClip::Silent("TitleBGMLoop", 8.0);
}

// The page canvas, with the tap area over Zoraya and the hint under her.
GameObject& BuildOptionCanvas(Scene& scene, OptionController& controller, LanguageFollowers& follow) {
    Engine& e = scene.engine();
    GameObject& ui = scene.CreateObject("Canvas_Option");
    ui.AddComponent<Canvas>().sortingOrder = 10;
    GameObject& tap = e.CreateObject("ZoraButton", &ui);
    tap.transform().localPosition = layout::kHostessTapAt;
    // The graphic draws nothing but gives the button an area to be hit, so the tap target can
    // differ from the hostess's drawn shape.
    tap.AddComponent<InvisibleGraphic>(layout::kHostessTapSize);
    // The callbacks on these pages hold the controller by reference, so it has to exist before the
    // pages are built and must live as long as their buttons.
    tap.AddComponent<Button>().onClick.AddListener([&controller] { controller.OnClickZora(); });
    follow(Label(e, ui, "ZoraHint", {layout::kHostessAt.x, -kReferenceHeight / 2 + 26, 0}, "", 20, kGold, {260, 30}),
           kHint);
    return ui;
}

// ---- the option page ----------------------------------------------------------------

struct OptionPage {
    // These references are what WireController later hands to the controller. They point at
    // components owned by the scene's objects, so they are good for as long as those objects live.
    GameObject& page;
    Image& pageImage;
    Slider& bgm;
    Slider& se;
    Toggle& japanese;
    Toggle& english;
};

// The sound band (a slider for the music and one for the effects), the
// language band (two toggles in a group) and the row of keys.
OptionPage BuildOptionPage(Engine& e, GameObject& ui, OptionController& controller, LanguageFollowers& follow) {
    GameObject& page = e.CreateObject("OptionPage", &ui);
    page.transform().localPosition = layout::kPage;
    Image& pageImage = page.AddComponent<Image>("option/page_ja", layout::kPageSize);
    // The page art lets pointer hits through. The keys page, by contrast, keeps its panel as a
    // target to stop clicks from reaching what is beneath.
    pageImage.raycastTarget = false;
    PageHeader(e, page, kHeader, follow);
    follow(Label(e, page, "Sound", {0, layout::kSoundBandY, 0}, "", 26, kCream, {400, 40}), kSound);
    follow(Label(e, page, "Language", {0, layout::kLanguageBandY, 0}, "", 26, kCream, {400, 40}), kLanguage);
    follow(Label(e, page, "BgmCaption", {layout::kRowCaptionX, layout::kBgmY, 0}, "", 24, kGold, {180, 36}), kBgm);
    follow(Label(e, page, "SeCaption", {layout::kRowCaptionX, layout::kSeY, 0}, "", 24, kGold, {180, 36}), kSe);
    Slider& bgm = VolumeSlider(e, page, "BgmSlider", {layout::kSliderX, layout::kBgmY, 0},
                               [&controller](float v) { controller.OnVolumeChangeBgm(v); });
    Slider& se = VolumeSlider(e, page, "SeSlider", {layout::kSliderX, layout::kSeY, 0},
                              [&controller](float v) { controller.OnVolumeChangeSe(v); });
    // While M has muted the game the sliders show it.
    Text& muted = Label(e, page, "MutedNote", {layout::kSliderX + 215, layout::kSoundBandY, 0}, "", 22, kGold, {190, 36});
    follow(muted, kMuted);
    auto& mute = page.AddComponent<MuteShown>();
    // MuteShown gets the note's object and, from the loop below, the images to dim: three parts
    // for each of the two sliders, six in all. The tracks are left out.
    mute.note = &muted.gameObject();
    for (Slider* s : {&bgm, &se}) {
        for (const char* part : {"Fill", "Handle", "Speaker"}) {
            // A part that isn't found is skipped without a message, so a wrong name shows up as a
            // part that stays bright while muted.
            if (GameObject* o = s->gameObject().FindChild(part)) mute.dimmed.push_back(o->GetComponent<Image>());
        }
    }
    // Added before the toggles because each of them is given a reference to it.
    auto& group = page.AddComponent<ToggleGroup>();
    Toggle& japanese =
        LanguageToggle(e, page, "JapaneseToggle", {layout::kJapaneseToggleX, layout::kToggleY, 0}, "日本語", group);
    Toggle& english = LanguageToggle(e, page, "EnglishToggle", {layout::kEnglishToggleX, layout::kToggleY, 0}, "English", group);
    // The middle one of the five keys is at x = 0, so the first is two steps to its left. The
    // centres come out as -324, -162, 0, 162 and 324.
    const float firstKeyX = -2.0f * layout::kKeyStep;
    auto keyAt = [firstKeyX](int i) { return Vec3{firstKeyX + static_cast<float>(i) * layout::kKeyStep, layout::kKeysY, 0}; };
    WordKey(e, page, "ProfileButton", keyAt(0), layout::kKeySize, [&controller] { controller.OnClicProfileButton(); }, 22,
            kProfileKey, follow);
    WordKey(e, page, "CreditButton", keyAt(1), layout::kKeySize, [&controller] { controller.OnClicCreditButton(); }, 22,
            kCreditKey, follow);
    // Its click does nothing yet: the page it opens is built later, and Build then finds this key
    // by its name and adds the real listener.
    WordKey(e, page, "KeysButton", keyAt(2), layout::kKeySize, [] {}, 22, PlayerTexts(TextId::KeysTitle), follow);
    WordKey(e, page, "CancelButton", keyAt(3), layout::kKeySize, [&controller] { controller.OnClicCancelButton(); }, 22,
            kCancel, follow);
    // Made with KeyButton and not WordKey, since "OK" reads the same in both languages and needs
    // no entry among the followers.
    KeyButton(e, page, "OkButton", keyAt(4), "title/btn_start", layout::kKeySize, [&controller] { controller.OnClicOkButton(); },
              "OK", 28, kCream);
    return {page, pageImage, bgm, se, japanese, english};
}

// ---- the profile page -----------------------------------------------------------------

struct ProfilePage {
    // The page itself is shown and hidden as a whole. The background is a separate child, passed
    // on by itself because its picture exists in two languages.
    GameObject& profile;
    GameObject& profileBg;
};

// Zoraya's portrait on the left, her profile lines on the right.
ProfilePage BuildProfilePage(Engine& e, GameObject& ui, OptionController& controller, LanguageFollowers& follow) {
    GameObject& profile = e.CreateObject("ProfilePage", &ui);
    profile.transform().localPosition = layout::kPage;
    GameObject& profileBg = e.CreateObject("ProfileBg", &profile);
    profileBg.AddComponent<Image>("option/profile_ja", layout::kPageSize).raycastTarget = false;
    // Takes the same texts as the key that opens the page, so the header and the key can't come to
    // differ. The credits page does this too.
    PageHeader(e, profile, kProfileKey, follow);
    // She stands in the card's picture frame and is cut at its edge, like a
    // photograph (at her size her feet would hang below it).
    GameObject& window = e.CreateObject("PortraitWindow", &profile);
    window.transform().localPosition = layout::kPortraitWindow;
    window.AddComponent<platform::RectMask>().size = layout::kPortraitWindowSize;
    GameObject& portrait = e.CreateObject("Portrait", &window);
    // The portrait is a child of the window, so its place on the page is turned into an offset
    // from the window's centre: (-240 + 220, -80 + 50) = (-20, -30). Moving the window therefore
    // shifts the cut and leaves the figure where it was.
    portrait.transform().localPosition = layout::kPortrait - layout::kPortraitWindow;
    portrait.transform().localScale = {layout::kPortraitScale, layout::kPortraitScale, 1};
    BuildHostessFigure(e, portrait, 5, true);
    for (std::size_t i = 0; i < std::size(kProfileLines); ++i) {
        const float y = layout::kProfileFirstLineY - layout::kProfileLineStep * static_cast<float>(i);
        Text& line = Label(e, profile, ("Line" + std::to_string(i + 1)).c_str(), {layout::kProfileLineX, y, 0}, "", 21,
                           kCream, {420, 40}, false);
        // With a 420-unit box centred at x = 195, left alignment starts the lines at -15, to the
        // right of the portrait's window, which ends at -91.
        line.alignment = TextAnchor::MiddleLeft;
        follow(line, kProfileLines[i]);
    }
    WordKey(e, profile, "CloseButton", layout::kCloseKey, layout::kKeySize,
            [&controller] { controller.OnClicProfileCloseButton(); }, 22, kClose, follow);
    return {profile, profileBg};
}

// ---- the credits page and its link popup ------------------------------------------

struct CreditPage {
    GameObject& credit;
    Image& boardImage;
    // Kept in the order maker, school, which is not the order of the link numbers. WireController
    // relies on it when it pairs the plates with their pictures.
    Image* plates[2];  // the maker's and the school's plates
};

// The board, the maker's and the school's plates (each opens the link
// popup for its site), the staff line, the maker's other apps and CLOSE.
CreditPage BuildCreditPage(Engine& e, GameObject& ui, OptionController& controller, LanguageFollowers& follow,
                           const FrontendLinks* links) {
    GameObject& credit = e.CreateObject("CreditPage", &ui);
    credit.transform().localPosition = layout::kPage;
    GameObject& board = e.CreateObject("CreditBoard", &credit);
    Image& boardImage = board.AddComponent<Image>("option/credit01_ja", layout::kPageSize);
    boardImage.raycastTarget = false;
    PageHeader(e, credit, kCreditKey, follow);
    Image* plates[2] = {};
    const Vec3 plateAt[2] = {layout::kCreditMaker, layout::kCreditSchool};
    const LanguageTexts* plateText[2] = {&kMakerPlate, &kSchoolPlate};
    // The link number of each plate: the maker is drawn first but is link 1, and the school is
    // link 0. The popup's list of sites uses the same numbers, so both have to change together.
    const int plateLink[2] = {1, 0};
    for (int i = 0; i < 2; ++i) {
        const int link = plateLink[i];
        GameObject& plate = KeyButton(e, credit, i == 0 ? "MakerLink" : "SchoolLink", plateAt[i],
                                      i == 0 ? "option/credit02_ja" : "option/credit03_ja", layout::kCreditPlateSize,
                                      [&controller, link] { controller.OnClicUrlButton(link); });
        plates[i] = plate.GetComponent<Image>();
        follow(Label(e, plate, "Text", {30, 0, 0}, "", 26, kCream, {460, 44}), *plateText[i]);
    }
    follow(Label(e, credit, "Staff", layout::kCreditStaff, "", 18, kGold, {760, 30}), kStaff);
    // The maker's other apps: a key for each store page this build sets,
    // the row centred.
    if (links) {
        GameObject& row = e.CreateObject("OtherApps", &credit);
        row.transform().localPosition = layout::kOtherApps;
        auto& apps = row.AddComponent<AppUrl>();
        float x = 0;
        for (int i = 0; i < AppUrl::kApps; ++i) {
            // Pages without an address leave no gap, because x moves on just for keys that are
            // made. The number stays that of the page: with the second one empty, the keys read
            // APP 1 and APP 3.
            if (links->appPages[static_cast<std::size_t>(i)].empty()) continue;
            KeyButton(e, row, ("App" + std::to_string(i + 1)).c_str(), {x, 0, 0}, "slot/btn_side", layout::kAppKeySize,
                      [&apps, i] { apps.OnClicAppButton(i); }, "APP " + std::to_string(i + 1), 18);
            x += layout::kAppKeyStep;
        }
        // The keys were laid out rightwards from 0, so the row moves left by half the distance
        // between the first and last centres. With three keys x ends at 390 and the shift is (390
        // - 130) / 2 = 130, giving -130, 0 and 130. With one key the shift is 0.
        row.transform().localPosition.x -= (x - layout::kAppKeyStep) / 2;
    }
    WordKey(e, credit, "CloseButton", layout::kCloseKey, layout::kKeySize,
            [&controller] { controller.OnClicCreditCloseButton(); }, 22, kClose, follow);
    return {credit, boardImage, {plates[0], plates[1]}};
}

// What the controller needs to run the question: the panel, the text of the question and one
// object per site. The index in sites is the link number that the plates pass to OnClicUrlButton.
struct LinkPopup {
    GameObject& popup;
    Text& popupText;
    std::vector<GameObject*> sites;  // the school's, the maker's
};

// The question before a site opens, over the whole screen: the site's
// name and address (or that this build has none), YES and NO.
LinkPopup BuildLinkPopup(Engine& e, GameObject& credit, OptionController& controller, LanguageFollowers& follow,
                         const FrontendLinks* links) {
    // A child of the credits page, so hiding that page takes the question away with it.
    GameObject& popup = e.CreateObject("UrlPanel", &credit);
    // The parent page is offset by (125, -6), so the opposite offset, (-125, 6), brings the popup
    // back to the middle of the screen.
    popup.transform().localPosition = {-layout::kPage.x, -layout::kPage.y, 0};  // the screen's centre
    // Half as large again as the reference screen, so it still covers a view with other
    // proportions. It stays a target for the pointer and so keeps clicks from the credits page
    // while the question is up, whereas the panel drawn over it lets them through.
    Image& dim = popup.AddComponent<Image>("", Vec2{kReferenceWidth * 1.5f, kReferenceHeight * 1.5f});
    dim.color = {0, 0, 0, 0.6f};
    e.CreateObject("Panel", &popup).AddComponent<Image>("slot/panel", layout::kPopupSize).raycastTarget = false;
    Text& popupText = Label(e, popup, "PopupText", layout::kPopupText, "", 30, kCream, {560, 120});
    follow(popupText, kPopup);
    std::vector<GameObject*> sites;
    for (int link = 0; link < 2; ++link) {
        // Without a FrontendLinks object both addresses are empty, and the popup is still built in
        // full.
        const std::string address = links ? (link == 1 ? links->makerSite : links->schoolSite) : std::string();
        GameObject& site = e.CreateObject(link == 0 ? "SchoolSite" : "MakerSite", &popup);
        site.transform().localPosition = layout::kPopupSite;
        Text& name = Label(e, site, "Name", {0, 14, 0}, "", 22, kGold, {520, 32});
        follow(name, link == 1 ? kMakerPlate : kSchoolPlate);
        Text& where = Label(e, site, "Address", {0, -16, 0}, address, 16, kCream, {520, 26}, false);
        // A real address is the same in both languages and is left as it is. An empty one is
        // replaced by the note that there is no link, which does follow the language.
        if (address.empty()) follow(where, kNoLink);
        // Both site objects lie at the same spot, so they start hidden and no more than one should
        // be shown at a time.
        site.SetActive(false);
        sites.push_back(&site);
    }
    WordKey(e, popup, "YesButton", {-layout::kPopupKeyOffset, layout::kPopupKeysY, 0}, layout::kPopupKeySize,
            [&controller] { controller.OnClicCreditOkButton(); }, 24, kYes, follow);
    WordKey(e, popup, "NoButton", {layout::kPopupKeyOffset, layout::kPopupKeysY, 0}, layout::kPopupKeySize,
            [&controller] { controller.OnClicCreditNoButton(); }, 24, kNo, follow);
    popup.SetActive(false);
    return {popup, popupText, std::move(sites)};
}

// ---- the controller -----------------------------------------------------------------

void WireController(OptionController& controller, const OptionPage& option, const ProfilePage& profile,
                    const CreditPage& credits, const LinkPopup& popup, GameObject& zora, LanguageFollowers& follow) {
    // Hands over plain pointers into the objects built above. It runs once the option, profile and
    // credits pages and the popup exist, because the label list it moves at the end has to be
    // complete by then.
    controller.japaneseToggle = &option.japanese;
    controller.englishToggle = &option.english;
    controller.sliderVolumeBgm = &option.bgm;
    controller.sliderVolumeSe = &option.se;
    controller.optionObj = &option.page;
    controller.optionImage = &option.pageImage;
    controller.ProfileObj = &profile.profile;
    controller.creditObj = &credits.credit;
    controller.ProfileBgObj = &profile.profileBg;
    controller.popupText = &popup.popupText.gameObject();
    // In these pairs the Japanese picture comes first and the English one second, the order in
    // which the pictures are indexed by language.
    controller.optionLanguageSprite = {"option/page_ja", "option/page_en"};
    controller.profileLanguageSprite = {"option/profile_ja", "option/profile_en"};
    controller.creditLanguageSprite01 = {"option/credit01_ja", "option/credit01_en"};
    controller.creditLanguageSprite02 = {"option/credit02_ja", "option/credit02_en"};
    controller.creditLanguageSprite03 = {"option/credit03_ja", "option/credit03_en"};
    // The board, the maker's plate and the school's plate, in the order of the sprite pairs 01, 02
    // and 03 above. Swapping two entries would put one picture's art on another.
    controller.creditLanguageImagee = {&credits.boardImage, credits.plates[0], credits.plates[1]};
    controller.zoraAnimator = zora.GetComponent<Animator>();
    controller.panel = &popup.popup;
    controller.URLObj = popup.sites;
    // The move leaves follow without its labels, so nothing may be registered through it
    // afterwards.
    controller.languageLabels = std::move(follow.labels);
}

}  // namespace

// Builds the whole option scene. The order matters in three places: the controller comes before
// the pages whose buttons call it, the wiring comes after all the labels are registered, and the
// keys page comes after the option page it returns to.
void OptionSceneBuilder::Build(Scene& scene) {
    Engine& e = scene.engine();
    // Opened directly (--scene option) on a first start, the screen still
    // speaks the system's language.
    scene.CreateObject("StartingSetting").AddComponent<StartingSetting>();
    BuildFrontCamera(scene);
    GameObject& zora = BuildBackdrop(scene);
    BuildSounds(scene);
    auto& controller = scene.CreateObject("OptionController").AddComponent<OptionController>();

    LanguageFollowers follow;
    GameObject& ui = BuildOptionCanvas(scene, controller, follow);
    const OptionPage option = BuildOptionPage(e, ui, controller, follow);
    const ProfilePage profile = BuildProfilePage(e, ui, controller, follow);
    // May be null. The credits page then leaves out the row of other apps, and the popup shows its
    // note in place of both addresses.
    const FrontendLinks* links = e.Find<FrontendLinks>();
    const CreditPage credits = BuildCreditPage(e, ui, controller, follow, links);
    const LinkPopup popup = BuildLinkPopup(e, credits.credit, controller, follow, links);
    WireController(controller, option, profile, credits, popup, zora, follow);

    // The keys and safety settings: KEYS opens them over the option page.
    GameObject& keysPage = BuildOptionKeysPage(e, ui, option.page);
    // The listener outlives this function, so it holds handles and checks them at each click
    // instead of keeping references to the two pages.
    ObjectHandle<GameObject> keysHandle(&keysPage), optionHandle(&option.page);
    if (auto* keys = option.page.FindChild("KeysButton")) {
        // Opening swaps the two pages, and the keys page's own CLOSE swaps them back, so one of
        // them is showing at a time.
        keys->GetComponent<Button>()->onClick.AddListener([keysHandle, optionHandle] {
            if (keysHandle) keysHandle->SetActive(true);
            if (optionHandle) optionHandle->SetActive(false);
        });
    }

    BuildLoading(scene);
    AddOptionKeys(scene);
}
