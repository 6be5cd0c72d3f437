#pragma once
// The hint balloon beside the currency switch: shown at every start of the
// game scene with the hint in the saved language, hidden at the first
// pointer release or key press anywhere, or once `hideWhen` holds (the
// first spin: a win panel must not show it through).
#include <functional>
#include <string_view>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class KemCreditSwitchTutorial : public platform::Cloneable<KemCreditSwitchTutorial> {
public:
    platform::ObjectHandle<platform::GameObject> fukidashi;
    platform::ComponentHandle<platform::Text> tutorial;
    std::function<bool()> hideWhen;

    void Start() override;

private:
    platform::Routine HideAtFirstTap();
};
