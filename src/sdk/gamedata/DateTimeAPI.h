#pragma once
// The SDK's clock. Built so far: Now is the device's local time; the server time it prefers once
// fetched comes with the network time service. Main thread.

#include "platform/lang/DateTime.h"

namespace Velmo::Ostrel::GameData {

class DateTimeAPI {
public:
    DateTimeAPI() = delete;

    // Kind Local.
    static Platform::DateTime Now() { return Platform::DateTime::Now(); }
};

}  // namespace Velmo::Ostrel::GameData
