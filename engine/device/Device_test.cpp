/*
 * Checks the small process-wide services for build information, reachability, quitting and screen
 * sleep. Their state is static and outlives a test, so the tests that change it put it back before
 * they end.
 */
#include "engine/device/AppInfo.h"
#include "engine/device/ApplicationQuit.h"
#include "engine/device/Network.h"
#include "engine/device/ScreenSleep.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AppInfo, ReportsTheBuildsVersionAndThePlatform) {
    EXPECT_EQ(AppInfo::Version(), RONDA_VERSION);
    EXPECT_EQ(AppInfo::PlatformName(), "Linux");
    EXPECT_FALSE(AppInfo::BundleIdentifier().empty());
}

TEST(Network, AnswersWithTheInstalledProbeUntilReset) {
    Network::SetProbe([] { return NetworkReachability::NotReachable; });
    EXPECT_EQ(Network::Reachability(), NetworkReachability::NotReachable);
    Network::SetProbe([] { return NetworkReachability::ReachableViaCarrierDataNetwork; });
    EXPECT_EQ(Network::Reachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    Network::ResetProbe();
    // What the machine's interfaces give is unknown here, so the default is compared with a direct
    // call of the interface probe.
    EXPECT_EQ(Network::Reachability(), Network::ProbeInterfaces());
}

TEST(ApplicationQuit, IsRememberedAndReachesTheHandler) {
    ApplicationQuit::Reset();
    EXPECT_FALSE(ApplicationQuit::IsRequested());
    ApplicationQuit::Request();
    EXPECT_TRUE(ApplicationQuit::IsRequested());

    int handled = 0;
    // Clears the request made above, so the handler's count starts from a clean state.
    ApplicationQuit::Reset();
    ApplicationQuit::SetHandler([&handled] { ++handled; });
    ApplicationQuit::Request();
    EXPECT_EQ(handled, 1);
    ApplicationQuit::Reset();
    // This request comes after the reset, so a count still at 1 shows the handler was dropped, not
    // just the flag.
    ApplicationQuit::Request();
    EXPECT_EQ(handled, 1) << "reset drops the handler";
    ApplicationQuit::Reset();
}

TEST(ScreenSleep, StaysPreventedOnceAsked) {
    ScreenSleep::Reset();
    EXPECT_FALSE(ScreenSleep::IsPrevented());
    ScreenSleep::Prevent();
    EXPECT_TRUE(ScreenSleep::IsPrevented());
    ScreenSleep::Reset();
}

} // namespace
} // namespace engine
