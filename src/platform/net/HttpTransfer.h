#pragma once
// One HTTP(S) request as a libcurl easy handle, driven by the transfer thread's multi handle. Its
// callbacks run on that thread: the status line and headers of each response (a redirect starts
// over), the body into the request's download handler, the progress; each stops the transfer once
// the request has ended elsewhere. Only http and https are spoken, redirects included; TLS peers
// are verified.

#include <curl/curl.h>

#include <memory>
#include <string>

#include "platform/net/WebRequestState.h"

namespace Platform::Detail {

class HttpTransfer {
public:
    // Throws std::runtime_error when libcurl cannot make or set up the handle.
    explicit HttpTransfer(std::shared_ptr<WebRequestState> state);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Handle() const { return _easy; }
    WebRequestState& State() const { return *_state; }
    // libcurl is done with it: ends the request with what that code and the response say.
    void Finish(CURLcode code);

    // The text a request ends with for a libcurl failure (and the detail libcurl gave).
    static std::string Describe(CURLcode code, const char* detail);

private:
    void Configure();
    void AddHeader(const std::string& line);
    // The body to send; empty when there is none.
    const std::string& Upload() const;

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnRead(char* buffer, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    std::shared_ptr<WebRequestState> _state;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    std::size_t _uploaded = 0;
    std::string _statusLine;
    bool _bodyBegun = false;
    char _errorDetail[CURL_ERROR_SIZE] = {};
};

}  // namespace Platform::Detail
