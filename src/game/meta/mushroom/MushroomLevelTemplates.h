#pragma once
// The registered templates of the mushroom event's level side: the burst played where a mushroom
// was collected ("Mushroom/CollectParticle", one per season look) and the trail behind a flying
// mushroom ("Mushroom/Trail", a UI particle). Registered before the settings that name them are
// read.

#include <string_view>

namespace ZuvodoRazidav::Meta::Mushroom {

class MushroomLevelTemplates {
public:
    MushroomLevelTemplates() = delete;

    static constexpr std::string_view TrailName = "Mushroom/Trail";
    static void Register();
};

}  // namespace ZuvodoRazidav::Meta::Mushroom
