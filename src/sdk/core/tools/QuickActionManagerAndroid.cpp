/*
 * Keeps Android's launcher shortcuts, the icon files and the stored records in step. Adding,
 * updating and removing each call the Java class, then save the quickActions map with
 * SetQuickActions. In the other direction, a shortcut link arrives at OnDeeplinkReceived, which
 * sets LastIntent and tells the listeners.
 */
#include "sdk/core/tools/QuickActionManagerAndroid.h"

#include "platform/app/Application.h"
#include "sdk/android/NativeBridgeAndroid.h"
#include "sdk/core/DeveloperData.h"
#include "sdk/core/tools/QuickActionManager.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Tools {

namespace {
using Android::NativeBridgeAndroid;

void CallJava(std::string_view method, const QuickAction& quickAction) {
    NativeBridgeAndroid::CallStaticMethod(QuickActionManagerAndroid::JavaClassName, method, quickAction.Id,
                                          quickAction.title, quickAction.description, quickAction.iconPath,
                                          QuickActionManagerAndroid::Link(quickAction));
}
}  // namespace

std::string QuickActionManagerAndroid::Link(const QuickAction& quickAction) {
    return Platform::Application::DeepLinkScheme() + "://" + Core::DeveloperData::Instance().QuickActionURLScheme +
           "?" + std::string(QuickActionManager::QUICK_ACTION_DEEPLINK_PATH) + "=" + quickAction.intent;
}

void QuickActionManagerAndroid::Init() {
    NativeBridgeAndroid::CallStaticMethod(JavaClassName, "Init", NativeBridgeAndroid::CurrentActivity());
    quickActions = GetQuickActions();
    // By reference, so the textures land in the map's own records.
    for (auto& [id, quickAction] : quickActions) quickAction.ReadTexture();
    // Registered last: a recent link can be replayed during this call, and listeners it reaches
    // then find the records loaded.
    DeeplinkManager::AddPersistentQuickActionListener(
        DeeplinkManager::DataListener("QuickActionManagerAndroid.OnDeeplinkReceived", &OnDeeplinkReceived));
}

void QuickActionManagerAndroid::OnDeeplinkReceived(const DeeplinkManager::LinkData& query) {
    const auto found = query.find(std::string(QuickActionManager::QUICK_ACTION_DEEPLINK_PATH));
    // A link without the parameter clears the earlier intent, so a listener added afterwards gets
    // no replay.
    LastIntent = found == query.end() ? std::nullopt : std::optional<std::string>(found->second);
    Internal::ListenerControlExtensions::SafeInvoke(OnQuickActionReceived, LastIntent);
}

void QuickActionManagerAndroid::AddQuickAction(const QuickAction& quickAction) {
    if (quickActions.contains(quickAction.intent)) {
        UpdateQuickAction(quickAction);
        return;
    }
    // The icon is written before the Java call, which is handed the path of its file.
    WriteIcon(quickAction);
    CallJava("AddShortcut", quickAction);
    quickActions.insert_or_assign(quickAction.Id, quickAction);
    SetQuickActions();
}

void QuickActionManagerAndroid::UpdateQuickAction(const QuickAction& quickAction) {
    if (!quickActions.contains(quickAction.Id)) return;
    WriteIcon(quickAction);
    CallJava("UpdateShortcut", quickAction);
    SetQuickActions();
}

void QuickActionManagerAndroid::RemoveQuickAction(const std::string& id) {
    const auto found = quickActions.find(id);
    if (found == quickActions.end()) return;
    NativeBridgeAndroid::CallStaticMethod(JavaClassName, "RemoveShortcut", id);
    // The icon goes before the record, whose intent names the file. After the erase, id must not
    // be read: it may refer to the Id inside the erased record.
    found->second.RemoveIcon();
    quickActions.erase(found);
    SetQuickActions();
}

void QuickActionManagerAndroid::RemoveAllQuickActions() {
    NativeBridgeAndroid::CallStaticMethod(JavaClassName, "RemoveAllShortcuts");
    // The files are deleted before clear, while the records can still name them.
    for (const auto& [id, quickAction] : quickActions) quickAction.RemoveIcon();
    quickActions.clear();
    SetQuickActions();
}

}  // namespace Velmo::Ostrel::Tools
