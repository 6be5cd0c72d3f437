// The win presentation added to the game scene as its builder makes it.
#include "frontend/HalpMode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/core/Scene.h"
#include "reels/TotalScoreDigit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/LastGameNote.h"
#include "scenes/PayTablePanel.h"
#include "scenes/WinPresentationParts.h"
#include "scenes/WinPresentationContent.h"

using platform::GameObject;
using platform::Vec3;

namespace {

// Finds the root canvas by name or creates it. A canvas that is already there keeps its own
// sorting order; the argument counts only for a new one.
GameObject& CanvasRoot(platform::Scene& scene, const char* name, int sortingOrder) {
    if (GameObject* found = scene.FindRoot(name)) return *found;
    GameObject& canvas = scene.CreateObject(name);
    canvas.AddComponent<platform::Canvas>().sortingOrder = sortingOrder;
    return canvas;
}

// Width of the picture that BuildPayLines creates. The reel mask's width divided by it gives the
// lines' scale: a mask 781 wide gives 781 / 710 = 1.1.
constexpr float kLinePictureWidth = 710.0f;

// After a restart: the last game's result, on a band over the marquee (the reels stay clear for its lines).
void BuildLastGameNote(platform::Scene& scene, GameObject& gameUi, PayLine& payLine) {
    platform::Engine& engine = scene.engine();
    GameObject& root = engine.CreateObject("LastGameNote", &gameUi);
    auto& note = root.AddComponent<LastGameNote>();
    GameObject& band = engine.CreateObject("Band", &root);
    band.transform().localPosition = {-40, 274, 0};
    auto& plate = band.AddComponent<platform::Image>("slot/autostop_banner", platform::Vec2{660, 52});
    plate.raycastTarget = false;
    auto& text = win_content::Label(engine, band, "Text", "", {0, 0}, 21, {1.0f, 0.95f, 0.75f, 1.0f}, {670, 38});
    band.SetActive(false);
    note.banner = &band;
    note.text = &text;
    note.payLine = &payLine;
}

}  // namespace

// Call this once the game's own elements exist: the reel window, the KEM switch and the help areas
// are looked up by name, and whatever is not found gets a fallback place or is left out.
WinPresentation AddWinPresentation(platform::Scene& scene, Vec3 payTableButtonAt, platform::Vec2 payTableButtonSize) {
    WinPresentation out;
    platform::Engine& engine = scene.engine();
    GameObject& gameUi = CanvasRoot(scene, "Canvas_Game_UI", 20);
    GameObject& systemUi = CanvasRoot(scene, "Canvas_System_UI", 40);

    // The reel window gives the place of the pictures and of the skip areas.
    Vec3 window{0, 20, 0};
    float scale = 1.0f;
    if (GameObject* reels = scene.FindRoot("ReelWindow")) {
        window = reels->transform().localPosition;
        if (auto* mask = reels->GetComponent<platform::RectMask>()) scale = mask->size.x / kLinePictureWidth;
    }
    // The hint first, so a win shown before the first tap covers it.
    Vec3 switchAt{-160, -215, 0};
    if (GameObject* sw = gameUi.Find("Kem_Credit_SwitchButton")) switchAt = sw->transform().localPosition;
    out.kemCreditHint = &BuildKemCreditSwitchHint(engine, gameUi, switchAt);
    TotalScoreDigit& score = BuildTotalScore(engine, gameUi);
    out.totalScore = &score;
    // Centres the three skip buttons on the reel window, so they follow it if the layout moves.
    for (auto* skip : {&score.closeButton, &score.logoSkipButton, &score.lineSkipButton}) {
        (*skip)->transform().localPosition = {window.x, window.y, 0};
    }
    out.payLine = &BuildPayLines(engine, gameUi, window, scale);
    // Given no parent, unlike the pay line pictures, which go under the game canvas.
    out.highlightLine = &BuildHighlightLine(engine, nullptr);
    out.payTable = BuildPayTable(engine, systemUi);
    // The pay table button joins the side buttons under HOME; the controller
    // enables it with them ("PayTableButton").
    auto& link = out.payTable.infoPanel->AddComponent<PayTablePanel>();
    link.screen.payItemTemplate = out.payTable.payItemTemplate;
    // Six names: Japanese pages at 0 to 2, English at 3 to 5.
    link.screen.payInfoSprite = out.payTable.payInfoSprite;
    for (auto [image, symbol] : out.payTable.symbolPictures) link.symbolPictures.push_back({image, symbol});
    // The click listeners keep this handle and test it on each press, so a press after the panel
    // is gone does nothing.
    platform::ComponentHandle<PayTablePanel> handle(&link);
    out.payTable.closeButton->onClick.AddListener([handle] {
        if (handle) handle->Close();
    });
    // A button already present is kept as it is, and no listener is added to it here.
    if (!gameUi.FindChild("PayTableButton")) {
        GameObject& button = engine.CreateObject("PayTableButton", &gameUi);
        button.transform().localPosition = payTableButtonAt;
        button.AddComponent<platform::Image>("slot/btn_side", payTableButtonSize);
        auto& label = win_content::Label(engine, button, "Text", "PAYS",
                                         {0, 0}, 20, {0.16f, 0.08f, 0.03f, 1.0f}, {120, 40});
        label.outline = false;
        button.AddComponent<platform::Button>().onClick.AddListener([handle] {
            if (handle) handle->Open();
        });
    }

    GameObject* helpRoot = scene.FindRoot("HelpMode");
    if (!helpRoot) {
        helpRoot = &scene.CreateObject("HelpMode");
        // Order 30 lies between the game canvas (20) and the system canvas (40), so help covers
        // the game while the pay table can still cover help.
        helpRoot->AddComponent<platform::Canvas>().sortingOrder = 30;
        helpRoot->SetActive(false);
    }
    // Has to follow the pay table button: HelpAreasOf finds it by path for item 10, and without it
    // that area would be empty, its frame hidden and its tap area skipped.
    out.help = &BuildHelp(engine, *helpRoot, HelpAreasOf(scene), HelpExtraAreasOf(scene));

    // Comes after BuildPayLines, because the note keeps a pointer to that pay line.
    BuildLastGameNote(scene, gameUi, *out.payLine);

    return out;
}
