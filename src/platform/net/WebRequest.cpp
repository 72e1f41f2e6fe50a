/*
 * Builds a request, hands it to the engine and reads its outcome, all through one shared
 * WebRequestState. The factories choose the method and the download handler, and later changes go
 * through Configure, which refuses them once the request was sent. SendWebRequest starts the work
 * and returns an operation on the same state. Bytes and Bundle look into the handler only when the
 * state says the request is done or has succeeded. An object that was moved from holds no state,
 * and State throws for it.
 */
#include "platform/net/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>
#include <exception>

#include "platform/app/Engine.h"
#include "platform/io/ByteOrderMark.h"
#include "platform/net/BundleDownload.h"
#include "platform/net/CachedBundleDownload.h"
#include "platform/net/FileDownload.h"
#include "platform/net/MemoryDownload.h"
#include "platform/net/WebRequestService.h"
#include "platform/object/Exceptions.h"
#include "platform/lang/AsciiText.h"

namespace Platform {

// Undoes EscapeURL in one pass over the text. A "%" without two hex digits after it is kept as it
// stands, so malformed text never fails.
std::string WebRequest::UnEscapeURL(std::string_view text) {
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            plain += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && digit(text[i + 1]) >= 0 && digit(text[i + 2]) >= 0) {
            // "%2F" gives 2 * 16 + 15 = 47, "/". The decoded character is not looked at again, so
            // "%252F" becomes "%2F" and no more.
            plain += static_cast<char>(digit(text[i + 1]) * 16 + digit(text[i + 2]));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// Works byte by byte, so a UTF-8 letter of two bytes becomes two escapes. A space becomes "+" and
// a real "+" becomes "%2B", which lets UnEscapeURL give back the same text.
std::string WebRequest::EscapeURL(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // isalnum follows the C locale in force and may accept bytes from 0x80 up; the second test
        // keeps those escaped.
        if (std::isalnum(byte) && byte < 0x80) {
            escaped += c;
        } else if (c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += c;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += '%';
            // The high half comes first: for "/" (0x2F) the digits are 2 and F.
            escaped += hex[byte >> 4];
            escaped += hex[byte & 0x0F];
        }
    }
    return escaped;
}

namespace {

// Header text that could end the header line or start another is refused: it would change what
// the request says.
void CheckHeader(std::string_view name, std::string_view value) {
    // The length 6 is given because the list holds a NUL, where a plain C string would end and
    // lose the space and the tab.
    if (name.empty() || name.find_first_of(std::string_view(":\r\n\0 \t", 6)) != std::string_view::npos)
        throw ArgumentException("Not a request header name: '" + std::string(name) + "'.");
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        throw ArgumentException("The value of the request header '" + std::string(name) + "' holds a line break.");
}

// The last segment of the URL's path: the name a bundle is known by.
std::string BundleNameOf(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    std::size_t slash = url.find_last_of('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

// Bytes returns a reference, so its empty answer needs a string that outlives the call.
const std::string& NoBytes() {
    static const std::string none;
    return none;
}

}  // namespace

WebRequest::WebRequest(std::string url, WebRequestMethod method) {
    if (url.empty()) throw ArgumentException("A web request needs a URL.");
    // Each request starts with a memory handler without a limit; the bundle factories and
    // DownloadToFile replace it before sending.
    _state = std::make_shared<Detail::WebRequestState>(std::move(url), method, std::make_unique<Detail::MemoryDownload>());
}

WebRequest WebRequest::Put(std::string url, std::string body, std::string contentType) {
    WebRequest request(std::move(url), WebRequestMethod::Put);
    request.SetUploadData(std::move(body), std::move(contentType));
    return request;
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType) {
    WebRequest request(std::move(url), WebRequestMethod::Post);
    request.SetUploadData(std::move(body), std::move(contentType));
    return request;
}

WebRequest WebRequest::GetAssetBundle(std::string url, AssetBundle::Limits limits) {
    WebRequest request(std::move(url), WebRequestMethod::Get);
    // Url() is read from the state because the url argument was moved into the request above.
    request.State().SetHandler(std::make_unique<Detail::BundleDownload>(BundleNameOf(request.Url()), limits));
    return request;
}

WebRequest WebRequest::GetAssetBundle(std::string url, const BundleCache::CachedVersion& version,
                                      AssetBundle::Limits limits) {
    // A version already in the cache is read through a file URL, so the given url is not used and
    // nothing is downloaded. That request has the plain bundle handler, as there is nothing left
    // to store.
    if (BundleCache::IsVersionCached(version.name, version.hash))
        return GetAssetBundle("file://" + BundleCache::VersionPath(version.name, version.hash).string(), limits);
    WebRequest request(std::move(url), WebRequestMethod::Get);
    request.State().SetHandler(std::make_unique<Detail::CachedBundleDownload>(version, limits));
    return request;
}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        // The request held until now is released first, just as the destructor would do it; the
        // self-assignment test keeps that from releasing the state about to be taken over.
        Release();
        _state = std::move(other._state);
    }
    return *this;
}

WebRequest::~WebRequest() { Release(); }

void WebRequest::Release() noexcept {
    // True after a move or an earlier Release, which makes a second call harmless.
    if (!_state) return;
    try {
        _state->Release();
    } catch (...) {
        // Releasing must not throw out of a destructor; the request is aborted or over either way.
    }
    // Drops only this object's share: the operation from SendWebRequest was given the same state.
    _state.reset();
}

Detail::WebRequestState& WebRequest::State() const {
    if (!_state) throw NullReferenceException("The web request was moved from.");
    return *_state;
}

const Detail::WebRequestState::Settings& WebRequest::Setup() const { return State().Setup(); }

Detail::WebRequestState::Settings& WebRequest::Configure() {
    // After sending, the settings may be in use on another thread, so the setters get at them only
    // through this test.
    if (State().IsSent()) throw InvalidOperationException("The web request was sent already; it cannot be changed.");
    return State().Configure();
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    CheckHeader(name, value);
    Headers& headers = Configure().headers;
    auto same = [&](const auto& header) { return AsciiText::EqualsIgnoringCase(header.first, name); };
    // Header names ignore case, so setting "accept" after "Accept" replaces the value and does not
    // send both.
    headers.erase(std::remove_if(headers.begin(), headers.end(), same), headers.end());
    headers.emplace_back(std::string(name), std::string(value));
}

void WebRequest::SetUploadData(std::string body, std::string contentType) {
    // The content type ends up as a header in SendWebRequest, so it is held to the same rule here,
    // before any setting is changed.
    CheckHeader("Content-Type", contentType);
    Detail::WebRequestState::Settings& settings = Configure();
    settings.upload = std::move(body);
    settings.uploadContentType = std::move(contentType);
}

void WebRequest::SetTimeout(int seconds) {
    if (seconds < 0) throw ArgumentException("A time-out is 0 (none) or more seconds.");
    Configure().timeoutSeconds = seconds;
}

void WebRequest::DownloadToFile(std::filesystem::path path) {
    if (path.empty()) throw ArgumentException("DownloadToFile needs a file.");
    // Called only for its checks: it throws for a request that was moved from or already sent,
    // before the handler is replaced.
    Configure();
    State().SetHandler(std::make_unique<Detail::FileDownload>(std::move(path)));
}

// Completes the headers, marks the request as sent and starts it. Misuse throws: a second send,
// another thread, an object that was moved from. A standard exception from Start instead becomes
// the request's result, so the caller has one place to look for failures.
WebRequestAsyncOperation WebRequest::SendWebRequest() {
    Detail::WebRequestState& state = State();
    if (state.IsSent()) throw InvalidOperationException("The web request was sent already.");
    Engine& engine = Engine::Instance();
    if (!engine.IsMainThread()) throw InvalidOperationException("Web requests are sent on the main thread.");
    Detail::WebRequestState::Settings& settings = state.Configure();
    bool typed = std::any_of(settings.headers.begin(), settings.headers.end(),
                             [](const auto& header) { return AsciiText::EqualsIgnoringCase(header.first, "Content-Type"); });
    // The upload's own content type is only a default: a Content-Type header set by the caller in
    // any case wins, and an empty type adds none.
    if (settings.upload && !typed && !settings.uploadContentType.empty())
        settings.headers.emplace_back("Content-Type", settings.uploadContentType);
    // From here on Configure refuses changes, so the last header has to be added above.
    state.MarkSent(engine.Clock());
    // Scheduled before Start, so a request whose start fails is already registered with the loop
    // when End is called.
    engine.Continuations().Schedule(Loop::Phase::EarlyUpdate, state, 0);
    try {
        engine.WebRequests().Start(engine, _state);
    } catch (const std::exception& error) {
        state.End(WebRequestResult::ConnectionError, error.what());
    }
    return WebRequestAsyncOperation(_state);
}

// Blocks the calling thread until the request is done or the time is over. False only means that
// the wait ended: the request goes on and can be waited for again.
bool WebRequest::WaitInPlace(double timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(timeoutSeconds));
    // A local file answers within microseconds: yielding catches it at once; a slower answer is
    // waited for without burning a core.
    constexpr auto SpinTime = std::chrono::milliseconds(2);
    // IsDone is asked before the clock, so a finished request gives true even with a time-out of
    // 0.
    while (!IsDone()) {
        const Clock::time_point now = Clock::now();
        if (now >= deadline) return false;
        if (now - start < SpinTime)
            std::this_thread::yield();
        else
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

void WebRequest::Abort() {
    Detail::WebRequestState& state = State();
    // A request not yet sent is left as it is and can still be sent.
    if (state.IsSent()) state.End(WebRequestResult::ConnectionError, "Request aborted");
}

const std::string& WebRequest::Bytes() const {
    Detail::WebRequestState& state = State();
    // Until the request is done, another thread may still be appending to the handler's data, so
    // the empty string is given instead.
    return state.IsDoneFlag() ? state.Handler().Data() : NoBytes();
}

std::string WebRequest::Text() const { return IO::ByteOrderMark::DecodeText(Bytes()); }

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    // The first header of that name wins when the response repeats it.
    for (const auto& [key, value] : ResponseHeaders())
        if (AsciiText::EqualsIgnoringCase(key, name)) return value;
    return std::nullopt;
}

std::shared_ptr<AssetBundle> WebRequest::Bundle() const {
    Detail::WebRequestState& state = State();
    // A null pointer covers a request still running, a failed one, and whatever the handler gives
    // when it has no bundle.
    return state.Result() == WebRequestResult::Success ? state.Handler().Bundle() : nullptr;
}

}  // namespace Platform
