// The pay line pictures, the highlight line, the pay table panel, the help
// overlay and the currency hint balloon.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>

#include "frontend/HalpMode.h"
#include "frontend/KemCreditSwitchTutorial.h"
#include "texts/PlayerTexts.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/RectMask.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectGraphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/GridLayoutGroup.h"
#include "reels/HighlightLine.h"
#include "reels/PageScrollRect.h"
#include "reels/PayItem.h"
#include "reels/PayLine.h"
#include "reels/PayTable.h"
#include "rules/SYMBOL_TYPE.h"
#include "scenes/WinPresentationContent.h"
#include "scenes/WinPresentationParts.h"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using namespace win_content;

// Builds the parent of the pay line pictures and the template they are made from. The picture is
// 710 by 372 before scaling, so a scale of 0.9 makes it 639 by 334.8. The caller chooses the scale
// so that this width fills the reel window.
PayLine& BuildPayLines(platform::Engine& engine, GameObject& parent, Vec3 windowCentre, float scale) {
    GameObject& root = engine.CreateObject("PayLine", &parent);
    auto& payLine = root.AddComponent<PayLine>();
    GameObject& lines = engine.CreateObject("Lines", &root);
    lines.transform().localPosition = windowCentre;
    lines.transform().localScale = {scale, scale, 1.0f};
    // Both fields refer to the one Lines object, which carries the window's position and scale.
    payLine.payLineObj = &lines;
    payLine.payLineTrans = &lines;
    GameObject& picture = parent.scene()->CreateTemplate("PayLinePicture");
    picture.AddComponent<platform::Image>(PayLine::MaterialName(1), Vec2{710, 372}).raycastTarget = false;
    payLine.lineTemplate = &picture;
    return payLine;
}

HighlightLine& BuildHighlightLine(platform::Engine& engine, GameObject* parent) {
    GameObject& root = engine.CreateObject("HighlightLine", parent);
    auto& line = root.AddComponent<HighlightLine>();
    for (int k = 1; k <= 4; ++k) {
        GameObject& segment = engine.CreateObject("Segment" + std::to_string(k), &root);
        auto& renderer = segment.AddComponent<platform::LineRenderer>();
        renderer.sortingOrder = 50;  // over the symbols
        renderer.SetEnabled(false);
    }
    // The line's number on its winning cells, over the line.
    for (int r = 1; r <= 5; ++r) {
        GameObject& number = engine.CreateObject("Number" + std::to_string(r), &root);
        auto& text = number.AddComponent<platform::Text>("", 28.0f);
        text.size = {48, 36};
        text.color = {1, 1, 1, 1};
        text.outline = true;
        text.outlineColor = {0.05f, 0.02f, 0.08f, 1};
        text.outlineWidth = 3.0f;
        text.sortingOrder = 51;
        number.SetActive(false);
    }
    return line;
}

