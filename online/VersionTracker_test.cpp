/*
 * Runs the tracker inside a test host with the default resources, with broken ones and with no
 * tracker at all. The record is read straight after AddComponent, so the tests rely on the tracker
 * having woken by then.
 */
#include "online/VersionTracker.h"

#include "engine/device/AppInfo.h"
#include "engine/runtime/SceneObject.h"
#include "engine/storage/testing/TemporaryFolder.h"
#include "engine/testhost/TestHost.h"

#include <gtest/gtest.h>

#include <fstream>

namespace online {
namespace {

TEST(VersionTracker, ItCompletesTheShippedRecordFromTheApplicationAndLogsTheFourTexts) {
    engine::TestHost host;
    VersionTracker& tracker = host.GetRuntime().CreateObject("Version").AddComponent<VersionTracker>();

    EXPECT_EQ(tracker.data.bundleVersion, "1");
    EXPECT_EQ(tracker.data.platform, engine::AppInfo::PlatformName());
    EXPECT_EQ(tracker.data.appVersion, engine::AppInfo::Version());
    EXPECT_EQ(tracker.data.bundleIdentifier, engine::AppInfo::BundleIdentifier());
    EXPECT_TRUE(host.GetLog().Contains(
        engine::LogLevel::Info, "<color=#02FF00> Platform: " + tracker.data.platform +
                                    " Version: " + tracker.data.appVersion +
                                    " Bundle Version: 1 Package: " + tracker.data.bundleIdentifier + " </color>"));
    EXPECT_EQ(VersionTracker::instance(), &tracker);
    // The static accessor must find the tracker; its fallback would give an empty bundle version
    // instead of 1.
    EXPECT_EQ(VersionTracker::Data().bundleVersion, "1");
}

TEST(VersionTracker, AMissingOrDamagedRecordLeavesTheBundleVersionEmptyWithOneWarning) {
    // The null entry writes no file. The others are text that does not parse, an object whose
    // field has the wrong kind, and JSON that is not an object.
    const char* const records[] = {nullptr, "not json", R"({"bundleVersion": 7})", "[]"};
    for (const char* record : records) {
        SCOPED_TRACE(record ? record : "missing");
        engine::TemporaryFolder assets;
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the tracker reads it.
        if (record) std::ofstream(assets.Path() / "VersionData.json") << record;
        // A new host for each record starts the warning count from zero.
        engine::TestHost host;
        VersionTracker& tracker =
            host.GetRuntime().CreateObject("Version").AddComponent<VersionTracker>(engine::Resources(assets.Path()));
        EXPECT_EQ(tracker.data.bundleVersion, "");
        EXPECT_EQ(tracker.data.bundleIdentifier, engine::AppInfo::BundleIdentifier());
        EXPECT_EQ(host.GetLog().Count(engine::LogLevel::Warning), 1);
    }
}

TEST(VersionTracker, WithoutATrackerTheServicesGetTheApplicationsTextsAndNoBundleVersion) {
    engine::TestHost host;
    const VersionData data = VersionTracker::Data();
    EXPECT_EQ(data.bundleIdentifier, engine::AppInfo::BundleIdentifier());
    EXPECT_EQ(data.bundleVersion, "");
}

} // namespace
} // namespace online
