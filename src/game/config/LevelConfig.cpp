/*
 * Reads the level lists from JSON or from a typed asset and answers lookups by level id. Loading
 * by name registers the asset readers once; the config reader then resolves each listed name to a
 * level reference through the asset reader. Null entries stay in the lists, so the lookups and the
 * validation test each entry before using it.
 */
#include "game/config/LevelConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/resources/AssetReader.h"
#include "platform/resources/AssetTypes.h"
#include "platform/resources/Resources.h"

#include "kivo/core/logging/KivoLogger.h"
#include "platform/lang/AsciiText.h"

namespace ZuvodoRazidav::Config {

using Platform::AsciiText::EqualsIgnoringCase;

bool LevelConfig::IsEmbeddedLevel(std::string_view levelNameOrId) const {
    // Only ids are compared, so an asset name matches just when it equals the id apart from case.
    return std::any_of(EmbeddedLevels_.begin(), EmbeddedLevels_.end(), [levelNameOrId](const auto& level) {
        return level && EqualsIgnoringCase(level->LevelId(), levelNameOrId);
    });
}

std::vector<std::string> LevelConfig::GetEmbeddedLevelIds() const {
    std::vector<std::string> ids;
    // Repeated references are not filtered, so a level listed twice gives its id twice.
    for (const auto& level : Levels_)
        if (level && !level->LevelId().empty()) ids.push_back(level->LevelId());
    return ids;
}

std::optional<std::string> LevelConfig::GetEmbeddedLevelName(std::string_view levelId) const {
    // The first match wins, and the name comes back with its own casing, not the lower-cased id.
    for (const auto& level : EmbeddedLevels_)
        if (level && EqualsIgnoringCase(level->LevelId(), levelId)) return level->ResourcesLevelName();
    return std::nullopt;
}

namespace {
void ValidateList(const LevelConfig::References& list, std::string_view listName) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) {
            Kivo::Core::Logging::KivoLogger::Error(fmt::format("Null level reference found in LevelConfig {0}", listName));
            continue;
        }
        // Searches only the entries before i, so in [A, B, A] the error comes once, at index 2.
        // Shared pointers are compared, not ids: two separate references to the same level name
        // pass unreported.
        if (std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i), list[i]) != list.begin() + static_cast<std::ptrdiff_t>(i))
            Kivo::Core::Logging::KivoLogger::Error(
                fmt::format("Duplicate level reference found in LevelConfig {0}: {1}", listName, list[i]->LevelId()));
    }
}
}  // namespace

void LevelConfig::OnValidate() const {
    ValidateList(Levels_, "Levels");
    ValidateList(EmbeddedLevels_, "EmbeddedLevels");
}

std::shared_ptr<LevelConfig> LevelConfig::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<LevelConfig>(json);
}

namespace {

std::shared_ptr<LevelReference> ReadReference(const nlohmann::json& json) {
    auto reference = std::make_shared<LevelReference>();
    if (!json.is_object()) throw Platform::FormatException("A LevelReference asset must be a JSON object.");
    // A missing or wrongly typed member is ignored and keeps its default. A reference left without
    // a name has an empty id and is therefore dropped from the id list.
    if (auto name = json.find("LevelName"); name != json.end() && name->is_string()) reference->Initialize(*name);
    if (auto excluded = json.find("NotIncluded"); excluded != json.end() && excluded->is_boolean())
        reference->NotIncluded_ = excluded->get<bool>();
    return reference;
}

LevelConfig::References ReadList(const nlohmann::json& json, const char* member, Platform::AssetReader& assets) {
    LevelConfig::References list;
    auto found = json.find(member);
    // A missing or null list counts as empty; any other value that is not an array throws.
    if (found == json.end() || found->is_null()) return list;
    if (!found->is_array()) throw Platform::FormatException(fmt::format("LevelConfig: \"{0}\" must be a list of names.", member));
    // A null name still takes its place in the list, so later entries keep their index.
    for (const nlohmann::json& name : *found)
        list.push_back(name.is_null() ? nullptr : assets.Reference<LevelReference>(name));
    return list;
}

}  // namespace

void LevelConfig::RegisterAssetTypes() {
    Platform::AssetTypes::Register<LevelReference>(
        [](const nlohmann::json& json, Platform::AssetReader&) { return ReadReference(json); });
    Platform::AssetTypes::Register<LevelConfig>([](const nlohmann::json& json, Platform::AssetReader& assets) {
        if (!json.is_object()) throw Platform::FormatException("A LevelConfig asset must be a JSON object.");
        auto config = std::make_shared<LevelConfig>();
        config->Levels_ = ReadList(json, "Levels", assets);
        config->EmbeddedLevels_ = ReadList(json, "EmbeddedLevels", assets);
        config->UnFlippableLevels_ = ReadList(json, "UnFlippableLevels", assets);
        return config;
    });
}

std::shared_ptr<LevelConfig> LevelConfig::LoadByName(std::string_view resourceName) {
    // A function-local static is initialised once, even with concurrent first calls, and the comma
    // expression makes its value true after registration. It stands ahead of the load so that the
    // readers exist when the asset is read.
    static const bool registered = (RegisterAssetTypes(), true);
    (void)registered;
    std::string error;
    std::shared_ptr<LevelConfig> config = Platform::Resources::Load<LevelConfig>(resourceName, &error);
    // A failed load is logged and returned as null, so callers must test the result.
    if (!config)
        Kivo::Core::Logging::KivoLogger::Error(
            fmt::format("The level configuration '{0}' could not be loaded: {1}", resourceName, error.empty() ? "not found" : error));
    return config;
}

}  // namespace ZuvodoRazidav::Config
