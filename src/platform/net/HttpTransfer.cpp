/*
 * Ties one request's state to one libcurl easy handle. The constructor copies the settings into
 * libcurl options; from then on libcurl drives the work through the static callbacks, which get
 * the object back from their self pointer and pass headers and body on to the state. A callback
 * stops the transfer by its return value, and Finish later translates libcurl's final code and the
 * HTTP status into the request's result. The options point into this object and the state's
 * settings, so both must stay in place while the handle lives.
 */
#include "platform/net/HttpTransfer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace Platform::Detail {

namespace {

constexpr long MaxRedirects = 10;

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Reads the number behind the first space: "HTTP/1.1 404 Not Found" gives 404, the digits ending
// at the next space. A line without a space gives 0, and so does a number above 999, which also
// keeps the sum from overflowing.
long long StatusOf(std::string_view statusLine) {
    std::size_t space = statusLine.find(' ');
    if (space == std::string_view::npos) return 0;
    long long code = 0;
    for (char c : statusLine.substr(space + 1)) {
        if (c < '0' || c > '9') break;
        code = code * 10 + (c - '0');
        if (code > 999) return 0;
    }
    return code;
}

// A template because curl_easy_setopt is variadic: the value must arrive in exactly the type the
// option expects, which is why callers write 1L or cast to curl_off_t.
template <typename Value>
void Set(CURL* easy, CURLoption option, Value value) {
    if (curl_easy_setopt(easy, option, value) != CURLE_OK)
        throw std::runtime_error("The HTTP request cannot be set up (libcurl option " + std::to_string(option) + ").");
}

}  // namespace

HttpTransfer::HttpTransfer(std::shared_ptr<WebRequestState> state) : _state(std::move(state)), _easy(curl_easy_init()) {
    if (!_easy) throw std::runtime_error("The HTTP request cannot be set up (no libcurl handle).");
    Configure();
}

HttpTransfer::~HttpTransfer() {
    // The handle goes first, as it still refers to the header list, which libcurl does not copy.
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
}

const std::string& HttpTransfer::Upload() const {
    static const std::string none;
    const std::optional<std::string>& upload = _state->Setup().upload;
    return upload ? *upload : none;
}

void HttpTransfer::AddHeader(const std::string& line) {
    // curl_slist_append returns null on failure and leaves the old list intact, so _headers is
    // replaced only after the check and the destructor can still free it.
    curl_slist* list = curl_slist_append(_headers, line.c_str());
    if (!list) throw std::runtime_error("The HTTP request cannot be set up (no memory for its headers).");
    _headers = list;
}

