// The home screen of the started game as the player sees it: the play button's and the coin
// counter's texts, and pictures (PNG files in the test's output folder, read back from the file)
// of an activator, the four-icon welcome-back popup before and after its claim and a four-section
// progress bar. Each picture is checked where the part must show.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/ActivatorView.h"
#include "game/ui/common/MaskedProgressBar.h"
#include "game/ui/common/PlayButtonComponent.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "game/ui/viewcontrollers/rewards/RewardIcon.h"
#include "game/ui/viewcontrollers/rewards/WelcomeBackRewardDisplayViewController.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/types/Template.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/render/Color32.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectMask2D.h"

namespace GameTests {
namespace {

using Kivo::Systems::UISystem::UIAdmin;
using Platform::GameObject;
using ZuvodoRazidav::InGame::Skill::SkillType;
using ZuvodoRazidav::Meta::Reward;
using ZuvodoRazidav::Meta::RewardType;
using ZuvodoRazidav::UI::Common::TemplateParts;
using ZuvodoRazidav::UI::ViewControllers::Home::HomeViewController;
using ZuvodoRazidav::UI::ViewControllers::Rewards::RewardIcon;
using ZuvodoRazidav::UI::ViewControllers::Rewards::WelcomeBackRewardDisplayViewController;

// A part's rectangle on the screen, in pixels (x0, y0 inclusive, x1, y1 exclusive).
struct PixelRect {
    // A default rectangle is empty, as its ends are exclusive.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int CentreX() const { return (x0 + x1) / 2; }
    int CentreY() const { return (y0 + y1) / 2; }
};

// The transform must be a RectTransform, since the cast is unchecked. Corners 0 and 2 are the
// lower left and the upper right, enough for an upright rectangle, and the fractions are cut off.
// World units are taken as screen pixels.
PixelRect RectOnScreen(const Platform::Transform* transform) {
    const auto corners = static_cast<const Platform::RectTransform*>(transform)->GetWorldCorners();
    return {static_cast<int>(corners[0].x), static_cast<int>(corners[0].y), static_cast<int>(corners[2].x),
            static_cast<int>(corners[2].y)};
}

// Allows a difference of 4 out of 255 per channel for rounding and blending; a wanted 255 accepts
// 251 to 255. Alpha is not compared.
bool Near(Platform::Color32 pixel, Platform::Color color) {
    const Platform::Color32 wanted = Platform::Color32::FromColor(color);
    const auto close = [](int a, int b) { return std::abs(a - b) <= 4; };
    return close(pixel.r, wanted.r) && close(pixel.g, wanted.g) && close(pixel.b, wanted.b);
}

class HomeScreenPicturesTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        std::error_code ignored;
        // An existing folder is no error, and a folder that cannot be made is not reported here:
        // it shows when Picture fails to read its file back.
        std::filesystem::create_directories(PictureFolder(), ignored);
    }
    void TearDown() override {
        // The counter is static and outlives the test. A test that ends while coins are still
        // flying would otherwise hand its count on to the next one.
        ZuvodoRazidav::UI::ViewControllers::Coin::CoinCountView::PendingAnimationCount = 0;
        SessionTest::TearDown();
    }

    // The game up to its home screen, which has finished coming in.
    HomeViewController* StartHome() {
        StartGame();
        RunFrames(120);
        // Overlays from the start-up would cover the parts whose pixels are checked.
        HideStartUpOverlays();
        HomeViewController* home = UIAdmin::GetVisible<HomeViewController>();
        // Not fatal, because gtest's ASSERT macros cannot be used in a function that returns a
        // value. The tests assert on the returned pointer themselves before using it.
        EXPECT_NE(home, nullptr);
        return home;
    }

    // The folder the pictures are written to: SPYGLADE_KEEP_PICTURES when set, else one beside the
    // test's working folder.
    static std::filesystem::path PictureFolder() {
        const char* kept = std::getenv("SPYGLADE_KEEP_PICTURES");
        return kept ? std::filesystem::path(kept) : std::filesystem::current_path() / "home_screen_pictures";
    }

