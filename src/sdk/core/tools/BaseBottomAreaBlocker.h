#pragma once
// A native view over the bottom banner area, driven by the SDK's banner area.

#include "sdk/core/internal/ReflectedObject.h"

namespace Velmo::Ostrel::Tools {

class BaseBottomAreaBlocker : public Core::Internal::ReflectedObject {
public:
    virtual void Create(int height) = 0;
    virtual void Destroy() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    BaseBottomAreaBlocker() = default;
};

}  // namespace Velmo::Ostrel::Tools
