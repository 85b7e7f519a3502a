/*
 * Starts SDL's video for real and asks which driver runs. The choice depends on process-wide
 * state, the environment and SDL's hints, so a test that changes either must put it back.
 */
#include "engine/render/VideoDriver.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/render/SdlSession.h"

namespace engine {
namespace {

// Takes SDL_VIDEODRIVER out of the environment for one test, and the
// preference for the headless driver back out of SDL's hints afterwards.
class NoDriverInEnvironment {
public:
    NoDriverInEnvironment() {
        // The value is copied before the variable is removed, since getenv's pointer may not
        // outlive that.
        if (const char* driver = std::getenv("SDL_VIDEODRIVER")) saved_ = driver;
        unsetenv("SDL_VIDEODRIVER");
    }
    ~NoDriverInEnvironment() {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (saved_) setenv("SDL_VIDEODRIVER", saved_->c_str(), 1);
    }

private:
    std::optional<std::string> saved_;
};

TEST(VideoDriverTest, VideoThatIsNotStartedIsNotHeadless) { EXPECT_FALSE(VideoDriver::IsHeadless()); }

TEST(VideoDriverTest, TheDriverNamedByTheEnvironmentIsTheOneThatRuns) {
    // A precondition: without the variable the test would prove nothing about the environment.
    ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), VideoDriver::kHeadlessName) << "the tests run on the headless driver";
    SdlSession session;
    EXPECT_TRUE(VideoDriver::IsHeadless());
}

TEST(VideoDriverTest, ThePreferenceStartsTheHeadlessDriverWhenTheEnvironmentNamesNone) {
    // Declared before the session, so the environment is restored only after the session has
    // ended.
    NoDriverInEnvironment environment;
    VideoDriver::PreferHeadless();
    SdlSession session;
    EXPECT_TRUE(VideoDriver::IsHeadless());
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), VideoDriver::kHeadlessName);
}

} // namespace
} // namespace engine
