// The accessors cloud save reads, compares and writes tracked values with: preference entries and
// SDK-store entries, each rule, presence, and the conversions of cloud values.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/Exceptions.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/SdkTest.h"
#include "sdk/cloud/PersistentDataFloatOperator.h"
#include "sdk/cloud/PersistentDataIntOperator.h"
#include "sdk/cloud/PersistentDataStringOperator.h"
#include "sdk/cloud/PrefsFloatOperator.h"
#include "sdk/cloud/PrefsIntOperator.h"
#include "sdk/cloud/PrefsStringOperator.h"
#include "sdk/core/PersistentData.h"
#include "sdk/tools/OstrelJson.h"

namespace SdkTests {
namespace {

using Platform::PlayerPrefs;
using Velmo::Ostrel::Core::PersistentData;
using Velmo::Ostrel::Tools::JsonObject;
using Velmo::Ostrel::Tools::OstrelJson;
using namespace Velmo::Ostrel::Tools::Cloud;

// All rows share this one key. The preference operators find their entry by the key alone, even
// when the domain is passed along, whereas the store operators look inside the domain.
constexpr const char* Key = "k";
constexpr const char* Domain = "OSTPD.Test";

// A cloud value as the SDK's JSON library reads it from the cloud's text.
JsonObject Cloud(const char* json) { return OstrelJson::Deserialize(json); }

class CloudValueOperatorsTest : public SdkTest {};

// One rule's outcome for a cloud value against a local one (none: the key is absent).
struct RuleCase {
    // Names the row in a failure message, as the loop below runs every row through the same lines.
    const char* name;
    // Not owned: it points at an operator local to the test, which has to outlive the table.
    const TypeOperator* op;
    // Puts the local value in place when called, not when the table is built, so each row can
    // begin from cleared stores.
    std::function<void()> storeLocal;
    const char* cloud;
    ComparisonType rule;
    // 1 when the cloud's value wins, -1 when the local one does, 0 when both are equal. A write is
    // expected exactly in the rows with 1.
    std::int32_t superior;
    bool writes;
};

TEST_F(CloudValueOperatorsTest, EachRuleDecidesWhoWinsAndSetPrefsIfSuperiorWritesOnlyForTheCloud) {
    const PrefsIntOperator prefsInt;
    const PrefsStringOperator prefsText;
    const PrefsFloatOperator prefsFloat;
    const PersistentDataIntOperator storeInt;
    // These helpers return a function and store nothing themselves. The text variant captures only
    // the pointer, which is fine for string literals because they live as long as the program.
    auto localInt = [](int value) { return [value] { PlayerPrefs::SetInt(Key, value); }; };
    auto localText = [](const char* value) { return [value] { PlayerPrefs::SetString(Key, value); }; };
    auto localFloat = [](float value) { return [value] { PlayerPrefs::SetFloat(Key, value); }; };
    auto storedInt = [](int value) { return [value] { PersistentData::Set(Key, value, Domain); }; };
    const std::function<void()> absent = [] {};
    // First lets a differing cloud value win whatever its size, Latest keeps the device's, but an
    // absent key takes the cloud's under either. The integer limits rule out two shortcuts:
    // comparing by subtraction, as 2147483647 - (-1) overflows, and using the smallest integer as
    // a mark for "absent". In UTF-16 the emoji begins with the surrogate D83D, which sorts before
    // FF61 although its code point and its UTF-8 bytes sort after.
    const std::vector<RuleCase> cases{
        {"40 over 12, Higher", &prefsInt, localInt(12), "40", ComparisonType::Higher, 1, true},
        {"40 over 12, Lower", &prefsInt, localInt(12), "40", ComparisonType::Lower, -1, false},
        {"5 under 12, Higher", &prefsInt, localInt(12), "5", ComparisonType::Higher, -1, false},
        {"5 under 12, Lower", &prefsInt, localInt(12), "5", ComparisonType::Lower, 1, true},
        {"the cloud's first value", &prefsInt, localInt(12), "5", ComparisonType::First, 1, true},
        {"the device's latest value", &prefsInt, localInt(12), "40", ComparisonType::Latest, -1, false},
        {"equal values, whatever the rule", &prefsInt, localInt(12), "12", ComparisonType::First, 0, false},
        {"an absent key takes the cloud's, even Latest", &prefsInt, absent, "5", ComparisonType::Latest, 1, true},
        {"no overflow: the largest integer over -1", &prefsInt, localInt(-1), "2147483647", ComparisonType::Higher, 1, true},
        {"the smallest integer is a stored value, not an absent key", &prefsInt,
         localInt(std::numeric_limits<int>::min()), "5", ComparisonType::Latest, -1, false},
        {"an entry of another type is present, read as 0", &prefsInt, localText("7"), "5", ComparisonType::Latest, -1,
         false},
        {"text b over a, Higher", &prefsText, localText("a"), "\"b\"", ComparisonType::Higher, 1, true},
        {"text b over a, Latest", &prefsText, localText("a"), "\"b\"", ComparisonType::Latest, -1, false},
        {"text b over a, First", &prefsText, localText("a"), "\"b\"", ComparisonType::First, 1, true},
        {"texts in UTF-16 order: an emoji before U+FF61", &prefsText, localText("\xEF\xBD\xA1"),
         "\"\xF0\x9F\x98\x80\"", ComparisonType::Higher, -1, false},
        {"0.1 and 0.1 read back are equal", &prefsFloat, localFloat(0.1f), "0.1", ComparisonType::Higher, 0, false},
        {"0.1000001 over 0.1", &prefsFloat, localFloat(0.1f), "0.1000001", ComparisonType::Higher, 1, true},
        {"the lowest float is a stored value", &prefsFloat, localFloat(std::numeric_limits<float>::lowest()), "1",
         ComparisonType::Latest, -1, false},
        {"a store entry, Higher", &storeInt, storedInt(12), "40", ComparisonType::Higher, 1, true},
        {"a store entry, Latest", &storeInt, storedInt(12), "40", ComparisonType::Latest, -1, false},
        {"an absent store entry", &storeInt, absent, "40", ComparisonType::Lower, 1, true},
    };
    for (const RuleCase& c : cases) {
        // Both stores are cleared because every row uses the same key; a value left by the
        // previous row would make an "absent" row present.
        PlayerPrefs::DeleteAll();
        PersistentData::DeleteDomain(Domain);
        c.storeLocal();
        const JsonObject before = c.op->GetPrefsUntyped(Key, Domain);
        // The check comes first and must not write: if it did, the call after it would find equal
        // values and return false in the rows the cloud wins.
        EXPECT_EQ(c.op->CheckIfSuperior(Key, Domain, Cloud(c.cloud), c.rule), c.superior) << c.name;
        EXPECT_EQ(c.op->SetPrefsIfSuperior(Key, Domain, Cloud(c.cloud), c.rule), c.writes) << c.name;
        const JsonObject after = c.op->GetPrefsUntyped(Key, Domain);
        // A written value is compared as JSON text, so the number's kind inside the object plays
        // no part. In the other rows the value has to be exactly what was read before.
        if (c.writes)
            EXPECT_EQ(OstrelJson::Serialize(after), OstrelJson::Serialize(Cloud(c.cloud))) << c.name;
        else
            EXPECT_EQ(after, before) << c.name;
    }
}

// The steps build on each other: the entry goes from absent to 3, 2 and 7 and then becomes a
// float, and each expectation depends on the value stored just before it.
TEST_F(CloudValueOperatorsTest, DifferenceIsPresenceOrAnotherValue) {
    const PrefsIntOperator prefsInt;
    EXPECT_TRUE(prefsInt.CheckIfDifferent(Key, {}, Cloud("3"))) << "absent";
    EXPECT_TRUE(prefsInt.SetPrefsIfDifferent(Key, {}, Cloud("3")));
    EXPECT_EQ(PlayerPrefs::GetInt(Key, 0), 3);
    EXPECT_FALSE(prefsInt.CheckIfDifferent(Key, {}, Cloud("3")));
    EXPECT_FALSE(prefsInt.SetPrefsIfDifferent(Key, {}, Cloud("3")));
    // 2.5 becomes 2, not 3. Rounding halves up would give 3, the value already stored, and the
    // call would then report no difference.
    EXPECT_TRUE(prefsInt.SetPrefsIfDifferent(Key, {}, Cloud("2.5"))) << "a real rounds to the even neighbour";
    EXPECT_EQ(PlayerPrefs::GetInt(Key, 0), 2);
    EXPECT_TRUE(prefsInt.SetPrefsIfDifferent(Key, {}, Cloud("\" 7 \"")));
    EXPECT_EQ(PlayerPrefs::GetInt(Key, 0), 7) << "a decimal text";
    // IsDifferent compares a value read earlier and takes no key, so it cannot look at presence;
    // the CheckIfDifferent calls above also count an absent key as different.
    EXPECT_FALSE(prefsInt.IsDifferent(prefsInt.GetPrefsUntyped(Key, {}), Cloud("7"))) << "the stored value as read";
    EXPECT_TRUE(prefsInt.IsDifferent(prefsInt.GetPrefsUntyped(Key, {}), Cloud("8")));
    // Replaces the integer under the same key. The comparison has to be made as floats, since 0.1f
    // widened to a double is about 0.1000000015 and would differ from 0.1.
    PlayerPrefs::SetFloat(Key, 0.1f);
    EXPECT_FALSE(PrefsFloatOperator().IsDifferent(PrefsFloatOperator().GetPrefsUntyped(Key, {}), Cloud("0.1")));

    const PersistentDataIntOperator storeInt;
    // The first write puts the text "12" into the store unconverted. Reading converts it, so the
    // cloud's number 12 is no difference and leaves the text alone, while 13 is one and reads back
    // as an integer.
    EXPECT_TRUE(storeInt.SetPrefsIfDifferent(Key, Domain, Cloud("\"12\"")));
    EXPECT_EQ(PersistentData::Get<std::string>(Key, "", Domain), "12")
        << "an absent store entry keeps the cloud value as it was read";
    EXPECT_EQ(storeInt.GetPrefs(Key, Domain), 12) << "and reads back converted";
    EXPECT_FALSE(storeInt.SetPrefsIfDifferent(Key, Domain, Cloud("12")));
    EXPECT_TRUE(storeInt.SetPrefsIfDifferent(Key, Domain, Cloud("13")));
    EXPECT_EQ(PersistentData::Get(Key, 0, Domain), 13);
}

// What the accessors return and accept, and where a conversion error arises.
TEST_F(CloudValueOperatorsTest, CloudValuesOfTheWrongKindAreConversionErrors) {
    const PrefsIntOperator prefsInt;
    const PrefsStringOperator prefsText;
    const PrefsFloatOperator prefsFloat;
    struct Case {
        const TypeOperator* op;
        const char* cloud;
        bool converts;
    };
    // An integer entry accepts a real, which is rounded, and a decimal text, but not 3000000000,
    // which lies above the largest 32-bit value 2147483647. A text entry accepts JSON strings
    // only, and a float entry also takes whole numbers and decimal texts.
    const Case cases[] = {
        {&prefsInt, "5", true},          {&prefsInt, "5.5", true},     {&prefsInt, "\"5\"", true},
        {&prefsInt, "\"five\"", false},  {&prefsInt, "true", false},   {&prefsInt, "[1]", false},
        {&prefsInt, "null", false},      {&prefsInt, "3000000000", false},
        {&prefsText, "\"a\"", true},     {&prefsText, "5", false},     {&prefsText, "{}", false},
        {&prefsFloat, "1.5", true},      {&prefsFloat, "2", true},     {&prefsFloat, "\"0.25\"", true},
        {&prefsFloat, "\"x\"", false},   {&prefsFloat, "false", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.op->IsConvertible(Cloud(c.cloud)), c.converts) << c.cloud;
        if (!c.converts) {
            // The key has to be absent here, because the two calls below differ just in that
            // situation: the difference check converts the cloud value first and throws, while the
            // superiority check looks for the key first and answers 1 without converting.
            PlayerPrefs::DeleteAll();
            EXPECT_ANY_THROW(c.op->CheckIfDifferent(Key, {}, Cloud(c.cloud)))
                << c.cloud << ": converted before presence is tested";
            EXPECT_EQ(c.op->CheckIfSuperior(Key, {}, Cloud(c.cloud), ComparisonType::Higher), 1)
                << c.cloud << ": an absent key needs no conversion";
        }
    }
    // The store operators accept what the preference operators refuse: 5 for a text and "x" for a
    // float are both turned down in the table above.
    const PersistentDataStringOperator storeText;
    const PersistentDataFloatOperator storeFloat;
    EXPECT_TRUE(storeText.IsConvertible(Cloud("5"))) << "the SDK's converter takes any kind";
    EXPECT_TRUE(storeFloat.IsConvertible(Cloud("\"x\"")));
}

TEST_F(CloudValueOperatorsTest, StoredValuesBecomeTheirJsonForm) {
    PlayerPrefs::SetInt("i", 4);
    PlayerPrefs::SetFloat("f", 0.012f);
    PlayerPrefs::SetString("s", "text");
    EXPECT_EQ(OstrelJson::Serialize(PrefsIntOperator().GetPrefsUntyped("i", {})), "4");
    // Widened to a double, 0.012f would print as 0.0120000001 and further digits. The short form
    // keeps the text equal to what a cloud value of 0.012 would give.
    EXPECT_EQ(OstrelJson::Serialize(PrefsFloatOperator().GetPrefsUntyped("f", {})), "0.012")
        << "the float's own digits, not its binary expansion";
    EXPECT_EQ(OstrelJson::Serialize(PrefsStringOperator().GetPrefsUntyped("s", {})), "\"text\"");
    // An absent entry reads as its type's default, 0 or an empty text, and not as null. The value
    // alone therefore cannot tell an absent entry from a stored 0, and presence has to be tested
    // separately.
    EXPECT_EQ(OstrelJson::Serialize(PrefsIntOperator().GetPrefsUntyped("missing", {})), "0");
    EXPECT_EQ(OstrelJson::Serialize(PersistentDataStringOperator().GetPrefsUntyped("missing", Domain)), "\"\"");
}

}  // namespace
}  // namespace SdkTests
