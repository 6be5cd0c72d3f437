/*
 * Builds three top-level objects that outlive scene loads: the event system with its navigator, a
 * hidden quit question and the focus ring. The navigator is made first because the other two keep
 * a handle to it. Its ask-quit callback shows the question and turns on the ring, while the cancel
 * button and the back action share one callback that hides the question again, so the same object
 * is reused each time. A second call would add a second persistent set, so one call per program is
 * enough.
 */
#include "scenes/DesktopControls.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/FocusRing.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiParts.h"
#include "texts/LanguageText.h"

using namespace platform;

namespace {

namespace layout {
constexpr Vec2 kPanel{520, 250};
constexpr Vec3 kQuestion{0, 42, 0};
constexpr Vec2 kQuestionBox{470, 90};
constexpr float kButtonY = -62;
// Distance of each button's centre from the middle: at -120 and 120, buttons 200 wide leave a gap
// of 40 between them and 40 to each side of the 520 panel.
constexpr float kButtonSpread = 120;
constexpr Vec2 kButtonSize{200, 64};
// Above every scene's canvases; the ring above the question.
constexpr int kQuestionOrder = 900;
constexpr int kRingOrder = 1000;
}  // namespace layout

GameObject& AddButton(Engine& e, GameObject& parent, const char* name, float x, TextId caption,
                      std::function<void()> onClick) {
    GameObject& b = ui_parts::AddPressable(e, parent, name, {x, layout::kButtonY, 0}, "slot/btn_side", layout::kButtonSize,
                                           std::move(onClick));
    GameObject& label = e.CreateObject("Text", &b);
    Text& t = label.AddComponent<Text>("", 24.0f);
    t.size = {layout::kButtonSize.x - 12, 40};
    t.color = ui_parts::kInk;
    // The caption lies over the button, so it must not take the pointer hits meant for it.
    t.raycastTarget = false;
    label.AddComponent<LanguageText>().text = caption;
    return b;
}

}  // namespace

DesktopControls BuildDesktopControls(Engine& e) {
    DesktopControls out;
    GameObject& events = e.CreateObject("EventSystem");
    events.AddComponent<EventSystem>();
    auto& navigator = events.AddComponent<FocusNavigator>();
    e.DontDestroyOnLoad(events);
    out.navigator = &navigator;

    GameObject& question = e.CreateObject("QuitQuestion");
    Canvas& canvas = question.AddComponent<Canvas>();
    canvas.renderMode = Canvas::RenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = layout::kQuestionOrder;
    ui_parts::AddShield(e, question, 0.6f);
    e.CreateObject("Panel", &question).AddComponent<Image>("slot/panel", layout::kPanel).raycastTarget = false;
    GameObject& text = e.CreateObject("Text", &question);
    text.transform().localPosition = layout::kQuestion;
    Text& label = text.AddComponent<Text>("", 32.0f);
    label.size = layout::kQuestionBox;
    label.color = ui_parts::kCream;
    label.outline = true;
    label.outlineColor = ui_parts::kInk;
    label.outlineWidth = 2.5f;
    text.AddComponent<LanguageText>().text = TextId::QuitQuestion;
    // The callbacks below run long after this function has returned, so they hold handles and test
    // them before use.
    ComponentHandle<FocusNavigator> nav(&navigator);
    ObjectHandle<GameObject> self(&question);
    auto cancel = [self] {
        if (self) self->SetActive(false);
    };
    // The engine is captured by reference and must outlive this button.
    GameObject& quit = AddButton(e, question, "QuitButton", -layout::kButtonSpread, TextId::QuitButton, [&e] { e.Quit(); });
    GameObject& keep = AddButton(e, question, "CancelButton", layout::kButtonSpread, TextId::CancelButton, cancel);
    // Staying is the safe choice a stray Enter makes.
    keep.GetComponent<Button>()->focusFirst = true;
    (void)quit;
    question.AddComponent<BackAction>().onBack = cancel;
    // Hidden only after its children and callbacks are in place; from here on only SetActive
    // changes.
    question.SetActive(false);
    e.DontDestroyOnLoad(question);
    out.quitQuestion = &question;
    navigator.onAskQuit = [self, nav] {
        if (!self) return;
        self->SetActive(true);
        // The ring shows on the question when the keyboard asked it.
        if (nav) nav->ShowRing();
    };

    GameObject& ring = e.CreateObject("FocusRing");
    Canvas& ringCanvas = ring.AddComponent<Canvas>();
    ringCanvas.renderMode = Canvas::RenderMode::ScreenSpaceOverlay;
    ringCanvas.sortingOrder = layout::kRingOrder;
    ring.AddComponent<FocusRing>().navigator = nav;
    e.DontDestroyOnLoad(ring);
    return out;
}

// Searches on every call and caches nothing, so a caller that needs it often should keep the
// result.
FocusNavigator* FindFocusNavigator(Engine& e) { return e.FindObjectOfType<FocusNavigator>(); }
