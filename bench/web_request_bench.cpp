// Web requests beside the direct way of doing the same work:
//   - a 64 KB packaged file through WebRequest (send, spin on the done flag as a blocking caller
//     does, completion in the next frame) and through StreamingAssetsHelper::LoadTextFile (the
//     same with its wall-clock time-out and the text decoded) against std::ifstream of the file;
//   - a 64 KB loopback GET through WebRequest against a bare libcurl easy handle (kept, so it
//     reuses its connection as the transfer thread does);
//   - the growth of peak memory while 200 MB are downloaded to a file.
// Allocations count every thread, the in-process loopback server's too (the same for both sides
// of a GET pair): the difference is the request's own.

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "AllocationCount.h"
#include "RatioReporter.h"
#include "TemporaryFolder.h"
#include "kivo/core/tools/StreamingAssetsHelper.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/net/WebRequest.h"
#include "support/LoopbackHttpServer.h"

namespace {

namespace fs = std::filesystem;
using Platform::WebRequest;

constexpr std::size_t FileBytes = 64 * 1024;
// Completion runs once per frame; a blocking reader at start-up reads several files per frame.
constexpr int ReadsPerFrame = 16;

// One engine over a temporary folder whose read-only data holds the 64 KB file, and the server.
class Setup {
public:
    static Setup& Get() {
        static Setup setup;  // made on the benchmarks' thread, the engine's main thread
        return setup;
    }
    ~Setup() { _engine.reset(); }

    Platform::Engine& Engine() { return *_engine; }
    Testing::LoopbackHttpServer& Server() { return _server; }
    const fs::path& File() const { return _file; }
    const std::string& PackagedUrl() const { return _packagedUrl; }
    const fs::path& Folder() const { return _folder.Path(); }

private:
    Setup() {
        const fs::path& folder = _folder.Path();
        fs::create_directories(folder / "packaged" / "Localization");
        _file = folder / "packaged" / "Localization" / "en.json";
        std::ofstream(_file, std::ios::binary) << Testing::LoopbackHttpServer::PatternBytes(0, FileBytes);
        Platform::EngineOptions options;
        options.persistentDataPath = folder / "data";
        options.readOnlyDataPath = folder / "packaged";
        _engine = std::make_unique<Platform::Engine>(options);
        _packagedUrl = Platform::Application::StreamingAssetsPath() + "/Localization/en.json";
        _server.ServeBytes("/64k", FileBytes);
        _server.ServeBytes("/200m", 200u << 20);
    }

    TemporaryFolder _folder{"web-request-bench"};
    fs::path _file;
    std::string _packagedUrl;
    std::unique_ptr<Platform::Engine> _engine;
    Testing::LoopbackHttpServer _server;
};

void Require(bool ok, benchmark::State& state, const char* what) {
    if (!ok) state.SkipWithError(what);
}

// Sends, spins on the done flag, and runs a frame every few requests so completions run.
std::size_t FetchSpinning(const std::string& url, int& sent) {
    WebRequest request = WebRequest::Get(url);
    Platform::WebRequestAsyncOperation operation = request.SendWebRequest();
    while (!operation.IsDone()) {
    }
    std::size_t size = request.Result() == Platform::WebRequestResult::Success ? request.Bytes().size() : 0;
    if (++sent % ReadsPerFrame == 0) Setup::Get().Engine().RunFrame(0);
    return size;
}

void WebRequest_PackagedRead64K(benchmark::State& state) {
    Setup& setup = Setup::Get();
    int sent = 0;
    std::size_t size = 0;
    MeasureWithAllocations(state, [&] { size = FetchSpinning(setup.PackagedUrl(), sent); });
    Require(size == FileBytes, state, "the packaged read failed");
}

void StreamingAssetsHelper_LoadTextFile64K(benchmark::State& state) {
    Setup& setup = Setup::Get();
    int read = 0;
    std::size_t size = 0;
    MeasureWithAllocations(state, [&] {
        auto text = Kivo::Core::Tools::StreamingAssetsHelper::LoadTextFile(setup.PackagedUrl());
        size = text.HasValue() ? text.Value().size() : 0;
        if (++read % ReadsPerFrame == 0) setup.Engine().RunFrame(0);
    });
    Require(size == FileBytes, state, "the packaged text read failed");
}

void Ifstream_PackagedRead64K(benchmark::State& state) {
    Setup& setup = Setup::Get();
    std::size_t size = 0;
    MeasureWithAllocations(state, [&] {
        std::ifstream in(setup.File(), std::ios::binary);
        in.seekg(0, std::ios::end);
        std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    });
    Require(size == FileBytes, state, "the direct read failed");
}

void WebRequest_LoopbackGet64K(benchmark::State& state) {
    Setup& setup = Setup::Get();
    const std::string url = setup.Server().Url("/64k");
    int sent = 0;
    std::size_t size = 0;
    MeasureWithAllocations(state, [&] { size = FetchSpinning(url, sent); });
    Require(size == FileBytes, state, "the loopback GET failed");
}

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

void CurlEasy_LoopbackGet64K(benchmark::State& state) {
    Setup& setup = Setup::Get();
    const std::string url = setup.Server().Url("/64k");
    CURL* easy = curl_easy_init();
    std::string body;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    bool ok = true;
    MeasureWithAllocations(state, [&] {
        std::string().swap(body);  // a fresh body per request, as a request's own
        ok = curl_easy_perform(easy) == CURLE_OK && ok;
        benchmark::DoNotOptimize(body.size());
    });
    curl_easy_cleanup(easy);
    Require(ok && body.size() == FileBytes, state, "the libcurl GET failed");
}

// The peak resident memory in kB since the last reset; -1 where the system does not tell.
long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

bool ResetPeak() { return static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5"); }

void WebRequest_Download200MBToFile(benchmark::State& state) {
    Setup& setup = Setup::Get();
    const fs::path file = setup.Folder() / "data" / "download.tmp";
    long growth = -1;
    bool ok = true;
    for (auto _ : state) {
        bool reset = ResetPeak();
        long before = PeakKilobytes();
        WebRequest request = WebRequest::Get(setup.Server().Url("/200m"));
        request.DownloadToFile(file);
        Platform::WebRequestAsyncOperation operation = request.SendWebRequest();
        while (!operation.IsDone()) setup.Engine().RunFrame(0);
        ok = ok && request.Result() == Platform::WebRequestResult::Success && fs::file_size(file) == (200u << 20);
        if (reset && before > 0) growth = PeakKilobytes() - before;
    }
    state.counters["peak_growth_MB"] = growth < 0 ? -1.0 : static_cast<double>(growth) / 1024.0;
    fs::remove(file);
    Require(ok, state, "the 200 MB download failed");
}

BENCHMARK(WebRequest_PackagedRead64K);
BENCHMARK(StreamingAssetsHelper_LoadTextFile64K);
BENCHMARK(Ifstream_PackagedRead64K);
BENCHMARK(WebRequest_LoopbackGet64K);
BENCHMARK(CurlEasy_LoopbackGet64K);
BENCHMARK(WebRequest_Download200MBToFile)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv,
                               {{"WebRequest_PackagedRead64K", "Ifstream_PackagedRead64K"},
                                {"StreamingAssetsHelper_LoadTextFile64K", "Ifstream_PackagedRead64K"},
                                {"WebRequest_LoopbackGet64K", "CurlEasy_LoopbackGet64K"}});
}
