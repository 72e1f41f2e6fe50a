#pragma once
// Tab name to the panel members of that tab, in the order the tabs were first seen.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kivo::Core::DevPanel {

template <typename T>
using DevPanelTabMap = std::vector<std::pair<std::string, std::vector<std::shared_ptr<T>>>>;

}  // namespace Kivo::Core::DevPanel
