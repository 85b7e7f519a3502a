#pragma once
// Version information for the services: when it wakes it loads the built-in
// version record, fills in the platform, the application version and the
// bundle identifier from the application's information, and logs the four.
// One per run, found by its accessor and kept across scene loads.

#include "engine/runtime/Component.h"
#include "engine/storage/Resources.h"
#include "online/VersionData.h"

namespace online {

class VersionTracker : public engine::Component {
public:
    explicit VersionTracker(engine::Resources resources = engine::Resources(engine::Resources::DefaultAssetsFolder()))
        : resources_(std::move(resources)) {}

    // The stored instance; when none is stored, the VersionTracker of the
    // loaded scenes, stored and kept across scene loads. Null when none.
    static VersionTracker* instance();
    // The instance's record; without one, the application's information
    // with no bundle version.
    static VersionData Data();

    void Awake() override { UpdateVersionInfo(); }

    VersionData data;

private:
    void UpdateVersionInfo();
    // The running application's platform, version and bundle identifier
    // written over the record's.
    static void FillFromApplication(VersionData& data);

    engine::Resources resources_;
};

} // namespace online
