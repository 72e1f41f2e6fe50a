#pragma once
// Text resources by name. A name is looked up first in "<read-only data folder>/Resources/", then
// in the folder of resources the build writes (EngineOptions::generatedResourcesPath); in each
// folder "<name>.txt" wins over a file named exactly "<name>", which wins over "<name>.json" (so
// a settings asset is loaded by its bare name, "GameConfig"). Names may hold sub folders
// ("Settings/Texts") but never leave the resource folders.

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class Resources {
public:
    // The resource's text (its bytes, UTF-8), or none when no folder holds it. Throws
    // ArgumentException for a name that is empty, absolute or climbs out with "..", and
    // IOException when the file exists but cannot be read.
    static std::optional<std::string> LoadText(std::string_view name);
};

}  // namespace Platform