    // The screen rendered, written as name (a PNG) and read back from the file.
    std::unique_ptr<Platform::Texture2D> Picture(const std::string& name) {
        Platform::RenderTarget frame(Platform::Screen::Width(), Platform::Screen::Height());
        Platform::SceneRenderer::Current().Render(frame);
        Platform::Texture2D texture(frame.Width(), frame.Height());
        for (int y = 0; y < frame.Height(); ++y)
            for (int x = 0; x < frame.Width(); ++x) texture.SetPixel32(x, y, frame.GetPixel(x, y));
        const std::vector<std::uint8_t> png = Platform::ImageConversion::EncodeToPNG(texture);
        const std::filesystem::path path = PictureFolder() / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement.
        // With a named stream still open, the read below could find a file that is not complete.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        std::ifstream file(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        // The size of 1 by 1 is a placeholder; loading the PNG gives the texture its real size.
        auto read = std::make_unique<Platform::Texture2D>(1, 1);
        EXPECT_TRUE(Platform::ImageConversion::LoadImage(*read, bytes)) << path;
        return read;
    }

    // How many pixels of the rectangle are near the colour.
    static int CountNear(const Platform::Texture2D& picture, PixelRect rect, Platform::Color color) {
        int count = 0;
        // The rectangle is clipped to the picture, so a part that is partly off the screen is
        // counted as far as it shows, and one wholly outside gives 0.
        for (int y = std::max(0, rect.y0); y < std::min(picture.Height(), rect.y1); ++y)
            for (int x = std::max(0, rect.x0); x < std::min(picture.Width(), rect.x1); ++x)
                count += Near(picture.GetPixel32(x, y), color) ? 1 : 0;
        return count;
    }

    // The transform of the object named name below the component's.
    static Platform::Transform* Part(const Platform::Component* owner, const std::string& name) {
        GameObject* found = FindBelow(owner->GetGameObject(), name);
        // Throws instead of returning null because callers use the result at once. gtest reports
        // the exception as a failure of the running test, with the name of the missing part.
        if (!found) throw std::runtime_error("no part " + name);
        return found->GetTransform();
    }
    static std::string CounterText() {
        // The home screen's counter (the shop tab beside it has one of its own).
        for (const auto* counter : Platform::FindObjectsOfType<ZuvodoRazidav::UI::ViewControllers::Coin::CoinCountView>(true))
            if (counter->GetGameObject()->Name() == "CoinCounter")
                return counter->GetGameObject()->GetComponent<Kivo::Core::Tools::CompositeRichText>()->GetText();
        throw std::runtime_error("no home coin counter");
    }
};

// Each case on a fresh data folder; an index stored before the first start is not clamped, as the
// level order is stored only then.
struct TextsCase {
    const char* name;
    int storedLevelIndex;  // -1: nothing stored
    const char* playText;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of TextsCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const TextsCase& c, std::ostream* os) { *os << c.name; }

class HomeScreenTextsTest : public HomeScreenPicturesTest, public testing::WithParamInterface<TextsCase> {};

TEST_P(HomeScreenTextsTest, ThePlayButtonReadsTheStoredLevelAndTheCounterTheStartingCoins) {
    const TextsCase& c = GetParam();
    if (c.storedLevelIndex >= 0) {
        // The handler has to exist before Data() is used, and the index has to be stored before
        // StartHome, as the game picks the level up while it starts.
        MakeHandler();
        Data().CurrentLevel.SetValue(c.storedLevelIndex);
    }
    HomeViewController* home = StartHome();
    ASSERT_NE(home, nullptr);
    // The stored index counts from 0 and the button from 1, so index 12 reads "Level 13" and a
    // fresh folder "Level 1".
    EXPECT_EQ(home->PlayButton()->Text(), c.playText);
    EXPECT_EQ(CounterText(), "300");
}

// The last argument names each case after its struct. gtest accepts letters, digits and
// underscores in such names, and they must differ from one another.
INSTANTIATE_TEST_SUITE_P(StoredLevels, HomeScreenTextsTest,
                         testing::Values(TextsCase{"FreshDataFolder", -1, "Level 1"},
                                         TextsCase{"LevelIndex12Stored", 12, "Level 13"}),
                         [](const testing::TestParamInfo<TextsCase>& info) { return std::string(info.param.name); });

