// Index: layout; drawing helpers (labels, buttons, toggles, steppers); the
// main page; the forced-stop page; the forced-notice page; Build.
#include "scenes/DebugPanelBuilder.h"

#if DARTSBAR_DEVELOPMENT_BUILD

#include <functional>
#include <string>

#include "controller/SlotMachine.h"
#include "debug/DebugFunctions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/render/RenderTypes.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "rules/Lottery.h"
#include "scenes/GameLaunchOptions.h"
#include "scenes/UiParts.h"
#include "texts/LanguageText.h"

using namespace platform;

namespace {

// ---- layout -------------------------------------------------------------------
// Reference units from the screen centre; page contents from the panel's centre.
namespace layout {
// Keeps the button 8 units in from the top and right edges: 60 less half of 104, and 28 less half
// of 40.
constexpr Vec2 kDebugButton{kReferenceWidth / 2 - 60, kReferenceHeight / 2 - 28};
constexpr Vec2 kDebugButtonSize{104, 40};
constexpr Vec2 kPanelSize{940, 540};
constexpr Vec2 kPanel{-30, -6};
constexpr float kTitleY = 226;
constexpr float kFooterY = -222;
constexpr Vec2 kFooterButtonSize{170, 50};
constexpr float kBackX = -340;
constexpr float kCloseX = 330;
constexpr Vec2 kToggleBox{36, 36};
constexpr float kToggleLabelGap = 12;
constexpr Vec2 kStepButton{44, 44};
// Main page: the ways to the two other pages, then the tuning rows.
constexpr float kNavY = 150;
constexpr float kNavX = 220;
constexpr Vec2 kNavButtonSize{330, 64};
// Five rows fit: 74, 20, -34, -88 and -142. A sixth would land at -196 and run into the footer
// buttons, whose top edge is at -197.
constexpr float kTuningTopY = 74;
constexpr float kTuningRowStep = 54;
constexpr float kTuningCaptionX = -360;
constexpr float kTuningCaptionWidth = 380;
constexpr float kTuningValueX = 190;
constexpr float kTuningStepX = 100;  // minus and plus either side of the value
// Forced-stop page: five reel columns.
constexpr Vec2 kFollowToggle{-380, 170};
constexpr float kReelX0 = -320;
constexpr float kReelStep = 160;
constexpr float kReelCaptionY = 112;
constexpr float kReelUpY = 72;
constexpr float kReelValueY = 28;
constexpr float kReelDownY = -16;
constexpr Vec2 kWindowBox{920 - 60, 150};
// Offset of each button in a pair from its column's centre. The single step, 44 wide, ends at -6
// and the ten step, 52 wide, begins at 2, which leaves a gap of 8.
constexpr float kStepPairDx = 28;
constexpr Vec2 kTenStepButton{52, 36};
constexpr Vec2 kStopField{104, 40};
// The hint shares the footer's height. At 470 wide it spans -235 to 235, between Back, which ends
// at -255, and Close, which begins at 245.
constexpr Vec2 kTypeHint{0, -222};
constexpr Vec2 kTypeHintBox{470, 30};
constexpr float kWindowCentreY = -112;
constexpr float kWindowRowStep = 42;
// Forced-notice page: master switch and presets, then three columns.
constexpr Vec2 kMasterToggle{-420, 170};
constexpr Vec2 kPresetToggle{-60, 170};
// The preset row and the column captions share y 112, so the two groups would overlap if both were
// shown.
constexpr float kPresetRowY = 112;
constexpr float kColumnX[3] = {-300, 10, 310};
constexpr float kColumnCaptionY = 112;
constexpr float kKindRowY[3] = {62, -28, -118};
constexpr float kChoiceDy = -40;  // a kind's choices below its toggle
constexpr float kChoiceLabelWidth = 210;
// A kind's strengths or colours: check boxes in a row under it.
constexpr float kChoiceX0 = 30;
constexpr float kChoiceStep = 100;
constexpr float kChoiceCaptionWidth = 58;
constexpr float kChoiceFontSize = 17;
}  // namespace layout

constexpr Color kCream{1.0f, 0.95f, 0.85f, 1.0f};
constexpr Color kGold{1.0f, 0.82f, 0.35f, 1.0f};
constexpr Color kNeonPink{1.0f, 0.3f, 0.7f, 1.0f};
using ui_parts::kInk;
constexpr Color kWell{0.05f, 0.02f, 0.04f, 0.85f};

std::string Art(std::string_view name) { return "slot/" + std::string(name); }

// ---- drawing helpers -----------------------------------------------------------------

Text& Label(Engine& e, GameObject& parent, std::string name, Vec2 at, std::string text, float size, Color color,
            Vec2 box, TextAnchor anchor = TextAnchor::MiddleCenter) {
    Text& t = ui_parts::AddLabel(e, parent, name.c_str(), {at.x, at.y, 0}, std::move(text), size, color, box);
    t.alignment = anchor;
    t.wrap = false;
    t.outlineWidth = 2.0f;
    return t;
}

// The panel follows the game's language: a caption of the text tables is
// written now and again whenever its object is shown.
int PanelLanguage() { return StoredLanguage() == 1 ? 1 : 0; }
// Gives an empty text when the table has nothing for the id, so a gap in the tables shows as a
// blank caption and not as a failure.
std::string Say(TextId id, std::initializer_list<std::string_view> values = {}) {
    return PlayerText(id, PanelLanguage(), values).value_or(std::string());
}
// Adds a LanguageText that holds the id, and returns the same label so calls can be nested. Use it
// only for fixed captions: text that code rewrites, such as a stepper's value, must not carry one,
// or showing the object would overwrite it.
Text& Caption(Text& label, TextId id) {
    label.gameObject().AddComponent<LanguageText>().text = id;
    return label;
}
Text& TableLabel(Engine& e, GameObject& parent, std::string name, Vec2 at, TextId id, float size, Color color, Vec2 box,
                 TextAnchor anchor = TextAnchor::MiddleCenter) {
    return Caption(Label(e, parent, std::move(name), at, Say(id), size, color, box, anchor), id);
}

// Image and button sit on one object, the caption on a child. This overload takes ready text, for
// signs such as +10 or DEBUG that need no text table; an empty caption makes no child, as for the
// plus and minus buttons.
GameObject& PushButton(Engine& e, GameObject& parent, std::string name, Vec2 at, Vec2 size, std::string art,
                       std::string caption, std::function<void()> onClick) {
    GameObject& o = e.CreateObject(std::move(name), &parent);
    o.transform().localPosition = {at.x, at.y, 0};
    o.AddComponent<Image>(std::move(art), size);
    o.AddComponent<Button>().onClick.AddListener(std::move(onClick));
    if (!caption.empty()) {
        Label(e, o, "Text", {0, 0}, std::move(caption), size.y * 0.42f, kInk, size).outline = false;
    }
    return o;
}

// The overload for captions from the text tables. It builds the button with an empty caption and
// then adds its own label, because a label made by the other overload would carry no LanguageText
// and the button would end up with two texts.
GameObject& PushButton(Engine& e, GameObject& parent, std::string name, Vec2 at, Vec2 size, std::string art,
                       TextId caption, std::function<void()> onClick) {
    GameObject& o = PushButton(e, parent, std::move(name), at, size, std::move(art), std::string(), std::move(onClick));
    Caption(Label(e, o, "Text", {0, 0}, Say(caption), size.y * 0.42f, kInk, size), caption).outline = false;
    return o;
}

// A check box with its caption on the right; the caption takes presses too.
Toggle& CheckBox(Engine& e, GameObject& parent, std::string name, Vec2 at, TextId caption,
                 float captionWidth = 220, float fontSize = 22) {
    GameObject& o = e.CreateObject(std::move(name), &parent);
    o.transform().localPosition = {at.x, at.y, 0};
    o.AddComponent<Image>(Art("toggle_box"), layout::kToggleBox);
    GameObject& mark = e.CreateObject("Checkmark", &o);
    Image& markImage = mark.AddComponent<Image>(Art("toggle_mark"), layout::kToggleBox - Vec2{4, 4});
    markImage.raycastTarget = false;
    Toggle& toggle = o.AddComponent<Toggle>();
    toggle.graphic = ComponentHandle<RectGraphic>(&markImage);
    // The label is placed by its centre, hence the half widths: with the default 220, 18 + 12 +
    // 110 = 140, so the left-aligned text starts at 30, just past the box's edge and the gap.
    const float x = layout::kToggleBox.x / 2 + layout::kToggleLabelGap + captionWidth / 2;
    TableLabel(e, o, "Label", {x, 0}, caption, fontSize, kCream, {captionWidth, 36}, TextAnchor::MiddleLeft).raycastTarget =
        true;
    return toggle;
}

// A value between a down and an up button, e.g. "- 0.0400 +".
Text& Stepper(Engine& e, GameObject& parent, std::string labelName, Vec2 at, float halfWidth, float fontSize,
              std::function<void()> down, std::function<void()> up, bool vertical = false) {
    const Vec2 downAt = vertical ? Vec2{at.x, at.y - halfWidth} : Vec2{at.x - halfWidth, at.y};
    const Vec2 upAt = vertical ? Vec2{at.x, at.y + halfWidth} : Vec2{at.x + halfWidth, at.y};
    PushButton(e, parent, labelName + "Down", downAt, layout::kStepButton, Art("btn_minus"), "", std::move(down));
    PushButton(e, parent, labelName + "Up", upAt, layout::kStepButton, Art("btn_plus"), "", std::move(up));
    // The room left between the buttons, less 4 on each side: with halfWidth 100, 200 - 44 - 8 =
    // 148. A halfWidth of 26 or less would leave nothing for the value.
    const float width = vertical ? 120 : 2 * halfWidth - layout::kStepButton.x - 8;
    return Label(e, parent, std::move(labelName), at, "", fontSize, kCream, {width, 40});
}

// Pages are children of the panel at its centre and lie on top of one another, so only one should
// be active at a time; Build hides all but the main page.
GameObject& Page(Engine& e, GameObject& panel, const char* name, TextId title) {
    GameObject& page = e.CreateObject(name, &panel);
    TableLabel(e, page, "Title", {0, layout::kTitleY}, title, 30, kNeonPink, {600, 44});
    return page;
}

// ---- the main page -------------------------------------------------------------------

void BuildMainPage(Engine& e, GameObject& panel, DebugFunctions& debug, SlotMachine& slot) {
    GameObject& page = Page(e, panel, "Functions1Panel", TextId::DebugMenuTitle);
    debug.Functions1Panel = &page;
    PushButton(e, page, "ReelDemeKyouseiSettingButton", {-layout::kNavX, layout::kNavY}, layout::kNavButtonSize,
               Art("btn_side"), TextId::DebugForcedStopsButton, [&debug] { debug.PushReelDemeKyouseiSettingButton(); });
    PushButton(e, page, "YokokuKyouseiSettingButton", {layout::kNavX, layout::kNavY}, layout::kNavButtonSize,
               Art("btn_side"), TextId::DebugForcedNoticesButton, [&debug] { debug.PushYokokuKyouseiSettingButton(); });

    // The controller's own tuning, shown by its labels on every fixed step.
    struct TuningRow {
        TextId caption;
        const char* label;
        std::function<void()> down, up;
        // A pointer to a SlotMachine member: it says which label field of the slot gets this row's
        // Text, so one loop can wire four different fields.
        Text* SlotMachine::*link;
    };
    const TuningRow rows[] = {
        {TextId::DebugNormalSpeed, "NormalSpeedLabel", [&slot] { slot.SubtractNormalRotSpeed_001(); },
         [&slot] { slot.AddNormalRotSpeed_001(); }, &SlotMachine::NormalSpeedLabel},
        {TextId::DebugTeaseSpeed, "AoriSpeedLabel", [&slot] { slot.SubtractAoriRotSpeed_001(); },
         [&slot] { slot.AddAoriRotSpeed_001(); }, &SlotMachine::AoriSpeedLabel},
        {TextId::DebugStopSteps, "ReelStopKomaCountLabel", [&slot] { slot.SubtractReelKomaCount(); },
         [&slot] { slot.AddReelKomaCount(); }, &SlotMachine::ReelStopKomaCountLabel},
        {TextId::DebugEffectStartSteps, "ReelEffectStartCountLabel", [&slot] { slot.SubtractEffectStartKomaCount(); },
         [&slot] { slot.AddEffectStartKomaCount(); }, &SlotMachine::ReelEffectStartCountLabel},
    };
    // y is shared: the caption lambda reads it by reference and the loop lowers it by 54 after
    // each row. After four rows it stands at -142, where the darts weight row goes without a
    // position of its own.
    float y = layout::kTuningTopY;
    auto caption = [&](const char* label, TextId text) {
        TableLabel(e, page, std::string(label) + "Caption", {layout::kTuningCaptionX + layout::kTuningCaptionWidth / 2, y},
                   text, 22, kGold, {layout::kTuningCaptionWidth, 36}, TextAnchor::MiddleLeft);
    };
    for (const TuningRow& row : rows) {
        caption(row.label, row.caption);
        Text& value = Stepper(e, page, row.label, {layout::kTuningValueX, y}, layout::kTuningStepX, 26, row.down, row.up);
        // The slot shows the setting through this pointer, so without the link the buttons would
        // change a value and the row would stay blank.
        slot.*row.link = &value;
        y -= layout::kTuningRowStep;
    }
    // The rules' own development setting: how often spins enter the darts mode.
    caption("DartsModeWeightLabel", TextId::DebugDartsWeight);
    // This value belongs to DebugFunctions, not to the slot, so the row stands outside the table,
    // whose links can only name SlotMachine fields.
    debug.DartsModeWeightLabel = &Stepper(e, page, "DartsModeWeightLabel", {layout::kTuningValueX, y},
                                          layout::kTuningStepX, 20, [&debug] { debug.SubtractDartsModeWeight(); },
                                          [&debug] { debug.AddDartsModeWeight(); });
}

// ---- the forced-stop page ------------------------------------------------------------

void BuildReelDemePage(Engine& e, GameObject& panel, DebugFunctions& debug) {
    GameObject& page = Page(e, panel, "ReelDemePanel", TextId::DebugForcedStopsTitle);
    debug.ReelDemePanel = &page;
    // The toggle hangs on the page itself and not on the stepping object, so it stays visible
    // while the reel controls are hidden.
    debug.FollowRotteryToggle = &CheckBox(e, page, "FollowRotteryToggle", layout::kFollowToggle,
                                          TextId::DebugFollowToggle, 520);
    GameObject& stepping = e.CreateObject("ReelDemeKyouseiObj", &page);
    debug.ReelDemeKyouseiObj = &stepping;
    stepping.SetActive(false);

    GameObject& well = e.CreateObject("WindowWell", &stepping);
    well.transform().localPosition = {0, layout::kWindowCentreY, 0};
    Image& wellImage = well.AddComponent<Image>("", layout::kWindowBox);
    wellImage.color = kWell;
    wellImage.raycastTarget = false;

    for (std::size_t r = 0; r < 5; ++r) {
        const float x = layout::kReelX0 + layout::kReelStep * static_cast<float>(r);
        // Names and captions count reels from 1, while the handlers and the label arrays count
        // from 0: the first column is Reel1 with index 0.
        const std::string n = std::to_string(r + 1);
        // Captured by value in the handlers below, since the loop's own variables are gone by the
        // time a button is pressed; debug is captured by reference and has to live on.
        const int reel = static_cast<int>(r);
        Label(e, stepping, "Reel" + n + "Caption", {x, layout::kReelCaptionY}, Say(TextId::DebugReelCaption, {n}), 22,
              kGold, {150, 32});
        // One step and ten steps either way, beside each other over and
        // under the number.
        PushButton(e, stepping, "AddDemeKyousei_Reel" + n, {x - layout::kStepPairDx, layout::kReelUpY},
                   layout::kStepButton, Art("btn_plus"), "", [&debug, reel] { debug.AddDemeKyousei(reel); });
        PushButton(e, stepping, "AddDemeKyousei10_Reel" + n, {x + layout::kStepPairDx, layout::kReelUpY},
                   layout::kTenStepButton, Art("btn_side"), "+10", [&debug, reel] { debug.AddDemeKyousei10(reel); });
        PushButton(e, stepping, "SubtractDemeKyousei_Reel" + n, {x - layout::kStepPairDx, layout::kReelDownY},
                   layout::kStepButton, Art("btn_minus"), "", [&debug, reel] { debug.SubtractDemeKyousei(reel); });
        PushButton(e, stepping, "SubtractDemeKyousei10_Reel" + n, {x + layout::kStepPairDx, layout::kReelDownY},
                   layout::kTenStepButton, Art("btn_side"), "\u221210", [&debug, reel] { debug.SubtractDemeKyousei10(reel); });
        // The number is a field: a click starts typing into it.
        GameObject& field = e.CreateObject("Reel" + n + "Field", &stepping);
        field.transform().localPosition = {x, layout::kReelValueY, 0};
        field.AddComponent<Image>("", layout::kStopField).color = kWell;
        field.AddComponent<Button>().onClick.AddListener([&debug, reel] { debug.StartTyping(reel); });
        debug.ReelLabel[r] = &Label(e, field, "Reel" + n + "Label", {0, 0}, "0", 28, kCream, layout::kStopField);
        debug.ReelLabel[r]->raycastTarget = false;
        // The window rows top to bottom, as the reels show them.
        auto row = [&](const char* name, int fromTop) {
            // fromTop 0, 1 and 2 give y -70, -112 and -154, so the middle row sits at the centre
            // of the well. The lambda takes n and x from this pass of the loop, so it is made anew
            // for each reel.
            return &Label(e, stepping, std::string(name) + n,
                          {x, layout::kWindowCentreY + layout::kWindowRowStep * static_cast<float>(1 - fromTop)}, "",
                          22, kCream, {150, 36});
        };
        debug.ReelDemeResultObj_Top[r] = row("ReelDemeResultObj_Top", 0);
        debug.ReelDemeResultObj_Center[r] = row("ReelDemeResultObj_Center", 1);
        debug.ReelDemeResultObj_Under[r] = row("ReelDemeResultObj_Under", 2);
    }
    // A child of the stepping object, so the hint comes and goes with the fields it explains.
    TableLabel(e, stepping, "TypeHint", layout::kTypeHint, TextId::DebugTypeHint, 16, kCream, layout::kTypeHintBox);
}

// ---- the forced-notice page ----------------------------------------------------------

// A row "◀ name ▶" that steps a choice.
Text& ChoiceRow(Engine& e, GameObject& parent, const char* name, Vec2 at, float width, std::function<void()> down,
                std::function<void()> up) {
    return Stepper(e, parent, name, at, width / 2, 18, std::move(down), std::move(up));
}

// Builds the page's controls and stores them in d; which group shows when is not decided here. The
// order matters in places: a kind's toggle must be stored before its choices are made, as they
// become its children.
void BuildYokokuPage(Engine& e, GameObject& panel, DebugFunctions& d) {
    GameObject& page = Page(e, panel, "YokokuKyouseiPanel", TextId::DebugForcedNoticesTitle);
    d.YokokuKyouseiPanel = &page;
    d.YokokuKyouseiToggle = &CheckBox(e, page, "YokokuKyouseiToggle", layout::kMasterToggle, TextId::DebugForceNotices, 260);
    d.PresetToggle = &CheckBox(e, page, "PresetToggle", layout::kPresetToggle, TextId::DebugUsePreset, 260);

    GameObject& presets = e.CreateObject("YokokuPresetSelectObj", &page);
    d.YokokuPresetSelectObj = &presets;
    d.YokokuPresetLabel = &Stepper(e, presets, "YokokuPresetLabel", {0, layout::kPresetRowY}, 300, 22,
                                   [&d] { d.SubtractNORMALPresetSelection(); }, [&d] { d.AddNORMALPresetSelection(); });

    GameObject& settings = e.CreateObject("YokokuKyouseiSetObj", &page);
    d.YokokuKyouseiSetObj = &settings;
    // A column is an empty object at its own x; what it holds is placed relative to that, so
    // changing an entry of kColumnX moves a whole column.
    auto column = [&](const char* name, int i, TextId caption) -> GameObject& {
        GameObject& c = e.CreateObject(name, &settings);
        c.transform().localPosition = {layout::kColumnX[i], 0, 0};
        TableLabel(e, c, "Caption", {0, layout::kColumnCaptionY}, caption, 24, kGold, {280, 36});
        return c;
    };
    // Kinds are check boxes at the left of their column; their choices
    // hang under them.
    constexpr float kKindX = -120;
    // Page x is the column's plus -120: -420, -110 and 190 for the three columns. row indexes
    // kKindRowY, so it must be 0 to 2.
    auto kind = [&](GameObject& c, const char* name, int row, TextId caption) -> Toggle& {
        return CheckBox(e, c, name, {kKindX, layout::kKindRowY[row]}, caption);
    };
    // The choice becomes a child of the kind's toggle, so its position counts from the check box
    // and it hides with it. Blue, green and red land at x 30, 130 and 230 from the box, 40 below
    // it.
    auto choice = [&](Toggle& owner, const char* name, int i, TextId caption) -> Toggle* {
        return &CheckBox(e, owner.gameObject(), name,
                         {layout::kChoiceX0 + layout::kChoiceStep * static_cast<float>(i), layout::kChoiceDy}, caption,
                         layout::kChoiceCaptionWidth, layout::kChoiceFontSize);
    };

    GameObject& first = column("ZenhanYokokuObj", 0, TextId::DebugFirstHalf);
    d.ZenhanYokokuObj = &first;
    d.CutInYokokuKyousei = &kind(first, "CutInYokokuKyousei", 0, TextId::DebugCutIn);
    d.CutInPat_Jaku = choice(*d.CutInYokokuKyousei, "CutInPat_Jaku", 0, TextId::DebugWeak);
    d.CutInPat_Kyou = choice(*d.CutInYokokuKyousei, "CutInPat_Kyou", 1, TextId::DebugStrong);
    d.WakuEffectYokokuKyousei = &kind(first, "WakuEffectYokokuKyousei", 1, TextId::DebugFrame);
    d.WakuEffectPat_Blue = choice(*d.WakuEffectYokokuKyousei, "WakuEffectPat_Blue", 0, TextId::DebugBlue);
    d.WakuEffectPat_Green = choice(*d.WakuEffectYokokuKyousei, "WakuEffectPat_Green", 1, TextId::DebugGreen);
    d.WakuEffectPat_Red = choice(*d.WakuEffectYokokuKyousei, "WakuEffectPat_Red", 2, TextId::DebugRed);
    d.HeartEffectYokokuKyousei = &kind(first, "HeartEffectYokokuKyousei", 2, TextId::DebugHeart);

    GameObject& second = column("KouhanYokokuObj", 1, TextId::DebugSecondHalf);
    d.KouhanYokokuObj = &second;
    // Right of the first half's colour choices, which can be shown beside it.
    const float choiceX = kKindX + layout::kChoiceLabelWidth / 2 + 50;
    d.ReelAoriYokokuKyousei = &kind(second, "ReelAoriYokokuKyousei", 0, TextId::DebugReelTease);
    // The choice row is a sibling of its toggle, not a child, and has its own object so that it
    // can be shown or hidden alone. Its y is therefore the kind's row plus kChoiceDy, 62 - 40 =
    // 22.
    GameObject& reelRow = e.CreateObject("ReelAoriSelectObj", &second);
    d.ReelAoriSelectObj = &reelRow;
    d.ReelAoriPatternLabel = &ChoiceRow(e, reelRow, "ReelAoriPatternLabel",
                                        {choiceX, layout::kKindRowY[0] + layout::kChoiceDy}, layout::kChoiceLabelWidth + 70,
                                        [&d] { d.SubtractReelAoriPatKyousei(); }, [&d] { d.AddReelAoriPatKyousei(); });
    d.StopAoriYokokuKyousei = &kind(second, "StopAoriYokokuKyousei", 1, TextId::DebugStopTease);
    GameObject& stopRow = e.CreateObject("StopAoriSelectObj", &second);
    d.StopAoriSelectObj = &stopRow;
    d.StopAoriPatternLabel = &ChoiceRow(e, stopRow, "StopAoriPatternLabel",
                                        {choiceX, layout::kKindRowY[1] + layout::kChoiceDy}, layout::kChoiceLabelWidth + 70,
                                        [&d] { d.SubtractStopAoriPatKyousei(); }, [&d] { d.AddStopAoriPatKyousei(); });
    d.WildAoriYokokuKyousei = &kind(second, "WildAoriYokokuKyousei", 2, TextId::DebugWildTease);

    // The darts notice sits beside the halves and excludes them.
    GameObject& darts = e.CreateObject("ZenKouhanYokokuObj", &settings);
    darts.transform().localPosition = {layout::kColumnX[2], 0, 0};
    TableLabel(e, darts, "Caption", {0, layout::kColumnCaptionY}, TextId::DebugDartsNotice, 24, kGold, {280, 36});
    d.ZenKouhanYokokuObj = &darts;
    d.DartsYokokuKyousei = &kind(darts, "DartsYokokuKyousei", 0, TextId::DebugDarts);
    GameObject& dartsRow = e.CreateObject("DartsYokokuSelectObj", &darts);
    d.DartsYokokuSelectObj = &dartsRow;
    d.DartsYokokuPatternLabel = &ChoiceRow(e, dartsRow, "DartsYokokuPatternLabel",
                                           {0, layout::kKindRowY[0] + layout::kChoiceDy}, layout::kChoiceLabelWidth + 70,
                                           [&d] { d.SubtractDartsYokokuPatKyousei(); },
                                           [&d] { d.AddDartsYokokuPatKyousei(); });
}

}  // namespace

