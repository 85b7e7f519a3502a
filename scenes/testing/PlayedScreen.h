#pragma once
// Test helper: what a person who plays the match screen by presses needs of
// the host that runs it: its probe, the screen and the framing.

#include <gtest/gtest.h>

#include <functional>

namespace engine {
class InterfaceProbe;
}
namespace match {
class GameViewController;
}

namespace scenes {

class PlayedScreen {
public:
    virtual ~PlayedScreen() = default;
    virtual engine::InterfaceProbe& Probe() = 0;
    virtual match::GameViewController& Screen() = 0;
    virtual testing::AssertionResult RunUntil(const std::function<bool()>& condition, double maxGameSeconds) = 0;
};

} // namespace scenes
