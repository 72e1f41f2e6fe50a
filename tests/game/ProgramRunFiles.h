#pragma once
// What a test that runs the program as a person would reads and prepares: a fresh data folder with
// stored values, the lines of the log it leaves, a level's record with its collectible items.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/PreferencesStore.h"

namespace GameTests {

// folder/"data", made anew (what the folder held is removed), its preferences store given the
// values `store` sets. Throws std::runtime_error when the store cannot be opened clean.
std::filesystem::path FreshDataFolder(const std::filesystem::path& folder,
                                      const std::function<void(Platform::PreferencesStore&)>& store);

// The file's lines; none for a missing file.
std::vector<std::string> FileLines(const std::filesystem::path& file);

// The number of the first line at or after `from` that holds the text; -1 when none does.
int LineWith(const std::vector<std::string>& lines, const std::string& text, int from = 0);

// A level's record with its collectible items only (the decoys take no taps); itemData gives the
// text of an item's data record by its name.
nlohmann::json CollectibleItems(nlohmann::json record, const std::function<std::string(const std::string&)>& itemData);

}  // namespace GameTests
