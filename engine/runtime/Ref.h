#pragma once
// A non-owning reference to a scene object or component that becomes empty
// once its target is destroyed (at the end of the frame in which Destroy was
// asked), so "a destroyed one counts as none" holds without dangling pointers.

#include "engine/runtime/Trackable.h"

#include <memory>
#include <type_traits>

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) { Reset(target); }  // NOLINT: implicit on purpose, like a pointer
    Ref(T& target) { Reset(&target); } // NOLINT

    void Reset(T* target = nullptr) {
        static_assert(std::is_base_of_v<Trackable, T>, "Ref needs a scene object or component");
        target_ = target;
        token_ = target ? std::weak_ptr<const bool>(static_cast<const Trackable*>(target)->alive_)
                        : std::weak_ptr<const bool>();
    }

    // The target, or nullptr when none was set or it has been destroyed.
    T* Get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const bool> token_;
};

} // namespace engine
