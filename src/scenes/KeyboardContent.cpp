/*
 * Gives scenes that are already built their keyboard and pad control. Buttons are looked up by
 * object name, then a BackAction on the popup, a focus mark or a shortcut entry leads back to that
 * same button, so a key mostly takes the path a click would. A name that is not found leaves its
 * control without a key and the rest still works. BuildRealityCheck differs: it creates its own
 * panel and wires focus, buttons and Escape in one go. The callbacks hold handles or references
 * into the scene and run long after these functions return.
 */
#include "scenes/KeyboardContent.h"

#include <string_view>

#include "controller/SlotMachine.h"
#include "frontend/GameKeyShortcuts.h"
#include "frontend/GameRecallScreen.h"
#include "frontend/PlaySessionCard.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/BackAction.h"
#include "frontend/RealityCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiParts.h"
#include "scenes/PayTablePanel.h"

using namespace platform;

namespace {

// The button on the object `name` (under an object `parent` when given),
// inactive ones included; null when the scene has none.
Button* FindButton(Scene& scene, std::string_view name, std::string_view parent = {}) {
    // Roots are searched in order and the first match wins, so `parent` is what narrows a name
    // that several panels use, such as CloseButton. Just the immediate parent is compared; a
    // grandparent of that name does not count.
    for (GameObject* root : scene.RootObjects()) {
        for (Button* b : root->GetComponentsInChildren<Button>(true)) {
            const GameObject& o = b->gameObject();
            if (o.name() != name) continue;
            if (!parent.empty() && (!o.parent() || o.parent()->name() != parent)) continue;
            return b;
        }
    }
    return nullptr;
}

// The nearest ancestor of `button` named `popup`.
GameObject* PopupOf(Button* button, std::string_view popup) {
    // The walk starts at the button's parent, so the button's own object is not taken for its
    // popup. A null button skips the loop and gives null, which lets CloseWith pass on a failed
    // lookup as it is.
    for (GameObject* o = button ? button->gameObject().parent() : nullptr; o; o = o->parent()) {
        if (o->name() == popup) return o;
    }
    return nullptr;
}

// Escape on the popup `popup` presses `button` inside it (as its close or
// cancel would be clicked); `first` also starts the ring there.
BackAction* CloseWith(Scene& scene, std::string_view popup, std::string_view button, std::string_view buttonParent = {},
                      bool first = false) {
    // Both lookups must succeed before anything is changed: if the button exists but not inside
    // the popup, neither the focus mark nor the BackAction is set and the caller gets null.
    Button* b = FindButton(scene, button, buttonParent);
    GameObject* root = PopupOf(b, popup);
    if (!b || !root) return nullptr;
    if (first) b->focusFirst = true;
    // The callback runs later, so it keeps a handle and tests it before pressing instead of
    // holding the raw pointer.
    ComponentHandle<Button> handle(b);
    auto& back = root->AddComponent<BackAction>();
    back.onBack = [handle] {
        if (handle) handle->Press();
    };
    return &back;
}

// The first component T of the scene, inactive objects included.
template <class T>
T* FindComponent(Scene& scene) {
    for (GameObject* root : scene.RootObjects()) {
        if (auto found = root->GetComponentsInChildren<T>(true); !found.empty()) return found.front();
    }
    return nullptr;
}

// A screen that stays active while closed says itself whether it is open.
// It lives in the same scene as the popup, so as long as the question is
// asked.
template <class Screen>
void OpenWhile(Screen* screen, BackAction* back) {
    // Takes the results of two lookups as they come: when either failed, nothing is set here.
    if (!back || !screen) return;
    back->isOpen = [screen] { return screen->IsOpen(); };
}

void FocusFirst(Scene& scene, std::string_view button, std::string_view parent = {}) {
    if (Button* b = FindButton(scene, button, parent)) b->focusFirst = true;
}

// A missing button gives an empty handle, so the shortcut table can be filled without checking
// each name.
ComponentHandle<Button> Handle(Scene& scene, std::string_view name, std::string_view parent = {}) {
    return ComponentHandle<Button>(FindButton(scene, name, parent));
}

}  // namespace

