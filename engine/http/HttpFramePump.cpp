/*
 * Subscribes a call to the client's Pump to the runtime's Input phase and holds the connection.
 */
#include "engine/http/HttpFramePump.h"

#include "engine/http/HttpClient.h"
#include "engine/runtime/Runtime.h"

namespace engine {

HttpFramePump::HttpFramePump(Runtime& runtime, HttpClient& client)
    : connection_(runtime.OnPhase(FramePhase::Input, [&client] { client.Pump(); })) {}

} // namespace engine
