#pragma once
// This frame's input: the pointer (mouse or touch), keys and typed text. The
// window layer (or a test) feeds events at any time; they count from the
// next frame's start, when the runtime latches them, and "went down this
// frame" questions answer for the frame in which they were latched.

#include "engine/runtime/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Key {
    Back, // Escape, or a device's back button
    Return,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Home,
    End,
    F,
};

class Input {
public:
    // Feeding, from the window layer or a test. Pointer positions are in
    // window pixels, y down.
    void FeedPointerDown(Vector2 position);
    void FeedPointerUp(Vector2 position);
    void FeedPointerMove(Vector2 position);
    void FeedKeyDown(Key key);
    void FeedKeyUp(Key key);
    void FeedText(std::string_view utf8);

    // Questions about the current frame.
    bool GetPointerDown() const { return pointerWentDown_; }
    bool GetPointerUp() const { return pointerWentUp_; }
    bool IsPointerHeld() const { return pointerHeld_; }
    Vector2 GetPointerPosition() const { return pointerPosition_; }
    // Where the pointer went down and came up this frame (the last time, if
    // it did so more than once).
    Vector2 GetPointerDownPosition() const { return pointerDownPosition_; }
    Vector2 GetPointerUpPosition() const { return pointerUpPosition_; }
    bool GetKeyDown(Key key) const;
    bool IsKeyHeld(Key key) const;
    bool GetBackKeyDown() const { return GetKeyDown(Key::Back); }
    // The UTF-8 text typed this frame.
    const std::string& GetText() const { return text_; }

    // Starts a frame: what was fed since the last start becomes current.
    void Latch();
    // Forgets everything, fed or current.
    void Reset();

private:
    struct Pending {
        bool pointerWentDown = false;
        bool pointerWentUp = false;
        Vector2 pointerDownPosition;
        Vector2 pointerUpPosition;
        std::vector<Key> keysDown;
        std::string text;
    };

    Pending pending_;
    bool pointerWentDown_ = false;
    bool pointerWentUp_ = false;
    bool pointerHeld_ = false;
    Vector2 pointerPosition_;
    Vector2 pointerDownPosition_;
    Vector2 pointerUpPosition_;
    std::vector<Key> keysDown_;
    std::vector<Key> keysHeld_;
    std::string text_;
};

} // namespace engine
