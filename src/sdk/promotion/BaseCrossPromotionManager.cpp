/*
 * Builds the list of related apps, works out each one's state from the install check and the
 * stored rewards, and pays rewards out. A platform subclass supplies the install check.
 * CollectReward writes the text that Holds searches, so both must keep the same comma format.
 * SetActions has to run before rewards are shown or collected, or GetAction yields an empty
 * action.
 */
#include "sdk/promotion/BaseCrossPromotionManager.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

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
    const Core::OstrelData& data = Core::OstrelData::Instance();
    // The settings reader gives a missing or null list as an empty one.
    if (data.AllAppRelatedIds.empty()) {
        // A caller reusing its vector would otherwise keep the items of an earlier answer.
        list.clear();
        Core::Log::Error(Tag, "App related ids are not set");
        return;
    }
    const bool android = Platform::Application::Platform() == Platform::RuntimePlatform::Android;
    const Core::AppIconData& icons = Core::ResourceData::Instance().AppIconData;
    // The list UI asks every second: the items of the last answer are filled again in place, and
    // the stored rewards are read once for all apps (a read of the preferences store each).
    std::optional<std::string> collected;
    std::size_t count = 0;
    for (const Core::OstrelData::AppRelatedIds& app : data.AllAppRelatedIds) {
        const std::string& bundleId = android ? app.androidBundleId : app.iOSbundleId;
        CrossPromotionItemStatus status = CrossPromotionItemStatus::NotInstalled;
        if (IsAppInstalled(bundleId)) {
            // Read at the first installed app only; the optional tells "not read yet" from a store
            // that is empty.
            if (!collected) collected = Platform::PlayerPrefs::GetString(COLLECTED_REWARDS_KEY, "");
            status = Holds(*collected, bundleId) ? CrossPromotionItemStatus::Collected
                                                 : CrossPromotionItemStatus::InstalledButNotCollected;
        }
        // The icon table is looked up by the iOS id on Android too, unlike the install check.
        const auto found = icons.find(app.iOSbundleId);
        std::shared_ptr<Platform::Texture2D> icon = found == icons.end() ? nullptr : found->second;
        const std::string& reward = GetAction(bundleId).ActionText;
        if (count == list.size()) {
            list.emplace_back(bundleId, app.appName, reward, std::move(icon), status);
        } else {
            CrossPromotionItem& item = list[count];
            item.BundleId = bundleId;
            item.Name = app.appName;
            item.RewardText = reward;
            item.Icon = std::move(icon);
            item.Status = status;
        }
        ++count;
    }
    // Drops leftovers: five old items and three apps leave count at 3, so the last two go.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(count), list.end());
}

bool BaseCrossPromotionManager::IsRewardCollected(std::string_view bundleId) const {
    return Holds(Platform::PlayerPrefs::GetString(COLLECTED_REWARDS_KEY, ""), bundleId);
}

// Compares whole pieces: in "a.b,c," the id "a" is not found, "c" is. The text after the last
// comma is a piece too, so an empty id matches there.
bool BaseCrossPromotionManager::Holds(std::string_view stored, std::string_view bundleId) {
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
    // Stored and saved before the action runs, so an action that calls CollectReward again for
    // this id ends at the check above. Collecting a and then b leaves "a,b,".
    Platform::PlayerPrefs::SetString(COLLECTED_REWARDS_KEY,
                                     Platform::PlayerPrefs::GetString(COLLECTED_REWARDS_KEY, "") + bundleId + ",");
    Platform::PlayerPrefs::Save();
    Internal::ListenerControlExtensions::SafeInvoke(GetAction(bundleId).Action);
}

const CrossPromotionAction& BaseCrossPromotionManager::GetAction(std::string_view bundleId) const {
    if (_actions.empty()) return NoAction();
    const std::size_t hash = std::hash<std::string_view>{}(bundleId);
    // With 3 actions a hash of 7 picks index 1. Different ids may share an action, and another
    // number of actions can change an id's pick.
    return _actions[hash % _actions.size()];
}

}  // namespace Velmo::Ostrel::Tools
