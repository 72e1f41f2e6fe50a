#pragma once
// The failure a chain of wrappers carries: the exception inside every std::nested_exception that
// wrapped it on its way out (std::throw_with_nested), or the exception itself when nothing wraps it.

#include <exception>

namespace Platform {

inline std::exception_ptr InnermostException(std::exception_ptr exception) {
    while (exception) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::nested_exception& wrapper) {
            std::exception_ptr inner = wrapper.nested_ptr();
            if (!inner) return exception;
            exception = inner;
        } catch (...) {
            return exception;
        }
    }
    return exception;
}

}  // namespace Platform