// The popups and buttons must exist already, since they are found by name at this moment. `slot`
// is captured by reference in callbacks that stay in the scene, so it must live as long as they
// do. A second call would attach a second set of BackActions and another GameKeys object.
void AddGameKeys(Scene& scene, SlotMachine& slot) {
    // Popups: the newest shown closes first.
    CloseWith(scene, "BackHome", "CancelButton", "BackHome", true);
    CloseWith(scene, "NotEnoughMedal", "OkButton", "NotEnoughMedal", true);
    CloseWith(scene, "evaluation", "CloseButton", "evaluation");
    CloseWith(scene, "evaluationThanks", "ReturnButton", "evaluationThanks", true);
    // The popup and the button's parent can differ: this button sits directly under View, and
    // GameRecall is found further up.
    OpenWhile(FindComponent<GameRecallScreen>(scene), CloseWith(scene, "GameRecall", "CloseButton", "View"));
    // Here View is the name of the pressed button itself, not of a container.
    OpenWhile(FindComponent<PlaySessionCard>(scene), CloseWith(scene, "SessionCard", "View", "SessionCard"));
    if (auto* panel = FindComponent<PayTablePanel>(scene)) {
        OpenWhile(&panel->screen, CloseWith(scene, "InfoPanel", "CloseButton", "InfoPanel"));
    }
    CloseWith(scene, "adPopupBg", "CloseButton", "adPopupBg");
    // Help is an overlay with its own close twin of HELP; the count selector
    // closes by pressing AUTO again.
    if (GameObject* help = scene.FindRoot("HelpMode")) {
        // Calls the machine directly, so closing by Escape does not depend on finding a help
        // button.
        help->AddComponent<BackAction>().onBack = [&slot] { slot.OnClickHideHelpButton(); };
    }
    Button* autoButton = FindButton(scene, "AutoSpinButton");
    // The selector is a sibling of AUTO, so it is reached through the button's parent.
    if (GameObject* selector = autoButton ? autoButton->gameObject().parent()->FindChild("AutoSpinNumSelect") : nullptr) {
        ComponentHandle<Button> press(autoButton);
        auto& back = selector->AddComponent<BackAction>();
        back.onBack = [press] {
            if (press) press->Press();
        };
        // The selector slides in and out; it is open in its "up" state.
        back.isOpen = [&slot] {
            // Without an animator the selector counts as closed.
            return slot.autoPlay.AutoSpinAnimator && slot.autoPlay.AutoSpinAnimator->GetCurrentAnimatorStateInfo(0).IsTag("up");
        };
    }
    FocusFirst(scene, "SpinButton");

    GameObject& keys = scene.CreateObject("GameKeys");
    auto& shortcuts = keys.AddComponent<GameKeyShortcuts>();
    // One list holds both the spin and the stop button and is shared by Space, Enter and pad A;
    // the H entry below pairs the two help buttons in the same way.
    const auto spin = std::vector{Handle(scene, "SpinButton"), Handle(scene, "btnStop")};
    const auto minus = std::vector{Handle(scene, "btnMinus")};
    const auto plus = std::vector{Handle(scene, "btnPlus")};
    shortcuts.shortcuts = {
        {Key::Space, spin},
        {Key::Enter, spin},
        {Key::PadA, spin},
        {Key::Left, minus},
        {Key::Minus, minus},
        {Key::Right, plus},
        {Key::Plus, plus},
        {Key::A, {Handle(scene, "AutoSpinButton")}},
        {Key::H, {Handle(scene, "HelpShowButton"), Handle(scene, "HelpHideButton")}},
        {Key::P, {Handle(scene, "PayTableButton")}},
        {Key::R, {Handle(scene, "HistoryButton")}},
    };
}