// Lets callers ask whether a panel exists without testing the build macro themselves; the other
// branch answers false.
bool DebugPanelBuilder::Available() { return true; }

// Works in a fixed order: canvas and DEBUG button, panel, DebugFunctions, the three pages, then
// the footer buttons, which need the page pointers, and last the links to the rules and the launch
// options. The handlers keep slot and debug by reference, so both have to outlive the buttons.
// options may be null.
void DebugPanelBuilder::Build(Scene& scene, SlotMachine& slot, Lottery& rules, const GameLaunchOptions* options) {
    Engine& e = scene.engine();
    GameObject& canvas = scene.CreateObject("Canvas_Debug_UI");
    // Over the machine, under the panels and popups (pay table, history,
    // dialogs): an open panel covers DEBUG, so its close button in the same
    // corner is the one drawn and pressed.
    canvas.AddComponent<Canvas>().sortingOrder = 38;
    // Placed on the canvas and not on the panel, so it can be pressed while the panel is hidden.
    PushButton(e, canvas, "DebugButton", layout::kDebugButton, layout::kDebugButtonSize, Art("btn_side"), "DEBUG",
               [&slot] { slot.ShowDebugButton(); });

    GameObject& panel = e.CreateObject("DebugPanel", &canvas);
    panel.transform().localPosition = {layout::kPanel.x, layout::kPanel.y, 0};
    panel.AddComponent<Image>(Art("panel"), layout::kPanelSize);  // takes the presses meant for the panel
    DebugFunctions& debug = panel.AddComponent<DebugFunctions>();
    BuildMainPage(e, panel, debug, slot);
    BuildReelDemePage(e, panel, debug);
    BuildYokokuPage(e, panel, debug);
    // Only the two sub-pages get Back, and only they start hidden, so the panel first opens on the
    // main page.
    for (GameObject* page : {debug.ReelDemePanel, debug.YokokuKyouseiPanel}) {
        PushButton(e, *page, "ReturnDebugFunc1Button", {layout::kBackX, layout::kFooterY}, layout::kFooterButtonSize,
                   Art("btn_side"), TextId::DebugBack, [&debug] { debug.PushReturnDebugFunc1Button(); });
        page->SetActive(false);
    }
    for (GameObject* page : {debug.Functions1Panel, debug.ReelDemePanel, debug.YokokuKyouseiPanel}) {
        // Close makes the same call as the DEBUG button, so opening and closing go through one
        // place in the slot.
        PushButton(e, *page, "CloseButton", {layout::kCloseX, layout::kFooterY}, layout::kFooterButtonSize,
                   Art("btn_side"), TextId::DebugClose, [&slot] { slot.ShowDebugButton(); });
    }
    panel.SetActive(false);

    rules.debugFunc = &debug;
    // Applies only when options were passed and carry forced stops; otherwise DebugFunctions keeps
    // its starting values.
    if (options && options->forceStops) {
        // The program's forced stops hold whatever the panel's toggles say.
        debug.ReelStopKyouseiFromScript = true;
        debug.FollowLottery = false;
        debug.reelStopPos = *options->forceStops;
    }
}

#else  // a release build: no panel, nothing forced

// Both branches define the same two functions, so callers compile and link unchanged in either
// build.
bool DebugPanelBuilder::Available() { return false; }
// The parameters are unnamed because nothing uses them; rules.debugFunc is left as it was.
void DebugPanelBuilder::Build(platform::Scene&, SlotMachine&, Lottery&, const GameLaunchOptions*) {}

#endif
