/*
 * Drives the consent flow of update, load and show against chosen outcomes, and checks what the
 * callbacks get, what lands in the default preferences and what the call log records. Requests
 * return at once and are answered in later frames: the next one for an update or a load, about
 * half a second on for a form that is shown. The stored TC string links the steps, because without
 * a chosen status the reported one follows from it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/android/SharedPreferences.h"
#include "platform/object/Exceptions.h"
#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/consent/ConsentVendor.h"
#include "support/PlatformTest.h"

namespace {

using nlohmann::json;
using Platform::SharedPreferences;
using Platform::Vendors::ConsentVendor;
using Platform::Vendors::VendorSettings;
using Status = ConsentVendor::ConsentStatus;
using Form = std::shared_ptr<const ConsentVendor::ConsentForm>;

// What one callback of the vendor was called with.
struct Answered {
    // Kept apart from error and form because an answer may carry neither: "no-form" calls back
    // with no form and no error, which must not look like silence.
    bool called = false;
    std::optional<std::string> error;
    bool form = false;
};

class ConsentVendorTest : public Testing::PlatformTest {
protected:
    static ConsentVendor& Vendor() { return ConsentVendor::Instance(); }

    // The callback writes through a reference, so the Answered must live until the frame in which
    // the answer comes.
    static ConsentVendor::DismissCallback Into(Answered& answered) {
        return [&answered](const std::optional<ConsentVendor::FormError>& error) {
            answered.called = true;
            if (error) answered.error = error->message;
        };
    }
    // One frame is enough for an update's answer. If none came, called is still false in the
    // result, and the test sees it there.
    Answered Update() {
        Answered answered;
        Vendor().RequestConsentInfoUpdate(Into(answered));
        RunFrames(1);
        return answered;
    }
    // Fit for outcomes answered within one frame, since the callback refers to a local. When kept
    // is given it receives the form, or null if there was none.
    Answered Load(Form* kept = nullptr) {
        Answered answered;
        Vendor().LoadConsentForm([&answered, kept](const Form& form, const std::optional<ConsentVendor::FormError>& error) {
            answered.called = true;
            answered.form = form != nullptr;
            if (error) answered.error = error->message;
            if (kept) *kept = form;
        });
        RunFrames(1);
        return answered;
    }
    // Shows the consent form (or the privacy options) and runs frames until well after its answer.
    Answered Show(bool privacyOptions = false) {
        Answered answered;
        if (privacyOptions) {
            Vendor().ShowPrivacyOptionsForm(Into(answered));
        } else {
            // The consent form has to be loaded before it can be shown, while the privacy options
            // are shown without a load. This path therefore adds a load and its answer to the call
            // log.
            Form form;
            Load(&form);
            Vendor().ShowConsentForm(form, Into(answered));
        }
        RunFrames(40);
        return answered;
    }
    // The choice stays in force until the next one, so a test with several steps chooses again
    // before each step that should differ.
    static void Choose(std::string_view outcome) { VendorSettings::ChooseOutcome("consent", outcome); }

    // A missing key reads as an empty string, which is how tests check that nothing was stored. A
    // value of another type would make std::get throw.
    static std::string Stored(std::string_view key) {
        std::optional<SharedPreferences::Value> value = SharedPreferences::Default().Get(key);
        return value ? std::get<std::string>(*value) : std::string();
    }
    // Reads the whole log afresh, one JSON document a line, so indexes count from the first record
    // of the log and not from the previous call.
    std::vector<json> Calls() const {
        std::vector<json> calls;
        std::ifstream in(VendorSettings::CallLogPath("consent"));
        for (std::string line; std::getline(in, line);) calls.push_back(json::parse(line));
        return calls;
    }
};

TEST_F(ConsentVendorTest, TheHappyPathAsksOnceAndKeepsTheAnswerInTheDefaultPreferences) {
    RunFrames(3);
    EXPECT_EQ(Vendor().GetConsentStatus(), Status::Required) << "no TC string is stored yet";
    Answered update;
    Vendor().RequestConsentInfoUpdate(Into(update));
    EXPECT_FALSE(update.called) << "callbacks come in the next frame";
    RunFrames(1);
    EXPECT_TRUE(update.called);
    EXPECT_FALSE(update.error);
    Form form;
    EXPECT_TRUE(Load(&form).form);

    Answered shown;
    Vendor().ShowConsentForm(form, Into(shown));
    // 29 frames stay just inside the half second and two more pass it. Until then neither the
    // callback nor the preferences may show an answer.
    RunFrames(29);
    EXPECT_FALSE(shown.called) << "a person takes half a second to answer";
    EXPECT_TRUE(Stored(ConsentVendor::TCStringKey).empty());
    RunFrames(2);
    EXPECT_TRUE(shown.called);
    EXPECT_FALSE(shown.error);
    EXPECT_EQ(Stored(ConsentVendor::PurposeConsentsKey), "1111111111");
    const std::string tcString = Stored(ConsentVendor::TCStringKey);
    EXPECT_EQ(tcString.size(), 44u) << "the core segment, no vendors: " << tcString;
    EXPECT_EQ(tcString.front(), 'C') << "version 2 in the first six bits";
    EXPECT_EQ(Vendor().GetConsentStatus(), Status::Obtained);
    // The status after the restart can come only from what was saved. The log goes on as well: the
    // status request after the restart is the ninth record.
    RestartEngine();
    EXPECT_EQ(Vendor().GetConsentStatus(), Status::Obtained) << "the stored string outlives the run";

    std::vector<std::string> names;
    // Records without a "to" give a name ending in a space, hence "consent_status " in the
    // expected list.
    for (const json& call : Calls()) names.push_back(call["call"].get<std::string>() + " " + call.value("to", ""));
    const std::vector<std::string> expected{"consent_status ", "update_info ", "answer update_info", "load_form ",
                                            "answer load_form", "show_form ",  "answer show_form",   "consent_status ",
                                            "consent_status "};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(Calls()[6], (json{{"call", "answer"},
                                {"to", "show_form"},
                                {"choice", "accept-all"},
                                {"purposeConsents", "1111111111"},
                                {"tcString", tcString},
                                {"stored", true}}));
    EXPECT_EQ(Calls()[0]["status"], "required");
    EXPECT_EQ(Calls()[7]["status"], "obtained");
}

// Nothing is cleared between the cases. Each expected string differs from the one before it, also
// where the second form starts over with accept-all, so a value left from the previous case cannot
// pass.
TEST_F(ConsentVendorTest, TheOutcomeGivesTheAnswerOfEitherForm) {
    struct Case {
        const char* outcome;
        const char* choice;
        const char* purposes;
    };
    const Case cases[] = {
        {"accept-all", "accept-all", "1111111111"},
        {"reject-all", "reject-all", "0000000000"},
        {"purposes 1011110110", "purposes", "1011110110"},
    };
    for (bool privacyOptions : {false, true}) {
        for (const Case& c : cases) {
            Choose(c.outcome);
            const Answered answered = Show(privacyOptions);
            EXPECT_TRUE(answered.called && !answered.error) << c.outcome;
            EXPECT_EQ(Stored(ConsentVendor::PurposeConsentsKey), c.purposes) << c.outcome;
            const json last = Calls().back();
            EXPECT_EQ(last["to"], privacyOptions ? "show_privacy_options" : "show_form") << c.outcome;
            EXPECT_EQ(last["choice"], c.choice) << c.outcome;
            EXPECT_EQ(last["tcString"], Stored(ConsentVendor::TCStringKey)) << c.outcome;
        }
    }
}

TEST_F(ConsentVendorTest, TheReportedStatusIsTheChosenOneWhateverIsStored) {
    const std::pair<const char*, Status> cases[] = {{"required", Status::Required},
                                                    {"obtained", Status::Obtained},
                                                    {"not-required", Status::NotRequired},
                                                    {"unknown", Status::Unknown}};
    for (bool stored : {false, true}) {
        // On the second pass a string is present, which alone would suggest consent was obtained;
        // the chosen status still has to win.
        if (stored) SharedPreferences::Default().Edit().Put(std::string(ConsentVendor::TCStringKey), std::string("C")).Commit();
        for (const auto& [outcome, status] : cases) {
            Choose(outcome);
            EXPECT_EQ(Vendor().GetConsentStatus(), status) << outcome << (stored ? " with a string stored" : "");
            EXPECT_EQ(Calls().back()["status"], outcome);
        }
    }
}

TEST_F(ConsentVendorTest, FailuresAnswerWithAnErrorAndStoreNothing) {
    Choose("update-error");
    EXPECT_EQ(Update().error, "The consent information could not be updated.");
    Choose("load-error");
    Answered load = Load();
    EXPECT_TRUE(load.called);
    EXPECT_FALSE(load.form);
    EXPECT_EQ(load.error, "The consent form could not be loaded.");
    Choose("no-form");
    load = Load();
    EXPECT_TRUE(load.called && !load.form && !load.error) << "neither form nor error";

    Choose("show-error");
    // The consent form goes first and the privacy options second, because the check of the last
    // log record below expects the latter.
    for (bool privacyOptions : {false, true}) {
        Answered shown;
        // A default-made form will do, as the outcome refuses the show itself. The refusal comes
        // in the next frame without the half second of a person answering.
        if (privacyOptions) Vendor().ShowPrivacyOptionsForm(Into(shown));
        else Vendor().ShowConsentForm(std::make_shared<const ConsentVendor::ConsentForm>(), Into(shown));
        RunFrames(1);
        EXPECT_EQ(shown.error, "The consent form could not be shown.") << "at once, in the next frame";
    }
    EXPECT_TRUE(Stored(ConsentVendor::TCStringKey).empty());
    EXPECT_EQ(Calls().back(), (json{{"call", "answer"}, {"to", "show_privacy_options"},
                                    {"error", "The consent form could not be shown."}}));

    Choose("never");
    Answered never;
    // Uses its own callback instead of Load, since the variable it writes to has to stay alive for
    // the 600 frames that follow.
    Vendor().LoadConsentForm([&](const Form&, const auto&) { never.called = true; });
    RunFrames(600);
    EXPECT_FALSE(never.called) << "the load is never answered";
    EXPECT_TRUE(Update().called) << "the rest still answers";
}

TEST_F(ConsentVendorTest, AShowWithoutAFormIsRefusedAndAnswersComeOnTheMainThread) {
    // A null form is the caller's mistake and throws from the call itself, not through the
    // callback.
    EXPECT_THROW(Vendor().ShowConsentForm(nullptr, {}), Platform::ArgumentNullException);
    bool onMain = false;
    // The request comes from a worker that has ended before any frame runs. onMain stays false if
    // the answer never comes or comes on another thread.
    std::thread([&] { Vendor().ShowPrivacyOptionsForm([&](const auto&) { onMain = Engine().IsMainThread(); }); }).join();
    RunFrames(40);
    EXPECT_TRUE(onMain);
}

}  // namespace
