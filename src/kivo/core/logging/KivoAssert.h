#pragma once
// The assertion service. A failed non-fatal assertion is recorded, logged as an error tagged
// "KivoAssert" with the caller's position, runs its optional callback and returns a result that
// reads TRUE WHEN IT FAILED, so the usual call is `if (KivoAssert::IsTrue(ok, "m")) return;`.
// A failed fatal assertion is recorded and throws KivoAssertionException. Callable from any thread.

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "kivo/core/logging/CallerLocation.h"
#include "kivo/core/logging/LogObject.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/object/TypeName.h"

namespace Kivo::Core::Types::Optional {
template <typename T>
class OptionalValue;
}

namespace Kivo::Core::Logging {

template <typename L>
concept SizedList = requires(const L& list) { std::size(list); };

class KivoAssert {
public:
    using Callback = std::function<void()>;

    class AssertionResult {
    public:
        static const AssertionResult Success;
        static const AssertionResult Failed;

        bool Passed() const { return _isSuccess; }
        bool IsFailed() const { return !_isSuccess; }
        // True when the assertion FAILED.
        explicit operator bool() const { return IsFailed(); }

    private:
        constexpr explicit AssertionResult(bool isSuccess) : _isSuccess(isSuccess) {}
        bool _isSuccess;
    };

    // One failed assertion.
    struct AssertEntry {
        AssertEntry(std::string message, std::optional<std::string> memberName, std::optional<std::string> path,
                    int lineNumber, bool nonFatal);

        // "<message>@<file part of Path>-><member>:<line> (Fatal: True|False)"; the file part is
        // "null" for an empty path.
        std::string ToShortString() const;

        // Its own JSON form: the five fields in order, none as null.
        template <typename Json>
        friend void to_json(Json& json, const AssertEntry& entry) {
            auto text = [](const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); };
            json = Json::object();
            json["Message"] = entry.Message;
            json["MemberName"] = text(entry.MemberName);
            json["Path"] = text(entry.Path);
            json["LineNumber"] = entry.LineNumber;
            json["NonFatal"] = entry.NonFatal;
        }

        std::string Message;
        std::optional<std::string> MemberName;
        std::optional<std::string> Path;
        int LineNumber;
        bool NonFatal;
    };

    static constexpr bool DEFAULT_NON_FATAL = true;
    // The newest entries kept; older ones are dropped.
    static constexpr std::size_t MAX_ASSERTION_ENTRIES = 1000;

    static AssertionResult Assert(bool condition, std::string_view message, bool nonFatal,
                                  const Platform::Object* context, const Callback& onNonFatalFailure,
                                  std::source_location caller = std::source_location::current());
    // For failures whose reported position is fixed rather than the call site.
    static AssertionResult Assert(bool condition, std::string_view message, bool nonFatal,
                                  const Platform::Object* context, const Callback& onNonFatalFailure,
                                  const CallerLocation& caller);

    static AssertionResult IsTrue(bool condition, std::string_view message, bool nonFatal = DEFAULT_NON_FATAL,
                                  const Platform::Object* context = nullptr, const Callback& onNonFatalFailure = {},
                                  std::source_location caller = std::source_location::current());

    // Editor builds only, and there are none: checks nothing.
    static void IsTrue_Dev(bool, std::string_view, bool = DEFAULT_NON_FATAL, const Platform::Object* = nullptr,
                           const Callback& = {}, std::source_location = std::source_location::current()) {}

    static void Fail(std::string_view message, bool nonFatal = DEFAULT_NON_FATAL,
                     const Platform::Object* context = nullptr, const Callback& onNonFatalFailure = {},
                     std::source_location caller = std::source_location::current());
    static void Always(std::string_view message, bool nonFatal = DEFAULT_NON_FATAL,
                       const Platform::Object* context = nullptr, const Callback& onNonFatalFailure = {},
                       std::source_location caller = std::source_location::current());

