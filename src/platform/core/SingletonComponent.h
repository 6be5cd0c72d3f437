#pragma once
// Base for scene components that must exist once: derive T from
// SingletonComponent<T> and read T::Instance().
//
// Instance() (read):
//   1. While the application quits (OnApplicationQuit ran on a singleton, or
//      the current engine has notified quit): none, and nothing is created.
//   2. With no instance: the first active T found in the loaded scenes. If
//      none exists, a new root object named T's full type name followed by
//      " (singleton)" is created with a T, under the lock syncObj, and marked
//      to survive scene loads. When several T exist the first one found is
//      used and nothing is created.
//   3. The instance.
// The full type name is T::TypeName() when T provides that static function,
// else the demangled C++ name in dotted form ("ns.Type").
//
// The fields are static, one set per T, as a singleton's must be; the engine
// is Engine::Current() (see Engine.h). The instance is held as a handle, so it
// reads none once that component is destroyed even if a derived OnDestroy
// forgets the base call. ResetStatics() returns a T to its first state, for
// tests and for a fresh engine in the same process.
#include <concepts>
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace platform {

template <class T>
class SingletonComponent : public Component {
public:
    static T* Instance() {
        if (applicationIsQuitting) return nullptr;
        Engine* engine = Engine::Current();
        if (!engine) {
            throw std::logic_error("SingletonComponent<" + TypeNameOf<T>() +
                                   ">::Instance: no current engine; construct an Engine first");
        }
        if (engine->applicationQuitNotified()) return nullptr;
        if (!instance) {
            auto found = engine->scenes().template FindObjectsOfType<T>();
            if (!found.empty()) {
                instance = ComponentHandle<T>(found.front());
                if (found.size() > 1) {
                    Log::Warning("SingletonComponent: " + std::to_string(found.size()) + " objects hold a " +
                                 FullTypeName() + "; using the first");
                }
            } else {
                std::lock_guard<std::mutex> lock(syncObj);
                GameObject& object = engine->CreateObject(FullTypeName() + " (singleton)");
                T& created = object.AddComponent<T>();
                instance = ComponentHandle<T>(&created);
                engine->DontDestroyOnLoad(object);
            }
        }
        return instance.Get();
    }
    static void SetInstance(T* value) { instance = ComponentHandle<T>(value); }
    static bool ApplicationIsQuitting() { return applicationIsQuitting; }

    static std::string FullTypeName() {
        if constexpr (requires { { T::TypeName() } -> std::convertible_to<std::string>; }) {
            return std::string(T::TypeName());
        } else {
            return DottedName(typeid(T));
        }
    }

    static void ResetStatics() {
        instance.Reset();
        applicationIsQuitting = false;
    }

    void OnApplicationQuit() override { applicationIsQuitting = true; }
    void OnDestroy() override {
        if (instance.Get() == this) instance.Reset();
    }

protected:
    SingletonComponent() = default;
    SingletonComponent(const SingletonComponent&) = default;

    static inline ComponentHandle<T> instance;
    static inline std::mutex syncObj;
    static inline bool applicationIsQuitting = false;
};

}  // namespace platform
