#pragma once
// The admin panel's home: who and what runs (the A/B group as 100 minus the group, level, region,
// build and SDK versions, store, social id, advertising id, California consent, connection
// "OK"/"FAIL" from a listener held only while shown) and four actions: the services' status into
// the log and the debug console, the support mail with the advertising id, a clear of the
// preferences that keeps the SDK's own (its catalogue, with the per-ad-type totals under both the
// numbered and the ad types' names in use) and the bait button that switches admin mode off for
// good. SetPenaltyValue forces the ads penalty for tests.

#include <map>
#include <string>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Admin {

class HomeAdminPanel : public Platform::Component {
public:
    using IntMap = std::map<std::string, int>;
    using TextMap = std::map<std::string, std::string>;
    using FloatMap = std::map<std::string, float>;

    // Template settings.
    Platform::Ref<Platform::UI::Text> _userGroupText;
    Platform::Ref<Platform::UI::Text> _levelText;
    Platform::Ref<Platform::UI::Text> _fbIdText;
    Platform::Ref<Platform::UI::Text> _idfaText;
    Platform::Ref<Platform::UI::Text> _consentStatusText;
    Platform::Ref<Platform::UI::Text> _regionText;
    Platform::Ref<Platform::UI::Text> _versionText;
    Platform::Ref<Platform::UI::Text> _ostrelVersionText;
    Platform::Ref<Platform::UI::Text> _storeInfoText;
    Platform::Ref<Platform::UI::Text> _networkStatusText;
    Platform::Ref<Platform::UI::Button> _logStatusButton;
    Platform::Ref<Platform::UI::Button> _clickBaitButton;
    Platform::Ref<Platform::UI::Button> _clearPrefsButton;
    Platform::Ref<Platform::UI::Button> _idfaButton;

    void SetAdminInfo();
    void CheckConnectionStatus(bool reachable);
    static void LogServiceStatus();
    static void SendIDFAMail();
    static void ClearPrefsExclOstrel();
    static void DisableAdminForever();
    static void SetPenaltyValue(int value);

    static void GetAllPrefs(IntMap& ints, TextMap& texts, FloatMap& floats);
    static void SetAllPrefs(const IntMap& ints, const TextMap& texts, const FloatMap& floats);
    static void SaveStringPref(const std::string& key, TextMap& map);
    static void SaveIntPref(const std::string& key, IntMap& map);
    static void SaveFloatPref(const std::string& key, FloatMap& map);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Tools::Internal::Listener<bool> _connectionListener;
};

}  // namespace Velmo::Ostrel::Admin
