#pragma once
// A failure of the SDK store (PersistentData): it carries only its message. The store reports
// every load and save failure as one to the analytics service's exception log.

#include <stdexcept>

namespace Velmo::Ostrel::Core {

class OSTPDException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Velmo::Ostrel::Core
