#pragma once
// The engine's side of web requests, one per engine: it starts each request sent on the main thread
// where it is served (HTTP on the transfer thread, started on the first HTTP request; packaged and
// local files on the shared thread pool; the rest ends at once), and at the engine's end joins the
// transfer thread and waits for the file reads in flight. By then the engine has ended every request
// still waiting for its completion (WebRequestState.h), so the transfers stop at their next step.

#include <condition_variable>
#include <memory>
#include <vector>
#include <mutex>

#include "platform/net/RequestTarget.h"

namespace Platform {

class Engine;

namespace Detail {
class HttpTransferThread;
class WebRequestState;
}  // namespace Detail

class WebRequestService {
public:
    WebRequestService();
    ~WebRequestService();
    WebRequestService(const WebRequestService&) = delete;
    WebRequestService& operator=(const WebRequestService&) = delete;

    // Main thread, for a request just sent.
    void Start(Engine& engine, const std::shared_ptr<Detail::WebRequestState>& state);

    // HTTP requests sent and not yet ended (main thread). The headless program paces its frames to
    // wall time while there are any, so that game time does not run ahead of the network.
    std::size_t HttpRequestsInFlight();

    // Stops the transfer thread and waits for the file reads; requests started later end at once
    // as aborted. Called by the engine as it goes; more calls do nothing.
    void Shutdown();

private:
    // The file reads running on the thread pool.
    class LocalReads {
    public:
        void Add();
        void Done();
        void WaitNone();

    private:
        std::mutex _mutex;
        std::condition_variable _none;
        int _count = 0;
    };

    void StartLocal(const std::shared_ptr<Detail::WebRequestState>& state, Detail::RequestTarget target);

    std::unique_ptr<Detail::HttpTransferThread> _http;
    std::vector<std::weak_ptr<Detail::WebRequestState>> _httpSent;
    std::shared_ptr<LocalReads> _reads;
    bool _shutDown = false;
};

}  // namespace Platform
