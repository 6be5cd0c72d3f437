#include "controller/LotteryObject.h"

#include "platform/Engine.h"

void LotteryObject::Awake() { lottery->SetSharedRandom(engine().random()); }
