/*
 * Keeps the launcher's shortcuts in one JSON file and a log of the calls in another. Adding,
 * updating and removing one shortcut follow the same path: take the mutex, log the call, read the
 * list from disk, change it and write it back whole. The file is the only lasting copy, so no list
 * in memory can go stale. ReadList and WriteList take no lock themselves and rely on their callers
 * to hold it.
 */
#include "platform/android/AppShortcuts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>

#include "platform/android/AndroidDevice.h"
#include "platform/android/PlayerActivity.h"
#include "platform/app/Debug.h"
#include "platform/io/File.h"
#include "platform/io/JsonLines.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/Texture2D.h"

namespace Platform {

namespace {
using nlohmann::ordered_json;

// Held across the read, the change and the write: otherwise two adds could start from the same
// list and the later write would lose the other's shortcut. It is not recursive, so code running
// under it must not call Launcher().
std::mutex launcherMutex;
std::atomic<bool> failureReported{false};

// The exchange returns the old flag, so just one caller logs even when several threads fail
// together. Both files share the flag: after a failure on one, a failure on the other is silent.
void ReportOnce(const std::string& message) {
    if (!failureReported.exchange(true)) Debug::LogError(message);
}

// The fields are merged in after "call", which stays first because ordered_json keeps insertion
// order. An empty path means there is nowhere to record and is not a failure.
void Record(const char* call, ordered_json fields = ordered_json::object()) {
    ordered_json line{{"call", call}};
    line.update(fields);
    const auto file = AppShortcuts::CallsFilePath();
    if (file.empty() || IO::JsonLines::Append(file, line.dump())) return;
    ReportOnce("The app shortcuts cannot be recorded in " + file.string());
}

// Whether the launcher can show the file as the shortcut's icon.
bool ReadsAsPicture(const std::string& path) {
    // The 1x1 texture is a scratch target for the decoder and is dropped; only success matters. A
    // file that cannot be read gives false, so a bad icon does not stop the shortcut from being
    // set.
    try {
        const std::string bytes = IO::File::ReadAllBytes(path);
        Texture2D texture(1, 1);
        return ImageConversion::LoadImage(
            texture, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<AppShortcuts::Shortcut> ReadList() {
    std::vector<AppShortcuts::Shortcut> list;
    const auto file = AppShortcuts::ListFilePath();
    if (file.empty() || !IO::File::Exists(file)) return list;
    // A missing key takes its default, but malformed text or a value of the wrong type throws, and
    // then the entries already read are dropped too.
    try {
        for (const auto& item : nlohmann::json::parse(IO::File::ReadAllText(file)))
            list.push_back({item.value("id", ""), item.value("title", ""), item.value("description", ""),
                            item.value("icon", ""), item.value("iconFound", false), item.value("link", "")});
    } catch (const std::exception& error) {
        Debug::LogError("The launcher's shortcuts in " + file.string() + " cannot be read (" + error.what() +
                        "); it starts with none");
        list.clear();
    }
    return list;
}

void WriteList(const std::vector<AppShortcuts::Shortcut>& list) {
    const auto file = AppShortcuts::ListFilePath();
    if (file.empty()) return;
    ordered_json json = ordered_json::array();
    for (const auto& shortcut : list)
        json.push_back({{"id", shortcut.id},
                        {"title", shortcut.title},
                        {"description", shortcut.description},
                        {"icon", shortcut.icon},
                        {"iconFound", shortcut.iconFound},
                        {"link", shortcut.link}});
    // The error can be ignored because a missing folder makes the stream below fail to open, which
    // the last check reports.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << json.dump(2) << '\n';
    // The flush forces buffered text out before the test, and a stream that failed earlier stays
    // failed, so this one check covers opening, writing and flushing.
    if (!out.flush()) ReportOnce("The launcher's shortcuts cannot be kept in " + file.string());
}

AppShortcuts::Shortcut ReadShortcut(const JavaArguments& args) {
    args.ExpectCount(5);
    AppShortcuts::Shortcut shortcut;
    shortcut.id = args.Get<std::string>(0);
    shortcut.title = args.Get<std::string>(1);
    shortcut.description = args.Get<std::string>(2);
    shortcut.icon = args.Get<std::string>(3);
    shortcut.link = args.Get<std::string>(4);
    shortcut.iconFound = ReadsAsPicture(shortcut.icon);
    return shortcut;
}

ordered_json ToJson(const AppShortcuts::Shortcut& shortcut) {
    return {{"id", shortcut.id},     {"title", shortcut.title},         {"description", shortcut.description},
            {"icon", shortcut.icon}, {"iconFound", shortcut.iconFound}, {"link", shortcut.link}};
}

// Adds (replacing) or updates the shortcut; an update of an unknown id changes nothing.
JavaValue Set(const JavaArguments& args, bool add) {
    // Done before the lock, so decoding the icon does not hold up other threads, and a call whose
    // arguments are refused leaves no log line.
    const AppShortcuts::Shortcut shortcut = ReadShortcut(args);
    std::lock_guard lock(launcherMutex);
    // Logged before the id is looked up, so an ignored update is still recorded.
    Record(add ? "AddShortcut" : "UpdateShortcut", ToJson(shortcut));
    std::vector<AppShortcuts::Shortcut> list = ReadList();
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& known) { return known.id == shortcut.id; });
    // A known id is overwritten in place and keeps its position: adding "a" again to the list a, b
    // leaves a, b.
    if (found != list.end())
        *found = shortcut;
    else if (add)
        list.push_back(shortcut);
    else
        return JavaNull{};
    WriteList(list);
    return JavaNull{};
}

}  // namespace

std::shared_ptr<const JavaClass> AppShortcuts::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->Statics().AddMethod("Init", [](const JavaArguments& args) {
        args.ExpectCount(1);
        PlayerActivity::ExpectContext(args, 0);
        Record("Init");
        return JavaValue(JavaNull{});
    });
    javaClass->Statics().AddMethod("AddShortcut", [](const JavaArguments& args) { return Set(args, true); });
    javaClass->Statics().AddMethod("UpdateShortcut", [](const JavaArguments& args) { return Set(args, false); });
    javaClass->Statics().AddMethod("RemoveShortcut", [](const JavaArguments& args) {
        args.ExpectCount(1);
        const std::string id = args.Get<std::string>(0);
        std::lock_guard lock(launcherMutex);
        Record("RemoveShortcut", {{"id", id}});
        std::vector<Shortcut> list = ReadList();
        // The count of erased entries decides the write, so an unknown id leaves the file alone.
        if (std::erase_if(list, [&](const Shortcut& known) { return known.id == id; }) > 0) WriteList(list);
        return JavaValue(JavaNull{});
    });
    javaClass->Statics().AddMethod("RemoveAllShortcuts", [](const JavaArguments& args) {
        args.ExpectCount(0);
        std::lock_guard lock(launcherMutex);
        Record("RemoveAllShortcuts");
        // Writes an empty array rather than deleting the file.
        WriteList({});
        return JavaValue(JavaNull{});
    });
    return javaClass;
}

std::vector<AppShortcuts::Shortcut> AppShortcuts::Launcher() {
    // Keeps the read from meeting a file that another call has only half written.
    std::lock_guard lock(launcherMutex);
    return ReadList();
}

std::filesystem::path AppShortcuts::ListFilePath() { return AndroidDevice::DataFile("shortcuts.json"); }

std::filesystem::path AppShortcuts::CallsFilePath() { return AndroidDevice::DataFile("shortcuts.jsonl"); }

}  // namespace Platform
