/*
 * Maps a number from 1 to 7 to a template and spawns a placed, timed copy of it; animation events
 * reach the same Spawn by the digit at the end of their name.
 */
#include "effects/Effect_Controler.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

platform::GameObject* Effect_Controler::Spawn(int number) {
    const std::array<platform::GameObject*, 7> templates{Effect1, Effect2, Effect3, Effect4, Effect5, Effect6, Effect7};
    // The number indexes the array directly, so callers must pass 1 to 7.
    platform::GameObject* original = templates[static_cast<std::size_t>(number - 1)];
    if (!original) {
        platform::Log::Warning("Effect_Controler on '" + gameObject().Path() + "': Effect" + std::to_string(number) +
                               " has no template; nothing spawned");
        return nullptr;
    }
    platform::GameObject& copy = engine().Instantiate(*original, &gameObject());
    copy.SetActive(true);
    copy.transform().SetPosition(number == 1 ? platform::Vec3{-4, 3, 6} : platform::Vec3{0, 0, 0});
    copy.transform().SetRotation(transform().rotation());
    if (effectLifetime > 0) engine().Destroy(copy, effectLifetime);
    return &copy;
}

void Effect_Controler::OnAnimationEvent(const platform::AnimationEvent& event) {
    const std::string prefix = "Effect_Instance";
    // Exactly one character may follow the prefix: "Effect_Instance7" gives 7, while
    // "Effect_Instance12" is ignored. The range check below drops 0, 8, 9 and non-digits.
    if (event.name.size() != prefix.size() + 1 || event.name.compare(0, prefix.size(), prefix) != 0) return;
    const int n = event.name.back() - '0';
    if (n >= 1 && n <= 7) Spawn(n);
}
