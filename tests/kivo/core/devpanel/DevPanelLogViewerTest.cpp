// The panel's log viewer over a log file written by the test.

#include "kivo/core/devpanel/DevPanelLogViewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DevPanelTestSupport.h"
#include "kivo/core/logging/LogFileHandler.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Image.h"

namespace DevPanelTests {
namespace {

using Kivo::Core::DevPanel::DevPanelLogViewer;
using Kivo::Core::Logging::LogFileHandler;

// Runs the log viewer against a file the test writes at the handler's log path, and checks the
// texts, scroll position and colours that come out. A test writes or removes the file first, then
// asks for the viewer, which is built on first use, and calls RefreshContent so that the file is
// read. Header and Content go through the same accessor, so they too bring the panel up if nothing
// has done so yet.
class DevPanelLogViewerTest : public DevPanelTest {
protected:
    // Replaces the whole file on each call. Binary mode keeps every line end a single byte on any
    // platform, and an empty list leaves a file of zero bytes, which is not the same case as a
    // missing one.
    void WriteLog(const std::vector<std::string>& lines) {
        const std::filesystem::path path = LogFileHandler::LogPath();
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines) out << line << '\n';
    }
    static std::vector<std::string> Numbered(int count) {
        std::vector<std::string> lines;
        for (int i = 1; i <= count; ++i)
            lines.push_back("2026-12-28 10:00:00.000Z\t[Log] [Kivo] [DEV] line " + std::to_string(i));
        return lines;
    }
    // The panel is enabled and shown once, then the pointer is reused. It does not own the viewer,
    // so it must be nulled whenever the engine is restarted.
    DevPanelLogViewer& Viewer() {
        if (!viewer) {
            EnablePanel();
            viewer = &*ShownView().LogViewer_;
            viewer->GetGameObject()->SetActive(true);
        }
        return *viewer;
    }
    std::string Header() { return Viewer().HeaderText_->GetText(); }
    std::string Content() { return Viewer().ContentText_->GetText(); }

