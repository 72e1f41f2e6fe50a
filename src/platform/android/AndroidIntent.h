#pragma once
// Android's intents and URIs as scripts make them through the bridge.
//
//   android.net.Uri          static parse(String) and fromParts(scheme, ssp, fragment) give a URI
//                            object whose toString() is its text; fromParts encodes ssp and
//                            fragment as Uri.encode does (all but letters, digits and "_-!.~'()*"
//                            as %XX of their UTF-8 bytes)
//   android.content.Intent   new Intent(), new Intent(action), new Intent(action, uri);
//                            setAction, setData(uri), addCategory, setFlags, addFlags (each gives
//                            the intent back), getAction, getDataString, getFlags

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JavaClass.h"
#include "platform/android/JavaInstance.h"

namespace Platform {

// What an intent asks for.
struct Intent {
    std::string action;
    // The URI's text; empty for none.
    std::string data;
    std::vector<std::string> categories;
    std::int32_t flags = 0;
    bool operator==(const Intent&) const = default;
};

class AndroidIntent {
public:
    static constexpr std::string_view ClassName = "android.content.Intent";
    static constexpr std::string_view UriClassName = "android.net.Uri";
    static constexpr std::string_view ActionView = "android.intent.action.VIEW";
    static constexpr std::int32_t FlagActivityNewTask = 0x10000000;

    static std::shared_ptr<const JavaClass> MakeClass();
    static std::shared_ptr<const JavaClass> MakeUriClass();
    // An android.net.Uri object of that text, as Uri.parse makes it.
    static std::shared_ptr<JavaInstance> MakeUri(std::string text);

    // What the intent object holds; any other object throws AndroidJavaException
    // (java.lang.IllegalArgumentException).
    static Intent From(const std::shared_ptr<JavaInstance>& intent);
};

}  // namespace Platform
