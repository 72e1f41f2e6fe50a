#pragma once
// Turning a value or an exception into a Result<T>.

#include <exception>
#include <utility>

#include "kivo/core/types/Result.h"

namespace Kivo::Core::Types {

class ResultExtensions {
public:
    template <typename T>
    static Result<T> ToResult(T value) {
        return Result<T>::Success(std::move(value));
    }
    template <typename T>
    static Result<T> ToFailure(std::exception_ptr exception) {
        return Result<T>::Failure(std::move(exception));
    }
};

}  // namespace Kivo::Core::Types
