#pragma once
// Base of everything a Ref can point at (scene objects and components): it
// carries a liveness token that expires when the object is destroyed, so a
// reference kept elsewhere reads as empty instead of dangling.

#include <memory>

namespace engine {

class Trackable {
public:
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

protected:
    Trackable() = default;
    ~Trackable() = default;

private:
    template <typename T>
    friend class Ref;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

} // namespace engine
