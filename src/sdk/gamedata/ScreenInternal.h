#pragma once
// A named screen handle, the screen of analytics events; callers that only have a screen's name
// wrap it in one.

#include <string>
#include <utility>

namespace Velmo::Ostrel::GameData {

class ScreenInternal {
public:
    explicit ScreenInternal(std::string name) : name(std::move(name)) {}

    const std::string& ToString() const { return name; }

    std::string name;
};

}  // namespace Velmo::Ostrel::GameData
