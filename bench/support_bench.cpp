// Player support's hot paths beside the plain work under them:
// - rendering a 50 KB article (about 500 elements: texts, links, line breaks) into its text
//   blocks, beside the HTML component's parse of the same body alone. The goal: within 1.5 times
//   and under 5 ms;
// - the cross-promotion list of 10 related apps, as its list UI asks for it every second (one
//   package query and one read of the stored rewards per app), beside 10 bare package-manager
//   queries through the bridge. The goal: within 2 times.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidPackageManager.h"
#include "platform/app/Debug.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/vendors/help-center/HelpCenterArticleHtml.h"
#include "platform/vendors/help-center/HelpCenterLinkHandler.h"
#include "sdk/android/NativeBridgeAndroid.h"
#include "sdk/core/OstrelData.h"
#include "sdk/promotion/CrossPromotionItem.h"
#include "sdk/promotion/CrossPromotionManager.h"
#include "sdk/support/FaqHelpCenterArticleRenderer.h"

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"

namespace {

using Platform::Vendors::HelpCenterArticleHtml;
using Velmo::Ostrel::Tools::Support::FaqHelpCenterArticleRenderer;

BenchEngine* bench = nullptr;

// About 50 KB: paragraphs of text with a link each and a line break between them.
const std::string& Article() {
    static const std::string body = [] {
        std::string html;
        for (int i = 0; html.size() < 50 * 1024; ++i) {
            html += "<p>Paragraph " + std::to_string(i) +
                    " tells how to find the small objects of the scene, zoom in and use a hint &amp; more. ";
            html += "<a href=\"https://help.spyglade.example/hc/en-us/articles/" + std::to_string(1000 + i % 40) +
                    "\">Article " + std::to_string(i % 40) + "</a></p><br>";
        }
        return html;
    }();
    return body;
}

void BM_RenderArticle(benchmark::State& state) {
    std::vector<HelpCenterArticleHtml::Element> elements;
    std::vector<std::string> blocks;
    Platform::Vendors::HelpCenterLinkHandler links;
    HelpCenterArticleHtml::Parse(Article(), elements);
    state.counters["elements"] = static_cast<double>(elements.size());
    MeasureWithAllocations(state, [&] {
        HelpCenterArticleHtml::Parse(Article(), elements);
        FaqHelpCenterArticleRenderer::Blocks(elements, links, blocks);
        benchmark::DoNotOptimize(blocks.data());
    });
}
BENCHMARK(BM_RenderArticle)->Unit(benchmark::kMillisecond);

void BM_ParseArticle(benchmark::State& state) {
    std::vector<HelpCenterArticleHtml::Element> elements;
    MeasureWithAllocations(state, [&] {
        HelpCenterArticleHtml::Parse(Article(), elements);
        benchmark::DoNotOptimize(elements.data());
    });
}
BENCHMARK(BM_ParseArticle)->Unit(benchmark::kMillisecond);

void BM_CrossPromotionList(benchmark::State& state) {
    std::vector<Velmo::Ostrel::Tools::CrossPromotionItem> list;
    auto& manager = Velmo::Ostrel::Tools::CrossPromotionManager::Instance();
    MeasureWithAllocations(state, [&] {
        manager.GetCrossPromotionList(list);
        benchmark::DoNotOptimize(list.data());
    });
}
BENCHMARK(BM_CrossPromotionList);

void BM_PackageQueries(benchmark::State& state) {
    const auto& apps = Velmo::Ostrel::Core::OstrelData::Instance().AllAppRelatedIds;
    MeasureWithAllocations(state, [&] {
        Platform::AndroidJavaObject manager =
            Velmo::Ostrel::Android::NativeBridgeAndroid::Context().Call<Platform::AndroidJavaObject>("getPackageManager");
        for (const auto& app : apps) {
            try {
                manager.Call<Platform::AndroidJavaObject>("getPackageInfo", app.androidBundleId, 0);
            } catch (const std::exception&) {
            }
        }
    });
}
BENCHMARK(BM_PackageQueries);

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    // The shipped settings assets: the related apps are the SDK data asset's.
    BenchEngine engine("support-bench", [](Platform::EngineOptions& options, const std::filesystem::path&) {
        options.readOnlyDataPath = SPYGLADE_ASSETS_DIR;
    });
    bench = &engine;
    // Ten related apps, half of them installed and one rewarded.
    auto& data = const_cast<Velmo::Ostrel::Core::OstrelData&>(Velmo::Ostrel::Core::OstrelData::Instance());
    data.AllAppRelatedIds.clear();
    for (int i = 0; i < 10; ++i) {
        const std::string id = "com.spyglade.related" + std::to_string(i);
        data.AllAppRelatedIds.push_back({"Related " + std::to_string(i), id, id, ""});
        if (i % 2 == 0) Platform::AndroidPackageManager::Install(id);
    }
    Platform::PlayerPrefs::SetString("OST.CrossPromotionRewards", "com.spyglade.related0,");
    return RatioReporter::Main(argc, argv,
                               {{"BM_RenderArticle", "BM_ParseArticle"}, {"BM_CrossPromotionList", "BM_PackageQueries"}});
}
