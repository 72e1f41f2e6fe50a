#pragma once
// How views and sessions recycle the cancellation source of an activity. The caller keeps the
// source in a std::optional field and hands that field in; an empty field means no source.
// Cancelling runs the callbacks registered on the source's tokens at once, on the calling thread,
// before a new source is stored. Should one of them throw, the old source is still disposed and
// the field still updated before the exception goes on to the caller. Main thread.

#include <optional>

#include "platform/task/CancellationToken.h"
#include "platform/task/CancellationTokenSource.h"

namespace Kivo::Core::Utilities {

class AsyncUtilities {
public:
    using Source = std::optional<Platform::CancellationTokenSource>;

    // Cancels and disposes a held source and empties the field; nothing for an empty field.
    static void CancelDisposeNull(Source& source);
    // Cancels and disposes a held source; in every case stores a new one.
    static void CancelDisposeNew(Source& source);
    // As CancelDisposeNew, the new source linked to token (cancelled when it is).
    static void CancelDisposeNew_Linked(Source& source, const Platform::CancellationToken& token);
    // The source's token, or the token that is never cancelled for an empty field.
    static Platform::CancellationToken SafeToken(const Source& source);

private:
    template <typename Replace>
    static void CancelDisposeThen(Source& source, Replace replace);
};

}  // namespace Kivo::Core::Utilities
