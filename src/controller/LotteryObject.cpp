/*
 * Awake gives the rules object its generator; Start then starts it.
 */
#include "controller/LotteryObject.h"

#include "platform/core/Engine.h"

void LotteryObject::Awake() { lottery->SetSharedRandom(engine().random()); }
