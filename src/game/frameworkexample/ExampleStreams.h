#pragma once
// The streams of the framework's examples (the game's root namespace).

#include "framework/core/servicelocator/Stream.h"

namespace ZuvodoRazidav {

class ExampleStream : public Velmo::Tamber::ServiceLocator::Stream {};

class ExampleMultipleUseStream : public Velmo::Tamber::ServiceLocator::Stream {
public:
    bool IsMultipleUse() const override { return true; }
};

}  // namespace ZuvodoRazidav
