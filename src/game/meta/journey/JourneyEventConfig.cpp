/*
 * Turns the journey's JSON settings into a config object and decides whether the journey is
 * switched off. FromJson lets the record reader fill the plain fields, then appends the reward and
 * theme milestones through ReadList, which takes one reader function per item type.
 */
#include "game/meta/journey/JourneyEventConfig.h"

#include <nlohmann/json.hpp>

#include "game/meta/journey/JourneyEvent.h"
#include "game/remoteconfig/GameParameters.h"

namespace ZuvodoRazidav::Meta::Journey {

namespace RecordReader = Kivo::Core::Tools::PersistentData::RecordReader;

namespace {

JourneyRewardItem ReadRewardItem(const nlohmann::json& json) {
    RecordReader::RequireObject(json);
    JourneyRewardItem item;
    RecordReader::ReadMember(json, "LevelIndex", item.LevelIndex);
    RecordReader::ReadMember(json, "_Rewards", item.Rewards);
    return item;
}

JourneyThemeItem ReadThemeItem(const nlohmann::json& json) {
    RecordReader::RequireObject(json);
    JourneyThemeItem item;
    RecordReader::ReadMember(json, "LevelIndex", item.LevelIndex);
    RecordReader::ReadMember(json, "Theme", item.Theme);
    return item;
}

// A missing or null list leaves items as it was, and any other value that is not an array goes to
// ThrowType. Elements are appended in JSON order without sorting, so the themes must already be
// listed by ascending level index.
template <typename Item>
void ReadList(const nlohmann::json& json, std::string_view member, Item (*read)(const nlohmann::json&),
              std::vector<Item>& items) {
    const nlohmann::json* list = RecordReader::FindMember(json, member);
    if (!list || list->is_null()) return;
    if (!list->is_array()) RecordReader::Detail::ThrowType(*list, "array");
    for (const nlohmann::json& element : *list) items.push_back(read(element));
}

}  // namespace

const Kivo::Core::Logging::DomainLogger& JourneyEventConfig::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("JourneyEventConfig", JourneyEvent::JourneyLoggerColor);
    return logger;
}

bool JourneyEventConfig::IsDisabled() {
    using RemoteConfig::GameParameters;
    using RemoteConfig::RemoteConfigManager;
    // The embedded switch goes in beside the remote accessor as the value to fall back on. The
    // answer is cached, so changing IsDisabled_ after the first call has no effect.
    return _isDisabledCache.Resolve(IsDisabled_, &GameParameters::Of<&RemoteConfigManager::JourneyEventFeature>,
                                    [](RemoteConfig::Parameters::JourneyEventFeatureRemoteConfig& rc) { return rc.Disabled; });
}

std::shared_ptr<JourneyEventConfig> JourneyEventConfig::FromJson(const nlohmann::json& json) {
    // ReadShared covers the fields named in KIVO_READABLE_RECORD; the two lists are not among them
    // and need their own calls below.
    std::shared_ptr<JourneyEventConfig> config = RecordReader::ReadShared<JourneyEventConfig>(json);
    ReadList(json, "RewardItems_", &ReadRewardItem, config->RewardItems_);
    ReadList(json, "ThemeItems_", &ReadThemeItem, config->ThemeItems_);
    return config;
}

}  // namespace ZuvodoRazidav::Meta::Journey
