#pragma once
// Follows the three example events: the first sends the second, the second the third, and a dead
// end of each only logs.

#include "framework/core/servicelocator/IInitializable.h"
#include "framework/core/servicelocator/TypeDescriptor.h"

namespace Velmo::Tamber::Example {

class ExampleClass : public ServiceLocator::IInitializable {
public:
    ExampleClass();
    static ServiceLocator::TypeDescriptor Descriptor();

    void Initialize() override;

private:
    void EventFiredFirst();
    void EventFiredFirstDeadEnd();
    void EventFiredSecond();
    void EventFiredSecondDeadEnd();
    void EventFiredThirdDeadEnd();
};

}  // namespace Velmo::Tamber::Example
