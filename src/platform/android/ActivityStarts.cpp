/*
 * Keeps a record of started intents and works out which screen the simulated device would put up
 * for each. Start stores the intent in a list and in a JSON-lines file under one lock, then hands
 * it to Show, which sorts it into share sheet, mail composer, store page or plain app start. The
 * first three leave a line of their own through Append. Recording comes first, so an intent that
 * ends in an exception is still on record.
 */
#include "platform/android/ActivityStarts.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidPackageManager.h"
#include "platform/app/Debug.h"
#include "platform/io/JsonLines.h"
#include "platform/net/WebRequest.h"

namespace Platform {

namespace {
std::mutex startedMutex;
// Guarded by startedMutex. Start holds the same lock while it writes the file, so the lines in the
// file keep the order of this list.
std::vector<Intent> started;

constexpr std::string_view MailScheme = "mailto:";
constexpr std::string_view MarketScheme = "market://";

std::string Dump(const nlohmann::ordered_json& line) {
    // An indent of -1 keeps the object on a single line, which a JSON-lines file depends on. The
    // replace handler swaps invalid UTF-8 for the replacement character; the default handler would
    // throw on such text from an app.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::ordered_json IntentJson(const Intent& intent) {
    nlohmann::ordered_json line{{"action", intent.action},
                                {"data", intent.data},
                                {"categories", intent.categories},
                                {"flags", intent.flags}};
    // From here on a key appears only when the intent has a value for it, so a reader of the file
    // must expect these keys to be absent.
    if (!intent.package.empty()) line["package"] = intent.package;
    if (!intent.type.empty()) line["type"] = intent.type;
    if (!intent.textExtras.empty()) line["textExtras"] = intent.textExtras;
    if (!intent.uriExtras.empty()) line["uriExtras"] = intent.uriExtras;
    if (intent.chooserTarget) {
        line["title"] = intent.chooserTitle;
        // A chooser wraps another intent, which is written as a nested object by the same
        // function. The recursion ends at an intent without a chooserTarget.
        line["target"] = IntentJson(*intent.chooserTarget);
    }
    return line;
}

// substr clamps the length, so a text shorter than the prefix compares unequal instead of reading
// past its end.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

void Append(const std::string& fileName, const nlohmann::ordered_json& line) {
    const std::filesystem::path file = AndroidDevice::DataFile(fileName);
    // Without a path there is nowhere to write, and the line is dropped without an error.
    if (file.empty()) return;
    if (!IO::JsonLines::Append(file, Dump(line)))
        Debug::LogError("The device cannot record what it showed in " + file.string() + ".");
}

// Finds the first pair with exactly this name and decodes its value; a missing name gives an empty
// string. For "body" in "subject=Hi&body=Yo", the first pair does not match, 11 characters are
// dropped, and "Yo" is what follows "body=".
std::string QueryValue(std::string_view query, std::string_view name) {
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        // The '=' right after the name is required, so "subject" does not match a pair such as
        // "subjects=x".
        if (StartsWith(pair, name) && pair.size() > name.size() && pair[name.size()] == '=')
            return WebRequest::UnEscapeURL(pair.substr(name.size() + 1));
        // Must come before remove_prefix: npos + 1 wraps to 0, which would remove nothing and
        // repeat the last pair forever.
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return {};
}

// The mail composer shows the link's address, subject and body.
void ShowMail(std::string_view link) {
    // Relies on Show having checked the prefix.
    link.remove_prefix(MailScheme.size());
    const std::size_t question = link.find('?');
    const std::string_view query = question == std::string_view::npos ? std::string_view() : link.substr(question + 1);
    // Without a question mark the count is npos, and the whole rest of the link is the recipient.
    Append("mails.jsonl", {{"to", WebRequest::UnEscapeURL(link.substr(0, question))},
                           {"subject", QueryValue(query, "subject")},
                           {"body", QueryValue(query, "body")}});
}

void ShowShareSheet(const Intent& chooser) {
    // Show calls this only for an intent with a chooserTarget, so the dereference needs no check
    // here.
    const Intent& target = *chooser.chooserTarget;
    nlohmann::ordered_json line{{"type", target.type}};
    if (const auto text = target.textExtras.find(std::string(AndroidIntent::ExtraText)); text != target.textExtras.end())
        line["text"] = text->second;
    if (const auto stream = target.uriExtras.find(std::string(AndroidIntent::ExtraStream)); stream != target.uriExtras.end())
        line["stream"] = stream->second;
    line["title"] = chooser.chooserTitle;
    // The grants are read from the wrapped intent's flags, not from the chooser's own.
    line["grants"] = {{"read", (target.flags & AndroidIntent::FlagGrantReadUriPermission) != 0},
                      {"write", (target.flags & AndroidIntent::FlagGrantWriteUriPermission) != 0}};
    Append("shares.jsonl", line);
}

bool ForStore(const Intent& intent) {
    return intent.package == AndroidPackageManager::PlayStorePackage || StartsWith(intent.data, MarketScheme);
}

void NotFound(const Intent& intent) {
    throw AndroidJavaException("android.content.ActivityNotFoundException",
                               "No Activity found to handle Intent { act=" + intent.action + " dat=" + intent.data + " }");
}

// What the device shows for the intent; throws ActivityNotFoundException when no installed app
// takes it.
void Show(const Intent& intent) {
    // The order of the tests decides the outcome: a chooser wins over its own data, and a mail
    // link is shown as mail even if the intent also names a package.
    if (intent.chooserTarget) {
        ShowShareSheet(intent);
        return;
    }
    if (StartsWith(intent.data, MailScheme)) {
        ShowMail(intent.data);
        return;
    }
    if (ForStore(intent)) {
        // NotFound throws, so no store line is written when the store app is absent. This holds
        // for a market link without a package too.
        if (!AndroidPackageManager::IsInstalled(AndroidPackageManager::PlayStorePackage)) NotFound(intent);
        Append("store.jsonl", {{"address", intent.data}});
        return;
    }
    // An intent without a package that reaches this point shows nothing further; its entry in the
    // record is the whole effect.
    if (!intent.package.empty() && !AndroidPackageManager::IsInstalled(intent.package)) NotFound(intent);
}
}  // namespace

void ActivityStarts::Start(const Intent& intent) {
    const std::filesystem::path file = IntentsFilePath();
    bool recorded = true;
    {
        std::lock_guard lock(startedMutex);
        started.push_back(intent);
        if (!file.empty()) recorded = IO::JsonLines::Append(file, Dump(IntentJson(intent)));
    }
    // Reported after the lock is released, so the logging code does not run while other threads
    // wait to start something.
    if (!recorded) Debug::LogError("The device cannot record a started activity in " + file.string() + ".");
    Show(intent);
}

std::vector<Intent> ActivityStarts::Started() {
    // The caller gets a copy made under the lock, which later starts do not change.
    std::lock_guard lock(startedMutex);
    return started;
}

void ActivityStarts::Reset() {
    std::lock_guard lock(startedMutex);
    started.clear();
}

std::filesystem::path ActivityStarts::IntentsFilePath() { return AndroidDevice::DataFile("intents.jsonl"); }

}  // namespace Platform
