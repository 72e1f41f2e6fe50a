#pragma once
// The seasonal collection's four developer-panel inputs (tab "Mushroom"): collect mushrooms of the
// running level, set the claimed count or the season (both reload the main menu) and add minutes
// of double time. Each getter is the text the input shows; errors show as errors. Main thread.

#include <string>

namespace ZuvodoRazidav::Meta::Mushroom {

class MushroomEventDevInputs {
public:
    MushroomEventDevInputs() = delete;

    static std::string Dev_CollectMushrooms() { return "1"; }
    static void SetDev_CollectMushrooms(const std::string& input);
    static std::string Dev_SetCount();
    static void SetDev_SetCount(const std::string& input);
    static std::string Dev_AddDoubleMinutes() { return "30"; }
    static void SetDev_AddDoubleMinutes(const std::string& input);
    static std::string Dev_SetSeason();
    static void SetDev_SetSeason(const std::string& input);
};

}  // namespace ZuvodoRazidav::Meta::Mushroom
