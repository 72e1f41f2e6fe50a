/*
 * Pins down the numbers and names of the language enumeration and the parsing of names back into
 * members. The plain tests need no engine; the last one starts it, through a fixture whose device
 * profile is set to Turkish. Parsing gives an empty optional for text it does not know and does
 * not throw.
 */
#include "platform/app/SystemLanguage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "support/PlatformTest.h"

namespace {

using Platform::SystemLanguage;

TEST(SystemLanguageTest, MembersHaveTheEngineNumbersAndReadBackByName) {
    struct Case {
        SystemLanguage language;
        int number;
        const char* name;
    };
    for (const Case& c : std::vector<Case>{{SystemLanguage::Afrikaans, 0, "Afrikaans"},
                                           {SystemLanguage::English, 10, "English"},
                                           {SystemLanguage::Greek, 16, "Greek"},
                                           {SystemLanguage::Turkish, 37, "Turkish"},
                                           {SystemLanguage::ChineseSimplified, 40, "ChineseSimplified"},
                                           {SystemLanguage::ChineseTraditional, 41, "ChineseTraditional"},
                                           {SystemLanguage::Unknown, 42, "Unknown"}}) {
        EXPECT_EQ(static_cast<int>(c.language), c.number) << c.name;
        EXPECT_EQ(Platform::SystemLanguageName(c.language), c.name);
        EXPECT_EQ(Platform::ParseSystemLanguage(c.name), c.language);
    }
    // The table above fixes chosen numbers; this loop takes every number below the count, so a
    // member with a missing or doubled name fails here.
    for (int number = 0; number < Platform::SystemLanguageCount; ++number) {
        auto language = static_cast<SystemLanguage>(number);
        EXPECT_EQ(Platform::ParseSystemLanguage(Platform::SystemLanguageName(language)), language) << number;
    }
    // A value without a member is named by its digits, but the way back is closed: the next test
    // has "10" refused even though English is 10.
    EXPECT_EQ(Platform::SystemLanguageName(static_cast<SystemLanguage>(99)), "99");
}

TEST(SystemLanguageTest, NamesAreExactUnlessLetterCaseIsIgnored) {
    EXPECT_EQ(Platform::ParseSystemLanguage("english"), std::nullopt);
    EXPECT_EQ(Platform::ParseSystemLanguage("english", true), SystemLanguage::English);
    EXPECT_EQ(Platform::ParseSystemLanguage("CHINESETRADITIONAL", true), SystemLanguage::ChineseTraditional);
    for (const char* text : {"", " English", "Engl", "10", "Klingon"})
        EXPECT_EQ(Platform::ParseSystemLanguage(text, true), std::nullopt) << text;
}

class DeviceLanguageTest : public Testing::PlatformTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.device.systemLanguage = SystemLanguage::Turkish;
        return options;
    }
};

TEST_F(DeviceLanguageTest, TheDeviceReportsTheLanguageOfItsProfile) {
    EXPECT_EQ(Platform::Application::SystemLanguage(), SystemLanguage::Turkish);
    // A fresh profile says English, so Turkish above can only come from the options.
    EXPECT_EQ(Platform::DeviceProfile().systemLanguage, SystemLanguage::English);
}

}  // namespace
