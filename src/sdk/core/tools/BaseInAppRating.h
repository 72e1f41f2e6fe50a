#pragma once
// The service behind InAppRating: the store's in-app review prompt. The callback learns whether
// the store's review flow ran to its end.

#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Tools {

class BaseInAppRating : public Core::Internal::ReflectedObject {
public:
    virtual void Request(const Internal::Listener<bool>& callback) = 0;

protected:
    BaseInAppRating() = default;
};

}  // namespace Velmo::Ostrel::Tools
