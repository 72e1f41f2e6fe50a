#include "sdk/promotion/BaseCrossPromotionManager.h"

#include <cstdlib>
#include <functional>

#include "platform/app/Application.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/Log.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Tools {

namespace {
const CrossPromotionAction& NoAction() {
    static const CrossPromotionAction none("", {});
    return none;
}
}  // namespace

std::vector<CrossPromotionItem> BaseCrossPromotionManager::GetCrossPromotionList() {
    std::vector<CrossPromotionItem> list;
    GetCrossPromotionList(list);
    return list;
}

void BaseCrossPromotionManager::GetCrossPromotionList(std::vector<CrossPromotionItem>& list) {
    list.clear();
    const Core::OstrelData& data = Core::OstrelData::Instance();
    // The settings reader gives a missing or null list as an empty one.
    if (data.AllAppRelatedIds.empty()) {
        Core::Log::Error(Tag, "App related ids are not set");
        return;
    }
    const bool android = Platform::Application::Platform() == Platform::RuntimePlatform::Android;
    const Core::AppIconData& icons = Core::ResourceData::Instance().AppIconData;
    for (const Core::OstrelData::AppRelatedIds& app : data.AllAppRelatedIds) {
        const std::string& bundleId = android ? app.androidBundleId : app.iOSbundleId;
        CrossPromotionItemStatus status = CrossPromotionItemStatus::NotInstalled;
        if (IsAppInstalled(bundleId))
            status = IsRewardCollected(bundleId) ? CrossPromotionItemStatus::Collected
                                                 : CrossPromotionItemStatus::InstalledButNotCollected;
        const auto icon = icons.find(app.iOSbundleId);
        list.emplace_back(bundleId, app.appName, GetAction(bundleId).ActionText,
                          icon == icons.end() ? nullptr : icon->second, status);
    }
}

bool BaseCrossPromotionManager::IsRewardCollected(std::string_view bundleId) const {
    const std::string stored = Platform::PlayerPrefs::GetString(COLLECTED_REWARDS_KEY, "");
    std::string_view rest = stored;
    while (true) {
        const std::size_t comma = rest.find(',');
        if (rest.substr(0, comma) == bundleId) return true;
        if (comma == std::string_view::npos) return false;
        rest.remove_prefix(comma + 1);
    }
}

void BaseCrossPromotionManager::CollectReward(const std::string& bundleId) {
    if (IsRewardCollected(bundleId)) {
        Core::Log::Warning(Tag, "Reward already collected for " + bundleId);
        return;
    }
    Platform::PlayerPrefs::SetString(COLLECTED_REWARDS_KEY,
                                     Platform::PlayerPrefs::GetString(COLLECTED_REWARDS_KEY, "") + bundleId + ",");
    Platform::PlayerPrefs::Save();
    Internal::ListenerControlExtensions::SafeInvoke(GetAction(bundleId).Action);
}

const CrossPromotionAction& BaseCrossPromotionManager::GetAction(std::string_view bundleId) const {
    if (_actions.empty()) return NoAction();
    const std::size_t hash = std::hash<std::string_view>{}(bundleId);
    return _actions[hash % _actions.size()];
}

}  // namespace Velmo::Ostrel::Tools
