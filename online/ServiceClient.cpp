/*
 * Carries each accepted call from StartCall through Send to OnAnswer, with pending_ holding it
 * under its id in between. OnAnswer hands answers with an error text to ManageError, which fails
 * the call or sends it once more, and gives the rest to the call's reader. A call leaves pending_
 * before its events run, so a handler that starts or cancels calls does not meet the finished
 * entry.
 */
#include "online/ServiceClient.h"

#include "engine/log/Log.h"
#include "online/AnswerError.h"
#include "online/KestroManager.h"
#include "online/ResponseStatus.h"

#include <utility>

namespace online {
namespace {

std::optional<Json> ParseAnswer(const std::string& body) {
    Json answer = Json::parse(body, nullptr, false);
    if (answer.is_discarded()) return std::nullopt;
    return answer;
}

} // namespace

ServiceClient::ServiceClient(KestroManager& manager) : manager_(manager), http_(manager.Http()) {}

ServiceClient::CallId ServiceClient::StartCall(BackendCall call) {
    const CallId id = nextId_++;
    std::string_view refusal;
    // Tested first, so an empty identifier is reported as such even when the service is off as
    // well.
    if (call.emptyIdentifier)
        refusal = FailureStatus::kEmptyIdentifier;
    else if (!call.baseUrl || !http_ || !manager_ || !manager_->CanCall())
        refusal = FailureStatus::kServiceOff;
    if (!refusal.empty()) {
        // The call does not enter pending_, so Cancel with the returned id does nothing and the
        // failure still comes.
        RunAtEndOfFrame([this, call = std::move(call), status = std::string(refusal)] { Fail(call, {status, {}}); });
        return id;
    }
    pending_.emplace(id, Pending{std::move(call)});
    Send(id);
    return id;
}

void ServiceClient::Send(CallId id) {
    Pending& pending = pending_.at(id);
    const engine::HttpRequest request{.url = *pending.call.baseUrl + pending.call.path,
                                      .body = pending.call.body,
                                      .headers = manager_->GetHeaders(),
                                      .name = pending.call.name};
    pending.request =
        http_->Send(request, [this, id](engine::HttpResponse response) { OnAnswer(id, std::move(response)); });
}

void ServiceClient::OnAnswer(CallId id, engine::HttpResponse response) {
    // The lookup must come first: a cancelled call may still be answered, and at() in ManageError
    // throws for an unknown id.
    if (!pending_.contains(id) || ManageError(id, response)) return;
    BackendCall call = std::move(pending_.at(id).call);
    pending_.erase(id);

    const std::optional<Json> answer = ParseAnswer(response.body);
    std::function<void()> succeed;
    try {
        // Reading only prepares the success step, which runs after the try block, so an
        // AnswerError thrown by an event handler is not taken for a malformed answer.
        if (answer) succeed = call.read(*answer);
    } catch (const AnswerError&) {
        succeed = nullptr;
    }
    if (!succeed) {
        Fail(std::move(call), {MalformedStatusOf(response), answer});
        return;
    }
    succeed();
}

// Returns true when the answer needs no more work: the call has failed, or it was sent again and
// stays pending.
bool ServiceClient::ManageError(CallId id, const engine::HttpResponse& response) {
    if (response.error.empty()) return false;
    Pending& pending = pending_.at(id);
    const std::string status = FailureStatusOf(response);
    std::optional<Json> answer = ParseAnswer(response.body);

    if (KestroManager::CheckExpiredToken(status) && pending.expiredAnswers == 0) {
        ++pending.expiredAnswers;
        std::string token;
        try {
            if (answer) token = RequireText(*answer, "token");
        } catch (const AnswerError&) {
            token.clear();
        }
        if (!token.empty() && manager_) {
            // Stored before Send, which asks the manager for headers anew; the repeat keeps its
            // call id, and its new request id replaces the old one for Cancel.
            manager_->StoreSessionToken(token);
            Send(id);
            return true;
        }
    }
    BackendCall call = std::move(pending.call);
    pending_.erase(id);
    Fail(std::move(call), {status, std::move(answer)});
    return true;
}

void ServiceClient::Fail(BackendCall call, const CallFailure& failure) {
    engine::Log::Error(call.errorMessage + failure.status);
    if (call.checkUnauthorized && manager_) manager_->CheckUnauthorized(failure.status);
    call.fail(failure);
}

void ServiceClient::Cancel(CallId id) {
    const auto found = pending_.find(id);
    if (found == pending_.end()) return;
    http_->Cancel(found->second.request);
    BackendCall call = std::move(found->second.call);
    pending_.erase(found);
    Fail(std::move(call), {std::string(FailureStatus::kCancelled), {}});
}

void ServiceClient::OnDestroy() {
    // With anything pending http_ is not null, since StartCall refuses calls without it.
    for (const auto& [id, pending] : pending_) http_->Cancel(pending.request);
    pending_.clear();
}

} // namespace online
