/*
 * Runs two copies of the ads component against one SDK that counts its initialisations, and checks
 * that the first copy alone starts it and stays the instance across a scene load.
 */
#include "online/AdsManager.h"

#include "engine/runtime/SceneObject.h"
#include "engine/sdk/testing/CountingAdsSdk.h"
#include "engine/testhost/TestHost.h"

#include <gtest/gtest.h>

namespace online {
namespace {

TEST(AdsManager, TheFirstCopyInitialisesTheSdkOnceAndALaterCopyRemovesItself) {
    engine::TestHost host;
    engine::Runtime& runtime = host.GetRuntime();
    runtime.AddScene("Splash", [](engine::Scene&) {});
    runtime.AddScene("MainMenu", [](engine::Scene&) {});
    host.Start();
    engine::CountingAdsSdk sdk;
    AdsManager& first = runtime.CreateObject("Ads").AddComponent<AdsManager>(&sdk);
    host.RunFrame();
    EXPECT_EQ(AdsManager::Instance(), &first);

    runtime.LoadScene("MainMenu");
    host.RunFrame();
    engine::SceneObject& later = runtime.CreateObject("Ads again");
    later.AddComponent<AdsManager>(&sdk);
    // Both copies share the counter, so a Start of the later one would raise it to 2; these frames
    // give that Start its chance.
    host.RunFrames(2);

    EXPECT_EQ(sdk.initializations, 1);
    EXPECT_EQ(AdsManager::Instance(), &first) << "kept across the scene load";
    EXPECT_EQ(later.GetComponent<AdsManager>(), nullptr);
}

} // namespace
} // namespace online
