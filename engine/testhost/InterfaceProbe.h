#pragma once
// Reads the interface of the loaded scenes as the player sees it (shown,
// interactable, the text of a named control) and presses controls through
// the real pointer routing, so a blocker, a hidden parent or a group that
// takes interactivity away fails the press as it would on the device.
//
// Objects are named by their name or by the end of their path of names
// ("OptionsPopUp/Save"); the first match, depth first, in the active scene,
// then in the persistent one, hidden objects included.

#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Vector2.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TestHost;

class InterfaceProbe {
public:
    InterfaceProbe(TestHost& host, UiSystem& ui) : host_(host), ui_(ui) {}

    SceneObject* Find(std::string_view path) const;
    // Found, active in the hierarchy and not faded out by a group above.
    bool IsShown(std::string_view path) const;
    // Found, with a control that is shown and interactable.
    bool IsInteractable(std::string_view path) const;
    // The object's text, or that of the first shown text below it; "" when
    // there is none.
    std::string TextOf(std::string_view path) const;

    // Taps the centre of the control and runs the frame that handles it.
    // Fails without tapping, saying why, when the control is missing or a
    // tap there reaches something else.
    testing::AssertionResult Click(std::string_view path);
    testing::AssertionResult Click(Selectable& control);

    // The window pixel of the centre of the object's rectangle; none without
    // a canvas and rectangle, or behind the camera.
    std::optional<Vector2> PixelOf(const SceneObject& object) const;

private:
    TestHost& host_;
    UiSystem& ui_;
};

} // namespace engine
