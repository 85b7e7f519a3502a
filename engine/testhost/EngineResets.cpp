/*
 * Registers named resets for the engine's process-wide state, so that a reset of everything covers
 * it. Calling it again adds no duplicates, since a known name only has its function replaced.
 */
#include "engine/testhost/EngineResets.h"

#include "engine/device/ApplicationQuit.h"
#include "engine/device/Network.h"
#include "engine/device/ScreenSleep.h"
#include "engine/storage/Preferences.h"
#include "engine/testhost/ClassWideReset.h"

namespace engine {

void RegisterEngineResets() {
    ClassWideReset::Register("preferences", [] { Preferences::Reset(); });
    ClassWideReset::Register("network reachability", [] { Network::ResetProbe(); });
    ClassWideReset::Register("screen sleep", [] { ScreenSleep::Reset(); });
    ClassWideReset::Register("quit request", [] { ApplicationQuit::Reset(); });
}

} // namespace engine