    // Fails for a null pointer, or for an engine object that has been destroyed.
    template <typename T>
    static AssertionResult NotNull(const T* obj, std::string_view message, bool nonFatal = DEFAULT_NON_FATAL,
                                   const Callback& onNonFatalFailure = {},
                                   std::source_location caller = std::source_location::current()) {
        return Assert(IsPresent(obj), message, nonFatal, nullptr, onNonFatalFailure, caller);
    }
    template <typename T>
    static AssertionResult NotNull(const std::shared_ptr<T>& obj, std::string_view message,
                                   bool nonFatal = DEFAULT_NON_FATAL, const Callback& onNonFatalFailure = {},
                                   std::source_location caller = std::source_location::current()) {
        return Assert(IsPresent(obj.get()), message, nonFatal, nullptr, onNonFatalFailure, caller);
    }
    template <typename T>
    static AssertionResult NotNull(const Platform::Ref<T>& obj, std::string_view message,
                                   bool nonFatal = DEFAULT_NON_FATAL, const Callback& onNonFatalFailure = {},
                                   std::source_location caller = std::source_location::current()) {
        return Assert(obj.IsAlive(), message, nonFatal, nullptr, onNonFatalFailure, caller);
    }
    template <typename T>
    static AssertionResult NotNull(const std::optional<T>& obj, std::string_view message,
                                   bool nonFatal = DEFAULT_NON_FATAL, const Callback& onNonFatalFailure = {},
                                   std::source_location caller = std::source_location::current()) {
        return Assert(obj.has_value(), message, nonFatal, nullptr, onNonFatalFailure, caller);
    }
    template <typename T>
    static AssertionResult NotNull(const Types::Optional::OptionalValue<T>& obj, std::string_view message,
                                   bool nonFatal = DEFAULT_NON_FATAL, const Callback& onNonFatalFailure = {},
                                   std::source_location caller = std::source_location::current()) {
        return Assert(obj.HasValue(), message, nonFatal, nullptr, onNonFatalFailure, caller);
    }

    // Fails unless the list is there and 0 <= index < its count.
    template <SizedList List>
    static AssertionResult ListIndexValid(const List* array, std::ptrdiff_t index, bool nonFatal = DEFAULT_NON_FATAL,
                                          const Platform::Object* context = nullptr,
                                          const Callback& onNonFatalFailure = {},
                                          std::source_location caller = std::source_location::current()) {
        std::ptrdiff_t count = array ? static_cast<std::ptrdiff_t>(std::size(*array)) : 0;
        if (array && index >= 0 && index < count) return AssertionResult::Success;
        return Assert(false, ListIndexMessage(index, count), nonFatal, context, onNonFatalFailure, caller);
    }
    template <SizedList List>
    static AssertionResult ListIndexValid(const List& array, std::ptrdiff_t index, bool nonFatal = DEFAULT_NON_FATAL,
                                          const Platform::Object* context = nullptr,
                                          const Callback& onNonFatalFailure = {},
                                          std::source_location caller = std::source_location::current()) {
        return ListIndexValid(&array, index, nonFatal, context, onNonFatalFailure, caller);
    }

    // Always fails (non-fatal) and yields defaultValue. The logged message is
    // "<message>(<message> Returning default value of <full name of T>.)".
    template <typename T>
    static T Return(T defaultValue = T(), std::optional<std::string_view> message = std::nullopt,
                    const Platform::Object* context = nullptr, const Callback& onNonFatalFailure = {},
                    std::source_location caller = std::source_location::current()) {
        return Return<T>(std::move(defaultValue), message, context, onNonFatalFailure, CallerLocation::From(caller));
    }
    template <typename T>
    static T Return(T defaultValue, std::optional<std::string_view> message, const Platform::Object* context,
                    const Callback& onNonFatalFailure, const CallerLocation& caller) {
        std::string_view text = message.value_or(std::string_view());
        std::string full = fmt::format("{0}({0} Returning default value of {1}.)", text, Platform::FullTypeName<T>());
        Assert(false, full, true, context, onNonFatalFailure, caller);
        return defaultValue;
    }

    // Always fails (non-fatal) with "ArgumentOutOfRangeException: <value> is not a valid <enumName>.",
    // reported at this service's own position rather than the caller's.
    template <typename V>
    static void ArgumentOutOfRangeException(const V& value, std::string_view enumName) {
        if constexpr (std::is_enum_v<V>) {
            ReportArgumentOutOfRange(fmt::format("{}", static_cast<std::underlying_type_t<V>>(value)), enumName);
        } else {
            ReportArgumentOutOfRange(LogObject(value).Text(), enumName);
        }
    }

    // The recorded entries as a compact JSON array of their short texts, newest first.
    static std::string AssertionEntriesDescription();
    // No entry recorded (tests run many in one process).
    static void ResetForTests();

private:
    template <typename T>
    static bool IsPresent(const T* obj) {
        if constexpr (std::is_base_of_v<Platform::Object, T>) return Platform::Object::IsValid(obj);
        else return obj != nullptr;
    }
    static std::string ListIndexMessage(std::ptrdiff_t index, std::ptrdiff_t count);
    static void ReportArgumentOutOfRange(std::string_view valueText, std::string_view enumName);
    static void Record(AssertEntry entry);
};

inline constexpr KivoAssert::AssertionResult KivoAssert::AssertionResult::Success{true};
inline constexpr KivoAssert::AssertionResult KivoAssert::AssertionResult::Failed{false};

}  // namespace Kivo::Core::Logging
