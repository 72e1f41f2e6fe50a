#pragma once
// One start-up step of the SDK: the class that declares it (full name, dotted), its method and the
// function to run. A step whose service is not built yet keeps its place and its name with no
// function: it does nothing, and the part that builds the service fills the function in.

#include <string_view>

namespace Velmo::Ostrel::Core::Internal {

struct StartupStep {
    std::string_view declaringType;
    std::string_view method;
    void (*function)() = nullptr;
};

}  // namespace Velmo::Ostrel::Core::Internal
