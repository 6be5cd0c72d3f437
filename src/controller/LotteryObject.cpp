#include "controller/LotteryObject.h"

#include "persistence/SaveStore.h"
#include "platform/core/Engine.h"

void LotteryObject::Awake() {
    lottery->SetSharedRandom(engine().random());
    // The engine's save store when the program provides one (a scene built
    // without it saves into the attached store).
    lottery->saves = engine().Find<SaveStore>();
}
