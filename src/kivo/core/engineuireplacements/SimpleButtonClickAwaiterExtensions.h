#pragma once
// WaitClick(button, token): the awaitable next click of a button (see SimpleButtonClickAwaiter.h).
// The token is optional; without one the wait ends only with a click.

#include "kivo/core/engineuireplacements/SimpleButtonClickAwaiter.h"
#include "platform/task/CancellationToken.h"

namespace Kivo::Core::EngineUIReplacements {

inline SimpleButtonClickAwaiter WaitClick(SimpleButton* button, Platform::CancellationToken token = {}) {
    return SimpleButtonClickAwaiter(button, std::move(token));
}

}  // namespace Kivo::Core::EngineUIReplacements