// Locked for level 5, its ring at 0.6 and a minute and a half on its clock.
TEST_F(HomeScreenPicturesTest, AnActivatorShowsItsLockItsRingsWedgeAndARunningClock) {
    HomeViewController* home = StartHome();
    ASSERT_NE(home, nullptr);
    ZuvodoRazidav::UI::Common::ActivatorView* activator = home->DailyTaskActivatorView();
    activator->SetVisible(true);
    activator->SetLocked(true, 5);
    activator->InitializeProgress(0.6f);
    activator->InitializeClock(90);
    RunFrames(2);
    const auto first = Picture("activator.png");
    // 25 frames of 0.05 seconds make 1.25 seconds, so the clock passes at least one full second
    // between the two pictures.
    RunFrames(25, 0.05);  // more than a second
    const auto later = Picture("activator-later.png");

    // The ring is wider than the button: probes in the band between the two see only the ring's
    // wedge or the background.
    const PixelRect button = RectOnScreen(activator->GetTransform());
    const PixelRect ringArea = RectOnScreen(Part(activator, "Ring"));
    const int cx = button.CentreX(), cy = button.CentreY();
    // The mean of the two half widths, which is the middle of the band. For a ring 120 wide around
    // a button 100 wide it is 220 / 4 = 55, between the button's edge at 50 and the ring's at 60.
    // Only widths enter, so both parts are taken to be square.
    const int reach = ((ringArea.x1 - ringArea.x0) + (button.x1 - button.x0)) / 4;
    const Platform::Color ring{1, 0.85f, 0.3f, 1};
    struct Probe {
        const char* where;
        // Direction from the centre in steps of reach, with y pointing up. Diagonal probes take a
        // full step on both axes, which puts them in the corners of the square band.
        int dx, dy;
        bool inWedge;
    };
    // The wedge runs clockwise from the top over 0.6 of a turn (216°).
    const Probe probes[] = {
        {"upper right (45°)", 1, 1, true},   {"right (90°)", 1, 0, true},   {"lower right (135°)", 1, -1, true},
        {"bottom (180°)", 0, -1, true},      {"lower left (225°, past 216°)", -1, -1, false},
        {"left (270°)", -1, 0, false},       {"upper left (315°)", -1, 1, false},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(Near(first->GetPixel32(cx + p.dx * reach, cy + p.dy * reach), ring), p.inWedge) << p.where;

    const PixelRect lock = RectOnScreen(Part(activator, "Locked"));
    // The square around the lock's centre is 10 by 10, so more than 90 of its 100 pixels must have
    // the lock's dark colour.
    EXPECT_GT(CountNear(*first, {lock.CentreX() - 5, lock.CentreY() - 5, lock.CentreX() + 5, lock.CentreY() + 5},
                        {0.12f, 0.12f, 0.16f, 1}),
              90)
        << "the lock";
    const auto* levelText =
        Part(activator, "Locked")->GetGameObject()->GetComponentInChildren<Kivo::Core::Tools::CompositeRichText>();
    EXPECT_EQ(levelText->GetText(), "Level 5");

    const PixelRect clock = RectOnScreen(Part(activator, "Clock"));
    // Counts the pixels that differ between the two pictures. The clock's text is not read; a
    // change inside its rectangle is taken as the sign that it runs.
    int changed = 0;
    for (int y = clock.y0; y < clock.y1; ++y)
        for (int x = clock.x0; x < clock.x1; ++x) changed += first->GetPixel32(x, y) == later->GetPixel32(x, y) ? 0 : 1;
    EXPECT_GT(changed, 0) << "the clock's digits moved on";
    int ringChanged = 0;
    for (int y = ringArea.y0; y < ringArea.y1; ++y)
        for (int x = ringArea.x0; x < ringArea.x1; ++x)
            if (y < clock.y0 || y >= clock.y1) ringChanged += first->GetPixel32(x, y) == later->GetPixel32(x, y) ? 0 : 1;
    EXPECT_EQ(ringChanged, 0) << "only the clock moves";
}

TEST_F(HomeScreenPicturesTest, TheFourIconPopupShowsItsIconsUntilTheClaimFliesThemHome) {
    HomeViewController* home = StartHome();
    ASSERT_NE(home, nullptr);
    // The list has three rewards, but the popup is expected to build four icons from the whole of
    // this data. The 40 coins are what the counter must have gained at the end.
    auto* popup = UIAdmin::Show<WelcomeBackRewardDisplayViewController>(WelcomeBackRewardDisplayViewController::Data{
        {{RewardType::Coin, SkillType::Hint, 40}, {RewardType::Skill, SkillType::Hint, 2},
         {RewardType::Skill, SkillType::Compass, 1}},
        true,
        3});
    ASSERT_NE(popup, nullptr);
    // Waits for the fourth icon and for the end of the spawning, as the count alone could be
    // reached while the popup is still busy. The limit of 600 frames keeps a stuck popup from
    // hanging the run; the assertion below then reports it.
    for (int frame = 0; frame < 600 && (popup->Icons().size() < 4 || popup->IsSpawning()); ++frame) RunFrames(1);
    ASSERT_EQ(popup->Icons().size(), 4u);
    RunFrames(30);  // the last icon's pop settles
    // The rectangles are taken now because the icons are gone after the claim, and the same places
    // are looked at again then.
    std::vector<PixelRect> ribbons;
    for (const auto& icon : popup->Icons()) ribbons.push_back(RectOnScreen(Part(icon.GetOrNull(), "Ribbon")));
    const auto before = Picture("popup-before-claim.png");
    const Platform::Color ribbon{0.85f, 0.25f, 0.3f, 1};
    for (std::size_t i = 0; i < ribbons.size(); ++i) {
        const PixelRect r = ribbons[i];
        const int area = (r.x1 - r.x0) * (r.y1 - r.y0);
        // A quarter of the area is enough, since other things may be drawn over a ribbon: one of
        // 80 by 20 pixels needs more than 400 in its colour.
        EXPECT_GT(CountNear(*before, r, ribbon), area / 4) << "icon " << i << "'s ribbon";
    }
    // Icon 1 stands to the right of icon 0, and icon 2 lies below it, as y grows upwards. Together
    // they rule out a single row and a single column.
    EXPECT_GT(ribbons[1].x0, ribbons[0].x0) << "two by two";
    EXPECT_LT(ribbons[2].y0, ribbons[0].y0) << "two by two";

    Platform::UI::PointerEventData tap;
    popup->OnPointerClick(tap);
    // Again limited to 600 frames. The popup closes before the last icon has arrived, so the wait
    // after the loop is needed before icons and coins are checked.
    for (int frame = 0; frame < 600 && UIAdmin::IsVisible<WelcomeBackRewardDisplayViewController>(); ++frame)
        RunFrames(1);
    RunFrames(120);  // the last fly-in lands
    // Inactive icons are searched too, so one that was merely hidden would fail this.
    EXPECT_TRUE(Platform::FindObjectsOfType<RewardIcon>(true).empty()) << "every icon reached home";
    const auto after = Picture("popup-after-claim.png");
    for (std::size_t i = 0; i < ribbons.size(); ++i)
        EXPECT_EQ(CountNear(*after, ribbons[i], ribbon), 0) << "icon " << i << " is gone";
    // The 300 starting coins plus the 40 claimed; the two skill rewards do not touch this counter.
    EXPECT_EQ(CounterText(), "340");
}

// An area of 300 by 30 in the middle of the home screen, radius 10, four sections, filled to half.
TEST_F(HomeScreenPicturesTest, AFourSectionBarAtHalfFillsToItsMiddleAndHidesTheMiddleSeparator) {
    ASSERT_NE(StartHome(), nullptr);
    // The three colours lie far more than Near's tolerance apart, so a pixel can match one of them
    // at most.
    const Platform::Color track{0.1f, 0.1f, 0.15f, 1}, fill{0.98f, 0.84f, 0.35f, 1}, separator{0.9f, 0.2f, 0.9f, 1};
    HomeViewController* home = UIAdmin::GetVisible<HomeViewController>();
    GameObject* bar = TemplateParts::AnchoredChild(*home->GetGameObject(), "Bar", {0.5f, 0.5f}, {300, 30});
    bar->AddComponent<Platform::UI::Image>()->SetColor(track);
    // The bar's parts are nested: the area with the mask lies in the bar, and the fill lies in the
    // area, so the mask cuts off what would reach past the area.
    GameObject* area = TemplateParts::StretchedChild(*bar, "Area");
    area->AddComponent<Platform::UI::RectMask2D>();
    GameObject* filler = TemplateParts::StretchedChild(*area, "Fill");
    filler->AddComponent<Platform::UI::Image>()->SetColor(fill);
    Platform::RectTransform* fillRect = TemplateParts::RectOf(*filler);
    fillRect->SetAnchorMin({0, 0});
    // Anchored to the left edge over the full height, with its pivot on the left and no width of
    // its own. The fill therefore starts empty, and any width it is given grows to the right.
    fillRect->SetAnchorMax({0, 1});
    fillRect->SetPivot({0, 0.5f});
    fillRect->SetSizeDelta({0, 0});
    auto separatorTemplate = std::make_shared<const Platform::Prefab>(
        "Separator",
        [separator](GameObject& root) {
            root.AddComponent<Platform::UI::Image>()->SetColor(separator);
            // Placed from the area's left edge, as the bar places them.
            Platform::RectTransform* rect = TemplateParts::RectOf(root);
            rect->SetAnchorMin({0, 0.5f});
            rect->SetAnchorMax({0, 0.5f});
            rect->SetSizeDelta({4, 30});
        },
        Platform::Prefab::Root::UI);
    auto* progress = bar->AddComponent<ZuvodoRazidav::UI::Common::MaskedProgressBar>();
    progress->SetAreaRectTransform(TemplateParts::RectOf(*area));
    progress->SetFiller(fillRect);
    progress->SetRadius(10);
    progress->SetSeparatorInlineTemplate(Kivo::Core::Types::Template<Platform::UI::Image>(separatorTemplate));
    // The area, the fill and the separator template are set before this call, which builds the bar
    // from them. Four sections over 300 units put the three separators at 75, 150 and 225.
    progress->Initialize(4);
    progress->Set(0.5f, std::nullopt, false);
    RunFrames(2);
    const auto picture = Picture("bar-half.png");

    const PixelRect r = RectOnScreen(area->GetTransform());
    // Keeps the checks independent of the canvas scaling: an area 600 pixels wide gives 2, and
    // unit 75 is then looked for 150 pixels from the left edge.
    const float unit = static_cast<float>(r.x1 - r.x0) / 300;  // pixels per canvas unit
    const int row = r.CentreY() + static_cast<int>(8 * unit);  // clear of the separators' middle
    const auto at = [&](float units) { return r.x0 + static_cast<int>(units * unit); };
    // A strip three pixels wide around the position, as the end is exclusive, so a separator that
    // falls a pixel to either side is still found. Two rows are left out at the top and at the
    // bottom, where the edges may blend.
    const auto column = [&](float units) { return PixelRect{at(units) - 1, r.y0 + 2, at(units) + 2, r.y1 - 2}; };
    // Becomes the last matching pixel of the row. If no pixel matches it stays -1, which is far
    // from 150 and fails the check.
    int fillEnd = -1;
    for (int x = r.x0; x < r.x1; ++x)
        if (Near(picture->GetPixel32(x, row), fill)) fillEnd = x;
    // The tolerance is the radius of 10 plus 2 for rounding, so an end from 138 to 162 units
    // passes.
    EXPECT_NEAR((fillEnd - r.x0) / unit, 150, 12) << "the fill ends in the middle, its cap at most a radius on";
    // 40 and 200 units lie well away from the separators and from the end of the fill, so these
    // pixels show plain fill and plain track.
    EXPECT_TRUE(Near(picture->GetPixel32(at(40), row), fill));
    EXPECT_TRUE(Near(picture->GetPixel32(at(200), row), track)) << "past the fill the track shows";
    EXPECT_GT(CountNear(*picture, column(75), separator), 0) << "the first separator, covered";
    // Two of four sections end exactly at 0.5, so the end of the fill and the middle separator
    // meet at 150. Not one pixel of it may show, while its two neighbours must.
    EXPECT_EQ(CountNear(*picture, column(150), separator), 0) << "the middle one is hidden at 0.5";
    EXPECT_GT(CountNear(*picture, column(225), separator), 0) << "the last separator";
}

}  // namespace
}  // namespace GameTests
