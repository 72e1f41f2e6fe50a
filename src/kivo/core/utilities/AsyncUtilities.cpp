#include "kivo/core/utilities/AsyncUtilities.h"

#include <exception>

namespace Kivo::Core::Utilities {

template <typename Replace>
void AsyncUtilities::CancelDisposeThen(Source& source, Replace replace) {
    std::exception_ptr failure;
    if (source) {
        try {
            source->Cancel();
        } catch (...) {
            failure = std::current_exception();
        }
        source->Dispose();
    }
    replace(source);
    if (failure) std::rethrow_exception(failure);
}

void AsyncUtilities::CancelDisposeNull(Source& source) {
    CancelDisposeThen(source, [](Source& field) { field.reset(); });
}

void AsyncUtilities::CancelDisposeNew(Source& source) {
    CancelDisposeThen(source, [](Source& field) { field.emplace(); });
}

void AsyncUtilities::CancelDisposeNew_Linked(Source& source, const Platform::CancellationToken& token) {
    CancelDisposeThen(source, [&token](Source& field) {
        field.emplace(Platform::CancellationTokenSource::CreateLinkedTokenSource(token));
    });
}

Platform::CancellationToken AsyncUtilities::SafeToken(const Source& source) {
    return source ? source->Token() : Platform::CancellationToken::None();
}

}  // namespace Kivo::Core::Utilities
