#pragma once
// The notification of a control (a button's click, a toggle's change) with
// two kinds of listeners kept apart: those bound when the scene is built,
// which stay for the control's life, and those added by code, which
// RemoveAllListeners takes away. Invoking runs a snapshot taken when it
// starts, scene-bound listeners first, so a listener may rewire the control
// (even clear it) without changing the running notification.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddSceneListener(Listener listener) { sceneListeners_.push_back(std::make_shared<Listener>(std::move(listener))); }
    void AddListener(Listener listener) { codeListeners_.push_back(std::make_shared<Listener>(std::move(listener))); }
    // Removes the listeners added by code; scene-bound ones stay.
    void RemoveAllListeners() { codeListeners_.clear(); }

    std::size_t SceneListenerCount() const { return sceneListeners_.size(); }
    std::size_t ListenerCount() const { return codeListeners_.size(); }

    void Invoke(Args... args) const {
        std::vector<std::shared_ptr<Listener>> snapshot = sceneListeners_;
        snapshot.insert(snapshot.end(), codeListeners_.begin(), codeListeners_.end());
        for (const auto& listener : snapshot) (*listener)(args...);
    }

private:
    std::vector<std::shared_ptr<Listener>> sceneListeners_;
    std::vector<std::shared_ptr<Listener>> codeListeners_;
};

} // namespace engine
