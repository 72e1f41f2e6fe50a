#pragma once
// The engine's own error types: misuse that a managed runtime would report is thrown as one of
// these, so callers can catch it instead of meeting undefined behaviour.

#include <stdexcept>
#include <string>

namespace Platform {

// An engine object was used after it was destroyed.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A reference that was never set was used.
class NullReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An argument was missing or out of its range.
class ArgumentException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A required argument was missing; ParamName() names it.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : ArgumentException("Value cannot be null. (Parameter '" + paramName + "')"), _paramName(paramName) {}
    const std::string& ParamName() const noexcept { return _paramName; }

private:
    std::string _paramName;
};

// An argument lay outside the values the operation takes.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

// A text did not have the form a parse expects.
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A number did not fit the type it was parsed into.
class OverflowException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An operation was called in a state that does not allow it.
class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// An object was used after it was disposed.
class ObjectDisposedException : public InvalidOperationException {
public:
    using InvalidOperationException::InvalidOperationException;
};

// An operation that the object does not offer.
class NotImplementedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A map was asked for a key it does not hold.
class KeyNotFoundException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A value was used as a type it does not have.
class InvalidCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file or folder operation failed.
class IOException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Data that does not read as the format it should be in (damaged compressed data).
class InvalidDataException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A folder that an operation needs does not exist.
class DirectoryNotFoundException : public IOException {
public:
    using IOException::IOException;
};

// A type named by text is not in this build.
class TypeLoadException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform
