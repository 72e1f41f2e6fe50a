/*
 * Moves the shortcuts between memory and storage. GetQuickActions parses the stored text and
 * returns a map without touching quickActions, so the caller has to assign it, and a change to the
 * map lasts beyond this run only once SetQuickActions has written the whole map again.
 */
#include "sdk/core/tools/internal/BaseQuickActionManager.h"

#include <string_view>
#include <vector>

#include "platform/io/File.h"
#include "platform/render/ImageConversion.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::Tools::Internal {

// The pointer leads into the map itself. std::map keeps its nodes in place, so it stays valid
// while other shortcuts come and go, until this entry is erased or the map is replaced.
QuickAction* BaseQuickActionManager::GetQuickAction(const std::string& intent) {
    const auto found = quickActions.find(intent);
    return found == quickActions.end() ? nullptr : &found->second;
}

std::map<std::string, QuickAction> BaseQuickActionManager::GetQuickActions() const {
    const std::string text = Platform::PlayerPrefs::GetString(ACTIONS_KEY, "{}");
    try {
        return OstrelJson::Deserialize<std::map<std::string, QuickAction>>(text, OstrelJson::BINDING_FLAGS);
    } catch (const std::exception& error) {
        Core::Log::Warning(Core::Internal::Tag::QUICKACTION,
                           std::string("The stored shortcuts cannot be read; none are kept: ") + error.what());
        // The unreadable text stays in the preference until the next SetQuickActions overwrites
        // it.
        return {};
    }
}

void BaseQuickActionManager::SetQuickActions() const {
    Platform::PlayerPrefs::SetString(ACTIONS_KEY, OstrelJson::Serialize(quickActions, OstrelJson::BINDING_FLAGS));
}

void BaseQuickActionManager::WriteIcon(const QuickAction& quickAction) const {
    if (!quickAction.icon) return;
    const std::filesystem::path path = QuickAction::IconPathFor(quickAction.intent);
    // Must come before the write, which needs the folder; when the folder exists this does
    // nothing.
    std::filesystem::create_directories(path.parent_path());
    const std::vector<std::uint8_t> png = Platform::ImageConversion::EncodeToPNG(*quickAction.icon);
    Platform::IO::File::WriteAllBytes(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

void BaseQuickActionManager::ResetForTests() {
    LastIntent.reset();
    OnQuickActionReceived.Clear();
}

}  // namespace Velmo::Ostrel::Tools::Internal
