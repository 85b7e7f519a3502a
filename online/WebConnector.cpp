/*
 * Keeps the queue apart from the connector that serves it, so calls outlive any one connector.
 * MakeCall appends, Update sends what is not yet marked as called, and Finish takes the entry out
 * and tells its callbacks.
 */
#include "online/WebConnector.h"

#include "engine/runtime/SceneObject.h"
#include "online/ResponseStatus.h"

#include <algorithm>

namespace online {
namespace {

// One per thread, as the runtime that holds it.
thread_local WebConnector* storedInstance = nullptr;
// Ids are not reused within a thread, so an answer is matched to its own entry even after others
// have left the queue.
thread_local std::uint64_t nextCallId = 1;

} // namespace

std::deque<WebConnector::Entry>& WebConnector::WWWQueue() {
    thread_local std::deque<Entry> queue;
    return queue;
}

WebConnector::~WebConnector() {
    if (storedInstance == this) storedInstance = nullptr;
}

WebConnector* WebConnector::Get() { return storedInstance; }

void WebConnector::MakeCall(WWWData call) {
    call.called = false;
    WWWQueue().push_back({std::move(call), 0, nextCallId++});
}

std::size_t WebConnector::QueuedCalls() { return WWWQueue().size(); }

void WebConnector::ClearQueue() { WWWQueue().clear(); }

void WebConnector::Awake() {
    if (storedInstance && storedInstance != this) {
        GetObject().Destroy();
        return;
    }
    storedInstance = this;
    GetObject().MarkPersistent();
}

void WebConnector::Update() {
    if (storedInstance != this || !http_) return;
    for (Entry& entry : WWWQueue()) {
        if (entry.data.called) continue;
        // Marked before sending, since the entry stays queued until its answer and the next frame
        // would otherwise send it again.
        entry.data.called = true;
        const engine::HttpRequest request{
            .url = entry.data.url, .body = entry.data.postData, .headers = entry.data.headers, .name = entry.data.name};
        entry.request = http_->Send(
            request, [this, id = entry.id](engine::HttpResponse response) { Finish(id, std::move(response)); });
    }
}

void WebConnector::Finish(std::uint64_t id, engine::HttpResponse response) {
    std::deque<Entry>& queue = WWWQueue();
    const auto found = std::ranges::find(queue, id, &Entry::id);
    // The entry is gone when ClearQueue ran while the request was in flight; its answer is then
    // dropped without a callback.
    if (found == queue.end()) return;
    // Moved out and erased before the callbacks run, so a callback may queue another call or clear
    // the queue without touching data in use here.
    WWWData data = std::move(found->data);
    queue.erase(found);
    if (response.error.empty()) {
        data.response = response.body;
        const bool usable = !data.onResponse || data.onResponse(data.response);
        if (!usable && data.onFailure) data.onFailure(MalformedStatusOf(response));
    } else if (data.onFailure) {
        data.onFailure(FailureStatusOf(response));
    }
}

void WebConnector::OnDestroy() {
    if (storedInstance != this) return;
    // The pending callbacks hold this connector's address, so their requests are cancelled.
    // Clearing the mark leaves each call at its old place in the queue, ready for the next
    // connector.
    for (Entry& entry : WWWQueue()) {
        if (!entry.data.called) continue;
        http_->Cancel(entry.request);
        entry.data.called = false;
    }
    storedInstance = nullptr;
}

} // namespace online
