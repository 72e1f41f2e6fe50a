#pragma once
// The admin panel's remote-configuration tab. Built so far: its live overrides, which every
// remote-configuration lookup reads before anything else (key, or key + "_adv" for a conditioned
// variant, to the override's text). The map is empty at start; the tab itself, its stored
// overrides and its rows come with the admin panel. Main thread.

#include <functional>
#include <map>
#include <string>

namespace Velmo::Ostrel::Admin {

class RemoteConfigPanel {
public:
    static inline std::map<std::string, std::string, std::less<>> ModifiedParametersDict;
};

}  // namespace Velmo::Ostrel::Admin
