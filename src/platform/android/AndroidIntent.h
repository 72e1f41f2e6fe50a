#pragma once
// Android's intents and URIs as scripts make them through the bridge.
//
//   android.net.Uri          static parse(String) and fromParts(scheme, ssp, fragment) give a URI
//                            object whose toString() is its text; fromParts encodes ssp and
//                            fragment as Uri.encode does (all but letters, digits and "_-!.~'()*"
//                            as %XX of their UTF-8 bytes)
//   android.content.Intent   new Intent(), new Intent(action), new Intent(action, uri);
//                            setAction, setData(uri), setPackage, setType, putExtra(name, text or
//                            uri), addCategory, setFlags, addFlags (each gives the intent back),
//                            getAction, getDataString, getFlags; static createChooser(intent,
//                            title) (an ACTION_CHOOSER intent around it), and the static fields
//                            ACTION_VIEW, ACTION_SEND, EXTRA_TEXT, EXTRA_STREAM,
//                            FLAG_GRANT_READ_URI_PERMISSION, FLAG_GRANT_WRITE_URI_PERMISSION

#include <cstdint>
#include <map>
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
    // The app that must take it; empty: any.
    std::string package;
    std::string type;
    // Text extras, and Uri extras by their text.
    std::map<std::string, std::string> textExtras;
    std::map<std::string, std::string> uriExtras;
    // A chooser's title and the intent it offers.
    std::string chooserTitle;
    std::shared_ptr<const Intent> chooserTarget;
    bool operator==(const Intent& other) const;
};

class AndroidIntent {
public:
    static constexpr std::string_view ClassName = "android.content.Intent";
    static constexpr std::string_view UriClassName = "android.net.Uri";
    static constexpr std::string_view ActionView = "android.intent.action.VIEW";
    static constexpr std::string_view ActionSend = "android.intent.action.SEND";
    static constexpr std::string_view ActionChooser = "android.intent.action.CHOOSER";
    static constexpr std::string_view ExtraText = "android.intent.extra.TEXT";
    static constexpr std::string_view ExtraStream = "android.intent.extra.STREAM";
    static constexpr std::int32_t FlagActivityNewTask = 0x10000000;
    static constexpr std::int32_t FlagGrantReadUriPermission = 0x1;
    static constexpr std::int32_t FlagGrantWriteUriPermission = 0x2;

    static std::shared_ptr<const JavaClass> MakeClass();
    static std::shared_ptr<const JavaClass> MakeUriClass();
    // An android.net.Uri object of that text, as Uri.parse makes it.
    static std::shared_ptr<JavaInstance> MakeUri(std::string text);

    // What the intent object holds; any other object throws AndroidJavaException
    // (java.lang.IllegalArgumentException).
    static Intent From(const std::shared_ptr<JavaInstance>& intent);
};

}  // namespace Platform
