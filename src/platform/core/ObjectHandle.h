#pragma once
// Weak handles to scene objects and components.
//
// Objects are owned by their scene or parent and components by their object;
// everyone else keeps an ObjectHandle<T> (or ComponentHandle<T>, the same
// template). A handle reads null once its target is destroyed, so a tween, a
// routine or a partner component never touches freed memory. Dereferencing a
// null handle throws std::logic_error: test it (`if (h)`) or use Get().
//
// T is GameObject or any Component type: anything with lifetimeToken().
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/LifetimeToken.h"

namespace platform {

template <class T>
class ObjectHandle {
public:
    ObjectHandle() = default;
    ObjectHandle(std::nullptr_t) {}
    ObjectHandle(T* target) : ptr_(target), token_(target ? target->lifetimeToken() : nullptr) {}
    ObjectHandle(T& target) : ObjectHandle(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ObjectHandle(const ObjectHandle<U>& other) : ptr_(other.Get()), token_(ptr_ ? other.token() : nullptr) {}

    // The target, or nullptr once it is destroyed (or if never set).
    T* Get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const ObjectHandle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

    T* operator->() const { return &Require(); }
    T& operator*() const { return Require(); }

    // Like dynamic_cast: a handle to U when the target is a U, else null.
    template <class U>
    ObjectHandle<U> As() const {
        return ObjectHandle<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }
    const std::shared_ptr<LifetimeToken>& token() const { return token_; }

private:
    T& Require() const {
        T* p = Get();
        if (!p) {
            throw std::logic_error(token_ ? "ObjectHandle: the target was destroyed; test the handle before use"
                                          : "ObjectHandle: the handle was never set; assign a target first");
        }
        return *p;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<LifetimeToken> token_;
};

template <class T>
using ComponentHandle = ObjectHandle<T>;

}  // namespace platform
