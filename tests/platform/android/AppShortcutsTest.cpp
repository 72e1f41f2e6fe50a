// The app's shortcuts class on the simulated device: the launcher's list in
// "android/shortcuts.json" and every call in "android/shortcuts.jsonl".

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AppShortcuts.h"
#include "platform/android/PlayerActivity.h"
#include "platform/io/File.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/Texture2D.h"
#include "support/PlatformTest.h"

namespace {

using Platform::AndroidJavaClass;
using Platform::AppShortcuts;

class AppShortcutsTest : public Testing::PlatformTest {
protected:
    static void Call(const char* method, const std::string& id, const std::string& icon = "") {
        AndroidJavaClass(AppShortcuts::ClassName).CallStatic(method, id, "Title " + id, "Long " + id, icon,
                                                             "spyglade://play?quickAction=" + id);
    }
    static std::vector<std::string> Launcher() {
        std::vector<std::string> ids;
        for (const auto& shortcut : AppShortcuts::Launcher()) ids.push_back(shortcut.id + ":" + shortcut.title);
        return ids;
    }
};

TEST_F(AppShortcutsTest, TheLauncherFollowsTheAppsCalls) {
    AndroidJavaClass shortcuts(AppShortcuts::ClassName);
    shortcuts.CallStatic("Init", AndroidJavaClass(Platform::PlayerActivity::ClassName)
                                     .GetStatic<Platform::AndroidJavaObject>("currentActivity"));
    Call("AddShortcut", "a");
    Call("AddShortcut", "b");
    Call("UpdateShortcut", "unknown");
    EXPECT_EQ(Launcher(), (std::vector<std::string>{"a:Title a", "b:Title b"}));
    shortcuts.CallStatic("RemoveShortcut", "a");
    EXPECT_EQ(Launcher(), std::vector<std::string>{"b:Title b"});
    shortcuts.CallStatic("RemoveAllShortcuts");
    EXPECT_TRUE(Launcher().empty());
    std::vector<std::string> calls;
    std::ifstream in(AppShortcuts::CallsFilePath());
    for (std::string line; std::getline(in, line);) calls.push_back(nlohmann::json::parse(line)["call"]);
    EXPECT_EQ(calls, (std::vector<std::string>{"Init", "AddShortcut", "AddShortcut", "UpdateShortcut", "RemoveShortcut",
                                               "RemoveAllShortcuts"}));
}

TEST_F(AppShortcutsTest, TheLauncherShowsAnIconOnlyFromAPictureFile) {
    Platform::Texture2D picture(2, 2);
    const auto png = Platform::ImageConversion::EncodeToPNG(picture);
    const std::filesystem::path icon = DataDir() / "icon.png";
    Platform::IO::File::WriteAllBytes(icon, std::string(png.begin(), png.end()));
    std::ofstream(DataDir() / "notes.txt") << "not a picture";
    Call("AddShortcut", "pictured", icon.string());
    Call("AddShortcut", "text", (DataDir() / "notes.txt").string());
    Call("AddShortcut", "missing", (DataDir() / "none.png").string());
    const auto launcher = AppShortcuts::Launcher();
    ASSERT_EQ(launcher.size(), 3u);
    EXPECT_TRUE(launcher[0].iconFound);
    EXPECT_FALSE(launcher[1].iconFound);
    EXPECT_FALSE(launcher[2].iconFound);
}

}  // namespace
