#pragma once
// The scene component that carries the rules object of the game scene, on
// the scene object "LotteryObject". The rules are plain C++; this only gives
// them a place in the scene and the engine's shared generator.
#include <memory>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "rules/Lottery.h"

class LotteryObject : public platform::Cloneable<LotteryObject> {
public:
    LotteryObject() : lottery(std::make_shared<Lottery>()) {}
    explicit LotteryObject(std::uint64_t seed) : lottery(std::make_shared<Lottery>(seed)) {}

    std::shared_ptr<Lottery> lottery;

    void Awake() override;
    void Start() override { lottery->Start(); }
};