namespace {

// The page size is shared by the grid cell, the mask and the scroller. These must agree, or a page
// at rest would be cut off or show part of its neighbour.
constexpr Vec2 kPageSize{940, 470};
constexpr float kPageSpacing = 20.0f;

// One pay table row: the symbol plate, the symbol and four labels.
GameObject& BuildPayItemTemplate(platform::Engine& engine, platform::Scene& scene) {
    GameObject& row = scene.CreateTemplate("PayItem");
    row.AddComponent<platform::Image>("paytable/row", Vec2{450, 70}).raycastTarget = false;
    auto& item = row.AddComponent<PayItem>();
    GameObject& symbol = engine.CreateObject("Symbol", &row);
    symbol.transform().localPosition = {-183, 0, 0};
    auto& symbolImage = symbol.AddComponent<platform::Image>("", Vec2{58, 58});
    symbolImage.preserveAspect = true;
    symbolImage.raycastTarget = false;
    item.sprite = &symbolImage;
    constexpr std::array<float, 3> kX = {-80, 30, 140};
    for (std::size_t k = 0; k < 3; ++k) {
        auto& label = Label(engine, row, "Label" + std::to_string(k), "", {kX[k], 0}, 20,
                            k == 0 ? platform::Color{1.0f, 0.85f, 0.3f, 1.0f} : platform::Color{1, 1, 1, 1}, {110, 40});
        label.alignment = platform::TextAnchor::MiddleLeft;
        label.wrap = false;
        item.labels[k] = &label;
    }
    // The role note (wild, scatter, not in play) under the pays, across the
    // row right of the symbol and inside its frame (up to two lines);
    // empty for the plain line symbols.
    auto& note = Label(engine, row, "Label3", "", {38, -13}, 13, {0.6f, 0.95f, 1.0f, 1.0f}, {340, 50});
    note.alignment = platform::TextAnchor::MiddleLeft;
    note.wrap = true;
    note.outlineWidth = 1.5f;
    item.labels[3] = &note;
    return row;
}

// The pages' captions, in page order.
constexpr TextId kPageCaptions[3] = {TextId::PayPageLines, TextId::PayPageRoles, TextId::PayPageDarts};

// The wild and scatter page: the picture draws five reels, the third one lit
// as a wild grown over it, an arrow and three scatter plates; the symbols on
// them are the reels' own (the panel gives them their sprites at start).
void AddRoleSymbols(platform::Engine& engine, GameObject& picture, PayTableContent& out, int language) {
    // The picture is drawn 920 x 440 and shown at 400 / 440 of that.
    constexpr float kScale = 400.0f / 440.0f;
    auto at = [](float x, float y) { return Vec3{(x - 460.0f) * kScale, -(y - 220.0f) * kScale, 0}; };
    auto add = [&](std::string name, Vec3 position, float size, int symbol) {
        GameObject& o = engine.CreateObject(std::move(name), &picture);
        o.transform().localPosition = position;
        auto& image = o.AddComponent<platform::Image>("", Vec2{size, size});
        image.preserveAspect = true;
        image.raycastTarget = false;
        out.symbolPictures.push_back({&image, symbol});
    };
    for (int row = 0; row < 3; ++row) {
        add("Wild" + std::to_string(row), at(227, 115 + 70.0f * static_cast<float>(row)), 60, static_cast<int>(SYMBOL_TYPE::WILD));
    }
    for (int k = 0; k < 3; ++k) {
        add("Scatter" + std::to_string(k), at(600 + 110.0f * static_cast<float>(k), 185), 80,
            static_cast<int>(SYMBOL_TYPE::FREE_SPIN));
    }
    // "5, 7 OR 10 FREE SPINS": the counts in the title's capitals.
    std::string counts = PayTable::FreeSpinCounts(language);
    for (char& ch : counts) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    Label(engine, picture, "WildTitle", Say(TextId::PayWildTitle), {at(227, 50).x, at(227, 50).y}, 22,
          {0.6f, 1.0f, 0.7f, 1.0f}, {360, 36});
    Label(engine, picture, "ScatterTitle", Say(TextId::PayScatterTitle), {at(710, 110).x, at(710, 110).y}, 22,
          {0.6f, 0.95f, 1.0f, 1.0f}, {360, 36});
    Label(engine, picture, "ScatterResult", Say(TextId::PayScatterResult, {counts}), {at(710, 262).x, at(710, 262).y},
          22, {1.0f, 0.85f, 0.3f, 1.0f}, {360, 36});
}

}  // namespace

