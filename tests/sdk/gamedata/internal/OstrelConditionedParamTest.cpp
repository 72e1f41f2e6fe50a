// Conditioned remote values (a key + "_adv"): the variant the player's user properties of this run
// and the SDK's version choose, read anew at every lookup; a value that is no conditioned value
// counts as absent.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigTest.h"
#include "sdk/gamedata/internal/OstrelConditionedParam.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::GameData::Analytics;
using Velmo::Ostrel::GameData::Internal::OstrelConditionedParam;
using Velmo::Ostrel::GameData::Internal::VariantParam;

class ConditionedValueTest : public RemoteConfigTest {
protected:
    // Starts with no defaults of its own, which is enough for the tests that hand a conditioned
    // text straight to Choose. A test that needs defaults calls Start again with them.
    void SetUp() override {
        RemoteConfigTest::SetUp();
        Start({});
    }
    // The defaults, beside the settings of the user properties the cases set ("p", "q", "group"),
    // then the analytics vendor ready, which keeps this run's properties from then on.
    void Start(Records defaults) {
        std::string text = RecordText(defaults);
        // The break separates the caller's records from the one added next; with no defaults there
        // is nothing to separate and the text starts with the record itself.
        if (!text.empty()) text += '\n';
        text += RecordText({{"OST_user_property_configs", R"({"p": {}, "q": {}, "group": {}})"}});
        // The defaults have to be on disk before EarlyInit, which loads them. Analytics follows,
        // and the frame after it lets the vendor become ready to keep user properties.
        WriteResource(Base::DEFAULTS_RESOURCE, text);
        Manager::EarlyInit();
        Analytics::Init();
        RunFrames(1);
    }
    // The SDK's resource asset with that version and edition.
    void SdkVersion(int version, int edition) {
        // Starts from the shipped asset and changes two members only, so everything else the SDK
        // reads from it stays real. The ordered JSON type keeps the members in their places.
        nlohmann::ordered_json resource = nlohmann::ordered_json::parse(
            std::ifstream(std::filesystem::path(SPYGLADE_ASSETS_DIR) / "Resources" / "ResourceData.json"));
        resource["OstrelVersion"] = version;
        resource["OstrelEdition"] = edition;
        const std::filesystem::path folder = TempDir() / "readonly" / "Resources";
        std::filesystem::create_directories(folder);
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before anything reads it.
        std::ofstream(folder / "ResourceData.json", std::ios::trunc) << resource.dump();
        // The localization asset goes beside the changed one, so the folder holds both.
        // Overwriting lets a test call this more than once.
        std::filesystem::copy_file(std::filesystem::path(SPYGLADE_ASSETS_DIR) / "Resources" / "InternalLocalizationEnglish.json",
                                   folder / "InternalLocalizationEnglish.json",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // No value comes back both when the text is no conditioned value and when nothing was chosen.
    // The expectation tells them apart: it fails only in the first case.
    static std::optional<std::string> Choose(const std::string& text) {
        const std::optional<OstrelConditionedParam> param = OstrelConditionedParam::Read("k_adv", text);
        EXPECT_TRUE(param) << text;
        return param ? param->GetConditionedVariant() : std::nullopt;
    }
};

// One choice: a conditioned text, the user properties set before choosing, and the value expected,
// where nullopt means that no value is chosen.
struct ChoiceCase {
    const char* name;
    const char* conditioned;
    std::vector<std::pair<std::string, std::string>> properties;  // set in this run
    std::optional<std::string> expected;
};
void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

// Accepts "a" or "b" for the property p. The spaces around both are there to be trimmed.
constexpr const char* OnProperty = R"({"default": "A", "variants": [{"value": "V", "conditions": {"p": " a || b "}}]})";

// Variants are tried in order, the first whose conditions all hold gives its value, and the
// default is used when none does. In TheFirstVariantThatHolds p is "a", so "1" fails on "z", "2"
// has no conditions and is taken, and "3" is not reached. In CaseCounts the "A" expected is the
// default, not the property's own value.
const ChoiceCase choiceCases[] = {
    {"OnlyADefault", R"({"default": "A"})", {}, "A"},
    {"TheDefaultUnderItsOwnName", R"({"defaultValue": "A"})", {}, "A"},
    {"NoDefaultAndNoVariantIsNone", R"({"variants": []})", {}, std::nullopt},
    {"AVariantWithoutConditionsHolds", R"({"default": "A", "variants": [{"value": "V", "conditions": {}}]})", {}, "V"},
    {"AVariantWithoutAConditionsMapHolds", R"({"default": "A", "variants": [{"value": "V"}]})", {}, "V"},
    {"AnAcceptedValueTrimmed", OnProperty, {{"p", "b"}}, "V"},
    {"APropertyNotSetInThisRun", OnProperty, {}, "A"},
    {"CaseCounts", OnProperty, {{"p", "A"}}, "A"},
    {"EveryConditionMustHold",
     R"({"default": "A", "variants": [{"value": "V", "conditions": {"p": "a", "q": "x"}}]})",
     {{"p", "a"}},
     "A"},
    {"TheFirstVariantThatHolds",
     R"({"default": "A", "variants": [{"value": "1", "conditions": {"p": "z"}}, {"value": "2"}, {"value": "3"}]})",
     {{"p", "a"}},
     "2"},
    {"ANumberValueAsText", R"({"default": "A", "variants": [{"value": 5}]})", {}, "5"},
    {"AnObjectValueAsCompactJson",
     R"({"default": "A", "variants": [{"value": { "x" : [1, 2] }}]})",
     {},
     R"({"x":[1,2]})"},
    {"ANumberDefaultAsText", R"({"default": 7})", {}, "7"},
};

class ConditionedChoiceTest : public ConditionedValueTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ConditionedChoiceTest, ChoosesTheValue) {
    // Properties are set after SetUp has made analytics ready, because the conditions look at the
    // properties kept in this run.
    for (const auto& [name, value] : GetParam().properties) Analytics::SetUserProperty(name, value);
    EXPECT_EQ(Choose(GetParam().conditioned), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConditionedChoiceTest, ::testing::ValuesIn(choiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The SDK's version and edition, the accepted text as a condition would carry it, and whether the
// condition holds.
struct VersionCase {
    const char* name;
    int version;
    int edition;
    const char* accepted;
    bool holds;
};
void PrintTo(const VersionCase& c, std::ostream* out) { *out << c.name; }

// Version and edition are each tested as a lower bound. Against "9/2", version 10 with edition 1
// fails although 10 is above 9, and version 8 with edition 5 fails on the version. Without a slash
// only the version counts, and in "9/2 || 8" the second piece accepts version 8.
const VersionCase versionCases[] = {
    {"AHigherVersionAndTheEdition", 10, 2, "9/2", true},
    {"ALowerEdition", 10, 1, "9/2", false},
    {"ALowerVersion", 8, 5, "9/2", false},
    {"AVersionAlone", 9, 0, "9", true},
    {"OneOfTheAcceptedVersions", 8, 0, "9/2 || 8", true},
};

class ConditionedVersionTest : public ConditionedValueTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(ConditionedVersionTest, TestsTheSdkVersion) {
    // Written before the choice, because the condition compares with the version found in this
    // asset.
    SdkVersion(GetParam().version, GetParam().edition);
    // For "9/2" this builds a single variant "yes" whose only condition is {"ostrel_version":
    // "9/2"}, with "no" as the default, so the chosen text shows whether the condition held.
    const std::string conditioned = std::string(R"({"default": "no", "variants": [{"value": "yes", "conditions": )") +
                                    R"({"ostrel_version": ")" + GetParam().accepted + R"("}}]})";
    EXPECT_EQ(Choose(conditioned), GetParam().holds ? "yes" : "no");
}

INSTANTIATE_TEST_SUITE_P(Cases, ConditionedVersionTest, ::testing::ValuesIn(versionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VariantParamTest, AcceptedValuesSplitAtEveryDoubleBarKeepingEmptyPieces) {
    // The four bars in a row are two separators with an empty piece between them. The space before
    // b stays, so trimming is left to whoever compares the pieces.
    EXPECT_EQ(VariantParam::TokenizeOrConditions("a|| b||||c"), (std::vector<std::string_view>{"a", " b", "", "c"}));
    EXPECT_EQ(VariantParam::TokenizeOrConditions(""), std::vector<std::string_view>{""});
}

// An accepted version that is no whole number used to raise out of every getter of its key.
TEST_F(ConditionedValueTest, AnSdkVersionThatCannotBeTestedDoesNotHoldAndIsWarnedAbout) {
    ShowWarnings();
    SdkVersion(10, 2);
    // The direct test raises, while the choice below turns the same failure into a condition that
    // does not hold.
    EXPECT_THROW(VariantParam::CheckOstrelVersionCondition("9/x"), Platform::FormatException);
    EXPECT_EQ(Choose(R"({"default": "no", "variants": [{"value": "yes", "conditions": {"ostrel_version": "9/x"}}]})"),
              "no");
    // "v9" cannot be read, but the search goes on to "10", which version 10 meets.
    EXPECT_EQ(
        Choose(R"({"default": "no", "variants": [{"value": "yes", "conditions": {"ostrel_version": "v9 || 10"}}]})"),
        "yes")
        << "another accepted version still holds";
    // One warning for "9/x", although it was tested twice: the direct call only raises, and the
    // choice is what warns.
    EXPECT_EQ(console.Matching("The SDK version condition \"9/x\" cannot be tested and does not hold").size(), 1u);
    EXPECT_EQ(console.Matching("The SDK version condition \"v9\" cannot be tested and does not hold").size(), 1u);
}

// ---- In the lookup ----

constexpr const char* ChoosesV = R"({"default":"v"})";
// Each row puts the conditioned key k_adv in the same place as the plain key k. A readable object
// decides the lookup, even when it chooses nothing: the result is then none and not the plain "c".
// Text that is no JSON object is passed over, and the plain value is found instead.
const LookupCase conditionedLookupCases[] = {
    {"TheCachedVariantWinsAfterAFailedFetch", false, {}, {{"k_adv", ChoosesV}, {"k", "c"}}, {{"k", "d"}}, "v"},
    {"AConditionedDefaultWinsOverThePlainDefault", false, {}, {}, {{"k_adv", ChoosesV}, {"k", "d"}}, "v"},
    {"AConditionedServiceValueWins", true, {}, {}, {{"k_adv", ChoosesV}, {"k", "d"}}, "v"},
    {"AVariantChoosingNothingIsNone",
     std::nullopt,
     {},
     {{"k_adv", R"({"variants":[]})"}, {"k", "c"}},
     {},
     std::nullopt},
    {"AnOverrideThatIsNoObjectCountsAsAbsent", std::nullopt, {{"k_adv", "5"}, {"k", "o"}}, {}, {}, "o"},
    {"ACachedArrayCountsAsAbsent", std::nullopt, {}, {{"k_adv", "[1]"}, {"k", "c"}}, {}, "c"},
    {"CachedTextThatDoesNotReadCountsAsAbsent", std::nullopt, {}, {{"k_adv", "{nope"}, {"k", "c"}}, {}, "c"},
    {"ADefaultThatIsNoObjectCountsAsAbsent", false, {}, {}, {{"k_adv", "plain"}, {"k", "d"}}, "d"},
};

// Adds these rows to the shared lookup test, whose body runs for them unchanged. The prefix keeps
// their names apart from the suite's other rows.
INSTANTIATE_TEST_SUITE_P(Conditioned, RemoteConfigLookupTest, ::testing::ValuesIn(conditionedLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, AValueThatIsNoConditionedValueIsWarnedAboutAtEachLookup) {
    ShowWarnings();
    // "[1]" is valid JSON, but an array, so the plain "7" answers.
    Load({{"k_adv", "[1]"}, {"k", "7"}});
    EXPECT_EQ(Manager::GetIntValue("k", 0), 7);
    EXPECT_EQ(Manager::GetIntValue("k", 0), 7);
    // Two lookups, two warnings: the text is read again each time and its rejection is not
    // remembered.
    EXPECT_EQ(console.Matching("The conditioned value of k_adv is ignored: it is not a JSON object").size(), 2u);
}

TEST_F(ConditionedValueTest, AUserPropertySetLaterAppliesAtTheNextLookup) {
    // SetUp has already started once without defaults; this writes the defaults file anew with the
    // conditioned key and loads it.
    Start({{"k_adv", R"({"default": "1", "variants": [{"value": "2", "conditions": {"group": "b"}}]})"}});
    EXPECT_EQ(Manager::GetIntValue("k", 0), 1);
    Analytics::SetUserProperty("group", "b");
    EXPECT_EQ(Manager::GetIntValue("k", 0), 2);
    // Leaving the group brings the default back, which shows that the earlier choice of 2 was not
    // kept.
    Analytics::SetUserProperty("group", "c");
    EXPECT_EQ(Manager::GetIntValue("k", 0), 1);
}

}  // namespace
}  // namespace SdkTests
