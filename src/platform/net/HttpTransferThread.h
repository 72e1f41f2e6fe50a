#pragma once
// The engine's HTTP(S) transfers: one thread running a libcurl multi handle, so any number of
// requests move at once over shared, reused connections without a thread each. Requests are handed
// over from the main thread; the thread wakes for new ones and for requests that ended elsewhere
// (abort, time-out), which it drops at once with their connections. Destroying it ends what is
// still in flight as aborted and joins the thread.

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/HttpTransfer.h"
#include "platform/net/WebRequestState.h"

namespace Platform::Detail {

class HttpTransferThread {
public:
    HttpTransferThread();
    ~HttpTransferThread();
    HttpTransferThread(const HttpTransferThread&) = delete;
    HttpTransferThread& operator=(const HttpTransferThread&) = delete;

    // Any thread.
    void Add(std::shared_ptr<WebRequestState> state);

private:
    class Waker;

    void Run();
    void StartTransfers(std::vector<std::shared_ptr<WebRequestState>>& incoming);
    void DropEnded();
    void CollectFinished();
    void Remove(std::size_t index);

    CURLM* _multi;
    std::shared_ptr<Waker> _wake;
    std::mutex _mutex;
    std::vector<std::shared_ptr<WebRequestState>> _incoming;
    bool _stopping = false;
    std::vector<std::unique_ptr<HttpTransfer>> _active;  // the thread's own
    std::thread _thread;
};

}  // namespace Platform::Detail
