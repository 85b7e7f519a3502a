/*
 * Covers the way from SDL's queue to the runtime: a test pushes events, runs one frame and looks
 * at the input, the watcher or the quit request. The last test calls Translate directly, because
 * it needs a pixel scale of its own choosing.
 */
#include "engine/render/WindowEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/RenderSurface.h"
#include "engine/render/SdlSession.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

class Watcher : public Component {
public:
    // Both start opposite to what the window test expects, so a notification that never came would
    // fail it.
    bool focused = true;
    bool paused = false;
    void OnApplicationFocus(bool hasFocus) override { focused = hasFocus; }
    void OnApplicationPause(bool isPaused) override { paused = isPaused; }
};

// Events pushed into SDL's real queue reach the runtime's input in the next
// frame, through the pump hooked at the poll-events stage.
class WindowEventsTest : public ::testing::Test {
protected:
    WindowEventsTest() {
        runtime.AddScene("Test", [](Scene&) {});
        runtime.Start();
        watcher = &runtime.CreateObject("watcher").AddComponent<Watcher>();
        // Starting SDL and making the surface can queue events of their own; they are dropped so
        // that a test sees the ones it pushed.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // SDL answers 1 for a queued event, 0 for one that was filtered out and a negative number for
    // an error, so only 1 will do.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // Fills the button part of the event union, so it suits button presses and releases but not
    // motion, which is laid out differently.
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode code) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        return event;
    }

    SdlSession session;
    std::unique_ptr<RenderSurface> surface = RenderSurface::CreateHeadless(64, 64);
    Runtime runtime{{.rendering = false}};
    // Declared after the runtime and the surface it refers to, so it is built after them and
    // destroyed before them.
    WindowEvents events{runtime, *surface};
    Watcher* watcher = nullptr;
};

TEST_F(WindowEventsTest, MouseKeysAndTextReachTheInput) {
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Two bytes and the terminator, well within SDL's fixed text buffer.
    std::strcpy(text.text.text, "ñ");
    Push(text);
    // One frame takes in all three events, since the pump runs until the queue is empty.
    runtime.RunFrame(Time::kFixedStepSeconds);
    Input& input = runtime.GetInput();
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_EQ(input.GetPointerDownPosition(), (Vector2{10, 20}));
    EXPECT_TRUE(input.GetBackKeyDown());
    EXPECT_EQ(input.GetText(), "ñ");

    Push(Mouse(SDL_MOUSEBUTTONUP, 12, 22));
    runtime.RunFrame(Time::kFixedStepSeconds);
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_FALSE(input.GetBackKeyDown()) << "went down in the frame before";
}

TEST_F(WindowEventsTest, WindowStateBecomesApplicationNotifications) {
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(window);
    // The same event can be changed and pushed again because SDL copies it into the queue.
    window.window.event = SDL_WINDOWEVENT_MINIMIZED;
    Push(window);
    runtime.RunFrame(Time::kFixedStepSeconds);
    EXPECT_FALSE(watcher->focused);
    EXPECT_TRUE(watcher->paused);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    runtime.RunFrame(Time::kFixedStepSeconds);
    EXPECT_TRUE(runtime.IsQuitRequested());
}

TEST(WindowEventsTranslateTest, PositionsAreScaledToDrawablePixels) {
    Runtime runtime({.rendering = false});
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 50;
    // 100 and 50 at scale 2 become 200 and 100.
    WindowEvents::Translate(down, runtime, 2.0f);
    down.button.button = SDL_BUTTON_RIGHT; // only the main button is the pointer
    // Had the right button counted, the position would have become 2, 100 instead.
    down.button.x = 1;
    WindowEvents::Translate(down, runtime, 2.0f);
    // No frame runs here, so the fed events are made readable by hand.
    runtime.GetInput().Latch();
    EXPECT_EQ(runtime.GetInput().GetPointerDownPosition(), (Vector2{200, 100}));
}

} // namespace
} // namespace engine
