#pragma once
// App shortcuts on Android, through the app's Java class "com.velmo.appshortcuts.AppShortcuts".
// Init starts the Java side with the activity, loads the stored shortcuts (each taking its listed
// icon) and listens for shortcut links (DeeplinkManager::AddPersistentQuickActionListener), which
// replays a shortcut link of the last 600 seconds at once. Each link sets LastIntent to its
// "quickAction" value and tells the listeners, also when it has none.
//
// Adding a shortcut whose intent is known updates it instead. An update or removal of an unknown
// id does nothing; an update keeps the record already held under the id (changes made to that
// record itself are what it saves). A shortcut's link is the app's deep-link scheme, "://",
// DeveloperData.QuickActionURLScheme, "?quickAction=" and its intent.

#include "sdk/core/tools/DeeplinkManager.h"
#include "sdk/core/tools/internal/BaseQuickActionManager.h"

namespace Velmo::Ostrel::Tools {

class QuickActionManagerAndroid : public Internal::BaseQuickActionManager {
public:
    static constexpr std::string_view JavaClassName = "com.velmo.appshortcuts.AppShortcuts";

    void Init() override;
    void AddQuickAction(const QuickAction& quickAction) override;
    void UpdateQuickAction(const QuickAction& quickAction) override;
    void RemoveQuickAction(const std::string& id) override;
    void RemoveAllQuickActions() override;

    static std::string Link(const QuickAction& quickAction);
    static void OnDeeplinkReceived(const DeeplinkManager::LinkData& query);
};

}  // namespace Velmo::Ostrel::Tools
