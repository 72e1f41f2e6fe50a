/*
 * Carries one request from sending to its completion on the main thread. The transfer side feeds
 * in the response and body; then a finishing method, an abort or a time-out wins Claim, settles
 * the download handler and publishes the outcome. The request is then done but not yet delivered:
 * Poll runs the callbacks and resumes the coroutines later. The mutex guards body writes and the
 * waiter lists, while the outcome is read without it once the done flag is up.
 */
#include "platform/net/WebRequestState.h"

#include <algorithm>
#include <exception>

#include "platform/app/Debug.h"
#include "platform/loop/Time.h"

namespace Platform::Detail {

namespace {
// Sums of frame deltas reach a whole number of seconds only to within rounding.
constexpr double TimeTolerance = 1e-9;

const std::string& Empty() {
    static const std::string none;
    return none;
}
}  // namespace

WebRequestState::WebRequestState(std::string url, WebRequestMethod method, std::unique_ptr<DownloadHandler> handler)
    : _handler(std::move(handler)) {
    _settings.url = std::move(url);
    _settings.method = method;
}

WebRequestState::~WebRequestState() = default;

void WebRequestState::MarkSent(const IClock& clock) {
    _clock = &clock;
    _sentAt = clock.Now();
    _mainThread = std::this_thread::get_id();
    // The state owns itself from here until Poll or Abandon takes this reference, so it survives
    // its WebRequest. The object must already be held by a shared_ptr.
    _queuedSelf = shared_from_this();
    _sent.store(true, std::memory_order_release);
}

void WebRequestState::SetWake(std::shared_ptr<TransferWake> wake) {
    std::lock_guard lock(_mutex);
    _wake = std::move(wake);
}

void WebRequestState::BeginResponse(long long responseCode) {
    std::lock_guard lock(_mutex);
    if (HasEnded()) return;
    _responseCode = responseCode;
    // A further response on the same request replaces the headers of the one before, so only the
    // last one's remain.
    _responseHeaders.clear();
}

void WebRequestState::AddResponseHeader(std::string name, std::string value) {
    std::lock_guard lock(_mutex);
    if (HasEnded()) return;
    _responseHeaders.emplace_back(std::move(name), std::move(value));
}

// Runs a handler step and turns an exception into the handler's error text. A step that returns
// false keeps whatever error the handler set itself.
template <typename Step>
bool WebRequestState::Guarded(Step step) noexcept {
    try {
        if (step()) return true;
    } catch (const std::exception& error) {
        _handler->SetError(error.what());
    } catch (...) {
        _handler->SetError("The response could not be kept.");
    }
    return false;
}

bool WebRequestState::BeginBody(std::uint64_t expectedBytes) {
    std::lock_guard lock(_mutex);
    if (HasEnded()) return false;
    _expected.store(expectedBytes, std::memory_order_relaxed);
    return Guarded([&] { return _handler->Begin(expectedBytes); });
}

// The handler is called under the mutex that Claim also takes, so an abort on another thread
// cannot fail the handler in the middle of a write. Only bytes the handler accepted count as
// received.
bool WebRequestState::WriteBody(std::string_view bytes) {
    std::lock_guard lock(_mutex);
    if (HasEnded()) return false;
    if (!Guarded([&] { return _handler->Write(bytes); })) return false;
    _received.fetch_add(bytes.size(), std::memory_order_relaxed);
    return true;
}

// Test and set happen under one lock, so of several threads ending the request just one gets true.
// The winner may then use the handler without the lock, since body writes are refused from here
// on.
bool WebRequestState::Claim() {
    std::lock_guard lock(_mutex);
    if (HasEnded()) return false;
    _claimed.store(true, std::memory_order_release);
    return true;
}

void WebRequestState::Publish(WebRequestResult result, long long responseCode, std::string error, bool timedOut,
                              bool fromOutside) {
    std::shared_ptr<TransferWake> wake;
    {
        std::lock_guard lock(_mutex);
        _result = result;
        _responseCode = responseCode;
        _error = std::move(error);
        _timedOut = timedOut;
        // Raised after the outcome fields are written: the getters check this flag and then read
        // those fields without the mutex.
        _done.store(true, std::memory_order_release);
        wake = std::move(_wake);
    }
    // Wakes the transfer outside the lock, and only when the end came from elsewhere; a transfer
    // that finished by itself needs no wake.
    if (wake && fromOutside) wake->Wake();
}

void WebRequestState::Finish(WebRequestResult result, long long responseCode, std::string error) {
    if (!Claim()) return;
    // Completing the handler can still fail and turn a success into a data-processing error. The
    // response code stays, so a 200 is reported with that error.
    if (result == WebRequestResult::Success && !Guarded([&] { return _handler->Complete(); })) {
        result = WebRequestResult::DataProcessingError;
        error = _handler->Error();
    }
    if (result != WebRequestResult::Success) _handler->Fail();
    Publish(result, responseCode, std::move(error), false);
}

void WebRequestState::FinishWithHandlerError() {
    if (!Claim()) return;
    _handler->Fail();
    Publish(WebRequestResult::DataProcessingError, _responseCode, _handler->Error(), false);
}

void WebRequestState::FinishFromLocalFile(const std::filesystem::path& path) {
    if (!Claim()) return;
    if (Guarded([&] { return _handler->CompleteFromFile(path); }))
        Publish(WebRequestResult::Success, 200, {}, false);
    else
        Publish(WebRequestResult::DataProcessingError, 200, _handler->Error(), false);
}

bool WebRequestState::End(WebRequestResult result, std::string error, bool timedOut) {
    if (!Claim()) return false;
    _handler->Fail();
    // A status that arrived before the abort or time-out is kept; with none it stays as it was.
    Publish(result, _responseCode, std::move(error), timedOut, true);
    return true;
}

void WebRequestState::Release() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(_mutex);
        _released = true;
        dropped.swap(_callbacks);
    }
    // Outside the block above, because End locks the same mutex. Coroutines stay queued for Poll;
    // only callbacks are dropped.
    if (IsSent()) End(WebRequestResult::ConnectionError, "Request aborted");
}

