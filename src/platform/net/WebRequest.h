#pragma once
// A web request: GET, HEAD, PUT or POST of a URL, with request headers, a body to upload and a
// time-out, whose response is kept in memory, streamed to a file, or opened as an asset bundle.
//
//   WebRequest request = WebRequest::Get(url);
//   request.SetTimeout(10);
//   WebRequestResult result = co_await request.SendWebRequest();
//   if (result == WebRequestResult::Success) Use(request.Text());
//
// What it serves (RequestTarget.h): http:// and https:// through libcurl on the engine's transfer
// thread (one libcurl multi handle for every transfer); packaged paths (Application::
// StreamingAssetsPath() + "/" + a path inside the read-only data folder; nothing outside it is
// readable, PackagedPath.h) and file: URLs, read on the thread pool. While the device is offline
// (Application::InternetReachability()) HTTP requests end at once with "Cannot resolve destination
// host"; files are still read.
//
// Time-out: whole seconds on the engine's realtime clock (the manual clock in tests), counted from
// sending and checked on the main thread at every frame's completion check and every IsDone() call
// there; 0 means none. An expired request's transfer is dropped; it ends as a connection error
// "Request timeout" with IsTimedOut() true. Abort() ends a request at once as a connection error
// "Request aborted" (unless its transfer is already completing; it then ends as that says).
//
// Error texts: a protocol error's is the status line ("HTTP/1.1 404 Not Found"); connection errors
// say "Cannot resolve destination host", "Cannot connect to destination host" (for a local file
// "...: file not found"), "Failed to receive data" (the connection broke), "Request timeout",
// "Request aborted" or "Unsupported protocol", with libcurl's detail in brackets where it gave one.
//
// When completion callbacks run and awaiting coroutines resume: WebRequestAsyncOperation.h (the
// EarlyUpdate phase of the first frame that finds the request done).
//
// The outcome (Result, ResponseCode, Error, headers, body) reads as empty until IsDone(); from then
// on it stays. ResponseCode is the HTTP status; 200 for a local file read, 0 when none came. A
// protocol error keeps the error body. Destroying the request releases it: one still in flight is
// aborted and its completion callbacks are dropped (coroutines awaiting it still resume).
//
// Main thread: the factories, setters, SendWebRequest and Abort. The outcome, IsDone and progress
// may be read from any thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/WebRequestAsyncOperation.h"
#include "platform/net/WebRequestMethod.h"
#include "platform/net/WebRequestResult.h"
#include "platform/resources/AssetBundle.h"
#include "platform/resources/BundleCache.h"

namespace Platform {

class WebRequest {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    // Throws ArgumentException for an empty URL.
    WebRequest(std::string url, WebRequestMethod method);
    static WebRequest Get(std::string url) { return WebRequest(std::move(url), WebRequestMethod::Get); }
    static WebRequest Head(std::string url) { return WebRequest(std::move(url), WebRequestMethod::Head); }
    static WebRequest Put(std::string url, std::string body, std::string contentType = "application/octet-stream");
    static WebRequest Post(std::string url, std::string body,
                           std::string contentType = "application/x-www-form-urlencoded");
    // A GET whose response opens as an asset bundle (Bundle()); bytes that are not one end the
    // request as a data-processing error with the bundle's reason.
    static WebRequest GetAssetBundle(std::string url, AssetBundle::Limits limits = {});
    // The same through the bundle cache: the cached version's file when the cache holds it (the
    // URL is then not asked), else the URL's body stored as that version and opened from there.
    static WebRequest GetAssetBundle(std::string url, const BundleCache::CachedVersion& version,
                                     AssetBundle::Limits limits = {});

    // The text for a URL's query or form: letters, digits and "-_.~" as they are, a blank as
    // "+", every other byte of the UTF-8 text as "%" and two upper-case hexadecimal digits.
    static std::string EscapeURL(std::string_view text);
    // Back: "%" and two hexadecimal digits as that byte, "+" as a blank; a "%" without two digits
    // stays as written.
    static std::string UnEscapeURL(std::string_view text);

    WebRequest(WebRequest&& other) noexcept = default;
    WebRequest& operator=(WebRequest&& other) noexcept;
    ~WebRequest();

    const std::string& Url() const { return Setup().url; }
    WebRequestMethod Method() const { return Setup().method; }

    // Before sending; each throws InvalidOperationException once the request was sent.
    // A name or value holding a line break (or a NUL), or an empty name, throws ArgumentException.
    void SetRequestHeader(std::string_view name, std::string_view value);
    const Headers& RequestHeaders() const { return Setup().headers; }
    // The body PUT or POST sends, and its Content-Type (unless a header sets one).
    void SetUploadData(std::string body, std::string contentType = "application/octet-stream");
    // Whole seconds, 0 for none; negative throws ArgumentException.
    void SetTimeout(int seconds);
    int Timeout() const { return Setup().timeoutSeconds; }
    // Streams the response body to this file instead of memory (FileDownload.h): written as it
    // arrives, on the disk before success is reported; after a failure the file keeps what came.
    void DownloadToFile(std::filesystem::path path);

    // Starts the request. Throws InvalidOperationException when it was sent already, off the main
    // thread, or with no engine running.
    WebRequestAsyncOperation SendWebRequest();
    // Ends a request in flight at once; does nothing before sending or after the end.
    void Abort();
    // Blocks the calling thread (the main thread, for a caller that may not yield the frame) until
    // the request is done or that many seconds of the wall clock passed, which the engine's clock
    // cannot measure while nobody runs frames; true when it is done. Spins briefly, then sleeps.
    bool WaitInPlace(double timeoutSeconds);

    bool IsDone() const { return State().IsDone(); }
    WebRequestResult Result() const { return State().Result(); }
    long long ResponseCode() const { return State().ResponseCode(); }
    const std::string& Error() const { return State().Error(); }
    bool IsTimedOut() const { return State().IsTimedOut(); }
    // 0 to 1: the bytes received over the announced length (0 while unknown); 1 after success.
    float DownloadProgress() const { return State().Progress(); }
    std::uint64_t DownloadedBytes() const { return State().DownloadedBytes(); }

    // The body as it came (empty when it went to a file or a bundle).
    const std::string& Bytes() const;
    // The body as UTF-8 text (a byte-order mark selects the encoding and is dropped).
    std::string Text() const;
    // The first header of that name (any letter case) of the final response.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    const Headers& ResponseHeaders() const { return State().ResponseHeaders(); }
    // A bundle request's bundle after success; nullptr otherwise.
    std::shared_ptr<AssetBundle> Bundle() const;

private:
    // Throws NullReferenceException for a request moved from.
    Detail::WebRequestState& State() const;
    const Detail::WebRequestState::Settings& Setup() const;
    Detail::WebRequestState::Settings& Configure();
    void Release() noexcept;

    std::shared_ptr<Detail::WebRequestState> _state;
};

}  // namespace Platform
