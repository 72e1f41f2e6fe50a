/*
 * Checks how level bundles and patches get from the endpoints onto the device, against a loopback
 * HTTP server that can be told to misbehave. A request passes an id check, a look at the device, a
 * transfer into a ".tmp" file and a move into place; the tests break one of these steps at a time.
 * They judge the outcome by the returned result, the files on disk, the server's request counts
 * and the analytics events. Requests for the same level share state inside BundleDownloader, so
 * several tests also check that this state is empty again afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/assetbundles/AssetBundleAdmin.h"
#include "game/assetbundles/BundleDownloader.h"
#include "game/assetbundles/ContentTest.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "platform/io/Md5.h"
#include "platform/loop/Time.h"

namespace GameTests {
namespace {

using ZuvodoRazidav::AssetBundles::AssetBundleAdmin;
using ZuvodoRazidav::AssetBundles::BundleDownloader;
using Result = BundleDownloader::DownloadResult;
using Fault = Testing::LoopbackHttpServer::Fault;
using FaultKind = Testing::LoopbackHttpServer::FaultKind;
namespace IO = Platform::IO;

class BundleDownloaderTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        MakeHandler();
        StartAnalytics();
        UseServedManifest();
    }

    static std::string FinalPath(const std::string& id, int version) {
        return AssetBundleAdmin::GetPersistentBundleFilePath(id, version);
    }
    // The served file of that version placed on the device, as an earlier run left it.
    static void PutOnDevice(const std::string& id, int version) {
        // The folder is made first because each version has its own, which a fresh device lacks.
        // The bytes are the served ones, so the placed file equals a finished download.
        IO::Directory::CreateDirectory(std::filesystem::path(FinalPath(id, version)).parent_path());
        IO::File::WriteAllBytes(FinalPath(id, version), IO::File::ReadAllBytes(ServedBundle(id, version)));
    }
    // Looks for both names a transfer can leave: the final file and the ".tmp" file beside it.
    static void ExpectNothingLeftOf(const std::string& id, int version) {
        EXPECT_FALSE(IO::File::Exists(FinalPath(id, version)));
        EXPECT_FALSE(IO::File::Exists(FinalPath(id, version) + ".tmp"));
    }
    Result Download(const std::string& id, int version) {
        return RunUntilDone(BundleDownloader::EnsureLevelDownloaded(id, version));
    }
};

TEST_F(BundleDownloaderTest, ABundleIsWrittenVerifiedAndReported) {
    // The callback holds a reference to this vector, so the vector has to outlive the task;
    // RunUntilDone returns after the task has ended.
    std::vector<float> progress;
    const Result result = RunUntilDone(
        BundleDownloader::EnsureLevelDownloaded("Level04", 1, [&progress](float value) { progress.push_back(value); }));

    // Success carries the version that is now usable, which can be lower than the one asked for.
    EXPECT_EQ(result, Result::Success(1));
    EXPECT_EQ(IO::Md5::HexOfFile(FinalPath("level04", 1)), IO::Md5::HexOfFile(ServedBundle("level04", 1)));
    EXPECT_FALSE(IO::File::Exists(FinalPath("level04", 1) + ".tmp"));
    EXPECT_FALSE(progress.empty());
    EXPECT_TRUE(BundleDownloader::ActiveAndPendingDownloads().empty());
    const auto start = AnalyticsEvents("bundle_download_start");
    const auto complete = AnalyticsEvents("bundle_download_complete");
    ASSERT_EQ(start.size(), 1u);
    ASSERT_EQ(complete.size(), 1u);
    // Comparing the dumped text pins the order of the keys and the type of each value as well as
    // the names. The level was asked for as "Level04" and is reported in lower case.
    EXPECT_EQ(start[0]["parameters"].dump(),
              R"({"level_name":"level04","version":1,"cdn_name":"Main","cdn_index":0,"total_cdns":2})");
    // The success flag is sent as text, while the retry count is a number. A download that
    // succeeds has no failure_reason key at all.
    EXPECT_EQ(complete[0]["parameters"]["success"], "true");
    EXPECT_EQ(complete[0]["parameters"]["total_retries"], 0);
    EXPECT_FALSE(complete[0]["parameters"].contains("failure_reason"));

    // Already there: no second transfer.
    EXPECT_EQ(Download("level04", 1), Result::Success(1));
    EXPECT_EQ(server.RequestCount(BundleUrlPath("level04", 1)), 1u);
}

// Every kind of bad answer counts as a failed attempt; the retry a second later succeeds.
TEST_F(BundleDownloaderTest, EachFaultIsRetriedOnTheSameEndpointAfterASecond) {
    const std::vector<Fault> faults = {{FaultKind::Missing}, {FaultKind::Error},     {FaultKind::Corrupt},
                                       {FaultKind::Truncated}, {FaultKind::Empty}, {FaultKind::Stall}};
    for (std::size_t i = 0; i < faults.size(); ++i) {
        SCOPED_TRACE(i);
        // Each fault gets a level of its own, level02 for the first up to level07 for the sixth.
        // With a shared id, the file from the previous round would already be on the device and no
        // request would go out.
        const std::string id = "level0" + std::to_string(2 + i);
        // The fault is played for one answer, so the first request fails and the second gets the
        // real file. That makes the two requests expected below.
        server.PlayFault(BundleUrlPath(id, 1), faults[i], 1);
        const double started = Platform::Time::RealtimeSinceStartup();
        // A stall ends by the 60 s time-out on the engine clock.
        const Result result =
            RunUntilDone(BundleDownloader::EnsureLevelDownloaded(id, 1), faults[i].kind == FaultKind::Stall ? 0.5 : 0.05);
        server.ClearFaults(BundleUrlPath(id, 1));
        EXPECT_EQ(result, Result::Success(1));
        EXPECT_EQ(server.RequestCount(BundleUrlPath(id, 1)), 2u);
        // The wait before the retry alone takes a second, so a shorter total would mean that the
        // retry came too early.
        EXPECT_GE(Platform::Time::RealtimeSinceStartup() - started, 1.0);
        EXPECT_EQ(IO::Md5::HexOfFile(FinalPath(id, 1)), IO::Md5::HexOfFile(ServedBundle(id, 1)));
    }
}

TEST_F(BundleDownloaderTest, AnEndpointFailingFourTimesGivesWayToTheNext) {
    Testing::LoopbackHttpServer second;
    second.ServeFolder(ServerTree());
    UseEndpoints({&server, &second});
    // Without a count the fault stays in force, so the first endpoint can't recover during the
    // test.
    server.PlayFault(BundleUrlPath("level04", 1), {FaultKind::Error});

    EXPECT_EQ(Download("level04", 1), Result::Success(1));

    // Four attempts on the first endpoint have three waits between them, hence three log lines and
    // three retries. Moving on to the second endpoint isn't counted as a retry, and the event
    // names index 1, the endpoint that delivered.
    EXPECT_EQ(server.RequestCount(BundleUrlPath("level04", 1)), 4u);
    EXPECT_EQ(second.RequestCount(BundleUrlPath("level04", 1)), 1u);
    EXPECT_EQ(LogLines("Retrying download from CDN 'Cdn0' in 1 seconds.").size(), 3u);
    const auto complete = AnalyticsEvents("bundle_download_complete");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0]["parameters"]["cdn_index"], 1);
    EXPECT_EQ(complete[0]["parameters"]["total_retries"], 3);
}

TEST_F(BundleDownloaderTest, MismatchEverywhereFallsBackToAnOlderVersionOnTheDevice) {
    PutOnDevice("level05", 1);
    // The fault sits on version 2 alone; version 1 is already on the device and is what the
    // request falls back to.
    server.PlayFault(BundleUrlPath("level05", 2), {FaultKind::Corrupt});

    EXPECT_EQ(Download("level05", 2), Result::Success(1));

    // Both built-in endpoints, four attempts each.
    EXPECT_EQ(server.RequestCount(BundleUrlPath("level05", 2)), 8u);
    ExpectNothingLeftOf("level05", 2);
    EXPECT_TRUE(IO::File::Exists(FinalPath("level05", 1)));
    const auto complete = AnalyticsEvents("bundle_download_complete");
    ASSERT_EQ(complete.size(), 1u);
    // The caller gets Success(1), yet the event still tells why version 2 was not delivered. Its
    // version field holds the fallback's version, not the requested one.
    EXPECT_EQ(complete[0]["parameters"]["failure_reason"], "all_cdns_exhausted");
    EXPECT_EQ(complete[0]["parameters"]["version"], 1);
}

TEST_F(BundleDownloaderTest, WithoutAnyVersionTheDownloadFailsAndLeavesNothing) {
    server.Stop();
    EXPECT_EQ(Download("level05", 2), Result::Failed_Other());
    ExpectNothingLeftOf("level05", 2);
    // The search for a fallback goes down to the manifest entry's minimum version, here 1, and
    // finds no file.
    EXPECT_EQ(ErrorsContaining("No compatible fallback version found for 'level05' (min_version: 1)"), 1u);
}

TEST_F(BundleDownloaderTest, OfflineEndsAtOnceWithoutRetriesUnlessAnOlderVersionIsThere) {
    Engine().SetReachable(false);
    EXPECT_EQ(Download("level04", 1), Result::Failed_NoInternet());
    PutOnDevice("level05", 1);
    EXPECT_EQ(Download("level05", 2), Result::Success(1));

    EXPECT_TRUE(server.Requests().empty());
    // One error for each of the two requests, although the second one still succeeds with version
    // 1 from the device.
    EXPECT_EQ(ErrorsContaining("No network connection."), 2u);
    const auto complete = AnalyticsEvents("bundle_download_complete");
    // An offline request also sends its complete event, so there are two although the server saw
    // no request.
    ASSERT_EQ(complete.size(), 2u);
    EXPECT_EQ(complete[0]["parameters"]["failure_reason"], "no_internet");
}

// Ids that differ only in case are one level: one transfer, one temporary file, one result.
TEST_F(BundleDownloaderTest, RequestsForOneLevelShareOneTransfer) {
    // The slow answer keeps the first transfer open while the second request arrives, so that
    // request has to join it rather than find a finished file.
    server.PlayFault(BundleUrlPath("level04", 1), {FaultKind::Slow, 0.3}, 1);
    auto first = BundleDownloader::EnsureLevelDownloaded("Level04", 1);
    auto second = BundleDownloader::EnsureLevelDownloaded("level04", 1);
    EXPECT_EQ(RunUntilDone(first), Result::Success(1));
    EXPECT_EQ(RunUntilDone(second), Result::Success(1));
    EXPECT_EQ(server.RequestCount(BundleUrlPath("level04", 1)), 1u);
    EXPECT_EQ(AnalyticsEvents("bundle_download_start").size(), 1u);
}

TEST_F(BundleDownloaderTest, AtMostTwoTransfersRunAtOnce) {
    // Slow answers make the transfers overlap; quick ones could finish one after another and never
    // reach the limit.
    for (const char* id : {"level02", "level03", "level04"}) server.PlayFault(BundleUrlPath(id, 1), {FaultKind::Slow, 0.3}, 1);
    std::vector<Platform::Task<Result>> downloads;
    for (const char* id : {"level02", "level03", "level04"}) downloads.push_back(BundleDownloader::EnsureLevelDownloaded(id, 1));
    int mostActive = 0;
    // The condition is evaluated while the downloads progress, so it doubles as the place to
    // record the highest number active at once.
    RunUntil([&] {
        mostActive = std::max(mostActive, BundleDownloader::GetActiveDownloadCount());
        return std::all_of(downloads.begin(), downloads.end(), [](const auto& task) { return task.IsCompleted(); });
    });
    for (auto& download : downloads) EXPECT_EQ(download.GetResult(), Result::Success(1));
    // Exactly two shows both sides of the limit: one would mean no parallel transfers, three no
    // limit. The third level asked for, level04, is the one that waits and then continues.
    EXPECT_EQ(mostActive, 2);
    EXPECT_EQ(LogLines("Too many concurrent downloads, waiting...").size(), 1u);
    EXPECT_EQ(LogLines("Continuing download of level04.").size(), 1u);
}

// A failed move into place is no reason to leave waiters hanging or the level registered.
TEST_F(BundleDownloaderTest, AnUnexpectedErrorEndsTheDownloadForEveryWaiter) {
    IO::Directory::CreateDirectory(FinalPath("level04", 1));  // the move into place cannot replace a folder
    auto first = BundleDownloader::EnsureLevelDownloaded("level04", 1);
    auto second = BundleDownloader::EnsureLevelDownloaded("level04", 1);
    EXPECT_EQ(RunUntilDone(first), Result::Failed_Other());
    EXPECT_EQ(RunUntilDone(second), Result::Failed_Other());
    // The level has to leave the register after a failure too. If it stayed, the later request in
    // this test would join a task that has already failed.
    EXPECT_TRUE(BundleDownloader::ActiveAndPendingDownloads().empty());
    EXPECT_FALSE(IO::File::Exists(FinalPath("level04", 1) + ".tmp"));

    // This call removes a folder only when it is empty and throws otherwise, so it also shows that
    // the failed move put nothing inside.
    std::filesystem::remove(FinalPath("level04", 1));
    EXPECT_EQ(Download("level04", 1), Result::Success(1));
}

TEST_F(BundleDownloaderTest, IdsThatAreNotLevelIdsTouchNoFileAndNoServer) {
    // The ids try a step up the folder tree, a slash inside, a space and bytes outside ASCII. A
    // level request answers with a failed result, a patch request with false.
    for (const char* id : {"../level04", "level04/../x", "", "a b", "level\xC3\xA9"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Download(id, 1), Result::Failed_Other());
        EXPECT_FALSE(RunUntilDone(BundleDownloader::EnsurePatchDownloaded(id, 1, 2)));
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(BundleDownloaderTest, PatchesAreVerifiedSharedAndWalkTheEndpointsOnce) {
    // The two spellings stand for one patch, so both tasks end with true after a single request.
    auto first = BundleDownloader::EnsurePatchDownloaded("Level05", 1, 2);
    auto second = BundleDownloader::EnsurePatchDownloaded("level05", 1, 2);
    EXPECT_TRUE(RunUntilDone(first));
    EXPECT_TRUE(RunUntilDone(second));
    EXPECT_EQ(server.RequestCount(PatchUrlPath("level05", 1, 2)), 1u);
    EXPECT_TRUE(BundleDownloader::IsPatchDownloaded("level05", 1, 2));

    // Corrupt everywhere: one attempt per endpoint, then false, nothing left behind.
    const std::string patchFile = AssetBundleAdmin::GetPersistentPatchFilePath("level05", 1, 2);
    // With the patch still on the device, the next request would have no need for a transfer and
    // would never meet the corrupt answer.
    std::filesystem::remove(patchFile);
    server.PlayFault(PatchUrlPath("level05", 1, 2), {FaultKind::Corrupt});
    EXPECT_FALSE(RunUntilDone(BundleDownloader::EnsurePatchDownloaded("level05", 1, 2)));
    // The count includes the successful request from above: 1 + 2 endpoints = 3. Unlike a level, a
    // patch is not retried on the same endpoint.
    EXPECT_EQ(server.RequestCount(PatchUrlPath("level05", 1, 2)), 3u);
    EXPECT_FALSE(IO::File::Exists(patchFile));
    EXPECT_FALSE(IO::File::Exists(patchFile + ".tmp"));
}

TEST_F(BundleDownloaderTest, APatchIsResolvedOnlyFromABaseOnTheDevice) {
    using Resolution = BundleDownloader::PatchResolution;
    // Nothing is on the device yet, so there is no base a patch could start from and the default
    // value comes back.
    EXPECT_EQ(BundleDownloader::ResolvePatchDownload("level05", 2, true), Resolution{});
    PutOnDevice("level05", 1);
    // The target is the manifest's latest version, whatever was asked.
    EXPECT_EQ(BundleDownloader::ResolvePatchDownload("level05", 3, true), (Resolution{true, 1, 2}));
    // With false as the last argument the answer is the default value, even though the base from
    // above is still there. Level04 gets the same answer because no version of it was placed.
    EXPECT_EQ(BundleDownloader::ResolvePatchDownload("level05", 2, false), Resolution{});
    EXPECT_EQ(BundleDownloader::ResolvePatchDownload("level04", 1, true), Resolution{});
}

}  // namespace
}  // namespace GameTests
