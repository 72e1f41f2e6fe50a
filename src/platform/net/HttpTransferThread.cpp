/*
 * Runs the transfers in a loop on one thread. Add queues a request under the mutex and wakes the
 * loop, which takes the queue over, starts the new transfers, drops those already ended, lets
 * libcurl move data and collects what has finished, then sleeps in poll. The mutex guards
 * _incoming and _stopping; _active is touched by the loop's thread alone and needs no lock.
 */
#include "platform/net/HttpTransferThread.h"

#include <exception>
#include <stdexcept>

namespace Platform::Detail {

namespace {

constexpr int IdlePollMilliseconds = 1000;

void InitializeCurl() {
    // Once per process, before any handle; never undone, as handles may live until exit.
    static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialized != CURLE_OK) throw std::runtime_error("libcurl cannot start.");
}

CURLM* MakeMulti() {
    InitializeCurl();
    CURLM* multi = curl_multi_init();
    if (!multi) throw std::runtime_error("libcurl cannot start (no multi handle).");
    return multi;
}

}  // namespace

// Wakes the thread's poll; after the thread is gone it does nothing.
class HttpTransferThread::Waker final : public TransferWake {
public:
    explicit Waker(CURLM* multi) : _multi(multi) {}
    void Wake() noexcept override {
        // Holding the lock during the wake-up makes Close wait for it, so the multi handle is not
        // cleaned up while a call still uses it.
        std::lock_guard lock(_mutex);
        if (_multi) curl_multi_wakeup(_multi);
    }
    void Close() noexcept {
        std::lock_guard lock(_mutex);
        _multi = nullptr;
    }

private:
    std::mutex _mutex;
    CURLM* _multi;
};

HttpTransferThread::HttpTransferThread() : _multi(MakeMulti()), _wake(std::make_shared<Waker>(_multi)) {
    // Started in the body, once all the members that Run uses exist.
    _thread = std::thread([this] { Run(); });
}

HttpTransferThread::~HttpTransferThread() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // The order counts: the flag is set before the wake-up so the loop sees it, the join ends all
    // use of _multi by the loop, and Close shuts out late wake-ups before the handle is freed.
    _wake->Wake();
    _thread.join();
    _wake->Close();
    curl_multi_cleanup(_multi);
}

void HttpTransferThread::Add(std::shared_ptr<WebRequestState> state) {
    // Set before queueing, so the request can wake the loop from the moment the thread may see it.
    state->SetWake(_wake);
    {
        std::lock_guard lock(_mutex);
        _incoming.push_back(std::move(state));
    }
    _wake->Wake();
}

void HttpTransferThread::Run() {
    std::vector<std::shared_ptr<WebRequestState>> incoming;
    while (true) {
        {
            std::lock_guard lock(_mutex);
            // Swapped before the stop check, so requests still queued at shutdown are ended below
            // too. The lock is held only for the swap.
            incoming.swap(_incoming);
            if (_stopping) break;
        }
        StartTransfers(incoming);
        DropEnded();
        int running = 0;
        curl_multi_perform(_multi, &running);
        CollectFinished();
        // A wake-up sent before poll begins is not lost: libcurl then makes the next poll return
        // at once.
        curl_multi_poll(_multi, nullptr, 0, IdlePollMilliseconds, nullptr);
    }
    for (const auto& state : incoming) state->End(WebRequestResult::ConnectionError, "Request aborted");
    while (!_active.empty()) {
        _active.back()->State().End(WebRequestResult::ConnectionError, "Request aborted");
        Remove(_active.size() - 1);
    }
}

void HttpTransferThread::StartTransfers(std::vector<std::shared_ptr<WebRequestState>>& incoming) {
    for (std::shared_ptr<WebRequestState>& state : incoming) {
        if (state->HasEnded()) continue;
        try {
            auto transfer = std::make_unique<HttpTransfer>(state);
            if (curl_multi_add_handle(_multi, transfer->Handle()) != CURLM_OK)
                throw std::runtime_error("The HTTP request cannot be started.");
            _active.push_back(std::move(transfer));
        } catch (const std::exception& error) {
            // A request that cannot be started ends alone; the loop goes on with the others.
            state->Finish(WebRequestResult::ConnectionError, 0, error.what());
        }
    }
    incoming.clear();
}

void HttpTransferThread::DropEnded() {
    // Backwards, because Remove shifts the later entries down.
    for (std::size_t i = _active.size(); i-- > 0;)
        if (_active[i]->State().HasEnded()) Remove(i);
}

void HttpTransferThread::CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        for (std::size_t i = 0; i < _active.size(); ++i) {
            if (_active[i]->Handle() != message->easy_handle) continue;
            CURLcode code = message->data.result;  // the message is gone once its handle is removed
            _active[i]->Finish(code);
            Remove(i);
            break;
        }
    }
}

void HttpTransferThread::Remove(std::size_t index) {
    // The easy handle must leave the multi handle before erase destroys the transfer and cleans
    // the handle up.
    curl_multi_remove_handle(_multi, _active[index]->Handle());
    _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace Platform::Detail
