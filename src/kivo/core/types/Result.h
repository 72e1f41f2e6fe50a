#pragma once
// The outcome of an operation that can fail, returned instead of thrown: Result<> (no value) and
// Result<T>. Reading the exception of a successful Result<>, or the value of a failed Result<T>, is
// a caller's mistake that does not stop the program: it fails a non-fatal assertion and yields
// null or the default.

#include <concepts>
#include <exception>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>

#include "kivo/core/logging/CallerLocation.h"
#include "kivo/core/logging/KivoAssert.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Core::Types {

template <typename E>
concept ExceptionType = std::derived_from<E, std::exception>;

namespace Detail {
// The position of a property of this file, under the property's own name.
inline Logging::CallerLocation PropertyLocation(std::string_view member,
                                                std::source_location here = std::source_location::current()) {
    Logging::CallerLocation location = Logging::CallerLocation::From(here);
    location.memberName = member;
    return location;
}

inline std::exception_ptr InvalidOperation(std::string_view message) {
    return std::make_exception_ptr(Platform::InvalidOperationException(std::string(message)));
}
}  // namespace Detail

template <typename T = void>
class Result;

// An outcome without a value. A default Result<> is a failure without an exception.
template <>
class Result<void> {
public:
    Result() = default;
    // Stored as given, without any test.
    Result(bool isSuccess, std::exception_ptr exception) : _exception(std::move(exception)), _isSuccess(isSuccess) {}

    static Result Success() { return Result(true, nullptr); }
    static Result Failure(std::exception_ptr exception) { return Result(false, std::move(exception)); }
    // Holds a copy of the exception as its static type E.
    template <ExceptionType E>
    static Result Failure(E exception) {
        return Failure(std::make_exception_ptr(std::move(exception)));
    }
    // Holds an InvalidOperationException with the message.
    static Result Failure(std::string_view exceptionMessage) {
        return Failure(Detail::InvalidOperation(exceptionMessage));
    }

    bool IsSuccess() const { return _isSuccess; }

    // The exception of a failure (possibly null). On a success the read is reported and yields null.
    std::exception_ptr Exception() const {
        if (!_isSuccess) return _exception;
        return Logging::KivoAssert::Return<std::exception_ptr>(nullptr,
                                                               "Exception is accessed when result is successful",
                                                               nullptr, {}, Detail::PropertyLocation("Exception"));
    }
    // The exception, null for a success; never reported.
    std::exception_ptr ExceptionOrNull() const { return _isSuccess ? nullptr : _exception; }

private:
    std::exception_ptr _exception;
    bool _isSuccess = false;
};

// An outcome with a value for a success. A default Result<T> is a failure without an exception.
template <typename T>
class Result {
public:
    Result() = default;

    static Result Success(T value) { return Result(true, std::move(value), nullptr); }
    static Result Failure(std::exception_ptr exception) { return Result(false, T(), std::move(exception)); }
    template <ExceptionType E>
    static Result Failure(E exception) {
        return Failure(std::make_exception_ptr(std::move(exception)));
    }
    static Result Failure(std::string_view exceptionMessage) {
        return Failure(Detail::InvalidOperation(exceptionMessage));
    }

    bool IsSuccess() const { return _isSuccess; }

    // The value of a success. On a failure the read is reported and yields the default of T.
    T Value() const {
        if (_isSuccess) return _value;
        return Logging::KivoAssert::Return<T>(T(), "Value is accessed when result is not successful", nullptr, {},
                                              Detail::PropertyLocation("Value"));
    }
    // The exception, null for a success; never reported.
    std::exception_ptr Exception() const { return _exception; }

private:
    Result(bool isSuccess, T value, std::exception_ptr exception)
        : _value(std::move(value)), _exception(std::move(exception)), _isSuccess(isSuccess) {}

    T _value{};
    std::exception_ptr _exception;
    bool _isSuccess = false;
};

}  // namespace Kivo::Core::Types
