// The consent vendor's answer as the SDK reads it: the stored strings through the Java bridge's
// default shared preferences, the TC string through TCStringParser, checked field by field
// against a string built from the public field table.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidPreferenceManager.h"
#include "platform/android/PlayerActivity.h"
#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"
#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/consent/ConsentVendor.h"
#include "sdk/SdkTest.h"
#include "sdk/privacy/TCStringFields.h"
#include "sdk/privacy/TCStringParser.h"

namespace SdkTests {
namespace {

using Platform::AndroidJavaClass;
using Platform::AndroidJavaObject;
using Platform::DateTime;
using Platform::Vendors::ConsentVendor;
using Velmo::Ostrel::Privacy::TCStringParser;

// Takes the simulated consent vendor through its form for three outcomes and reads back what it
// stored by the same Java bridge calls an app would use. The TC string is checked twice: as a
// whole against a string built from the field table, and field by field through TCStringParser, so
// writer, reader and table must agree. The clock is set by hand, and the moment of each answer is
// noted in its callback, because the string holds that time. Each case overwrites the strings of
// the one before, so they are read right after the answer.
class ConsentStringRoundTripTest : public SdkTest {
protected:
    // Shows the consent form with the outcome chosen and returns the wall-clock time of the answer.
    DateTime Answer(std::string_view outcome) {
        Platform::Vendors::VendorSettings::ChooseOutcome("consent", outcome);
        std::shared_ptr<const ConsentVendor::ConsentForm> form;
        // The callback fills a local by reference, so the frame below must deliver the load before
        // the form is used.
        ConsentVendor::Instance().LoadConsentForm([&](const auto& loaded, const auto&) { form = loaded; });
        RunFrames(1);
        std::optional<DateTime> answeredAt;
        ConsentVendor::Instance().ShowConsentForm(form, [&](const auto&) { answeredAt = DateTime::UtcNow(); });
        // Must outlast the form: its callback writes to a local of this function and may not
        // arrive after the return.
        RunFrames(40);
        // EXPECT, as gtest's ASSERT macros cannot be used in a function that returns a value.
        // Without an answer the default time goes back and the comparisons in the test fail.
        EXPECT_TRUE(answeredAt) << outcome;
        return answeredAt.value_or(DateTime());
    }
    // What the SDK reads from the app's default shared preferences.
    static std::string Stored(const char* key) {
        AndroidJavaObject activity =
            AndroidJavaClass(Platform::PlayerActivity::ClassName).GetStatic<AndroidJavaObject>("currentActivity");
        return AndroidJavaClass(Platform::AndroidPreferenceManager::ClassName)
            .CallStatic<AndroidJavaObject>("getDefaultSharedPreferences", activity)
            .Call<std::string>("getString", key, "");
    }
};

TEST_F(ConsentStringRoundTripTest, TheVendorWritesEveryFieldOfTheCoreSegmentAsTheReaderReadsIt) {
    // Starts 50 ms before midnight at the end of a month, so the clock soon carries into a new day
    // and month, and the fraction of a second has to be cut to tenths.
    Platform::WallClock::SetManualStart(DateTime(2025, 6, 30, 23, 59, 59, 950, Platform::DateTimeKind::Utc));
    // One form outcome and what must follow from it. Purposes are written from the first to the
    // tenth; the flags are the four values GetConsentModeConsents derives from them. In the mixed
    // case purposes 7 and 10 are off, and the second and fourth flags are false.
    struct Case {
        const char* outcome;
        const char* purposes;
        std::array<bool, 4> flags;
        std::uint64_t specialFeatures;
        const char* legitimateInterests;
    };
    const Case cases[] = {
        {"accept-all", "1111111111", {true, true, true, true}, BitField("11", 12), "0100001111"},
        {"reject-all", "0000000000", {false, false, false, false}, 0, ""},
        {"purposes 1111110110", "1111110110", {true, false, true, false}, 0, ""},
    };
    for (const Case& c : cases) {
        const DateTime answeredAt = Answer(c.outcome);
        // Ticks are 100 ns, so 1,000,000 of them make the decisecond the string counts in. The
        // division drops the rest: 0.95 s is 9,500,000 ticks and becomes 9.
        const std::uint64_t when = (answeredAt.Ticks() - DateTime::UnixEpochTicks) / 1'000'000;
        // Lists the fields with a value to check; any field of the table missing here is expected
        // to read as 0 in the loop below.
        const TCValues expected{{"Version", 2},
                                {"Created", when},
                                {"LastUpdated", when},
                                {"CmpId", 300},
                                {"CmpVersion", 1},
                                {"ConsentScreen", 1},
                                {"ConsentLanguage", Letters("EN")},
                                {"VendorListVersion", 1},
                                {"TcfPolicyVersion", 4},
                                {"IsServiceSpecific", 1},
                                {"SpecialFeatureOptIns", c.specialFeatures},
                                {"PurposesConsent", BitField(c.purposes, 24)},
                                {"PurposesLITransparency", BitField(c.legitimateInterests, 24)},
                                {"PublisherCC", Letters("AA")}};

        const std::string tcString = Stored("IABTCF_TCString");
        EXPECT_EQ(tcString, BuildCore(expected)) << c.outcome;
        for (const TCField& field : CoreFields) {
            auto found = expected.find(field.name);
            EXPECT_EQ(TCStringParser::GetField(tcString, Offset(field.name), field.width),
                      static_cast<std::int64_t>(found == expected.end() ? 0 : found->second))
                << c.outcome << ": " << field.name;
        }
        // Rounds the core up to whole bytes: 213 bits, for instance, give (213 + 7) / 8 = 27
        // bytes, or 216 bits. A further segment would make the array longer.
        EXPECT_EQ(TCStringParser::GetBitArray(tcString).size(), (CoreBits() + 7) / 8 * 8u) << "nothing after the core";
        EXPECT_EQ(TCStringParser::GetCMPId(tcString), ConsentVendor::CmpId);
        // Dividing and multiplying by the same number cuts the expected time to tenths, as the
        // stored time has lost everything finer.
        EXPECT_EQ(TCStringParser::GetTCStringLastUpdateTime(tcString).Ticks(),
                  answeredAt.Ticks() / 1'000'000 * 1'000'000)
            << "the answer's time to the decisecond";
        EXPECT_EQ(Stored("IABTCF_PurposeConsents"), c.purposes);
        EXPECT_EQ(TCStringParser::GetConsentModeConsents(Stored("IABTCF_PurposeConsents")), c.flags) << c.outcome;
    }
}

}  // namespace
}  // namespace SdkTests
