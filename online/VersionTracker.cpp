/*
 * Keeps the version record of the running application and hands out copies of it. The record's own
 * text comes from the resource, the other three from the application, with or without a tracker in
 * the scenes.
 */
#include "online/VersionTracker.h"

#include "engine/device/AppInfo.h"
#include "engine/log/Log.h"
#include "online/SceneInstance.h"

namespace online {
namespace {

thread_local engine::Ref<VersionTracker> storedInstance;

} // namespace

VersionTracker* VersionTracker::instance() { return FindSceneInstance(storedInstance); }

VersionData VersionTracker::Data() {
    if (const VersionTracker* tracker = instance()) return tracker->data;
    VersionData data;
    FillFromApplication(data);
    return data;
}

void VersionTracker::FillFromApplication(VersionData& data) {
    data.platform = engine::AppInfo::PlatformName();
    data.appVersion = engine::AppInfo::Version();
    data.bundleIdentifier = engine::AppInfo::BundleIdentifier();
}

void VersionTracker::UpdateVersionInfo() {
    data = VersionData::Load(resources_);
    // Must follow the load, which replaces the whole record and would wipe texts filled in
    // earlier.
    FillFromApplication(data);
    engine::Log::Info("<color=#02FF00> Platform: " + data.platform + " Version: " + data.appVersion +
                      " Bundle Version: " + data.bundleVersion + " Package: " + data.bundleIdentifier + " </color>");
}

} // namespace online
