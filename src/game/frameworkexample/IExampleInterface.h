/*
 * An interface for logging a text, deletable through a base pointer.
 */
#pragma once

#include <string_view>

namespace Velmo::Tamber::Example {

class IExampleInterface {
public:
    virtual ~IExampleInterface() = default;
    virtual void Log(std::string_view text) = 0;
};

}  // namespace Velmo::Tamber::Example
