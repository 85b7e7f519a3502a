#pragma once
// Pumps an HttpClient once a frame, in the runtime's Input stage, for as long
// as it lives, so request callbacks run inside the frame on the main thread.
// The client and the runtime must outlive it.

#include "base/Event.h"

namespace engine {

class HttpClient;
class Runtime;

class HttpFramePump {
public:
    HttpFramePump(Runtime& runtime, HttpClient& client);

private:
    base::Event<>::Connection connection_;
};

} // namespace engine
