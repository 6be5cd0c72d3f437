#include "reels/DelayDestroy.h"

#include "platform/Engine.h"

void DelayDestroy::Start() { engine().Destroy(gameObject(), delayTime); }
