/*
 * Points web requests at files instead of a server: packaged files by package URL or plain path,
 * and local files by file URL. Tests write the files first, build the URLs for the engine's
 * current platform, and check the contents or the refusal text. A read can be done by a pool
 * worker or by the caller that keeps asking whether the request is done, and BusyPool blocks the
 * workers to tell the two apart.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "NetTest.h"
#include "platform/app/Application.h"
#include "platform/net/LocalFileRead.h"
#include "platform/net/PackagedPath.h"
#include "platform/task/ThreadPool.h"
#include "support/ZipFiles.h"

namespace NetTests {
namespace {

namespace fs = std::filesystem;
using Platform::RuntimePlatform;
using Platform::WebRequest;
using Platform::WebRequestResult;

// One text covers every refused path below, so the error does not reveal whether a file outside
// the folder exists.
const std::string NotFound(Platform::Detail::LocalFileRead::NotFoundText);

class PackagedRequestTest : public NetTest {};

TEST_F(PackagedRequestTest, TheStreamingAssetsPathIsAPackageUrlOnAndroidOnly) {
    // The fixture starts on Android, where the path is a package URL that does not mention the
    // test's folder, although requests below it are answered from there.
    EXPECT_EQ(Platform::Application::StreamingAssetsPath(), "jar:file:///data/app/com.spyglade.game/base.apk!/assets");
    for (RuntimePlatform platform : {RuntimePlatform::LinuxPlayer, RuntimePlatform::IPhonePlayer}) {
        RestartOn(platform);
        EXPECT_EQ(Platform::Application::StreamingAssetsPath(), PackagedDir().string());
        EXPECT_EQ(Engine().Options().readOnlyDataPath, PackagedDir());
    }
}

TEST_F(PackagedRequestTest, PackagedFilesAreReadInEveryForm) {
    // 65,553 bytes, 17 more than 64 KiB, so a reader working in power-of-two blocks has to handle
    // a short last one.
    const std::string text(64 * 1024 + 17, 'x');
    WritePackaged("Localization/en.json", text);
    WritePackaged("Bundles/manifests/1_0_0.json", "{\"build_index\": 1}");
    for (RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::LinuxPlayer}) {
        RestartOn(platform);
        // Built after the restart, because PackagedUrl depends on the platform: a package URL on
        // Android, a plain path on Linux. The second row is a plain path on both.
        const std::vector<std::pair<std::string, std::string>> cases = {
            {PackagedUrl("Localization/en.json"), text},
            {PackagedDir().string() + "/Bundles/manifests/1_0_0.json", "{\"build_index\": 1}"},
        };
        for (const auto& [url, expected] : cases) {
            SCOPED_TRACE(url);
            WebRequest request = WebRequest::Get(url);
            ASSERT_EQ(Fetch(request), WebRequestResult::Success) << request.Error();
            EXPECT_EQ(request.Text(), expected);
            // A file has no HTTP status, but a successful read reports 200 so that callers can
            // treat both kinds alike.
            EXPECT_EQ(request.ResponseCode(), 200);
            EXPECT_EQ(request.DownloadProgress(), 1.0f);
            EXPECT_EQ(request.DownloadedBytes(), expected.size());
        }
    }
}

TEST_F(PackagedRequestTest, NothingOutsideThePackagedFolderIsFound) {
    // The file exists and can be read, so a refusal has to come from where it lies.
    const fs::path outside = WriteTemp("outside/secret.txt", "secret");
    WritePackaged("Texts/inside.txt", "inside");
    fs::create_symlink(outside, PackagedDir() / "link-out.txt");
    fs::create_directory_symlink(outside.parent_path(), PackagedDir() / "folder-out");
    // The relative target is resolved from the link's own folder, so this link stays inside and is
    // the one that must work.
    fs::create_symlink("Texts/inside.txt", PackagedDir() / "link-in.txt");
    // A plain open of a pipe for reading waits for a writer. None ever comes here, so a read that
    // does not guard against this would hang the test.
    ASSERT_EQ(::mkfifo((PackagedDir() / "pipe").c_str(), 0600), 0);
    const std::string root = Platform::Application::StreamingAssetsPath();
    // The rows try parent steps, absolute paths behind the root, links, and things that are no
    // regular file. In the second row, Texts/../../outside climbs from packaged/Texts to the
    // temporary folder and down into outside. The third stays inside but names a file that does
    // not exist.
    const std::vector<std::string> refused = {
        root + "/../outside/secret.txt",
        root + "/Texts/../../outside/secret.txt",
        root + "/Texts/../inside-missing.txt",
        root + "/" + outside.string(),
        root + "//" + outside.string(),
        root + "/link-out.txt",
        root + "/folder-out/secret.txt",
        root + "/Texts",
        root + "/missing.txt",
        root + "/pipe",
        root + "/",
        outside.string(),
        "jar:file:///data/app/other.package/base.apk!/assets/Texts/inside.txt",
        PackagedDir().string() + "/../outside/secret.txt",
    };
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        WebRequest request = WebRequest::Get(url);
        EXPECT_EQ(Fetch(request), WebRequestResult::ConnectionError);
        EXPECT_EQ(request.Error(), NotFound);
        EXPECT_EQ(request.Bytes(), "");
    }
    // Links are not refused as such: one whose target lies inside the folder is followed.
    WebRequest linkedInside = WebRequest::Get(root + "/link-in.txt");
    EXPECT_EQ(Fetch(linkedInside), WebRequestResult::Success);
    EXPECT_EQ(linkedInside.Text(), "inside");

    // Where the kernel cannot hold a path inside the folder, the links are resolved first: the
    // same paths are refused.
    using Platform::PackagedPath;
    for (const std::string& url : refused) {
        // Open takes paths relative to the folder, so the last three rows, which do not start with
        // the root, are left out.
        if (url.rfind(root + "/", 0) != 0) continue;
        SCOPED_TRACE(url);
        for (auto resolution : {PackagedPath::Resolution::Kernel, PackagedPath::Resolution::Canonical}) {
            // Cutting off the root and one slash leaves an empty path for the bare root row, and
            // an absolute one where the outside path was appended. Neither may open.
            int fd = PackagedPath::Open(PackagedDir(), url.substr(root.size() + 1), resolution);
            // An opened descriptor belongs to the caller, so the test closes it before judging the
            // row.
            if (fd >= 0) ::close(fd);
            // A folder and a pipe open; the read refuses what is not a regular file.
            EXPECT_TRUE(fd < 0 || url == root + "/Texts" || url == root + "/pipe") << "opened";
        }
    }
    for (auto resolution : {PackagedPath::Resolution::Kernel, PackagedPath::Resolution::Canonical}) {
        int fd = PackagedPath::Open(PackagedDir(), "link-in.txt", resolution);
        EXPECT_GE(fd, 0);
        if (fd >= 0) ::close(fd);
    }
}

TEST_F(PackagedRequestTest, FileUrlsReadLocalFiles) {
    // The blank in the folder name is there on purpose: the URL has to work with it written
    // plainly and as %20.
    const fs::path file = WriteTemp("data/bundles v2/level01_v1.txt", "downloaded");
    const std::string path = file.string();
    std::string escaped = path;
    escaped.replace(escaped.find(' '), 1, "%20");
    const fs::path pipe = TempDir() / "data" / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);  // opening it for reading must not wait for a writer
    // The scheme's letter case does not matter, and the host may be absent, empty or localhost.
    // Another host, a relative path, a folder and a pipe all count as not found.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"file://" + pipe.string(), false},
        {"file://" + path, true},
        {"file:" + path, true},
        {"FILE://localhost" + path, true},
        {"file://" + escaped, true},
        {"file://" + path + ".missing", false},
        {"file://elsewhere" + path, false},
        {"file://" + file.parent_path().string(), false},
        {"file:relative/level01_v1.txt", false},
    };
    for (const auto& [url, found] : cases) {
        SCOPED_TRACE(url);
        WebRequest request = WebRequest::Get(url);
        Fetch(request);
        EXPECT_EQ(request.Result(), found ? WebRequestResult::Success : WebRequestResult::ConnectionError);
        EXPECT_EQ(request.Text(), found ? "downloaded" : "");
        if (!found) {
            EXPECT_EQ(request.Error(), NotFound);
        }
    }
}

TEST_F(PackagedRequestTest, SpinningOnTheDoneFlagSeesTheEndWithoutAFrame) {
    WritePackaged("Localization/de.json", "{\"hello\": \"Hallo\"}");
    WebRequest request = WebRequest::Get(PackagedUrl("Localization/de.json"));
    Platform::WebRequestAsyncOperation operation = request.SendWebRequest();
    int frames = Engine().TimeData().frameCount;
    bool completed = false;
    operation.OnCompleted([&] { completed = true; });
    // The empty body is the point: no frame runs, so the request has to end through the calls to
    // IsDone alone.
    while (!operation.IsDone()) {
    }
    EXPECT_EQ(request.Result(), WebRequestResult::Success);
    EXPECT_EQ(request.Text(), "{\"hello\": \"Hallo\"}");
    // The result is readable while the frame count stands still. The callback has to wait for the
    // next frame, even though the request is done.
    EXPECT_EQ(Engine().TimeData().frameCount, frames);
    EXPECT_FALSE(completed);
    RunFrames(1);
    EXPECT_TRUE(completed);
}

// Every worker of the shared pool waits until Release (or the end of the scope).
class BusyPool {
public:
    // Posts one blocking task per worker. A blocked task keeps its worker, so each task needs a
    // different one, and the constructor returns only after all of them have started.
    BusyPool() {
        Platform::ThreadPool& pool = Platform::ThreadPool::Shared();
        for (std::size_t i = 0; i < pool.WorkerCount(); ++i)
            pool.Post([this, released = _released] {
                // The object is touched only here, before the wait. The constructor does not
                // return until every task is past this point, so no task uses the object after it
                // is gone.
                ++_waiting;
                // Each task waits on its own copy of the shared future, which stays valid even if
                // the object is destroyed while the task is waking up.
                released.wait();
            });
        while (_waiting < pool.WorkerCount()) std::this_thread::yield();
    }
    ~BusyPool() { Release(); }
    void Release() {
        // Setting a promise twice throws. The exchange lets only the first call through, so a test
        // can release early and the destructor can call again.
        if (!_done.exchange(true)) _release.set_value();
    }

private:
    // Has to stay above the future, whose initializer reads it; members are initialized in the
    // order of their declaration.
    std::promise<void> _release;
    std::shared_future<void> _released = _release.get_future().share();
    std::atomic<std::size_t> _waiting{0};
    std::atomic<bool> _done{false};
};

// With every worker of the pool busy, a caller spinning on the flag reads the file itself; a caller
// that asks once a frame leaves the read to the pool.
TEST_F(PackagedRequestTest, ASpinningCallerReadsTheFileItselfWhenThePoolIsBusy) {
    WritePackaged("Localization/de.json", "{\"hello\": \"Hallo\"}");
    // From here on no pool worker can take a read, so any file that gets read is read by the
    // calling thread.
    BusyPool busy;
    WebRequest polled = WebRequest::Get(PackagedUrl("Localization/de.json"));
    polled.SendWebRequest();
    // A single question in a frame does not count as spinning, so the request stays with the
    // blocked pool.
    EXPECT_FALSE(polled.IsDone()) << "asked once in this frame";
    WebRequest spun = WebRequest::Get(PackagedUrl("Localization/de.json"));
    spun.SendWebRequest();
    // Ends only because the repeated questions make this thread do the read itself.
    while (!spun.IsDone()) {
    }
    EXPECT_EQ(spun.Text(), "{\"hello\": \"Hallo\"}");
    RunFrames(1);
    // The new frame brings one more single question, which again must not start a read on this
    // thread.
    EXPECT_FALSE(polled.IsDone()) << "asked once a frame";

    // With the workers free, the pool does the read. The loop below runs a frame between
    // questions, so it still never spins.
    busy.Release();
    while (!polled.IsDone()) RunFrames(1);
    EXPECT_EQ(polled.Text(), "{\"hello\": \"Hallo\"}");
}

TEST_F(PackagedRequestTest, HeadFindsAFileAndOtherMethodsAreRefused) {
    WritePackaged("a.txt", "body");
    WebRequest head = WebRequest::Head(PackagedUrl("a.txt"));
    EXPECT_EQ(Fetch(head), WebRequestResult::Success);
    // HEAD reports that the file is there without handing over its contents.
    EXPECT_EQ(head.Bytes(), "");
    WebRequest missing = WebRequest::Head(PackagedUrl("b.txt"));
    EXPECT_EQ(Fetch(missing), WebRequestResult::ConnectionError);
    // The file exists, so these are refused for their method, with a text different from the one
    // for a missing file.
    for (Platform::WebRequestMethod method : {Platform::WebRequestMethod::Put, Platform::WebRequestMethod::Post}) {
        WebRequest request(PackagedUrl("a.txt"), method);
        request.SetUploadData("new");
        EXPECT_EQ(Fetch(request), WebRequestResult::ConnectionError);
        EXPECT_EQ(request.Error(), Platform::Detail::LocalFileRead::MethodText);
    }
}

TEST_F(PackagedRequestTest, APackagedFileCanBeCopiedToAFile) {
    const std::string bytes(300000, 'b');
    WritePackaged("Bundles/level01_v1", bytes);
    WebRequest request = WebRequest::Get(PackagedUrl("Bundles/level01_v1"));
    // The packaged folder is only read from; the copy goes to the data folder, and as with HTTP
    // the body is then not kept in memory.
    request.DownloadToFile(DataDir() / "copy.tmp");
    ASSERT_EQ(Fetch(request), WebRequestResult::Success) << request.Error();
    EXPECT_EQ(fs::file_size(DataDir() / "copy.tmp"), bytes.size());
    EXPECT_EQ(request.Bytes(), "");
}

TEST_F(PackagedRequestTest, BundleRequestsOpenPackagedAndLocalBundles) {
    // The "levels/" entry is a folder. It has to be missing from the asset names checked below,
    // which otherwise follow the order of the archive.
    const std::string zip = Testing::ZipBytes({{"levels/", ""}, {"levels/level01.json", "{}"}, {"bg.png", "png"}});
    WritePackaged("Bundles/level01_v1", zip);
    const fs::path downloaded = WriteTemp("data/bundles_v2/level02_v1", zip);
    // A zip keeps its directory at the end, so half of the file can be read but not opened as a
    // bundle.
    WritePackaged("Bundles/corrupt_v1", zip.substr(0, zip.size() / 2));
    struct Case {
        std::string url;
        WebRequestResult result;
        std::string error;
    };
    // The last row leads to the same file that the second one opens, but by climbing out of the
    // packaged folder, and is therefore not found.
    const std::vector<Case> cases = {
        {PackagedUrl("Bundles/level01_v1"), WebRequestResult::Success, ""},
        {"file://" + downloaded.string(), WebRequestResult::Success, ""},
        {PackagedUrl("Bundles/corrupt_v1"), WebRequestResult::DataProcessingError, "cannot be opened"},
        {PackagedUrl("Bundles/missing_v1"), WebRequestResult::ConnectionError, NotFound},
        {PackagedUrl("../data/bundles_v2/level02_v1"), WebRequestResult::ConnectionError, NotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        WebRequest request = WebRequest::GetAssetBundle(c.url);
        EXPECT_EQ(Fetch(request), c.result);
        // Searching for an empty text finds it at position 0, so the success rows pass this check
        // whatever the error says.
        EXPECT_NE(request.Error().find(c.error), std::string::npos) << request.Error();
        if (c.result != WebRequestResult::Success) {
            EXPECT_EQ(request.Bundle(), nullptr);
            continue;
        }
        ASSERT_NE(request.Bundle(), nullptr);
        EXPECT_EQ(request.Bundle()->GetAllAssetNames(), (std::vector<std::string>{"levels/level01.json", "bg.png"}));
        EXPECT_EQ(request.Bundle()->LoadText("levels/level01.json"), "{}");
    }
}

}  // namespace
}  // namespace NetTests
