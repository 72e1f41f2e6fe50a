#pragma once
// No native view where the platform has none: every operation does nothing.

#include "sdk/core/tools/BaseBottomAreaBlocker.h"

namespace Velmo::Ostrel::Tools {

class BottomAreaBlockerPlaceholder : public BaseBottomAreaBlocker {
public:
    void Create(int) override {}
    void Destroy() override {}
    void Show() override {}
    void Hide() override {}
};

}  // namespace Velmo::Ostrel::Tools