PayTableContent BuildPayTable(platform::Engine& engine, GameObject& systemCanvas) {
    const int language = SavedLanguage();
    PayTableContent out;
    GameObject& panel = engine.CreateObject("InfoPanel", &systemCanvas);
    panel.transform().localPosition = {0, 800, 0};  // closed: off the top of the screen
    out.infoPanel = &panel;
    panel.AddComponent<platform::Image>("paytable/panel", Vec2{1080, 620});  // swallows presses meant for the reels
    Label(engine, panel, "Title", Say(TextId::PayTableTitle), {0, 262}, 30, {1.0f, 0.9f, 0.55f, 1.0f},
          {380, 46});

    GameObject& view = engine.CreateObject("PageView", &panel);
    view.transform().localPosition = {0, -18, 0};
    auto& viewImage = view.AddComponent<platform::Image>("", kPageSize);
    viewImage.color = {0, 0, 0, 0};
    view.AddComponent<platform::RectMask>().size = kPageSize;
    GameObject& pages = engine.CreateObject("Pages", &view);
    auto& grid = pages.AddComponent<platform::GridLayoutGroup>();
    grid.cellSize = kPageSize;
    grid.spacing = {kPageSpacing, 0};
    grid.columns = 0;
    grid.rightToLeft = true;  // page p sits at x = -p × pageWidth, so content x = p × pageWidth shows it
    for (int p = 0; p < 4; ++p) {
        GameObject& page = engine.CreateObject("Page" + std::to_string(p), &pages);
        if (p < 3) {
            GameObject& picture = engine.CreateObject("Picture", &page);
            picture.transform().localPosition = {0, 12, 0};
            auto& image = picture.AddComponent<platform::Image>("paytable/info_" + std::string(language == 0 ? "ja" : "en") + "_" +
                                                                    std::to_string(p + 1),
                                                                Vec2{920, 400});
            image.preserveAspect = true;
            out.payInfoPanel[static_cast<std::size_t>(p)] = &image;
            auto& caption = Label(engine, page, "Caption", Say(kPageCaptions[static_cast<std::size_t>(p)], {PayTable::FreeSpinCounts(language)}),
                                  {0, -212}, 19, {1, 1, 1, 1}, {900, 50});
            caption.wrap = true;
            if (p == 1) AddRoleSymbols(engine, picture, out, language);
        } else {
            GameObject& list = engine.CreateObject("PayTable", &page);
            out.payTable = &list.AddComponent<PayTable>();
            auto& rows = list.AddComponent<platform::GridLayoutGroup>();
            rows.cellSize = {450, 70};
            rows.spacing = {14, 6};
            rows.columns = 2;
            rows.origin = {-232, 196};
        }
    }
    grid.Apply();
    for (std::size_t i = 0; i < 3; ++i) {
        out.payInfoSprite[i] = "paytable/info_ja_" + std::to_string(i + 1);
        out.payInfoSprite[i + 3] = "paytable/info_en_" + std::to_string(i + 1);
    }

    auto& scroller = view.AddComponent<PageScrollRect>();
    scroller.content = &pages;
    scroller.size = kPageSize;
    scroller.contentSize = {kPageSize.x * 4 + kPageSpacing * 3, kPageSize.y};
    scroller.horizontal = true;
    scroller.vertical = false;
    out.pageScrollRect = &scroller;
    platform::ComponentHandle<PageScrollRect> handle(&scroller);
    for (auto [name, x, sprite, left] : {std::tuple{"LeftButton", -505.0f, "paytable/arrow_left", true},
                                         std::tuple{"RightButton", 505.0f, "paytable/arrow_right", false}}) {
        GameObject& arrow = engine.CreateObject(name, &panel);
        arrow.transform().localPosition = {x, -18, 0};
        arrow.AddComponent<platform::Image>(sprite, Vec2{64, 64});
        arrow.AddComponent<platform::Button>().onClick.AddListener([handle, left] {
            if (!handle) return;
            if (left) handle->OnClickLeft();
            else handle->OnClickRight();
        });
    }

    GameObject& close = engine.CreateObject("CloseButton", &panel);
    close.transform().localPosition = {500, 272, 0};
    close.AddComponent<platform::Image>("paytable/close", Vec2{64, 64});
    out.closeButton = &close.AddComponent<platform::Button>();

    out.payItemTemplate = &BuildPayItemTemplate(engine, *systemCanvas.scene());
    return out;
}

