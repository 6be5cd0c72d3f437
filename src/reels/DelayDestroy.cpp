/*
 * Start asks the engine to destroy this object after delayTime.
 */
#include "reels/DelayDestroy.h"

#include "platform/core/Engine.h"

void DelayDestroy::Start() { engine().Destroy(gameObject(), delayTime); }
