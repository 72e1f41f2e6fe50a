#pragma once
// The service behind QuickActionManager: the app's shortcuts by id, kept as JSON text in the
// preference "OST.QuickActions" ("{}" when none) and their icons in "ostrel_icons", both written
// at every change; and, class-wide, the intent of the latest shortcut link with the listeners
// that hear each. Main thread.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/tools/QuickAction.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Tools::Internal {

class BaseQuickActionManager : public Core::Internal::ReflectedObject {
public:
    using IntentListener = Listener<const std::optional<std::string>&>;
    static constexpr std::string_view ACTIONS_KEY = "OST.QuickActions";

    std::map<std::string, QuickAction> quickActions;

    static inline std::optional<std::string> LastIntent;
    static inline ListenerList<const std::optional<std::string>&> OnQuickActionReceived;

    virtual void Init() = 0;
    virtual void AddQuickAction(const QuickAction& quickAction) = 0;
    virtual void UpdateQuickAction(const QuickAction& quickAction) = 0;
    virtual void RemoveQuickAction(const std::string& id) = 0;
    virtual void RemoveAllQuickActions() = 0;

    // The record kept under that key, which a change and an update of it reach; none when there is none.
    QuickAction* GetQuickAction(const std::string& intent);
    // The map as "OST.QuickActions" holds it; a text that does not read gives none (a warning
    // under "QUICKACTION").
    std::map<std::string, QuickAction> GetQuickActions() const;
    void SetQuickActions() const;
    // The icon written as PNG to the shortcut's file, the folder made when missing; a shortcut
    // without an icon writes none.
    void WriteIcon(const QuickAction& quickAction) const;

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

protected:
    BaseQuickActionManager() = default;
};

}  // namespace Velmo::Ostrel::Tools::Internal
