/*
 * Turns failed checks into entries of one bounded, process-wide list, then throws or logs. Each
 * failed check ends in the Assert overload taking a CallerLocation, which records first, then
 * either throws KivoAssertionException or hands an unthrown one to KivoLogger and runs the
 * callback. The list's mutex is held only while the list is used, so logging and the callback run
 * without it and may assert again.
 */
#include "kivo/core/logging/KivoAssert.h"

#include <mutex>

#include "kivo/core/exceptions/KivoAssertionException.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/LazyDescriptionList.h"

namespace Kivo::Core::Logging {

namespace {

using Exceptions::KivoAssertionException;
using AssertEntry = KivoAssert::AssertEntry;

constexpr std::string_view AssertDomain = "KivoAssert";
// The position ArgumentOutOfRangeException reports as its own.
constexpr int ArgumentOutOfRangeLine = 277;

struct EntryRecord {
    std::mutex mutex;
    Tools::LazyDescriptionList<AssertEntry> entries{
        [](const AssertEntry& entry) -> std::optional<std::string> { return entry.ToShortString(); }};
};

// Lives for the whole process, also for assertions made while statics are torn down.
EntryRecord& Entries() {
    // The target of this pointer is never deleted, so no static destructor ends it; racing first
    // calls still create just one record.
    static auto* record = new EntryRecord();
    return *record;
}

// Copies the text, so an entry can outlive the caller's view; none stays none.
std::optional<std::string> Owned(std::optional<std::string_view> text) {
    return text ? std::optional<std::string>(std::in_place, *text) : std::nullopt;
}

// The text after the last "/"; the whole path when there is none; "null" for none or empty.
std::string_view FilePart(const std::optional<std::string>& path) {
    if (!path || path->empty()) return "null";
    // The result views path's own characters, so path must outlive it. For "src/a/Foo.cpp" the
    // last slash is at 5 and "Foo.cpp" remains; a path ending in "/" gives an empty view.
    std::size_t slash = path->rfind('/');
    return slash == std::string::npos ? std::string_view(*path) : std::string_view(*path).substr(slash + 1);
}

}  // namespace

KivoAssert::AssertEntry::AssertEntry(std::string message, std::optional<std::string> memberName,
                                     std::optional<std::string> path, int lineNumber, bool nonFatal)
    : Message(std::move(message)),
      MemberName(std::move(memberName)),
      Path(std::move(path)),
      LineNumber(lineNumber),
      NonFatal(nonFatal) {}

std::string KivoAssert::AssertEntry::ToShortString() const {
    return fmt::format("{0}@{1}->{2}:{3} (Fatal: {4})", Message, FilePart(Path), MemberName.value_or(std::string()),
                       LineNumber, NonFatal ? "False" : "True");
}

KivoAssert::AssertionResult KivoAssert::Assert(bool condition, std::string_view message, bool nonFatal,
                                               const Platform::Object* context, const Callback& onNonFatalFailure,
                                               std::source_location caller) {
    if (condition) return AssertionResult::Success;
    return Assert(condition, message, nonFatal, context, onNonFatalFailure, CallerLocation::From(caller));
}

KivoAssert::AssertionResult KivoAssert::Assert(bool condition, std::string_view message, bool nonFatal,
                                               const Platform::Object* context, const Callback& onNonFatalFailure,
                                               const CallerLocation& caller) {
    if (condition) return AssertionResult::Success;
    std::optional<std::string> memberName = Owned(caller.memberName);
    std::optional<std::string> path = Owned(caller.path);
    // Recording comes before the throw, so fatal failures are listed too. The strings are copied
    // here because the exceptions below still need them.
    Record(AssertEntry(std::string(message), memberName, path, caller.lineNumber, nonFatal));
    // A fatal failure is left to whoever catches the exception (or the engine console) to report.
    if (!nonFatal) throw KivoAssertionException(std::string(message), memberName, path, caller.lineNumber, true);
    KivoAssertionException exception(std::string(message), std::move(memberName), std::move(path),
                                     caller.lineNumber, false);
    KivoLogger::Exception(exception, context, AssertDomain, caller);
    // Runs last, on the failing thread; an empty function is skipped, and whatever the callback
    // throws reaches the caller in place of Failed.
    if (onNonFatalFailure) onNonFatalFailure();
    return AssertionResult::Failed;
}

KivoAssert::AssertionResult KivoAssert::IsTrue(bool condition, std::string_view message, bool nonFatal,
                                               const Platform::Object* context, const Callback& onNonFatalFailure,
                                               std::source_location caller) {
    // caller must be passed on: the default argument would report this line instead of the
    // check's.
    return Assert(condition, message, nonFatal, context, onNonFatalFailure, caller);
}

void KivoAssert::Fail(std::string_view message, bool nonFatal, const Platform::Object* context,
                      const Callback& onNonFatalFailure, std::source_location caller) {
    Assert(false, message, nonFatal, context, onNonFatalFailure, caller);
}

void KivoAssert::Always(std::string_view message, bool nonFatal, const Platform::Object* context,
                        const Callback& onNonFatalFailure, std::source_location caller) {
    Assert(false, message, nonFatal, context, onNonFatalFailure, caller);
}

std::string KivoAssert::AssertionEntriesDescription() {
    EntryRecord& record = Entries();
    std::lock_guard lock(record.mutex);
    return record.entries.Description();
}

std::string KivoAssert::ListIndexMessage(std::ptrdiff_t index, std::ptrdiff_t count) {
    return fmt::format("List index {0} is out of bounds for array of length {1}.", index, count);
}

void KivoAssert::ReportArgumentOutOfRange(std::string_view valueText, std::string_view enumName) {
    // Only the file name comes from the compiler; member and line are fixed, so moving this code
    // within the file leaves the reported position unchanged.
    CallerLocation own{"ArgumentOutOfRangeException", std::source_location::current().file_name(),
                       ArgumentOutOfRangeLine};
    Assert(false, fmt::format("ArgumentOutOfRangeException: {0} is not a valid {1}.", valueText, enumName), true,
           nullptr, {}, own);
}

void KivoAssert::Record(AssertEntry entry) {
    EntryRecord& record = Entries();
    std::lock_guard lock(record.mutex);
    record.entries.Insert(0, std::move(entry));
    // One insert adds one entry, so one removal restores the limit: a full list of 1000 grows to
    // 1001 and loses its last, oldest entry.
    if (record.entries.Count() > MAX_ASSERTION_ENTRIES) record.entries.RemoveLast();
}

void KivoAssert::ResetForTests() {
    EntryRecord& record = Entries();
    std::lock_guard lock(record.mutex);
    // Assignment replaces the text function as well, so this one must match the one in
    // EntryRecord.
    record.entries = Tools::LazyDescriptionList<AssertEntry>{
        [](const AssertEntry& entry) -> std::optional<std::string> { return entry.ToShortString(); }};
}

}  // namespace Kivo::Core::Logging
