/*
 * Checks the Play Games cloud strings, the sign-in they depend on and the App Set ID. A request
 * goes out to the Java thread, and its answer is queued until the main thread runs frames, so the
 * tests call, then settle, then look at what the callbacks wrote. Sign-in state belongs to the
 * process and is cleared by ResetForTests, whereas the count of failed tries lives in PlayerPrefs
 * and survives that. The games cloud is answered by a local server, and a log of the calls made to
 * it shows what really went out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/android/AppSet.h"
#include "platform/android/JavaClassRegistry.h"
#include "platform/android/JavaThread.h"
#include "platform/android/PlayGamesManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/SdkTest.h"
#include "sdk/android/NativeServicesAndroid.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/Log.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "platform/net/PeerEndpoints.h"
#include "support/PeerServer.h"

namespace SdkTests {
namespace {

using nlohmann::json;
using Platform::PlayGamesManager;
using Velmo::Ostrel::Android::NativeServicesAndroid;

class NativeServicesAndroidTest : public SdkTest {
protected:
    // The base comes first because it starts the engine. The dispatcher carries answers to the
    // main thread, and the address points the games cloud at the local server before any test
    // sends a request.
    void SetUp() override {
        SdkTest::SetUp();
        Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Init();
        Platform::PeerEndpoints::SetBaseUrl(peer.BaseUrl());
    }
    // The Java side's answers (the games cloud's over loopback), through the main thread.
    void Settle() { ASSERT_TRUE(SettleRequests()); }
    // Each answer becomes one line such as "read 'text' 1", so that name, data, status and order
    // can be compared at once. Status 1 is a success and -10 a failed read.
    NativeServicesAndroid::LoadCallback Reading(std::string name) {
        return {name, [this, name](std::string data, int status) {
                    reads.push_back(name + " '" + data + "' " + std::to_string(status));
                }};
    }
    // The games manager's calls, without their answers.
    std::vector<std::string> GameCalls() const {
        std::vector<std::string> calls;
        std::ifstream in(DataDir() / "android" / "games.jsonl");
        for (std::string line; std::getline(in, line);) {
            const json record = json::parse(line);
            if (record["call"] != "answer") calls.push_back(record["call"]);
        }
        return calls;
    }
    static int TryCount() { return Platform::PlayerPrefs::GetInt(NativeServicesAndroid::SIGN_IN_TRY_COUNT_KEY, 0); }

    std::vector<std::string> reads;
    Spyglade::Tools::PeerServer peer;
};

TEST_F(NativeServicesAndroidTest, CloudStringsAreSavedAndReadBackOnTheMainThread) {
    std::vector<int> saves;
    NativeServicesAndroid::SaveStringToCloud("OST.VelmoID", "6f1d2c3b-8a47-4e95-b0c2-5d7e9a1f3c64",
                                             {"Saved", [&](int status) { saves.push_back(status); }});
    // Waits for the Java thread only and runs no frame: the Java work is done here, yet the
    // callback must not have been called.
    ASSERT_TRUE(Platform::JavaThread::WaitIdle());
    EXPECT_TRUE(saves.empty()) << "answers wait for the main thread";
    Settle();
    NativeServicesAndroid::RetrieveStringFromCloud("OST.VelmoID", Reading("read"));
    Settle();
    EXPECT_EQ(saves, (std::vector<int>{1}));
    EXPECT_EQ(reads, (std::vector<std::string>{"read '6f1d2c3b-8a47-4e95-b0c2-5d7e9a1f3c64' 1"}));
}

TEST_F(NativeServicesAndroidTest, CloudLogLinesShowValuesMasked) {
    // The lines about saving are only looked for with the level at Info.
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Info);
    NativeServicesAndroid::SaveStringToCloud("OST.VelmoID", "6f1d2c3b-8a47-4e95-b0c2-5d7e9a1f3c64", {});
    NativeServicesAndroid::SaveStringToCloud("short", "12345678", {});
    // Longer values show their first and last four characters. The second value has just eight, so
    // the same form would give all of it away, and it is written as three stars.
    EXPECT_EQ(console.WithFirstLine("OSTREL/CLOUD: Saving OST.VelmoID to cloud: 6f1d...3c64").size(), 1u);
    EXPECT_EQ(console.WithFirstLine("OSTREL/CLOUD: Saving short to cloud: ***").size(), 1u);
    // 8a47 comes from the middle of the first value, so finding it on any line would mean that the
    // value was logged in full somewhere.
    EXPECT_TRUE(console.Matching("8a47").empty());
}

// A second caller while a sign-in ran was dropped and never heard back.
TEST_F(NativeServicesAndroidTest, CallersDuringASignInAllHearItsResult) {
    // Both calls are made before any frame runs, so the second one finds the sign-in of the first
    // still under way and has to wait for it.
    NativeServicesAndroid::RetrieveStringFromCloudAfterAuth("k", Reading("first"), false);
    NativeServicesAndroid::RetrieveStringFromCloudAfterAuth("k", Reading("second"), false);
    EXPECT_TRUE(NativeServicesAndroid::IsAuthenticating());
    Settle();
    EXPECT_EQ(GameCalls(), (std::vector<std::string>{"authenticate", "load", "load"})) << "one sign-in";
    // Nothing was saved under k. That is still a successful read with status 1, not the -10 of a
    // failed one.
    EXPECT_EQ(reads, (std::vector<std::string>{"first '' 1", "second '' 1"}));
    EXPECT_TRUE(
        NativeServicesAndroid::EnsureSignedIn({"Later", [&](bool in) { reads.push_back(in ? "in" : "out"); }}, false))
        << "one sign-in per process";
    Settle();
    EXPECT_EQ(reads.back(), "in") << "told the result of the one that finished";
    // The count is the same as before the third caller, so its answer came from the remembered
    // result and not from another sign-in.
    EXPECT_EQ(GameCalls().size(), 3u);
}

// A refused sign-in never answered, so a first start offline waited out the loader's budget.
TEST_F(NativeServicesAndroidTest, ARefusedSignInEndsTheReadAsAFailedOne) {
    // The network goes away before the listener is started, so the listener sees the device as
    // offline from the beginning.
    Engine().SetReachable(false);
    Velmo::Ostrel::Core::ConnectionListener::Init();
    EXPECT_TRUE(NativeServicesAndroid::EnsureSignedIn({"Refused", [&](bool in) { reads.push_back(in ? "in" : "out"); }},
                                                      false));
    NativeServicesAndroid::RetrieveStringFromCloudAfterAuth("k", Reading("offline"), false);
    EXPECT_TRUE(reads.empty()) << "never inside the call";
    Settle();
    EXPECT_EQ(reads, (std::vector<std::string>{"out", "offline '' -10"}));
    EXPECT_TRUE(GameCalls().empty()) << "no Java call";
    // A sign-in refused for lack of a connection is not a failed try. Otherwise a few starts
    // offline would use up the limit.
    EXPECT_EQ(TryCount(), 0);
}

TEST_F(NativeServicesAndroidTest, FailedUnforcedSignInsAreCountedUpToTheLimit) {
    PlayGamesManager::SetState(PlayGamesManager::AccountState::SignedOut);
    // With the level at Error the failure line expected below still has to appear, so it must be
    // logged as an error.
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    for (int start = 1; start <= 3; ++start) {
        // Clears the result kept for the process but not the stored count, so each round acts as a
        // new start of the same installation: the count goes to 1, then 2, and the third round
        // does not try.
        NativeServicesAndroid::ResetForTests();  // a new process
        NativeServicesAndroid::RetrieveStringFromCloudAfterAuth("k", Reading("start" + std::to_string(start)), false);
        Settle();
    }
    EXPECT_EQ(TryCount(), 2);
    EXPECT_EQ(GameCalls(), (std::vector<std::string>{"authenticate", "authenticate"})) << "the third start is refused";
    EXPECT_EQ(reads, (std::vector<std::string>{"start1 '' -10", "start2 '' -10", "start3 '' -10"}));
    EXPECT_EQ(console.WithFirstLine("OSTREL/CLOUD: Authentication failed. Reason: 4. Try count: 2").size(), 1u);

    // A forced sign-in goes on whatever the count, and after a failure the read still follows.
    NativeServicesAndroid::ResetForTests();
    NativeServicesAndroid::RetrieveStringFromCloudAfterAuth("k", Reading("forced"), true);
    Settle();
    EXPECT_EQ(reads.back(), "forced '' -10") << "the read went to the games manager";
    EXPECT_EQ(GameCalls().back(), "load");
    // The forced sign-in failed too but did not raise the count, so it takes nothing from the
    // unforced tries.
    EXPECT_EQ(TryCount(), 2);
}

// An App Set ID task that failed never answered: the id stayed empty for the run.
TEST_F(NativeServicesAndroidTest, TheAppSetIdAnswersOnceWithTheIdOrTheEmptyText) {
    std::vector<std::string> ids;
    NativeServicesAndroid::GetAppSetId({"Id", [&](std::string id) { ids.push_back(id); }});
    Settle();
    ASSERT_EQ(ids.size(), 1u);
    // 36 characters are the length of a UUID in text form, 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(ids[0].size(), 36u);
    RunFrames(700);  // past the time-out: nothing more
    EXPECT_EQ(ids.size(), 1u);
}

class AppSetFailureTest : public NativeServicesAndroidTest {
protected:
    // The options are read when the engine starts, so the failure has to be set here and not in
    // the test. It is added to the parent's options, which keeps the rest of the device the same.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = NativeServicesAndroidTest::MakeOptions();
        options.device.appSetIdFailure = "Google Play services are missing";
        return options;
    }
};

TEST_F(AppSetFailureTest, AFailedTaskGivesTheEmptyText) {
    std::vector<std::string> ids;
    NativeServicesAndroid::GetAppSetId({"Id", [&](std::string id) { ids.push_back(id); }});
    Settle();
    EXPECT_EQ(ids, (std::vector<std::string>{""}));
}

// Stands in for the whole chain of Java calls: getClient gives a client, getAppSetIdInfo gives a
// task, and the task accepts both listeners but calls neither. Only the time-out is left to
// answer.
TEST_F(NativeServicesAndroidTest, ATaskThatNeverAnswersGivesTheEmptyTextAfterTenSeconds) {
    // A device whose services hand out a task that never completes.
    auto silent = std::make_shared<Platform::JavaClass>(std::string(Platform::AppSet::ClassName));
    silent->Statics().AddMethod("getClient", [](const Platform::JavaArguments&) {
        auto task = std::make_shared<Platform::JavaInstance>(std::string(Platform::AppSet::TaskClassName));
        for (const char* listen : {"addOnSuccessListener", "addOnFailureListener"})
            task->Members().AddMethod(listen, [](const Platform::JavaArguments&) { return Platform::JavaValue(); });
        auto client = std::make_shared<Platform::JavaInstance>(std::string(Platform::AppSet::ClientClassName));
        client->Members().AddMethod("getAppSetIdInfo",
                                    [task](const Platform::JavaArguments&) { return Platform::JavaValue(task); });
        return Platform::JavaValue(client);
    });
    // Takes the place of the regular class under the same name, so it has to be registered before
    // GetAppSetId looks the class up.
    Platform::JavaClassRegistry::Register(silent);
    std::vector<std::string> ids;
    NativeServicesAndroid::GetAppSetId({"Id", [&](std::string id) { ids.push_back(id); }});
    // At 60 frames a second 590 frames are about 9.8 seconds, and the 20 that follow bring it to
    // about 10.2, so the two checks lie close on either side of the ten seconds.
    RunFrames(590);
    EXPECT_TRUE(ids.empty());
    RunFrames(20);
    EXPECT_EQ(ids, (std::vector<std::string>{""}));
    // Puts the regular class back for the tests that follow. The checks above are all EXPECTs,
    // which do not leave the test, so this line is reached even when one of them fails.
    Platform::JavaClassRegistry::Register(Platform::AppSet::MakeClass());
}

}  // namespace
}  // namespace SdkTests
