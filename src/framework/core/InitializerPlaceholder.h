#pragma once

#include "framework/core/IInitializerWrapper.h"

namespace Velmo::Tamber {

// Without the SDK there is no loader hold: every listener runs during the call that adds it,
// through the safe invocation; an empty one does nothing.
class InitializerPlaceholder : public IInitializerWrapper {
public:
    void AddLoaderHoldCompletedListener(const Platform::Action& callback) override;
};

}  // namespace Velmo::Tamber
