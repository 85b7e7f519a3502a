/*
 * Checks the order, the thread and the frame in which posted calls run, and what becomes of them
 * once the queue is gone. The host's frames do the draining, so a test posts, runs a frame and
 * then looks at what ran.
 */
#include "engine/threads/MainThreadQueue.h"

#include "engine/testhost/TestHost.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(MainThreadQueueTest, CallsPostedFromAnotherThreadRunOnTheMainThreadAtTheNextFrameInOrder) {
    TestHost host;
    MainThreadQueue queue(host.GetRuntime());
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    std::thread worker([poster = queue.Poster(), &ran, &threads] {
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(poster.Post([i, &ran, &threads] {
                ran.push_back(i);
                threads.push_back(std::this_thread::get_id());
            }));
        }
    });
    // Joining first means that all three posts are done before the frame, and that the vectors are
    // touched by the main thread alone.
    worker.join();
    EXPECT_TRUE(ran.empty());

    host.RunFrame();

    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    for (const std::thread::id id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(MainThreadQueueTest, ACallPostedWhileTheQueueDrainsWaitsForTheNextFrame) {
    TestHost host;
    MainThreadQueue queue(host.GetRuntime());
    int inner = 0;
    const MainThreadPoster poster = queue.Poster();
    // The outer call posts during the drain, after the pending calls were taken out, so the inner
    // one waits a frame.
    poster.Post([&] { poster.Post([&] { ++inner; }); });

    host.RunFrame();
    EXPECT_EQ(inner, 0);
    host.RunFrame();
    EXPECT_EQ(inner, 1);
}

TEST(MainThreadQueueTest, PostingAfterTheQueueIsGoneIsRefusedAndDropsTheCall) {
    TestHost host;
    MainThreadPoster poster;
    // A poster made by default is tied to no queue and refuses the call.
    EXPECT_FALSE(poster.Post([] {}));
    bool ran = false;
    {
        MainThreadQueue queue(host.GetRuntime());
        poster = queue.Poster();
        // Accepted while the queue is open, then dropped by its destructor since no frame ran in
        // between.
        EXPECT_TRUE(poster.Post([&] { ran = true; }));
    }
    EXPECT_FALSE(poster.Post([&] { ran = true; }));
    host.RunFrames(2);
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace engine