void WebRequestState::CheckTimeout() {
    if (_settings.timeoutSeconds <= 0 || !_clock) return;
    // Ten frames of 0.1 add up to 0.9999999999999999, so without the tolerance a one-second limit
    // would expire a frame late.
    if (_clock->Now() - _sentAt + TimeTolerance >= _settings.timeoutSeconds)
        End(WebRequestResult::ConnectionError, "Request timeout", true);
}

void WebRequestState::OfferWork(std::function<void()> work) {
    _offeredWork = std::move(work);
    // Cleared after the work is stored, so a thread that sees false also sees the whole function.
    _offeredWorkTaken.store(false, std::memory_order_release);
}

bool WebRequestState::TakeOfferedWork() {
    if (_offeredWorkTaken.load(std::memory_order_acquire)) return false;
    // The exchange lets either the pool worker or the main thread run the work, not both. False
    // may mean that the other side is still running it.
    if (_offeredWorkTaken.exchange(true, std::memory_order_acq_rel)) return false;
    _offeredWork();
    return true;
}

// The first call in frame 7 notes 7 and gives false, a second in frame 7 gives true, and the first
// in frame 8 gives false again.
bool WebRequestState::AskedAgainThisFrame() {
    const int frame = Time::FrameCount();
    const bool again = frame == _lastAskedFrame;
    _lastAskedFrame = frame;
    return again;
}

bool WebRequestState::IsDone() {
    if (IsDoneFlag()) return true;
    if (IsSent() && std::this_thread::get_id() == _mainThread) {
        CheckTimeout();
        // A caller that asks twice in one frame waits for the answer; it does the read itself
        // rather than wait for a worker to get to it.
        if (!IsDoneFlag() && AskedAgainThisFrame()) TakeOfferedWork();
    }
    if (IsDoneFlag()) return true;
    // A caller spinning on the flag gives way, so that on a busy machine the worker that will set
    // it gets to run.
    std::this_thread::yield();
    return false;
}

