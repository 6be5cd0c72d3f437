#pragma once
// Scene content of the win presentation for the game scene builder: the
// objects, animators, art and sounds that TotalScoreDigit, PayLine,
// HighlightLine, PayTable, PageScrollRect, HalpMode and the currency hint
// look up, under the names they look up.
//
// Call them while the game scene is being built, each under the canvas the
// game builder chooses (layout in reference units, 1136 x 640, origin at the
// centre). They create no controller; the components find "SlotMachine"
// when the scene starts. Sounds come from the engine's AudioSystem library
// when there is one (synthesized stand-ins otherwise).
//
// Files: WinPresentationContent.cpp (win counter, logos, coin showers, free
// spin result), WinPresentationPanels.cpp (pay lines, highlight line, pay
// table, help overlay, currency hint).
#include <array>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/render/RenderTypes.h"

class CoinDrop;
class HalpMode;
class HighlightLine;
class KemCreditSwitchTutorial;
class PageScrollRect;
class PayLine;
class PayTable;
class TotalScoreDigit;

// "TotalScore" (the counter with its digit row, count effects, skip buttons
// and the free spin result screen), "FxTitles" (the four win logos) and
// "CoinDropMotion" (the four coin showers), in that order under `parent`.
TotalScoreDigit& BuildTotalScore(platform::Engine& engine, platform::GameObject& parent);

// "PayLine" with its picture parent "PayLine/Lines" centred on the reel
// window at `windowCentre` (pictures are 710 x 372, five reels by three
// rows), and the template of one picture.
PayLine& BuildPayLines(platform::Engine& engine, platform::GameObject& parent,
                       platform::Vec3 windowCentre = {0.0f, 20.0f, 0.0f}, float scale = 1.0f);

// "HighlightLine" with its four segment renderers "Segment1" to "Segment4";
// `parent` null puts it at the scene root (the reels are world objects).
HighlightLine& BuildHighlightLine(platform::Engine& engine, platform::GameObject* parent);

// What the controller's pay table operations need (PayTableScreen).
struct PayTableContent {
    platform::GameObject* infoPanel = nullptr;  // "<parent>/InfoPanel", closed
    PayTable* payTable = nullptr;
    platform::GameObject* payItemTemplate = nullptr;
    PageScrollRect* pageScrollRect = nullptr;
    platform::Button* closeButton = nullptr;  // bind to the controller's ClosePayTable
    std::array<platform::Image*, 3> payInfoPanel{};
    std::array<std::string, 6> payInfoSprite{};
    // The symbols drawn over the wild and scatter page's picture, with the
    // SYMBOL_TYPE each shows; the panel gives them the reels' own sprites.
    std::vector<std::pair<platform::Image*, int>> symbolPictures;
};
// "InfoPanel" under `systemCanvas` (the game's "Canvas_System_UI"): four
// pages on a horizontal ring, page 3 the symbol list, pages 0 to 2 the
// pictures; left and right arrows; the close button. Captions follow the
// saved language when a save store is attached.
PayTableContent BuildPayTable(platform::Engine& engine, platform::GameObject& systemCanvas);

// The tap areas of help items 0 to 13 on the game screen (item 0: the whole
// screen behind the others). The game builder passes its own layout's.
std::array<platform::Rect, 14> DefaultHelpAreas();
// The same areas taken from a built game scene: each element's drawn
// rectangle where the scene has it (the meters with their captions, the
// buttons, the hostess's "HelpArea"), the default otherwise; an element the
// scene does not have (yet) gets an empty area and no frame.
std::array<platform::Rect, 14> HelpAreasOf(platform::Scene& scene);
// A further framed tap area that shows one of the items (the currency
// switch explains with MEDALS, the speed toggles with AUTO).
struct HelpExtraArea {
    const char* name;
    platform::Rect area;
    int item;
};
std::vector<HelpExtraArea> HelpExtraAreasOf(platform::Scene& scene);
// "helpModeController" (shown; put it under the object the controller
// shows and hides, "HelpMode"): a dimmer, the
// text panel, a frame image per item 1 to 12 (the tinted images), the
// frames of the extra areas, and the tap areas bound to OnclickInfo. Frames
// are kept inside the screen.
HalpMode& BuildHelp(platform::Engine& engine, platform::GameObject& parent,
                    const std::array<platform::Rect, 14>& areas = DefaultHelpAreas(),
                    const std::vector<HelpExtraArea>& extras = {});

// The hint balloon "Fukidashi" pointing down at `switchPosition` (the
// currency switch), with its label and its KemCreditSwitchTutorial.
KemCreditSwitchTutorial& BuildKemCreditSwitchHint(platform::Engine& engine, platform::GameObject& parent,
                                                  platform::Vec3 switchPosition);

// Everything above, added to a game scene being built by the game scene
// builder (call it at the end of the build): the counter, logos, showers and
// pay lines on "Canvas_Game_UI" over the reel window ("ReelWindow" and its
// mask give the place and scale), the highlight line at the scene root, the
// pay table on "Canvas_System_UI", the help under a hidden "HelpMode", the
// hint at the currency switch, and the link through which these reach the
// controller on "SlotMachine" (unless the controller is a
// WinPresentationLink itself). Missing canvases are created. Returns what
// the controller keeps (its pay table operations need the row template,
// which is a scene template and cannot be found by name).
struct WinPresentation {
    TotalScoreDigit* totalScore = nullptr;
    PayLine* payLine = nullptr;
    HighlightLine* highlightLine = nullptr;
    PayTableContent payTable;
    HalpMode* help = nullptr;
    KemCreditSwitchTutorial* kemCreditHint = nullptr;
};
// `payTableButtonAt`, `payTableButtonSize`: where the pay table's button
// ("PayTableButton") goes on the game canvas, and how large it is.
WinPresentation AddWinPresentation(platform::Scene& scene, platform::Vec3 payTableButtonAt = {-490, 130, 0},
                                   platform::Vec2 payTableButtonSize = {130, 54});
