/*
 * Checks that a pump alone is enough to finish a request while the runtime runs frames, and that
 * the callback fires within one. The fixture starts a loopback server with a single page and owns
 * the clock, runtime and client. The test sends a request, then alternates frames with waits until
 * the answer is stored.
 */
#include "engine/http/HttpFramePump.h"

#include "engine/http/HttpClient.h"
#include "engine/http/testing/LoopbackServer.h"
#include "engine/runtime/ManualClock.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace engine {
namespace {

using namespace std::chrono_literals;

class HttpFramePumpTest : public ::testing::Test {
protected:
    HttpFramePumpTest() {
        server_.Routes().Get("/hello", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_content("hello", "text/plain");
        });
        server_.Start();
    }

    static HttpClientOptions LoopbackOptions() {
        HttpClientOptions options;
        options.allowPlainHttpToLoopback = true;
        return options;
    }

    // Runs frames, waiting on the client's sockets between them, until the
    // condition holds; bounded so a stuck transfer fails the test.
    bool RunFramesUntil(const std::function<bool()>& done) {
        // If each wait lasts its full 50 ms, 400 frames give up after about 20 seconds.
        for (int frame = 0; frame < 400 && !done(); ++frame) {
            runtime_.RunFrame(Time::kFixedStepSeconds);
            client_.Wait(50ms);
        }
        // Asked again because the last frame may have met the condition.
        return done();
    }

    LoopbackServer server_;
    // Declared before runtime_, which is built with its address.
    ManualClock clock_;
    Runtime runtime_{{.clock = &clock_, .rendering = false}};
    HttpClient client_{LoopbackOptions()};
};

TEST_F(HttpFramePumpTest, CompletionsRunInsideAFrame) {
    const HttpFramePump pump(runtime_, client_);
    std::optional<HttpResponse> response;
    bool ranInFrame = false;
    client_.Send({.url = server_.Url("/hello")}, [&](HttpResponse answer) {
        ranInFrame = runtime_.InFrame();
        response = std::move(answer);
    });

    ASSERT_TRUE(RunFramesUntil([&] { return response.has_value(); }));
    EXPECT_TRUE(ranInFrame);
    EXPECT_EQ(response->body, "hello");
}

} // namespace
} // namespace engine
