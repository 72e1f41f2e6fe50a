#pragma once
// One named condition of the built-in remote defaults, as the conditions resource lists it: a
// "name" and an "expression" of clauses joined by "&&" ("app.id == 'ID'",
// "app.version.>=(['1.2.0'])", "device.country in ['US', 'GB']"). The expression is read once, when
// the condition is made; a clause that does not have its shape leaves its field empty. Testing it
// (IsConditionMet) is done anew at every lookup against the analytics vendor's app id, the app's
// version and the player's country.

#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Ostrel::GameData::Internal {

class RemoteConfigsDefaultCondition {
public:
    RemoteConfigsDefaultCondition(std::string name, std::string_view expression);

    std::string Name;
    // The application id the condition requires; empty when the expression names none.
    std::string PlatformId;
    // The version the app's version is compared with; empty: any version.
    std::string Version;
    // ">", "<", ">=", "<=" or "exactlyMatches".
    std::string VersionComparator;
    // Country codes, one of which the player's country must be; empty: any country.
    std::vector<std::string> Countries;

    // The app id matches and the version and country tests hold. A test that cannot be made (a
    // version component that is no whole number) makes the condition not met, with a warning
    // under "DATA".
    bool IsConditionMet() const;
    // Throws FormatException where the component-wise comparison meets a component that is no
    // whole number.
    bool IsVersionConditionMet() const;
    // The player's country: a confident geolocation's, else the device's region; upper-cased and
    // looked for exactly.
    bool IsCountryConditionMet() const;

private:
    void Parse(std::string_view expression);
};

}  // namespace Velmo::Ostrel::GameData::Internal
