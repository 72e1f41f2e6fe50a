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

// A file or folder operation failed.
class IOException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A folder that an operation needs does not exist.
class DirectoryNotFoundException : public IOException {
public:
    using IOException::IOException;
};

}  // namespace Platform