// The index is the help item number passed to OnclickInfo. Rectangles are stored by their lower
// left corner with the origin at the screen's centre: item 1, centred at (-408, -282) and 262 by
// 84, becomes x = -539, y = -324.
std::array<platform::Rect, 14> DefaultHelpAreas() {
    // Centre and size of each element on the reference layout, as rectangles.
    auto at = [](float cx, float cy, float w, float h) { return platform::Rect{cx - w / 2, cy - h / 2, w, h}; };
    // The game scene's layout: meters along the bottom, bet row above them,
    // spin and auto on the right, side buttons down the left.
    return {
        at(0, 0, 1136, 640),       // 0 introduction: the whole screen
        at(-408, -282, 262, 84),   // 1 WIN meter with its caption
        at(30, -282, 262, 84),     // 2 MEDALS
        at(-347, -207, 130, 62),   // 3 LINES
        at(120, -207, 260, 62),    // 4 BET / LINE with its buttons
        at(372, -282, 262, 84),    // 5 TOTAL BET
        at(470, -40, 176, 176),    // 6 SPIN
        at(470, 115, 112, 120),    // 7 AUTO
        at(-490, -150, 130, 90),   // 8 the hostess
        at(-490, 200, 136, 60),    // 9 HOME
        at(-490, 130, 136, 60),    // 10 PAYS
        at(-490, -80, 136, 60),    // 11 TIME BONUS
        at(-490, -10, 136, 60),    // 12 GET MEDALS
        at(510, 292, 80, 52),      // 13 option icon
    };
}

namespace {

// The drawn rectangle of an object's own graphic, in reference units.
std::optional<platform::Rect> GraphicRect(GameObject& o) {
    auto* g = o.GetComponent<platform::RectGraphic>();
    if (!g) return std::nullopt;
    const Vec3 at = o.transform().position();
    const Vec3 scale = o.transform().lossyScale();
    // The absolute value keeps width and height positive for a mirrored object, whose scale is
    // negative; a negative size would be treated as an empty area later.
    const float w = g->size.x * std::abs(scale.x), h = g->size.y * std::abs(scale.y);
    // The position is that of the pivot, so the corner lies pivot × size before it. A 130 wide
    // graphic at x = -490 with pivot 0.5 starts at -555.
    return platform::Rect{at.x - g->pivot.x * w, at.y - g->pivot.y * h, w, h};
}

// The smallest rectangle around both, including any space between them: spans 0 to 10 and 30 to 40
// give 0 to 40.
platform::Rect Union(const platform::Rect& a, const platform::Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

// The union of the named objects' graphics (paths from the scene's roots);
// nothing when none is found.
std::optional<platform::Rect> AreaOf(platform::Scene& scene, std::initializer_list<const char*> paths) {
    std::optional<platform::Rect> out;
    for (const char* path : paths) {
        // The scene is still being built: look it up from its roots.
        const std::string_view full(path);
        // The first name is looked up among the roots and the rest below it. A path without a
        // slash, such as OptionButton, is the root itself: substr up to npos keeps the whole
        // string.
        const std::size_t slash = full.find('/');
        GameObject* o = scene.FindRoot(full.substr(0, slash));
        if (o && slash != std::string_view::npos) o = o->Find(full.substr(slash + 1));
        if (!o) continue;
        // The first rectangle found is taken as it is. Joining it to an empty one would stretch
        // the area to the origin. Objects that are missing or have no graphic add nothing.
        if (auto r = GraphicRect(*o)) out = out ? Union(*out, *r) : *r;
    }
    return out;
}

// A frame as large as its area and a margin, moved and cut to stay inside
// the screen.
platform::Rect FrameInsideScreen(const platform::Rect& area) {
    using platform::kReferenceHeight, platform::kReferenceWidth;
    // On a 1136 by 640 screen, item 1's default area grows by the margin to y from -328 to -236.
    // The lower limit is -317, so the frame keeps only the 81 units above it and its bottom border
    // stays visible.
    constexpr float kMargin = 4, kEdge = 3;
    platform::Rect f{area.x - kMargin, area.y - kMargin, area.width + 2 * kMargin, area.height + 2 * kMargin};
    const platform::Rect screen{-kReferenceWidth / 2 + kEdge, -kReferenceHeight / 2 + kEdge, kReferenceWidth - 2 * kEdge,
                                kReferenceHeight - 2 * kEdge};
    return f.Intersect(screen);
}

}  // namespace

// Measures the objects as they stand in the scene, so it must run after they are built and placed.
// Only item 0 keeps its default. An item with no graphic found gets an empty rectangle, which
// BuildHelp takes as absent.
std::array<platform::Rect, 14> HelpAreasOf(platform::Scene& scene) {
    std::array<platform::Rect, 14> areas = DefaultHelpAreas();
    auto take = [&](std::size_t item, std::initializer_list<const char*> paths) {
        areas[item] = AreaOf(scene, paths).value_or(platform::Rect{});
    };
    take(1, {"Canvas_Game_UI/WinMeter", "Canvas_Game_UI/UIBase_KEM/WinMeterCaption"});
    take(2, {"Canvas_Game_UI/MedalsMeter", "Canvas_Game_UI/UIBase_KEM/MedalsMeterCaption"});
    take(3, {"Canvas_Game_UI/UIBase_KEM/LinesPlate", "Canvas_Game_UI/UIBase_KEM/LinesPlate/Caption"});
    // The two buttons and the caption are the outer parts of the group, so their union also covers
    // what lies between them.
    take(4, {"Canvas_Game_UI/LineBetPanel/btnMinusOff", "Canvas_Game_UI/LineBetPanel/btnPlusOff",
             "Canvas_Game_UI/LineBetPanel/Caption"});
    take(5, {"Canvas_Game_UI/TotalBetMeter", "Canvas_Game_UI/UIBase_KEM/TotalBetMeterCaption"});
    take(6, {"Canvas_Game_UI/SpinButton"});
    take(7, {"Canvas_Game_UI/AutoSpinButton"});
    take(8, {"Canvas_Background/Zoraya_mot_03/HelpArea"});
    take(9, {"Canvas_Game_UI/HomeButton"});
    take(10, {"Canvas_Game_UI/PayTableButton"});
    take(11, {"Canvas_Game_UI/MedalPlusButtonMintes/TimeBonusButton"});
    take(12, {"Canvas_Game_UI/AdvertisementButton"});
    take(13, {"OptionButton"});
    return areas;
}

std::vector<HelpExtraArea> HelpExtraAreasOf(platform::Scene& scene) {
    std::vector<HelpExtraArea> out;
    if (auto r = AreaOf(scene, {"Canvas_Game_UI/Kem_Credit_SwitchButton"})) out.push_back({"KemCredit", *r, 2});
    if (auto r = AreaOf(scene, {"Canvas_Game_UI/HistoryButton"})) out.push_back({"History", *r, static_cast<int>(TextId::HelpHistory)});
    if (auto r = AreaOf(scene, {"Canvas_Game_UI/SessionButton"})) out.push_back({"Session", *r, static_cast<int>(TextId::HelpSession)});
    if (auto r = AreaOf(scene, {"Canvas_Game_UI/SpeedX1Toggle", "Canvas_Game_UI/SpeedX2Toggle",
                                "Canvas_Game_UI/SpeedX1Toggle/Label", "Canvas_Game_UI/SpeedX2Toggle/Label"})) {
        out.push_back({"Speed", *r, 7});
    }
    return out;
}

HalpMode& BuildHelp(platform::Engine& engine, GameObject& parent, const std::array<platform::Rect, 14>& areas,
                    const std::vector<HelpExtraArea>& extras) {
    GameObject& root = engine.CreateObject("helpModeController", &parent);
    auto& help = root.AddComponent<HalpMode>();
    platform::ComponentHandle<HalpMode> handle(&help);
    auto bind = [handle](GameObject& area, int item) {
        area.GetComponent<platform::Button>()->onClick.AddListener([handle, item] {
            if (handle) handle->OnclickInfo(item);
        });
    };
    auto centre = [](const platform::Rect& r) { return Vec2{r.x + r.width / 2, r.y + r.height / 2}; };
    auto frameAt = [&](const std::string& name, const platform::Rect& area) -> platform::Image& {
        const platform::Rect f = FrameInsideScreen(area);
        GameObject& frame = engine.CreateObject(name, &root);
        frame.transform().localPosition = {centre(f).x, centre(f).y, 0};
        auto& image = frame.AddComponent<platform::Image>("help/frame", Vec2{f.width, f.height});
        image.raycastTarget = false;
        return image;
    };

    // The dimmer is item 0's tap area: a tap on nothing in particular shows
    // the introduction again.
    GameObject& dim = TapArea(engine, root, "Dim", centre(areas[0]), {areas[0].width, areas[0].height});
    dim.GetComponent<platform::Image>()->color = {0.02f, 0.0f, 0.03f, 0.45f};
    bind(dim, 0);

    help.image.assign(13, {});
    for (std::size_t i = 1; i <= 12; ++i) {
        platform::Image& image = frameAt("Frame" + std::to_string(i), areas[i]);
        image.gameObject().SetActive(areas[i].width > 0 && areas[i].height > 0);
        help.image[i] = &image;
    }
    for (const HelpExtraArea& extra : extras) frameAt(std::string("Frame") + extra.name, extra.area);
    for (std::size_t i = 1; i < areas.size(); ++i) {
        const platform::Rect& r = areas[i];
        if (r.width <= 0 || r.height <= 0) continue;
        bind(TapArea(engine, root, "Tap" + std::to_string(i), centre(r), {r.width, r.height}), static_cast<int>(i));
    }
    for (const HelpExtraArea& extra : extras) {
        bind(TapArea(engine, root, std::string("Tap") + extra.name, centre(extra.area), {extra.area.width, extra.area.height}),
             extra.item);
    }

    GameObject& panel = engine.CreateObject("InfoPanel", &root);
    panel.transform().localPosition = {-20, 110, 0};
    panel.AddComponent<platform::Image>("help/panel", Vec2{700, 240}).raycastTarget = false;
    auto& text = Label(engine, panel, "InfoText", "", {0, 0}, 20, {1, 1, 1, 1}, {640, 200});
    text.alignment = platform::TextAnchor::UpperLeft;
    help.helpInfoText = &text;
    // Topics with nothing on the screen to click while help is shown: the
    // auto spin limits (beside the counts, which are closed now) and the keys.
    const struct {
        const char* name;
        const char* caption;
        TextId item;
        float x;
    } topics[] = {{"TopicStopWhen", "STOP WHEN", TextId::HelpStopWhen, 190}, {"TopicKeys", "KEYS", TextId::HelpKeys, 300}};
    for (const auto& t : topics) {
        GameObject& b = TapArea(engine, panel, t.name, {t.x, -138}, {104, 34});
        b.GetComponent<platform::Image>()->SetSpriteName("slot/btn_side");
        b.GetComponent<platform::Image>()->color = {1, 1, 1, 1};
        auto& caption = Label(engine, b, "Text", t.caption, {0, 0}, 15, {0.16f, 0.08f, 0.03f, 1.0f}, {100, 30});
        caption.outline = false;
        bind(b, static_cast<int>(t.item));
    }
    return help;
}

// The switch position must be in the parent's local space, because the hint's root is left at its
// default place.
KemCreditSwitchTutorial& BuildKemCreditSwitchHint(platform::Engine& engine, GameObject& parent, Vec3 switchPosition) {
    // A low balloon between the reels and the switch, its tail on the
    // switch's top edge: it points at the switch and covers no reel.
    constexpr Vec2 kBalloon{440, 60};
    constexpr float kSwitchHalfHeight = 24;
    GameObject& root = engine.CreateObject("KemCreditSwitchTutorial", &parent);
    auto& hint = root.AddComponent<KemCreditSwitchTutorial>();
    GameObject& balloon = engine.CreateObject("Fukidashi", &root);
    // Puts the balloon's lower edge on the switch's top edge. For a switch at y = -215 the top is
    // -191 and the balloon's centre -161.
    balloon.transform().localPosition = {switchPosition.x, switchPosition.y + kSwitchHalfHeight + kBalloon.y / 2, 0};
    balloon.AddComponent<platform::Image>("help/fukidashi_low", kBalloon).raycastTarget = false;
    // The text box sits 6 above the centre, which leaves 14 units free at the bottom of the
    // balloon and 2 at the top.
    auto& label = Label(engine, balloon, "Tutorial", "", {0, 6}, 15, {0.25f, 0.1f, 0.05f, 1}, {420, 44});
    label.outline = false;
    hint.fukidashi = &balloon;
    hint.tutorial = &label;
    return hint;
}
