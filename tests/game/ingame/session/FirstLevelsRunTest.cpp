// A new player's first four levels as the program plays them in one run from a fresh data folder,
// the later levels' bundles served on loopback: the device script of tools/session_script taps
// every item at its recorded place, answers the tutorials and the rating popup at the start of the
// third level, whose pictures stay in the test's output folder (first_levels/).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/io/File.h"
#include "game/ProgramRunFiles.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/Texture2D.h"
#include "platform/resources/AssetBundle.h"
#include "session_script/SessionScript.h"
#include "support/ChildProcess.h"
#include "support/LoopbackHttpServer.h"
#include "support/PlatformTest.h"

namespace GameTests {
namespace {

namespace fs = std::filesystem;
using Spyglade::Tools::SessionScript;

const fs::path Content = SPYGLADE_CONTENT_DIR;

// The pixels of the popup's row of stars (y up from the bottom) that are the stars' gold.
int GoldPixels(const fs::path& picture) {
    const std::string bytes = Platform::IO::File::ReadAllText(picture);
    Platform::Texture2D texture(2, 2);
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (!Platform::ImageConversion::LoadImage(texture, data)) {
        ADD_FAILURE() << "cannot read " << picture;
        return 0;
    }
    int gold = 0;
    for (int y = 900; y < 1200; y += 2)
        for (int x = 0; x < texture.Width(); x += 2) {
            const Platform::Color c = texture.GetPixel(x, y);
            gold += c.r > 0.8f && c.g > 0.6f && c.b < 0.4f;
        }
    return gold;
}

class FirstLevelsRunTest : public Testing::PlatformTest {
protected:
    // The generated records of levels 1 to 4: the first three packaged, the fourth in its bundle.
    static std::vector<nlohmann::json> Records() {
        std::vector<nlohmann::json> records;
        for (int n = 1; n <= 3; ++n) {
            const fs::path folder = Content / "packaged/Resources/EmbeddedLevels" / ("Level0" + std::to_string(n));
            const std::string text =
                Platform::IO::File::ReadAllText(folder / ("level0" + std::to_string(n) + ".json"));
            records.push_back(CollectibleItems(nlohmann::json::parse(text), [&folder](const std::string& name) {
                return Platform::IO::File::ReadAllText(folder / "items" / (name + ".json"));
            }));
        }
        std::string error;
        const auto bundle = Platform::AssetBundle::LoadFromFile(
            Content / "server/bundles_v2/prod/levels/level04_v1/android/level04_v1.bundle", &error);
        EXPECT_NE(bundle, nullptr) << error;
        if (!bundle) return records;
        records.push_back(CollectibleItems(nlohmann::json::parse(bundle->LoadText("level04.json").value_or("{}")),
                                       [&bundle](const std::string& name) {
                                           return bundle->LoadText("items/" + name + ".json").value_or("{}");
                                       }));
        return records;
    }
};

TEST_F(FirstLevelsRunTest, LevelsOneToFourArePlayedInOneRunWithTheRatingPopupAnswered) {
    const fs::path folder = fs::current_path() / "first_levels";
    const fs::path data = FreshDataFolder(folder, [](Platform::PreferencesStore&) {});
    Testing::LoopbackHttpServer server;
    server.ServeFolder(Content / "server");
    const fs::path script = folder / "run.script";
    std::ofstream(script) << SessionScript::FirstLevels(Records());

    Testing::ChildProcess game(SPYGLADE_PROGRAM, {"--data-dir", data.string(), "--script", script.string(), "--seconds",
                                                  "900", "--content-url", server.Url("")});
    while (game.ReadLine(300)) {
    }
    const int status = game.Wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

    const std::vector<std::string> log = FileLines(data / "kivologs" / "kivo_logs.log");
    int at = 0;
    // A session's id counts the sessions of the run.
    for (const char* text : {"[level01#1] Level complete. Collected: 6/6, ", "[level02#2] Level complete. Collected: ",
                             "Showing VC RateUsViewController", "Button Click: StarButton5", "Button Click: ConfirmButton",
                             "OstrelMisc->InAppRatingRequest", "SET rated = 1",
                             "[level03#3] Level complete. Collected: ", "[level04#4] Level complete. Collected: "}) {
        const int found = LineWith(log, text, at);
        ASSERT_GE(found, 0) << "no \"" << text << "\" after line " << at;
        at = found;
    }
    EXPECT_EQ(LineWith(log, "Showing VC RateUsViewController", at), -1) << "the popup is not offered again";

    // The popup pictured before and after the fifth star's tap: every star is gold then.
    const fs::path before = data / SessionScript::RatingScreenshots[0], after = data / SessionScript::RatingScreenshots[1];
    ASSERT_TRUE(fs::exists(before) && fs::exists(after));
    fs::copy_file(before, folder / before.filename());
    fs::copy_file(after, folder / after.filename());
    EXPECT_EQ(GoldPixels(before), 0) << "the stars start hidden";
    EXPECT_GT(GoldPixels(after), 2000) << "five gold stars";
}

}  // namespace
}  // namespace GameTests