    DevPanelLogViewer* viewer = nullptr;
};

TEST_F(DevPanelLogViewerTest, ItOpensAtTheLastLineAndMovesWithinTheFile) {
    WriteLog(Numbered(1000));
    DevPanelLogViewer& log = Viewer();
    log.SetVisibleLineCount(40);
    log.RefreshContent();
    // The view starts on the last line instead of ending there, so with room for 40 lines the
    // range is still 1000-1000.
    EXPECT_EQ(Header().rfind("Lines 1000-1000 of 1000 | ", 0), 0u) << Header();
    EXPECT_NE(Content().find("line 1000"), std::string::npos);
    log.ScrollToTop();
    EXPECT_EQ(Header().rfind("Lines 1-40 of 1000 | ", 0), 0u) << Header();
    log.ScrollBy(2);
    // From line index 0, +2 gives 2 and -5 would give -3, which is held at 0.
    log.ScrollBy(-5);
    EXPECT_EQ(log.ViewStartLine(), 0);
    log.ScrollToBottom();
    log.ScrollBy(-3);
    // The start index counts from 0, so the bottom is 999. Going back 3 gives 996, and +10 would
    // give 1006, which is held at 999.
    log.ScrollBy(10);
    EXPECT_EQ(log.ViewStartLine(), 999);
    log.Hide();
    EXPECT_EQ(log.Reader(), nullptr);
    log.ScrollBy(-5);
    // Hiding drops the reader but leaves the last header text in place, so the range from before
    // the hide is still expected.
    EXPECT_EQ(Header(), "Lines 1000-1000 of 1000 | " + DevPanelLogViewer::SizeText(std::filesystem::file_size(LogFileHandler::LogPath())))
        << "without a file nothing moves";
}

TEST_F(DevPanelLogViewerTest, SizesAndMissingOrEmptyFiles) {
    EXPECT_EQ(DevPanelLogViewer::SizeText(2048), "2.0KB");
    EXPECT_EQ(DevPanelLogViewer::SizeText(3145728), "3.0MB");
    std::filesystem::remove(LogFileHandler::LogPath());
    Viewer().RefreshContent();
    EXPECT_EQ(Content(), "<i>Failed to load log file</i>");
    EXPECT_EQ(Header(), "No log loaded");
    WriteLog({});
    Viewer().RefreshContent();
    EXPECT_EQ(Content(), "<i>Log file is empty</i>");
}

TEST_F(DevPanelLogViewerTest, EntriesFollowTheSwitches) {
    // The second entry has no timestamp and starts with a tab, so it is drawn as a grey stack
    // line. The third lacks the domain bracket, and the fourth has no prefix and passes through
    // uncoloured.
    WriteLog({"2026-12-28 10:00:00.000Z\t[Warning] [Kivo] [DEV] with domain", "\tat the stack",
              "2026-12-28 10:00:01.000Z\t[Log] [Kivo] no domain", "plain words"});
    DevPanelLogViewer& log = Viewer();
    log.RefreshContent();
    log.ScrollToTop();
    EXPECT_EQ(Content(),
              "<color=#888888>10:00:00.000Z</color> <color=#FFD93D>[Warning]</color> <color=#AAAAAA>[DEV]</color> with domain\n"
              "<color=#666666>\tat the stack</color>\n"
              "<color=#888888>10:00:01.000Z</color> <color=#6BCB77>[Log]</color> no domain\n"
              "plain words\n");
    log.ToggleTime();
    log.ToggleCategory();
    log.ToggleDomain();
    EXPECT_EQ(Content(), "with domain\n<color=#666666>\tat the stack</color>\nno domain\nplain words\n");
}

TEST_F(DevPanelLogViewerTest, TheIndicatorSpansTheShownPartAndKeepsItsMinimumHeight) {
    WriteLog(Numbered(100));
    DevPanelLogViewer& log = Viewer();
    // With both anchors on one point the size delta is the real size, which fixes the area at 600
    // high for the sums below.
    log.ContentArea_->SetAnchorMin({0, 1});
    log.ContentArea_->SetAnchorMax({0, 1});
    log.ContentArea_->SetSizeDelta({600, 600});
    log.SetVisibleLineCount(40);
    log.RefreshContent();
    log.ScrollToTop();
    Platform::RectTransform* indicator = log.ScrollIndicator();
    ASSERT_NE(indicator, nullptr);
    EXPECT_NEAR(indicator->AnchorMin().y, 0.6f, 1e-5);
    EXPECT_NEAR(indicator->AnchorMax().y, 1.0f, 1e-5);
    log.ScrollToBottom();
    EXPECT_NEAR(indicator->AnchorMin().y, 0.0f, 1e-5);
    // One line of 100 would reach only 0.01 of the height. The minimum lifts the upper edge to 10
    // / 600, about 0.0167.
    EXPECT_NEAR(indicator->AnchorMax().y, 20.0f / 600 / 2, 1e-4);
    // A drag of one step (600 / 100 = 6) moves one line; the rest carries over.
    log.ScrollToTop();
    log.DragBy(8);
    EXPECT_EQ(log.ViewStartLine(), 1);
    log.DragBy(4);
    EXPECT_EQ(log.ViewStartLine(), 2);
    log.DragBy(-13);
    EXPECT_EQ(log.ViewStartLine(), 0);
}

TEST_F(DevPanelLogViewerTest, SwitchesAreStoredAndSurviveARestart) {
    Viewer().ToggleTime();
    EXPECT_TRUE(Platform::PlayerPrefs::HasKey(std::string(DevPanelLogViewer::PREF_KEY_SHOW_TIME)));
    const Platform::Color off = Viewer().TimeButton_->GetGameObject()->GetComponent<Platform::UI::Image>()->GetColor();
    EXPECT_EQ(off, DevPanelLogViewer::ButtonColorOff);
    RestartEngine();
    DevPanelAdmin::ResetForTests();
    DevPanelTemplates::Register();
    // The old viewer went with the engine. Keeping the pointer would skip the new panel and read a
    // dead object.
    viewer = nullptr;
    EXPECT_EQ(Viewer().TimeButton_->GetGameObject()->GetComponent<Platform::UI::Image>()->GetColor(),
              DevPanelLogViewer::ButtonColorOff);
    // Word wrap was not touched, so it still shows as on and only the stored switch comes back
    // off.
    EXPECT_EQ(Viewer().WordWrapButton_->GetGameObject()->GetComponent<Platform::UI::Image>()->GetColor(),
              DevPanelLogViewer::ButtonColorOn);
}

}  // namespace
}  // namespace DevPanelTests
