#pragma once
// The request queue of the remote values: calls queued from anywhere (even
// before a WebConnector exists) are started, in queue order, at the next
// frame of the WebConnector that stands in the scenes (the first to wake is
// the instance and is kept across scene loads; a later one destroys its own
// object). Each is a POST of its body with its headers; a 2xx answer goes
// to onResponse, anything else (or an answer onResponse refuses) to
// onFailure. A call still in flight when
// the connector goes is queued again for the next one.

#include "engine/http/HttpClient.h"
#include "engine/runtime/Component.h"
#include "online/WWWData.h"

#include <deque>
#include <functional>
#include <string>

namespace online {

class WebConnector : public engine::Component {
public:
    // Not owned; must outlive the connector. None: queued calls never start.
    explicit WebConnector(engine::HttpClient* http = nullptr) : http_(http) {}
    ~WebConnector() override;

    static WebConnector* Get();
    static void MakeCall(WWWData call);
    // Calls queued or in flight.
    static std::size_t QueuedCalls();
    // Drops every queued call (between tests).
    static void ClearQueue();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Entry {
        WWWData data;
        engine::HttpRequestId request = 0;
        std::uint64_t id = 0;
    };
    void Finish(std::uint64_t id, engine::HttpResponse response);

    static std::deque<Entry>& WWWQueue();

    engine::HttpClient* http_;
};

} // namespace online
