#pragma once
// What a web request, its operation and its transfer share. Thread-safe.
//
// A request ends once: whoever claims it first (its transfer, when the answer is in or the
// connection failed; or Abort, a time-out, the offline check, the engine's shutdown) stores the
// outcome and then sets the done flag, on its own thread, so code polling the flag sees the end
// without any frame running. The transfer hands the body to the download handler only under the
// state's lock and only while the request has not ended: after an abort or a time-out no byte is
// written anywhere.
//
// Completion runs on the main thread: from sending until then the state waits in the engine's
// phase queue at EarlyUpdate, where each run checks the time-out (on the engine's clock) and, once
// the request is done, runs the completion callbacks and then resumes the awaiting coroutines.
// When the engine's queue is cleared first, nothing runs: callbacks are dropped and awaiting
// coroutines that own their frames (tasks) are destroyed, as every frame wait does.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/loop/Clock.h"
#include "platform/loop/PhaseQueue.h"
#include "platform/net/DownloadHandler.h"
#include "platform/net/WebRequestMethod.h"
#include "platform/net/WebRequestResult.h"
#include "platform/task/TaskState.h"

namespace Platform::Detail {

using WebRequestHeaders = std::vector<std::pair<std::string, std::string>>;

// Wakes a transfer whose request ended from outside it, so it lets go of its connection at once.
class TransferWake {
public:
    virtual ~TransferWake() = default;
    virtual void Wake() noexcept = 0;
};

class WebRequestState final : public PhaseQueue::Waiter, public std::enable_shared_from_this<WebRequestState> {
public:
    // What the owner sets before sending; read-only from sending on.
    struct Settings {
        std::string url;
        WebRequestMethod method = WebRequestMethod::Get;
        WebRequestHeaders headers;
        std::optional<std::string> upload;
        std::string uploadContentType;
        int timeoutSeconds = 0;
    };

    WebRequestState(std::string url, WebRequestMethod method, std::unique_ptr<DownloadHandler> handler);
    ~WebRequestState();
    WebRequestState(const WebRequestState&) = delete;
    WebRequestState& operator=(const WebRequestState&) = delete;

    Settings& Configure() { return _settings; }
    const Settings& Setup() const { return _settings; }
    void SetHandler(std::unique_ptr<DownloadHandler> handler) { _handler = std::move(handler); }
    bool IsSent() const { return _sent.load(std::memory_order_acquire); }

    // Main thread: the time-out counts from now on `clock`; the state waits in the phase queue.
    void MarkSent(const IClock& clock);

    // ---- the transfer's side
    bool HasEnded() const noexcept { return _claimed.load(std::memory_order_acquire); }
    void SetWake(std::shared_ptr<TransferWake> wake);
    // A new response begins (a redirect or an interim answer starts over): its status and headers.
    void BeginResponse(long long responseCode);
    void AddResponseHeader(std::string name, std::string value);
    // Hand the body to the handler (and count it for the progress); false when the request has
    // ended or the handler refused (then FinishWithHandlerError reports it). BeginBody takes the
    // announced length, 0 when unknown.
    bool BeginBody(std::uint64_t expectedBytes);
    bool WriteBody(std::string_view bytes);
    bool HandlerOpensLocalFiles() const { return _handler->OpensLocalFiles(); }
    // Ends the request unless it has ended: Success completes the handler first (its failure makes
    // a data-processing error); any other result fails the handler.
    void Finish(WebRequestResult result, long long responseCode, std::string error = {});
    void FinishWithHandlerError();
    void FinishFromLocalFile(const std::filesystem::path& path);

    // ---- ending from outside the transfer (any thread); false when it had ended already
    bool End(WebRequestResult result, std::string error, bool timedOut = false);
    // The owner is gone: its callbacks are dropped and a request in flight is aborted.
    void Release();

    // ---- results: what they say once IsDone(); before, the empty values
    // On the main thread a due time-out is applied first.
    bool IsDone();
    bool IsDoneFlag() const noexcept { return _done.load(std::memory_order_acquire); }
    WebRequestResult Result() const;
    long long ResponseCode() const;
    const std::string& Error() const;
    bool IsTimedOut() const;
    const WebRequestHeaders& ResponseHeaders() const;
    const DownloadHandler& Handler() const { return *_handler; }
    float Progress() const noexcept;
    std::uint64_t DownloadedBytes() const noexcept { return _received.load(std::memory_order_relaxed); }

    // ---- work posted to a pool worker (a local read), which a main-thread caller spinning on
    // IsDone runs itself when no worker has begun it, so a busy pool does not hold the spinner up
    // Main thread, before the work is posted; once.
    void OfferWork(std::function<void()> work);
    // Runs the offered work unless it was taken already; false then.
    bool TakeOfferedWork();

    // ---- completion
    // Main thread. Runs at completion, or at once when completion has run already.
    void AddCallback(std::function<void()> callback);
    // False when completion has run already (the coroutine goes on at once).
    bool AddContinuation(Continuation continuation);
    // Whether completion has run (callbacks and continuations delivered, or dropped).
    bool IsDelivered() const;

    bool Poll() override;
    void Abandon() noexcept override;

private:
    bool Claim();
    // Stores the outcome and sets the done flag; ending from outside the transfer also wakes it.
    void Publish(WebRequestResult result, long long responseCode, std::string error, bool timedOut,
                 bool fromOutside = false);
    // Runs a handler step; an exception becomes the handler's error.
    template <typename Step>
    bool Guarded(Step step) noexcept;
    void CheckTimeout();
    // Main thread: whether IsDone was asked already in this frame (the caller spins).
    bool AskedAgainThisFrame();

    Settings _settings;
    std::unique_ptr<DownloadHandler> _handler;
    std::atomic<bool> _sent{false};  // set last by MarkSent, after what it publishes
    const IClock* _clock = nullptr;
    double _sentAt = 0;
    std::thread::id _mainThread;
    std::function<void()> _offeredWork;            // written before it is offered, then read-only
    std::atomic<bool> _offeredWorkTaken{true};     // false while offered and not taken
    int _lastAskedFrame = -1;                      // main thread only

    mutable std::mutex _mutex;
    std::atomic<bool> _claimed{false};
    std::atomic<bool> _done{false};
    WebRequestResult _result = WebRequestResult::InProgress;
    long long _responseCode = 0;
    std::string _error;
    bool _timedOut = false;
    WebRequestHeaders _responseHeaders;
    std::atomic<std::uint64_t> _received{0};
    std::atomic<std::uint64_t> _expected{0};
    std::shared_ptr<TransferWake> _wake;

    std::vector<std::function<void()>> _callbacks;
    std::vector<Continuation> _continuations;
    bool _delivered = false;
    bool _released = false;
    std::shared_ptr<WebRequestState> _queuedSelf;  // keeps the state while the phase queue holds it
};

}  // namespace Platform::Detail
