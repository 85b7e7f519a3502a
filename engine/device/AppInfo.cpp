/*
 * Answers with fixed text, the version coming from the RONDA_VERSION macro.
 */
#include "engine/device/AppInfo.h"

namespace engine {

std::string_view AppInfo::BundleIdentifier() { return "org.ronda.Ronda"; }

std::string_view AppInfo::Version() { return RONDA_VERSION; }

std::string_view AppInfo::PlatformName() { return "Linux"; }

} // namespace engine