void HttpTransfer::Configure() {
    const WebRequestState::Settings& settings = _state->Setup();
    Set(_easy, CURLOPT_URL, settings.url.c_str());
    Set(_easy, CURLOPT_PRIVATE, this);
    // Keeps libcurl from using signals for its time-outs, which does not work in a program with
    // several threads.
    Set(_easy, CURLOPT_NOSIGNAL, 1L);
    Set(_easy, CURLOPT_ERRORBUFFER, _errorDetail);
    Set(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Set(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(_easy, CURLOPT_FOLLOWLOCATION, 1L);
    Set(_easy, CURLOPT_MAXREDIRS, MaxRedirects);
    Set(_easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    Set(_easy, CURLOPT_HEADERDATA, this);
    Set(_easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnWrite);
    Set(_easy, CURLOPT_WRITEDATA, this);
    Set(_easy, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress);
    Set(_easy, CURLOPT_XFERINFODATA, this);
    // libcurl calls the progress function only while this option is 0; without it OnProgress would
    // never run.
    Set(_easy, CURLOPT_NOPROGRESS, 0L);
    const std::string& upload = Upload();
    switch (settings.method) {
        case WebRequestMethod::Get: Set(_easy, CURLOPT_HTTPGET, 1L); break;
        case WebRequestMethod::Head: Set(_easy, CURLOPT_NOBODY, 1L); break;
        case WebRequestMethod::Post:
            Set(_easy, CURLOPT_POST, 1L);
            Set(_easy, CURLOPT_POSTFIELDS, upload.c_str());  // the settings keep the body until the end
            // The explicit size lets a body contain zero bytes; otherwise libcurl would measure it
            // with strlen.
            Set(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload.size()));
            break;
        case WebRequestMethod::Put:
            Set(_easy, CURLOPT_UPLOAD, 1L);
            Set(_easy, CURLOPT_READFUNCTION, &HttpTransfer::OnRead);
            Set(_easy, CURLOPT_READDATA, this);
            // Announces the length up front; OnRead then supplies the bytes piece by piece.
            Set(_easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(upload.size()));
            break;
    }
    // The body goes at once: no round trip waiting for "100 Continue".
    AddHeader("Expect:");
    // "Name;" is libcurl's way of sending a header with an empty value.
    for (const auto& [name, value] : settings.headers) AddHeader(value.empty() ? name + ";" : name + ": " + value);
    Set(_easy, CURLOPT_HTTPHEADER, _headers);
}

std::size_t HttpTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    std::string_view line(data, size * count);
    // A status line opens each response, so after a redirect the last one replaces the earlier
    // line and status. The blank line that closes the headers has no colon and falls through both
    // branches.
    if (line.substr(0, 5) == "HTTP/") {
        transfer._statusLine = std::string(Trimmed(line));
        transfer._state->BeginResponse(StatusOf(transfer._statusLine));
    } else if (std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        transfer._state->AddResponseHeader(std::string(Trimmed(line.substr(0, colon))),
                                           std::string(Trimmed(line.substr(colon + 1))));
    }
    // A return other than the length received makes libcurl stop with CURLE_WRITE_ERROR.
    return transfer._state->HasEnded() ? 0 : line.size();
}

std::size_t HttpTransfer::OnWrite(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    WebRequestState& state = *transfer._state;
    // Begin must come before the first Write, and the length is known by now because the headers
    // have been read. libcurl reports -1 for an unknown length, which is passed on as 0.
    if (!transfer._bodyBegun) {
        transfer._bodyBegun = true;
        curl_off_t length = -1;
        curl_easy_getinfo(transfer._easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (!state.BeginBody(length > 0 ? static_cast<std::uint64_t>(length) : 0)) return 0;
    }
    std::size_t bytes = size * count;
    return state.WriteBody(std::string_view(data, bytes)) ? bytes : 0;
}

std::size_t HttpTransfer::OnRead(char* buffer, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    if (transfer._state->HasEnded()) return CURL_READFUNC_ABORT;
    const std::string& upload = transfer.Upload();
    // Sends what fits into libcurl's buffer. With 100 bytes left and room for 64, two calls give
    // 64 and 36; the next one gives 0, which tells libcurl that the body is complete.
    std::size_t bytes = std::min(size * count, upload.size() - transfer._uploaded);
    std::memcpy(buffer, upload.data() + transfer._uploaded, bytes);
    transfer._uploaded += bytes;
    return bytes;
}

int HttpTransfer::OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Called at least once a second, also while nothing arrives: a stalled transfer whose request
    // ended stops here.
    return static_cast<HttpTransfer*>(self)->_state->HasEnded() ? 1 : 0;
}

// The order of the checks matters. A write error stems from a callback that returned 0, so the
// handler's own reason is used; other libcurl failures come next, and only a completed exchange is
// judged by its status.
void HttpTransfer::Finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_WRITE_ERROR) return _state->FinishWithHandlerError();
    if (code != CURLE_OK) return _state->Finish(WebRequestResult::ConnectionError, status, Describe(code, _errorDetail));
    // libcurl counts a 404 as a successful transfer, so error statuses are sorted out here. The
    // server's status line serves as the message, or "HTTP 404" if none was kept.
    if (status >= 400)
        return _state->Finish(WebRequestResult::ProtocolError, status,
                              _statusLine.empty() ? "HTTP " + std::to_string(status) : _statusLine);
    _state->Finish(WebRequestResult::Success, status);
}

std::string HttpTransfer::Describe(CURLcode code, const char* detail) {
    std::string text;
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: text = "Cannot resolve destination host"; break;
        case CURLE_COULDNT_CONNECT: text = "Cannot connect to destination host"; break;
        case CURLE_OPERATION_TIMEDOUT: text = "Request timeout"; break;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING: text = "Failed to receive data"; break;
        case CURLE_SEND_ERROR: text = "Failed to send data"; break;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE: text = "Unable to complete SSL connection"; break;
        case CURLE_TOO_MANY_REDIRECTS: text = "Redirect limit exceeded"; break;
        case CURLE_UNSUPPORTED_PROTOCOL: text = "Unsupported protocol"; break;
        case CURLE_URL_MALFORMAT: text = "Malformed URL"; break;
        default: text = curl_easy_strerror(code); break;
    }
    // The detail buffer is empty when libcurl had nothing to add; otherwise the text reads like
    // "Request timeout (...)".
    if (detail && *detail) text += std::string(" (") + detail + ")";
    return text;
}

}  // namespace Platform::Detail
