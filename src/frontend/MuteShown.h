#pragma once
// The volume sliders while the game is muted (the M key): their fills, knobs
// and speakers dimmed and the "muted" note shown, so a player who finds no
// sound sees why; the sliders keep their values and still move.
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

class MuteShown : public platform::Cloneable<MuteShown> {
public:
    std::vector<platform::Graphic*> dimmed;
    platform::GameObject* note = nullptr;

    void Update() override;

private:
    int shown_ = -1;  // the state last shown (-1 none yet)
};
