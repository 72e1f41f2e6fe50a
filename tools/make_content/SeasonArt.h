#pragma once
// The seasonal collection event's pictures, one set per season look: the mushroom as the levels
// show it, the home activator's inner image, the counter's and ladder's icon, and the double-time
// picture in full and small size. Written among the packaged resources under
// "UI/Mushroom/<Season>/" where the season settings name them.

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace Spyglade::Tools {

struct SeasonLook {
    std::string name;  // "Spring": the folder
    Platform::Color cap;
    Platform::Color background;
};

class SeasonArt {
public:
    static const std::vector<SeasonLook>& Looks();
    // "UI/Mushroom/<Season>/<picture>.png" for every picture below.
    static std::string Resource(const SeasonLook& look, std::string_view picture);
    static constexpr std::string_view Pictures[] = {"Mushroom", "Activator", "Progress", "Double", "DoubleLowRes"};
    // The PNG bytes of that picture.
    static std::string Picture(const SeasonLook& look, std::string_view picture);
};

}  // namespace Spyglade::Tools
