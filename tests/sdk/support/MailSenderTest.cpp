// The contact mail: its body row by row, the address by the player's class, the save date, the
// escaping of its link and what the device's mail composer shows.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/android/ActivityStarts.h"
#include "platform/app/Application.h"
#include "platform/app/SystemInfo.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/ResourceData.h"
#include "sdk/gamedata/UserClassification.h"
#include "sdk/support/HelpCenter.h"
#include "sdk/support/MailSender.h"
#include "sdk/support/SupportTest.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Core::ResourceData;
using Velmo::Ostrel::Core::Store;
using Velmo::Ostrel::GameData::EarlyUserClass;
using Velmo::Ostrel::GameData::UserClassification;
using Velmo::Ostrel::Tools::Internal::BaseMailSender;
using Velmo::Ostrel::Tools::Support::HelpCenter;
using Velmo::Ostrel::Tools::Support::MailInfo;
using Velmo::Ostrel::Tools::Support::MailSender;

// Empty lines inside the text are kept, but a line feed at the very end adds no extra one:
// "a\n\nb\n" gives "a", "" and "b". The checks on the empty line before the publisher rely on
// this.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The generated block: the lines after the marker, each cut at its first ": " (or whole).
std::vector<std::string> Labels(const std::string& body) {
    const std::vector<std::string> lines = LinesOf(body);
    std::vector<std::string> labels;
    bool generated = false;
    for (const std::string& line : lines) {
        // The marker has to be the whole line. It is skipped itself, so the first label is the
        // first generated fact, and the caller's own text before it cannot be taken for one.
        if (line == "Text below is generated automatically. Please do not delete.") {
            generated = true;
            continue;
        }
        if (!generated) continue;
        const std::size_t colon = line.find(": ");
        // Keeping the colon and the blank tells a labelled line from a bare one: "Level: 12"
        // becomes "Level: ", while the version line has no ": " and stays whole.
        labels.push_back(colon == std::string::npos ? line : line.substr(0, colon + 2));
    }
    return labels;
}

class MailSenderTest : public SupportTest {
protected:
    void TearDown() override {
        // The store override is global state that outlives the test object; left set, later tests
        // would compose their mails as for Arcade.
        ResourceData::OverrideBuildStore(std::nullopt);
        SupportTest::TearDown();
    }
    // Each call replaces the JSON stored under the config key, and SetConfig() then makes the help
    // centre take it up, so one test can try several configurations in turn.
    void UseConfig(const std::string& json) {
        Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict[HelpCenter::CONFIG_KEY] = json;
        HelpCenter::SetConfig();
    }
};

TEST_F(MailSenderTest, TheBodyHoldsEveryFactInOrderAndArcadeDropsTheDeviceOnes) {
    const std::string body = MailSender::ComposeBody("Hints", "My text", {MailInfo("Level", "12")});
    EXPECT_EQ(body.rfind("My text" + std::string(30, '\n'), 0), 0u) << "the caller's text, then 30 line feeds";
    const std::vector<std::string> expected{
        Platform::SystemInfo::DeviceModel(), Platform::SystemInfo::OperatingSystem(), "Sys Lang: ", "v" +
        Platform::Application::Version(), "I: ", "FB: ", "IDFA: ", "B: ", "M: ", "W/P: ", "N/A: ", "I/T: ", "U/S: ",
        "S: ", "CS: ", "SD: ", "PPS: ", "APPS: ", "AS: ", "ADC: ", "FID: ", "NIR: "};
    std::vector<std::string> labels = Labels(body);
    // There are 22 fixed labels and four at the end, so at least 26 lines must exist before the
    // iterators below may step that far from either end.
    ASSERT_GE(labels.size(), expected.size() + 4);
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + expected.size()), expected);
    const std::vector<std::string> tail(labels.end() - 4, labels.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Topic: ", "Level: ", "", Velmo::Ostrel::Core::OstrelData::Instance().PublisherName}))
        << "no country line while none is known; the empty line, then the publisher";
    EXPECT_NE(body.find("\nSys Lang: English\n"), std::string::npos);
    EXPECT_NE(body.find("\nM: 4096\n"), std::string::npos) << "the profile's 4 GB";
    EXPECT_NE(body.find("\nS: PlayStore\n"), std::string::npos);

    ResourceData::OverrideBuildStore(Store::Arcade);
    // Topic, text and extra facts are all empty here, so this body also shows which lines go away
    // without them.
    const std::vector<std::string> arcade = Labels(MailSender::ComposeBody("", "", {}));
    for (const std::string& dropped : {Platform::SystemInfo::DeviceModel(), std::string("I: "), std::string("FB: "),
                                       std::string("IDFA: ")})
        EXPECT_EQ(std::find(arcade.begin(), arcade.end(), dropped), arcade.end()) << dropped;
    // With the device model dropped, the operating system moves up to the first line.
    EXPECT_EQ(arcade.front(), Platform::SystemInfo::OperatingSystem());
    EXPECT_EQ(std::find(arcade.begin(), arcade.end(), "Topic: "), arcade.end()) << "an empty topic has no line";
    // The last line is the publisher, so the empty one is second from the end.
    EXPECT_EQ(arcade[arcade.size() - 2], "") << "without extra facts the empty line follows the fixed ones";
}

