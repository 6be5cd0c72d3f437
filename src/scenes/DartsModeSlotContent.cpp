/*
 * Builds the darts corner, a picture with a board and a sign, on its own canvas layer, parked
 * outside the screen but left active. It then creates the controller and hands it the layer, the
 * hostess's animator controller and the two positions to bring things to. The hostess is looked up
 * by name, so she must exist before the call.
 */
#include "scenes/DartsModeSlotContent.h"

#include "effects/DartsModeController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/DartsSceneContent.h"

using namespace platform;

namespace {
// Positions in reference units from the screen's centre.
namespace layout {
constexpr Vec2 kCorner{300, kReferenceHeight};
// Waiting just off the left edge; in the darts setting flush with it.
constexpr Vec3 kCornerAway{-kReferenceWidth / 2 - kCorner.x / 2, 0, 0};
// With a reference width of 1136 this is -568 + 150 = -418, against -718 when away, a slide of one
// corner width.
constexpr Vec3 kCornerIn{-kReferenceWidth / 2 + kCorner.x / 2, 0, 0};
// The board and the sign are children of the corner, so their offsets count from its centre and
// they move along with it.
constexpr Vec3 kBoard{0, 150, 0};
constexpr float kBoardSize = 210;
constexpr Vec3 kSign{0, 272, 0};
constexpr Vec3 kHostessIn{-kReferenceWidth / 2 + kCorner.x / 2 + 10, -150, 0};
// Over the slot's controls (20), under its popups (40).
constexpr int kLayerOrder = 30;
}  // namespace layout
}  // namespace

void BuildDartsModeSetting(Scene& scene) {
    Engine& e = scene.engine();
    GameObject& layer = scene.CreateObject("Canvas_DartsSetting");
    layer.AddComponent<Canvas>().sortingOrder = layout::kLayerOrder;
    GameObject& corner = e.CreateObject("bar_bg_left", &layer);
    corner.transform().localPosition = layout::kCornerAway;
    // The layer lies above the slot's controls, so the picture must let taps through to them.
    corner.AddComponent<Image>("darts/slot_corner", layout::kCorner).raycastTarget = false;
    GameObject& board = e.CreateObject("Board", &corner);
    board.transform().localPosition = layout::kBoard;
    board.AddComponent<Image>("darts/board", Vec2{layout::kBoardSize, layout::kBoardSize}).raycastTarget = false;
    AddLabel(e, corner, "Sign", layout::kSign, DartsSay(TextId::DartsModeEntered), 30, {290, 44},
             {1.0f, 0.45f, 0.8f, 1.0f});

    auto& controller = scene.CreateObject("DartsModeController").AddComponent<DartsModeController>();
    controller.dartsModeAnimController = DartsHostessController();
    controller.dartsSettingLayer = &layer;
    controller.bar_bg_Pos = layout::kCornerIn;
    controller.zorayaModel_Pos = layout::kHostessIn;
    // The hostess stands in the bar behind the machine.
    if (GameObject* bar = scene.FindRoot("Canvas_Background")) {
        // If either lookup fails, she just gets no dart; the rest is already built.
        if (GameObject* hostess = bar->Find("Zoraya_mot_03")) AddDartToHostess(e, *hostess);
    }
}
