#pragma once
// The app's launcher shortcuts, through one service object made on first use
// (QuickActionManagerAndroid on Android, QuickActionManagerPlaceholder elsewhere), and the
// shortcut that opened the app: a listener added late hears the latest one at once. Init is the
// last step of the SDK's early start-up. Main thread.

#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/tools/QuickAction.h"
#include "sdk/core/tools/internal/BaseQuickActionManager.h"

namespace Velmo::Ostrel::Tools {

class QuickActionManager {
public:
    using IntentListener = Internal::BaseQuickActionManager::IntentListener;

    // The query parameter of a shortcut's link.
    static constexpr std::string_view QUICK_ACTION_DEEPLINK_PATH = "quickAction";

    QuickActionManager() = delete;

    static Internal::BaseQuickActionManager& Instance();
    static void Init() { Instance().Init(); }
    // Runs the callback at once with the latest shortcut's intent when one came, then keeps it.
    static void AddQuickActionListener(const IntentListener& callback);
    static void AddQuickAction(const QuickAction& quickAction) { Instance().AddQuickAction(quickAction); }
    static void UpdateQuickAction(const QuickAction& quickAction) { Instance().UpdateQuickAction(quickAction); }
    static void RemoveQuickAction(const std::string& id) { Instance().RemoveQuickAction(id); }
    static void RemoveQuickAction(const QuickAction& quickAction) { Instance().RemoveQuickAction(quickAction.Id); }
    static void RemoveAllQuickActions() { Instance().RemoveAllQuickActions(); }
    // The record kept for that intent, which a change and an update reach; none when unknown.
    static QuickAction* GetQuickAction(const std::string& intent) { return Instance().GetQuickAction(intent); }

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
};

}  // namespace Velmo::Ostrel::Tools
