#pragma once
// The version record: the built-in resource "VersionData" gives the bundle
// version; the platform, the application version and the bundle identifier
// are filled in from the application's information at start.

#include "engine/storage/Resources.h"

#include <string>

namespace online {

struct VersionData {
    static constexpr const char* kResource = "VersionData";

    std::string platform{};
    std::string appVersion{};
    std::string bundleVersion{};
    std::string bundleIdentifier{};

    // The record's texts; a missing or damaged record, or a field that is
    // not a text, reads as empty with one warning.
    static VersionData Load(const engine::Resources& resources);
};

} // namespace online