TEST_F(MailSenderTest, TheSaveDateIsTheYearsLastDigitMonthAndDay) {
    // 2025 gives 5, March 03 and the 7th 07, together 50307. Month and day are padded to two
    // digits, so the result keeps five characters.
    EXPECT_EQ(MailSender::FormatSaveDate(Platform::DateTime(2025, 3, 7)), "50307");
    EXPECT_EQ(MailSender::FormatSaveDate(Platform::DateTime(2031, 12, 1)), "11201");
}

TEST_F(MailSenderTest, TheAddressFollowsTheEarlyClassAndNeedsAnAt) {
    struct Case {
        EarlyUserClass early;
        std::string config;
        std::string address;
    };
    // A Normal player gets emailAddress even when a VIP address is set; Buyer and Subscriber get
    // the VIP one. An address without an @ is passed over: "vip.x.example" falls back to
    // emailAddress, and when that has none either, or the config is not JSON, the built-in support
    // address is used.
    const std::vector<Case> cases{
        {EarlyUserClass::Normal, R"({"vipEmailAddress":"vip@x.example","emailAddress":"n@x.example"})", "n@x.example"},
        {EarlyUserClass::Buyer, R"({"vipEmailAddress":"vip@x.example","emailAddress":"n@x.example"})", "vip@x.example"},
        {EarlyUserClass::Subscriber, R"({"vipEmailAddress":"vip@x.example"})", "vip@x.example"},
        {EarlyUserClass::Buyer, R"({"vipEmailAddress":"vip.x.example","emailAddress":"n@x.example"})", "n@x.example"},
        {EarlyUserClass::Buyer, R"({"vipEmailAddress":"vip","emailAddress":"n"})", "support@spyglade.example"},
        {EarlyUserClass::Potential, "not json", "support@spyglade.example"},
    };
    for (const Case& c : cases) {
        UseConfig(c.config);
        // The stored class, as the next start reads it.
        Platform::PlayerPrefs::SetInt(UserClassification::EARLY_CLASS_KEY, static_cast<int>(c.early));
        // Init() reads the class back from the preferences, so it has to follow the SetInt() call.
        // The assertion after it separates a class that was not taken up from a wrongly chosen
        // address.
        UserClassification::Init();
        ASSERT_EQ(UserClassification::EarlyClass(), c.early);
        EXPECT_EQ(MailSender::GetContactUsEmailBasedOnGameAndUserClass(), c.address) << c.config;
    }
}

TEST_F(MailSenderTest, EscapingWritesBlanksAsPercentTwentyAndKeepsAPlusEscaped) {
    EXPECT_EQ(BaseMailSender::EscapeURL("a b"), "a%20b");
    // A plus typed by the player must stay distinct from a blank. If a raw plus were treated as a
    // blank, "a+b" would reach the mail as "a b".
    EXPECT_EQ(BaseMailSender::EscapeURL("a+b"), "a%2Bb");
    // An unescaped & or = would end the value and start another field of the link.
    EXPECT_EQ(BaseMailSender::EscapeURL("x&cc=y@z"), "x%26cc%3Dy%40z");
}

TEST_F(MailSenderTest, TheComposerShowsTheMailAsWrittenAndTheBodyCannotAddRecipients) {
    MailSender::ContactUs("Topic & more&cc=evil@x.example", "Hello there\n");
    const std::vector<nlohmann::json> mails = Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["to"], "support@spyglade.example");
    // The subject ends with the device's identifier, the same one the logged event carries as its
    // id, so a mail and its event can be matched.
    EXPECT_EQ(mails[0]["subject"], Platform::Application::ProductName() + " Support Mail - " +
                                       Platform::SystemInfo::DeviceUniqueIdentifier());
    const std::string body = mails[0]["body"];
    EXPECT_EQ(body.rfind("Hello there\n", 0), 0u);
    EXPECT_NE(body.find("\nTopic: Topic & more&cc=evil@x.example\n"), std::string::npos);
    // The link is checked in its raw form, as handed to the started activity. The decoded body
    // does contain "&cc=", so looking there could not tell an escaped topic from an added
    // recipient.
    const std::string link = Platform::ActivityStarts::Started().back().data;
    EXPECT_EQ(link.find("&cc="), std::string::npos) << "the topic stays inside the body";
    const std::vector<nlohmann::json> events = Events("support_mail_composed");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["id"], Platform::SystemInfo::DeviceUniqueIdentifier());
}

}  // namespace
}  // namespace SdkTests
