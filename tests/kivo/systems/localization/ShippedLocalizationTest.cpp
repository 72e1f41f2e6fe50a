// The language files the build ships: readable, with the same keys in every language.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "kivo/systems/localization/LocalizationData.h"

namespace {

using Kivo::Systems::Localization::Localization::LocalizationData;

// Binary mode keeps the bytes as they are in the file. A file that cannot be opened gives an empty
// string.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ShippedLocalizationTest, EveryShippedLanguageHasTheEnglishKeysAndNoEmptyText) {
    const std::filesystem::path folder = std::filesystem::path(SPYGLADE_ASSETS_DIR) / "Localization";
    LocalizationData english(Read(folder / "en.json"));
    // Stops here when no English keys were loaded, as empty key sets would otherwise compare equal
    // below.
    ASSERT_GT(english.Count(), 0u);
    const std::set<std::string_view> keys(english.GetAllKeys().begin(), english.GetAllKeys().end());
    int languages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        LocalizationData data(Read(entry.path()));
        // Comparing sets ignores the order of the keys and catches both a missing and an extra
        // one. Each entry of the folder is read as a language file, en.json included, so the final
        // count of two means at least one other language.
        EXPECT_EQ(std::set<std::string_view>(data.GetAllKeys().begin(), data.GetAllKeys().end()), keys) << entry.path();
        for (std::string_view key : data.GetAllKeys()) EXPECT_FALSE(data.Get(key)->empty()) << entry.path() << " " << key;
        ++languages;
    }
    EXPECT_GE(languages, 2);
}

}  // namespace
