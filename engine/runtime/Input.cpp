/*
 * Feeding does two things: presses, releases and text collect in a pending batch, while the held
 * keys, held pointer and pointer position change at once. Latch then turns the batch into the
 * current frame's answers and starts an empty one. A held query can therefore change in the middle
 * of a frame, but a "went down" query cannot.
 */
#include "engine/runtime/Input.h"

#include <algorithm>

namespace engine {
namespace {

bool Holds(const std::vector<Key>& keys, Key key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

} // namespace

void Input::FeedPointerDown(Vector2 position) {
    pending_.pointerWentDown = true;
    pending_.pointerDownPosition = position;
    pointerHeld_ = true;
    pointerPosition_ = position;
}

void Input::FeedPointerUp(Vector2 position) {
    pending_.pointerWentUp = true;
    pending_.pointerUpPosition = position;
    pointerHeld_ = false;
    pointerPosition_ = position;
}

void Input::FeedPointerMove(Vector2 position) { pointerPosition_ = position; }

void Input::FeedKeyDown(Key key) {
    if (Holds(keysHeld_, key)) return; // key repeat
    keysHeld_.push_back(key);
    pending_.keysDown.push_back(key);
}

// A press already in the pending batch stays there, so a key tapped between two latches still
// counts as down for one frame.
void Input::FeedKeyUp(Key key) { std::erase(keysHeld_, key); }

void Input::FeedText(std::string_view utf8) { pending_.text += utf8; }

bool Input::GetKeyDown(Key key) const { return Holds(keysDown_, key); }

bool Input::IsKeyHeld(Key key) const { return Holds(keysHeld_, key); }

void Input::Latch() {
    pointerWentDown_ = pending_.pointerWentDown;
    pointerWentUp_ = pending_.pointerWentUp;
    // Without a new press the old position is kept, so it means something only together with
    // pointerWentDown_.
    if (pointerWentDown_) pointerDownPosition_ = pending_.pointerDownPosition;
    if (pointerWentUp_) pointerUpPosition_ = pending_.pointerUpPosition;
    keysDown_ = std::move(pending_.keysDown);
    text_ = std::move(pending_.text);
    // Moved-from containers have unspecified contents; a fresh batch makes sure that no press or
    // text is reported twice.
    pending_ = Pending{};
}

void Input::Reset() { *this = Input{}; }

} // namespace engine
