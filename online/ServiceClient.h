#pragma once
// Base of the backend service clients (UserServices, TournamentServices,
// AchievementServices): runs their calls, one request per call, over the
// manager's HTTP client, on the main thread.
//
// A call takes the manager's headers when each request starts. A 2xx answer
// must be JSON that the call's reader accepts; then the call succeeds. An
// expired session (440) stores the answer's new token and repeats the call
// once with the same address and body; a second 440, or one without a token,
// fails it. Every other outcome fails the call (ManageError): one error log
// line (the call's message and the status, nothing else), KestroManager's
// onUnauthorized for a 401 when the call checks it, then the call's failure
// event. A call refused before sending (service off, empty identifier) fails
// the same way at the end of the frame, never at once inside the caller.
// Destroying the client drops its calls without events; with the manager
// gone, calls fail as with the service off.

#include "engine/http/HttpClient.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "online/BackendCall.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>

namespace online {

class KestroManager;

class ServiceClient : public engine::Component {
public:
    using CallId = std::uint64_t;

    // Fails a call still in flight with "000 Cancelled"; its answer, should
    // it still arrive, is ignored. Unknown or finished calls are ignored.
    void Cancel(CallId id);
    std::size_t PendingCalls() const { return pending_.size(); }

    void OnDestroy() override;

protected:
    explicit ServiceClient(KestroManager& manager);

    CallId StartCall(BackendCall call);
    // Null once the manager is gone.
    KestroManager* Manager() const { return manager_.Get(); }

private:
    struct Pending {
        BackendCall call;
        int expiredAnswers = 0;
        engine::HttpRequestId request = 0;
    };

    void Send(CallId id);
    void OnAnswer(CallId id, engine::HttpResponse response);
    // Whether the answer failed the call; the call is then over.
    bool ManageError(CallId id, const engine::HttpResponse& response);
    void Fail(BackendCall call, const CallFailure& failure);

    engine::Ref<KestroManager> manager_;
    // The manager's client, which outlives the runtime; null without one.
    engine::HttpClient* http_;
    CallId nextId_ = 1;
    std::map<CallId, Pending> pending_;
};

} // namespace online
