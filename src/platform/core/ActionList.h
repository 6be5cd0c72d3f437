#pragma once
// A list of callbacks fired together: a button's onClick, a toggle's
// onValueChanged, a slider's onValueChanged, a scroll view's drag callbacks.
//
// Contract: listeners run in the order they were added. A listener may add
// or remove listeners (of this list too) while it runs; the change applies
// from the next Invoke. A copy starts with no listeners: listeners are wired
// at run time to particular objects, and a copy of an object (Instantiate
// of a template) must not call into the original's partners.
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class ActionList {
public:
    using Listener = std::function<void(Args...)>;

    ActionList() = default;
    ActionList(const ActionList&) {}
    ActionList& operator=(const ActionList&) {
        listeners_.clear();
        return *this;
    }
    ActionList(ActionList&&) noexcept = default;
    ActionList& operator=(ActionList&&) noexcept = default;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (e.fn) e.fn(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace platform
