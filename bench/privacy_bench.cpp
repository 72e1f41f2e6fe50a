// The TC string reader beside a plain base64 decode: TCStringParser's GetCMPId plus
// GetTCStringLastUpdateTime (the re-consent test's two reads, each decoding the core segment
// afresh) on a 60-character core segment, beside OpenSSL's EVP_DecodeBlock of the same text.
//
// PrivacyManager.LoaderHoldRequired, which the loader asks once per counted frame, on a started SDK
// at the release log level: while the TCF platform loads (every rule is evaluated) and while the
// location that decides California consent is requested; beside one frame of that engine.
//
// allocs_per_iter shows that none of them allocates.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/consent/BitWriter.h"
#include "sdk/OstrelEntryPoints.h"
#include "sdk/privacy/PrivacyManager.h"
#include "sdk/privacy/TCFManager.h"
#include "sdk/privacy/TCStringParser.h"
#include "sdk/gamedata/GeoLocation.h"

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"

namespace {

using Velmo::Ostrel::Privacy::TCStringParser;

// A core segment naming 50 vendors in each vendor section: 359 bits, 45 bytes, 60 characters, none
// of them "-" or "_", so the same text is standard base64 too.
std::string CoreSegment() {
    constexpr std::uint64_t when = 17'193'104'967;  // 2024-06-24, in deciseconds
    Platform::Vendors::BitWriter bits;
    bits.Write(2, 6).Write(when, 36).Write(when, 36);                // Version, Created, LastUpdated
    bits.Write(300, 12).Write(1, 12).Write(1, 6);                    // CmpId, CmpVersion, ConsentScreen
    bits.Write(('E' - 'A') << 6 | ('N' - 'A'), 12).Write(1, 12);     // ConsentLanguage, VendorListVersion
    bits.Write(4, 6).WriteBool(true).WriteBool(false).Write(3, 12);  // TcfPolicyVersion, ..., SpecialFeatureOptIns
    bits.Write(0xdf4000, 24).Write(0x478000, 24).WriteBool(false);    // PurposesConsent, LI, PurposeOneTreatment
    bits.Write(0, 12);                                               // PublisherCC "AA"
    for (int section = 0; section < 2; ++section)                    // 50 vendors, as bit fields
        bits.Write(50, 16).WriteBool(false).Write(0x1555555555555, 50);
    bits.Write(0, 12);  // NumPubRestrictions
    return bits.Base64Url();
}

const std::string& Text() {
    static const std::string text = CoreSegment();
    return text;
}

void BM_TCStringParser_CmpIdAndLastUpdated(benchmark::State& state) {
    const std::string& text = Text();
    if (text.size() != 60 || text.find_first_of("-_") != std::string::npos || !TCStringParser::IsReadable(text)) {
        state.SkipWithError("the core segment is not the one described");
        return;
    }
    MeasureWithAllocations(state, [&] {
        benchmark::DoNotOptimize(TCStringParser::GetCMPId(text));
        benchmark::DoNotOptimize(TCStringParser::GetTCStringLastUpdateTime(text));
    });
}
BENCHMARK(BM_TCStringParser_CmpIdAndLastUpdated);

void BM_OpenSslDecodeBlock(benchmark::State& state) {
    const std::string& text = Text();
    std::array<unsigned char, 64> bytes{};
    MeasureWithAllocations(state, [&] {
        benchmark::DoNotOptimize(EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                                 static_cast<int>(text.size())));
        benchmark::ClobberMemory();
    });
    if (EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size())) !=
        45)
        state.SkipWithError("OpenSSL did not decode the text");
}
BENCHMARK(BM_OpenSslDecodeBlock);

using Velmo::Ostrel::Privacy::PrivacyManager;
using Velmo::Ostrel::Privacy::TCFManager;
using Velmo::Ostrel::Privacy::TCFStatus;
using Velmo::Ostrel::GameData::GeoLocation;

BenchEngine* bench = nullptr;

void BM_LoaderHoldRequired_TCFLoading(benchmark::State& state) {
    if (!PrivacyManager::LoaderHoldRequired() || TCFManager::Status() != TCFStatus::None) {
        state.SkipWithError("the TCF platform is not loading");
        return;
    }
    MeasureWithAllocations(state, [] { benchmark::DoNotOptimize(PrivacyManager::LoaderHoldRequired()); });
}
BENCHMARK(BM_LoaderHoldRequired_TCFLoading);

void BM_LoaderHoldRequired_LocationRequested(benchmark::State& state) {
    GeoLocation::SetRequestAnswer(Velmo::Ostrel::GameData::LocationData{"US", std::nullopt, "CA", true}, 1e9f);
    GeoLocation::RequestCountryCodeAsync({}, 1e9f);
    if (!GeoLocation::IsRequesting()) {
        state.SkipWithError("no location request runs");
        return;
    }
    MeasureWithAllocations(state, [] { benchmark::DoNotOptimize(PrivacyManager::LoaderHoldRequired()); });
}
BENCHMARK(BM_LoaderHoldRequired_LocationRequested);

void BM_EngineFrame(benchmark::State& state) {
    MeasureWithAllocations(state, [] { bench->Engine().RunFrames(1, 1.0 / 60); });
}
BENCHMARK(BM_EngineFrame);

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    // A first start in a TCF country whose consent vendor never answers its load: the platform
    // keeps loading and privacy holds the loader.
    BenchEngine engine("privacy-bench", [](Platform::EngineOptions& options, const std::filesystem::path&) {
        options.developmentBuild = false;
    });
    bench = &engine;
    Platform::Vendors::VendorSettings::ChooseOutcome("consent", "never");
    Velmo::Ostrel::RegisterEntryPoints();
    engine.Engine().Start();
    return RatioReporter::Main(argc, argv,
                               {{"BM_TCStringParser_CmpIdAndLastUpdated", "BM_OpenSslDecodeBlock"},
                                {"BM_LoaderHoldRequired_TCFLoading", "BM_EngineFrame"},
                                {"BM_LoaderHoldRequired_LocationRequested", "BM_EngineFrame"}});
}
