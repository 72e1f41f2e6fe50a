#pragma once
// The HTTP methods a web request can use.

namespace Platform {

enum class WebRequestMethod { Get, Head, Put, Post };

// "GET", "HEAD", "PUT", "POST".
const char* WebRequestMethodName(WebRequestMethod method);

}  // namespace Platform
