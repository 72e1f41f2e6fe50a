#pragma once
// The app's shortcuts class on its Java side, "com.velmo.appshortcuts.AppShortcuts", over the
// simulated device's launcher. Static calls: Init(activity); AddShortcut(id, title, description,
// icon file, link) and UpdateShortcut with the same five (an add of a known id replaces it, an
// update of an unknown id is ignored, as the launcher's dynamic shortcuts do); RemoveShortcut(id);
// RemoveAllShortcuts(). The launcher's list is kept in "android/shortcuts.json" of the data folder
// ([{"id", "title", "description", "icon", "iconFound", "link"}], "iconFound" telling whether the
// icon file could be read as a PNG picture when the shortcut was set), and every call is appended
// as one JSON line to "android/shortcuts.jsonl" ({"call": "Init"}, {"call": "AddShortcut", ...}).
// Files that cannot be written are reported on the console once. Thread-safe.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JavaClass.h"

namespace Platform {

class AppShortcuts {
public:
    static constexpr std::string_view ClassName = "com.velmo.appshortcuts.AppShortcuts";

    struct Shortcut {
        std::string id;
        std::string title;
        std::string description;
        std::string icon;
        bool iconFound = false;
        std::string link;
    };

    static std::shared_ptr<const JavaClass> MakeClass();
    // The launcher's list, in the order the shortcuts were first added.
    static std::vector<Shortcut> Launcher();
    static std::filesystem::path ListFilePath();
    static std::filesystem::path CallsFilePath();
};

}  // namespace Platform
