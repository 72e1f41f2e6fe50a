#pragma once
// A getter that a definition calls for its instance or template: a named function without
// arguments (the name is what its failure messages print). A getter made without a function is a
// null getter.

#include "framework/core/tools/Function.h"

namespace Velmo::Tamber::ServiceLocator {

template <typename R>
using Getter = Tools::Function<R>;

}  // namespace Velmo::Tamber::ServiceLocator
