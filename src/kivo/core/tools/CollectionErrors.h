#pragma once
// The failure of a walk over a collection that changed since the walk began.

#include "platform/object/Exceptions.h"

namespace Kivo::Core::Tools::CollectionErrors {

[[noreturn]] inline void ThrowModified() {
    throw Platform::InvalidOperationException("Collection was modified; enumeration operation may not execute.");
}

}  // namespace Kivo::Core::Tools::CollectionErrors