namespace {
namespace layout {
constexpr Vec2 kPanel{640, 360};
constexpr Vec3 kTitle{0, 128, 0};
constexpr Vec3 kBody{0, 34, 0};
// Around kBody this box spans y from -26 to 94. The title's lower edge is at 128 - 22 = 106 and
// the buttons' upper edge at -110 + 32 = -78, so a taller box soon runs into the title.
constexpr Vec2 kBodyBox{560, 120};
constexpr float kButtonY = -110;
// Buttons stand at x = -200, 0 and 200. At 186 wide that leaves 14 units between neighbours, and
// the outer edges reach 293, inside the panel's half width of 320.
constexpr float kButtonStep = 200;
constexpr Vec2 kButtonSize{186, 64};
}  // namespace layout

Text& PanelLabel(Engine& e, GameObject& parent, const char* name, Vec3 at, float size, Color color, Vec2 box) {
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().localPosition = at;
    Text& t = o.AddComponent<Text>("", size);
    t.size = box;
    t.color = color;
    t.outline = true;
    t.outlineColor = ui_parts::kInk;
    t.outlineWidth = 2.0f;
    return t;
}
}  // namespace

void BuildRealityCheck(Scene& scene, GameObject& popups, SlotMachine& slot) {
    Engine& e = scene.engine();
    GameObject& root = e.CreateObject("RealityCheck", &popups);
    // The component sits on the root while the child panel is what gets hidden at the end, so
    // hiding the panel does not switch off the RealityCheck object.
    auto& check = root.AddComponent<RealityCheck>();
    check.slotMachine = &slot;
    GameObject& panel = e.CreateObject("Panel", &root);
    ui_parts::AddShield(e, panel, 0.65f);
    e.CreateObject("Frame", &panel).AddComponent<Image>("slot/panel", layout::kPanel).raycastTarget = false;
    check.panel = &panel;
    check.title = &PanelLabel(e, panel, "Title", layout::kTitle, 32, ui_parts::kGold, {560, 44});
    check.body = &PanelLabel(e, panel, "Body", layout::kBody, 24, ui_parts::kCream, layout::kBodyBox);
    ComponentHandle<RealityCheck> handle(&check);
    // `onClick` is a pointer to a RealityCheck method, so one lambda serves all three buttons. The
    // label starts empty and its reference is returned for RealityCheck to keep.
    auto button = [&](const char* name, float x, auto onClick) -> Text& {
        GameObject& b = ui_parts::AddPressable(e, panel, name, {x, layout::kButtonY, 0}, "slot/btn_side", layout::kButtonSize,
                                               [handle, onClick] {
                                                   if (handle) (handle.Get()->*onClick)();
                                               });
        GameObject& label = e.CreateObject("Text", &b);
        Text& t = label.AddComponent<Text>("", 20.0f);
        t.size = {layout::kButtonSize.x - 14, 44};
        t.color = ui_parts::kInk;
        return t;
    };
    check.continueText = &button("ContinueButton", -layout::kButtonStep, &RealityCheck::OnClickContinue);
    check.stopAutoText = &button("StopAutoButton", 0, &RealityCheck::OnClickStopAutoSpin);
    check.quitText = &button("QuitButton", layout::kButtonStep, &RealityCheck::OnClickQuit);
    // Relies on the name given to the button above; renaming one means renaming both.
    panel.FindChild("ContinueButton")->GetComponent<Button>()->focusFirst = true;
    // Escape counts as continuing, not as quitting or stopping the auto spin.
    panel.AddComponent<BackAction>().onBack = [handle] {
        if (handle) handle->OnClickContinue();
    };
    panel.SetActive(false);
}

void AddTitleKeys(Scene& scene) {
    FocusFirst(scene, "StartButton");
    CloseWith(scene, "TermsWindow", "ReturnButton", "Panel", true);
    CloseWith(scene, "Ver1030UserCautionWindow", "ReturnButton", "Panel");
    FocusFirst(scene, "OkButton", "Panel");
}

void AddOptionKeys(Scene& scene) {
    FocusFirst(scene, "OkButton", "OptionPage");
    CloseWith(scene, "ProfilePage", "CloseButton", "ProfilePage", true);
    CloseWith(scene, "CreditPage", "CloseButton", "CreditPage", true);
    // Both Escape and the starting focus go to NoButton, so the default answer is the declining
    // one.
    CloseWith(scene, "UrlPanel", "NoButton", "UrlPanel", true);
}
