#pragma once
// The controller's parts hold references to the scene objects they drive.
// The game scene's builder hands each over as it builds it; a scene built
// another way (the tests' small scenes) leaves a field empty, and the part
// finds it by its name when the scene starts. A name found nowhere leaves
// the field empty: the part then does without that object.
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace handed {

inline void Find(platform::Engine& e, platform::GameObject*& field, std::string_view path) {
    if (!field) field = e.FindNamed(path);
}

// A component of type T on the object at `path`.
template <class T>
void Find(platform::Engine& e, T*& field, std::string_view path) {
    if (field) return;
    platform::GameObject* o = e.FindNamed(path);
    field = o ? o->GetComponent<T>() : nullptr;
}

}  // namespace handed
