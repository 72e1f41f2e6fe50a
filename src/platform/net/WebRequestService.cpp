/*
 * Sends each web request down the path its URL calls for, or ends it on the spot when it cannot be
 * served. HTTP goes to a transfer thread made on first use. A local read is offered on the state
 * and also posted to the thread pool, and whichever side takes it first runs it. A shared counter
 * of posted tasks lets Shutdown wait until none is left.
 */
#include "platform/net/WebRequestService.h"

#include "platform/app/Engine.h"
#include "platform/net/HttpTransferThread.h"
#include "platform/net/LocalFileRead.h"
#include "platform/net/WebRequestState.h"
#include "platform/task/ThreadPool.h"

namespace Platform {

using Detail::RequestTarget;
using Detail::WebRequestState;

void WebRequestService::LocalReads::Add() {
    std::lock_guard lock(_mutex);
    ++_count;
}

void WebRequestService::LocalReads::Done() {
    std::lock_guard lock(_mutex);
    if (--_count == 0) _none.notify_all();
}

void WebRequestService::LocalReads::WaitNone() {
    std::unique_lock lock(_mutex);
    _none.wait(lock, [this] { return _count == 0; });
}

WebRequestService::WebRequestService() : _reads(std::make_shared<LocalReads>()) {}

WebRequestService::~WebRequestService() { Shutdown(); }

// The flag goes up first, so a later Start ends its request instead of making a new transfer
// thread. A repeated call finds no thread and a count of zero, and returns at once.
void WebRequestService::Shutdown() {
    _shutDown = true;
    _http.reset();
    _reads->WaitNone();
}

void WebRequestService::Start(Engine& engine, const std::shared_ptr<WebRequestState>& state) {
    if (_shutDown) {
        state->End(WebRequestResult::ConnectionError, "Request aborted");
        return;
    }
    const EngineOptions& options = engine.Options();
    RequestTarget target = RequestTarget::Of(state->Setup().url, options.platform, options.readOnlyDataPath);
    switch (target.kind) {
        case RequestTarget::Kind::Http:
            if (!engine.IsReachable()) {
                state->End(WebRequestResult::ConnectionError, "Cannot resolve destination host");
                return;
            }
            if (!_http) _http = std::make_unique<Detail::HttpTransferThread>();
            _httpSent.push_back(state);
            _http->Add(state);
            return;
        case RequestTarget::Kind::Packaged:
        case RequestTarget::Kind::File: return StartLocal(state, std::move(target));
        case RequestTarget::Kind::NotFound:
            state->End(WebRequestResult::ConnectionError, std::string(Detail::LocalFileRead::NotFoundText));
            return;
        case RequestTarget::Kind::Unsupported:
            state->End(WebRequestResult::ConnectionError, "Unsupported protocol");
            return;
    }
}

void WebRequestService::StartLocal(const std::shared_ptr<WebRequestState>& state, RequestTarget target) {
    WebRequestMethod method = state->Setup().method;
    if (method != WebRequestMethod::Get && method != WebRequestMethod::Head) {
        state->End(WebRequestResult::ConnectionError, std::string(Detail::LocalFileRead::MethodText));
        return;
    }
    // The read itself may run on the main thread instead (WebRequestState::OfferWork); it holds
    // the state by address, since the state owns it.
    state->OfferWork([self = state.get(), target = std::move(target)] {
        try {
            Detail::LocalFileRead::Run(*self, target);
        } catch (const std::exception& error) {
            // An exception let out would leave the request in progress and escape into the caller
            // of TakeOfferedWork.
            self->Finish(WebRequestResult::ConnectionError, 0, error.what());
        }
    });
    // Counted before posting, because the task may finish before Post returns. If Post throws, the
    // count is given back, or WaitNone would block for good.
    _reads->Add();
    try {
        // The task shares ownership of the counter, whose mutex must outlive Done even when the
        // service goes as soon as WaitNone wakes.
        ThreadPool::Shared().Post([state, reads = _reads] {
            struct Counted {
                LocalReads& reads;
                ~Counted() { reads.Done(); }
            } counted{*reads};
            state->TakeOfferedWork();
        });
    } catch (...) {
        _reads->Done();
        throw;
    }
}

// Prunes states that are gone or done, then counts the rest: three sent and one done gives 2.
std::size_t WebRequestService::HttpRequestsInFlight() {
    std::erase_if(_httpSent, [](const std::weak_ptr<Detail::WebRequestState>& sent) {
        std::shared_ptr<Detail::WebRequestState> state = sent.lock();
        return !state || state->IsDone();
    });
    return _httpSent.size();
}

}  // namespace Platform