WebRequestResult WebRequestState::Result() const { return IsDoneFlag() ? _result : WebRequestResult::InProgress; }

long long WebRequestState::ResponseCode() const { return IsDoneFlag() ? _responseCode : 0; }

const std::string& WebRequestState::Error() const { return IsDoneFlag() ? _error : Empty(); }

bool WebRequestState::IsTimedOut() const { return IsDoneFlag() && _timedOut; }

const WebRequestHeaders& WebRequestState::ResponseHeaders() const {
    static const WebRequestHeaders none;
    return IsDoneFlag() ? _responseHeaders : none;
}

// With 512 of 2048 bytes this gives 0.25. The clamp holds it at 1 when more arrives than was
// announced.
float WebRequestState::Progress() const noexcept {
    if (IsDoneFlag() && _result == WebRequestResult::Success) return 1.0f;
    std::uint64_t expected = _expected.load(std::memory_order_relaxed);
    if (expected == 0) return 0.0f;
    double part = static_cast<double>(_received.load(std::memory_order_relaxed)) / static_cast<double>(expected);
    return static_cast<float>(std::clamp(part, 0.0, 1.0));
}

void WebRequestState::AddCallback(std::function<void()> callback) {
    if (!callback) return;
    {
        std::lock_guard lock(_mutex);
        if (_released) return;
        // A request that is done but not delivered still queues the callback, which keeps the
        // order of adding. After delivery it runs below, outside the lock, so it may add another.
        if (!_delivered) {
            _callbacks.push_back(std::move(callback));
            return;
        }
    }
    callback();
}

bool WebRequestState::AddContinuation(Continuation continuation) {
    std::lock_guard lock(_mutex);
    // False tells the awaiting coroutine not to suspend: delivery has already happened and nothing
    // would resume it.
    if (_delivered) return false;
    _continuations.push_back(continuation);
    return true;
}

bool WebRequestState::IsDelivered() const {
    std::lock_guard lock(_mutex);
    return _delivered;
}

bool WebRequestState::Poll() {
    if (!IsDoneFlag()) {
        CheckTimeout();
        if (!IsDoneFlag()) return false;
    }
    std::shared_ptr<WebRequestState> keep = std::move(_queuedSelf);  // callbacks may release the owner
    std::vector<std::function<void()>> callbacks;
    std::vector<Continuation> continuations;
    {
        std::lock_guard lock(_mutex);
        // Set in the same locked step that empties the lists, so a waiter added from a callback
        // runs at once instead of landing in a list nobody reads again.
        _delivered = true;
        callbacks.swap(_callbacks);
        continuations.swap(_continuations);
    }
    for (std::function<void()>& callback : callbacks) {
        try {
            callback();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    for (const Continuation& continuation : continuations) continuation.handle.resume();
    return true;
}

void WebRequestState::Abandon() noexcept {
    End(WebRequestResult::ConnectionError, "Request aborted");
    // Keeps this object alive while the callbacks and coroutine frames below are destroyed, as
    // they may hold the last other references. That happens outside the lock, because a destroyed
    // frame may release its WebRequest, which locks the mutex again.
    std::shared_ptr<WebRequestState> keep = std::move(_queuedSelf);
    std::vector<std::function<void()>> dropped;
    std::vector<Continuation> continuations;
    {
        std::lock_guard lock(_mutex);
        _delivered = true;
        dropped.swap(_callbacks);
        continuations.swap(_continuations);
    }
    // These coroutines can never resume; frames that own themselves go, as every frame wait's do.
    for (const Continuation& continuation : continuations)
        if (continuation.owned) continuation.handle.destroy();
}

}  // namespace Platform::Detail
