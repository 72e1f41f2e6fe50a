// The item-bar tutorial as a person meets it: the program run on a data folder whose stored level
// index is the tutorial's, the level started from the menu by a device script, pictures taken
// while the bar is lifted and after the tap that ends it. The pictures stay in the test's output
// folder (item_bar_tutorial/).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/ImageConversion.h"
#include "platform/render/Texture2D.h"
#include "game/ProgramRunFiles.h"
#include "platform/storage/PreferencesStore.h"
#include "support/ChildProcess.h"

namespace TutorialTests {
namespace {

namespace fs = std::filesystem;
using GameTests::FreshDataFolder;

std::unique_ptr<Platform::Texture2D> LoadPicture(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto texture = std::make_unique<Platform::Texture2D>(2, 2);
    if (!Platform::ImageConversion::LoadImage(*texture, bytes)) ADD_FAILURE() << "cannot read " << file;
    return texture;
}

// The mean brightness of a rectangle (y up from the bottom) and the mean difference of two
// pictures over it.
struct Area {
    int x0, x1, y0, y1;
    double Brightness(const Platform::Texture2D& picture) const {
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; x += 4) {
                const Platform::Color c = picture.GetPixel(x, y);
                sum += (c.r + c.g + c.b) / 3;
            }
        return sum / Samples();
    }
    double Samples() const { return (y1 - y0) * ((x1 - x0 + 3) / 4); }
    double Difference(const Platform::Texture2D& a, const Platform::Texture2D& b) const {
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; x += 4) {
                const Platform::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
                sum += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / 3;
            }
        return sum / Samples();
    }
};

TEST(ItemBarTutorialRunTest, TheSecondLevelLiftsTheItemBarOverTheDimUntilATap) {
    const fs::path folder = fs::current_path() / "item_bar_tutorial";
    const fs::path data = FreshDataFolder(folder, [](Platform::PreferencesStore& prefs) {
        prefs.SetInt("level_index", 1);  // the second level: the tutorial's
    });
    // The play button sits 250 units below the middle of the home tab. The level is read on a
    // worker thread while the headless clock runs ahead: the pictures are taken well after.
    const fs::path script = folder / "run.script";
    std::ofstream(script) << "at 6.5 tap 540 710\n"
                             "at 100 screenshot lifted.png\n"
                             "at 100.5 tap 540 1400\n"
                             "at 101.5 screenshot after.png\n"
                             "at 101.7 focus off\n";
    Testing::ChildProcess game(SPYGLADE_PROGRAM, {"--data-dir", data.string(), "--script", script.string(), "--seconds",
                                                  "102"});
    while (game.ReadLine(120)) {
    }
    const int status = game.Wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    ASSERT_TRUE(fs::exists(data / "lifted.png") && fs::exists(data / "after.png"));
    fs::copy_file(data / "lifted.png", folder / "lifted.png");
    fs::copy_file(data / "after.png", folder / "after.png");

    std::ifstream analytics(data / "vendors" / "analytics.jsonl");
    const std::string calls{std::istreambuf_iterator<char>(analytics), std::istreambuf_iterator<char>()};
    EXPECT_NE(calls.find(R"("tutorial_name":"ItemBar")"), std::string::npos) << "the tutorial ran";

    const auto liftedPicture = LoadPicture(folder / "lifted.png"), afterPicture = LoadPicture(folder / "after.png");
    const Platform::Texture2D &lifted = *liftedPicture, &after = *afterPicture;
    ASSERT_EQ(lifted.Width(), after.Width());
    ASSERT_EQ(lifted.Height(), after.Height());
    // The bar's first card at the bottom is drawn above the dim, as it is once the dim has gone;
    // the scene above the bar is darkened. The card's part past the strip's faded eighth at the
    // left end: the faded part shows what lies behind the bar, the dim or the scene.
    const Area card{150, 220, 30, 190}, scene{0, 1080, 1100, 1700};
    EXPECT_LT(card.Difference(lifted, after), 0.01) << "the bar is not dimmed";
    EXPECT_LT(scene.Brightness(lifted), scene.Brightness(after) * 0.5) << "the scene is dimmed";
}

}  // namespace
}  // namespace TutorialTests
