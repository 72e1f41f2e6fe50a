#pragma once
// The three events the framework's examples send one after another.

#include "framework/core/servicelocator/Event.h"

namespace Velmo::Tamber::Example {

class ExampleFirstEventClass : public ServiceLocator::Event {};
class ExampleSecondEventClass : public ServiceLocator::Event {};
class ExampleThirdEventClass : public ServiceLocator::Event {};

}  // namespace Velmo::Tamber::Example
