// The screen area a banner keeps at the bottom: both strips under the SDK canvas, their sizes,
// the visibility listeners, the penalty skin and its hard banner's pictures, the native view and
// the close button.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/object/Exceptions.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "sdk/SdkTest.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/monetization/BannerConfig.h"
#include "sdk/monetization/BottomArea.h"
#include "sdk/monetization/NoConnectionHardBanner.h"
#include "sdk/monetization/PenaltyManager.h"
#include "sdk/monetization/PenaltySkin.h"
#include "support/ColorAssertions.h"

namespace SdkTests {
namespace {

using Platform::Screen;
using Testing::ColorNear;
using Velmo::Ostrel::Monetization::BannerConfig;
using Velmo::Ostrel::Monetization::BottomArea;
using Velmo::Ostrel::Monetization::Penalty;
using Velmo::Ostrel::Monetization::PenaltyManager;

// A phone screen of 1080 x 2340 pixels: the SDK canvas's scale is 1.
class BottomAreaTest : public SdkTest {
protected:
    // The safe area starts out as the full screen, so there is no inset unless a test sets one.
    // Sizes then follow from the width: a 320 x 48 banner scaled to 1080 pixels is 48 * 1080 / 320
    // = 162 pixels high.
    void SetUp() override {
        SdkTest::SetUp();
        Screen::SetResolution(1080, 2340);
        Screen::SetSafeArea({0, 0, 1080, 2340});
    }
    // The banner settings as the remote value gives them, read as the ads facade reads them.
    static void Banner(const std::string& value) {
        Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict[BannerConfig::BANNER_CONFIG_KEY] = value;
        // The settings are kept statically and change only on a refresh, so writing the remote
        // value alone would have no effect. Call this before Make, so that the new area is built
        // with them.
        BannerConfig::Refresh();
    }
    BottomArea& Make() {
        // The new area is built before the assignment releases the old one. Tests that make a
        // second area therefore reset the pointer first, so that two never exist at once.
        area = std::make_unique<BottomArea>();
        RunFrames(1);
        return *area;
    }
    static float HeightOf(Platform::Component* strip) {
        // Corner 0 is the bottom left and corner 1 the top left, so their difference is the
        // height. At a canvas scale of 1 it is in screen pixels.
        const auto corners = static_cast<Platform::RectTransform*>(strip->GetTransform())->GetWorldCorners();
        return corners[1].y - corners[0].y;
    }
    // Valid only after Make, since it reads through the current area.
    Velmo::Ostrel::Monetization::PenaltySkin& Skin() const { return *area->SafeStrip()->_penaltySkin.GetOrNull(); }
    // Which penalty banner shows: "soft", "hard" or "none".
    std::string Shown() const {
        // The skin itself is checked first, and through its parents, because a banner below it can
        // keep its own active flag while the skin or the strip is switched off.
        if (!Skin().GetGameObject()->ActiveInHierarchy()) return "none";
        if (Skin()._softBanner.GetOrNull()->ActiveSelf()) return "soft";
        return Skin()._hardBanner.GetOrNull()->ActiveSelf() ? "hard" : "none";
    }
    std::vector<nlohmann::json> NativeViews() const {
        std::vector<nlohmann::json> calls;
        // The log holds one JSON object per line. If no native view was ever asked for, the file
        // does not exist, the stream yields no lines and the result is empty.
        std::ifstream in(DataDir() / "android" / "native_views.jsonl");
        for (std::string line; std::getline(in, line);) calls.push_back(nlohmann::json::parse(line));
        return calls;
    }

    std::unique_ptr<BottomArea> area;
};

// The strip grows by the inset but the reported share does not: with an inset of 60 the strip is
// 162 + 60 = 222 pixels high, while the relative height stays 162 / 2340, about 0.0692.
TEST_F(BottomAreaTest, TheSafeStripTakesTheBannersSlotAtTheScreensWidthPlusTheInset) {
    struct Case {
        const char* name;
        float inset;
        float height;
    };
    for (const Case& c : {Case{"no inset", 0, 162}, Case{"an inset of 60", 60, 222}}) {
        // The safe area changes before the area is made, and the former area is gone by then, so
        // each case is laid out from scratch.
        Screen::SetSafeArea({0, c.inset, 1080, 2340 - c.inset});
        area.reset();
        BottomArea& made = Make();
        made.Activate({320, 48});
        EXPECT_FLOAT_EQ(HeightOf(made.SafeStrip()), c.height) << c.name;
        EXPECT_NEAR(BottomArea::RelativeSafeHeight(), 162.0f / 2340, 1e-6f) << c.name << ": measured before the inset";
        made.Deactivate();
        EXPECT_FALSE(made.SafeStrip()->GetGameObject()->ActiveSelf());
    }
}

TEST_F(BottomAreaTest, ActivatingAndDeactivatingTellBothListsOnceEach) {
    EXPECT_EQ(BottomArea::RelativeSafeHeight(), 0) << "no area yet";
    std::vector<std::string> heard;
    auto listen = [&](const char* list) {
        // The list's name is copied into the returned listener, because it is a parameter of a
        // call that has ended by the time the listener runs. The vector is held by reference so
        // that both listeners write to one record in order.
        return [&heard, list](float safe, float banner) {
            heard.push_back(std::string(list) + " " + std::to_string(safe) + " " + std::to_string(banner));
        };
    };
    BottomArea::AddListener({"Scene", listen("scene")});
    // Registered ahead of the lasting listener, so its exception comes first and the entries of
    // "lasting" below prove that the round goes on after it.
    BottomArea::AddPersistentListener({"Broken", [](float, float) { throw std::runtime_error("x"); }});
    BottomArea::AddPersistentListener({"Lasting", listen("lasting")});
    BottomArea& made = Make();
    made.Activate({320, 48});
    // Repeating a state tells nobody: two activations give one round of entries, and so do the two
    // deactivations. Filling the banner strip brings no round of its own either.
    made.Activate({320, 48});
    made.SetBannerArea(true, 320, 48);
    EXPECT_NEAR(BottomArea::RelativeBannerHeight(), 162.0f / 2340, 1e-6f);
    made.Deactivate();
    made.Deactivate();
    // The bare trigger reaches the scene's list alone, which is why the expected record ends with
    // a "scene" entry that has no "lasting" beside it.
    BottomArea::TriggerVisibilityChanged();
    EXPECT_EQ(heard, (std::vector<std::string>{"scene 0.069231 0.000000", "lasting 0.069231 0.000000",
                                               "scene 0.000000 0.000000", "lasting 0.000000 0.000000",
                                               "scene 0.000000 0.000000"}));
    EXPECT_EQ(console.WithFirstLine("TriggerVisibilityChanged").size(), 1u);

    heard.clear();
    Engine().Scenes().LoadScene("Next");
    made.Activate({320, 48});
    // The second number is now 0.069231 where the first activation gave 0, because the banner's
    // share was set in between and outlasts the deactivation.
    EXPECT_EQ(heard, std::vector<std::string>{"lasting 0.069231 0.069231"}) << "the scene's listeners left with it";
}

TEST_F(BottomAreaTest, AHiddenBannerEmptiesItsStripAndKeepsItsShare) {
    BottomArea& made = Make();
    made.Activate({320, 48});
    made.SetBannerArea(true, 320, 48);
    EXPECT_FLOAT_EQ(HeightOf(made.BannerStrip()), 162);
    // Hiding empties the strip at once, but the share keeps the last shown size, 162 / 2340, so a
    // layout built on it does not jump when the banner goes.
    made.SetBannerArea(false, 0, 0);
    EXPECT_FLOAT_EQ(HeightOf(made.BannerStrip()), 0);
    EXPECT_NEAR(BottomArea::RelativeBannerHeight(), 162.0f / 2340, 1e-6f);
}

// Black and Red ask for the hard banner, and Red falls back to the soft one when only that is
// allowed. Yellow asks for the soft banner alone, so the hard switch does not help it, and Green
// shows nothing.
TEST_F(BottomAreaTest, TheSkinFollowsThePenaltyLevelAsTheSwitchesAllow) {
    struct Case {
        const char* background;
        Penalty level;
        const char* skin;
    };
    const Case cases[] = {
        {R"({"soft_penalty": true, "hard_penalty": true})", Penalty::Black, "hard"},
        {R"({"soft_penalty": true, "hard_penalty": false})", Penalty::Red, "soft"},
        {R"({"soft_penalty": false, "hard_penalty": false})", Penalty::Red, "none"},
        {R"({"soft_penalty": true, "hard_penalty": true})", Penalty::Yellow, "soft"},
        {R"({"soft_penalty": false, "hard_penalty": true})", Penalty::Yellow, "none"},
        {R"({"soft_penalty": true, "hard_penalty": true})", Penalty::Green, "none"},
    };
    for (const Case& c : cases) {
        // The level is cleared before the area is made, so that "none" is the starting point and
        // the skin seen later comes from the change of level.
        PenaltyManager::ForcePenaltyStatus(Penalty::None);
        Banner(std::string(R"({"background": )") + c.background + "}");
        area.reset();
        Make().Activate({320, 48});
        EXPECT_EQ(Shown(), "none");
        PenaltyManager::ForcePenaltyStatus(c.level);
        EXPECT_EQ(Shown(), c.skin) << c.background << " " << static_cast<int>(c.level);
        PenaltyManager::ForcePenaltyStatus(Penalty::None);
        EXPECT_EQ(Shown(), "none");
        // The area is deactivated with the level still in force, so each case also leaves a
        // penalty behind for the next one to clear.
        PenaltyManager::ForcePenaltyStatus(c.level);
        area->Deactivate();
    }
    // The level changes while the area is inactive. The settings are those of the last case, with
    // both switches on, so activating must pick up Black and show the hard banner.
    PenaltyManager::ForcePenaltyStatus(Penalty::Black);
    area->Activate({320, 48});
    EXPECT_EQ(Shown(), "hard") << "the level in force when the area is activated";
}

TEST_F(BottomAreaTest, TheHardBannerShowsItsPicturesInTurnOncePerSecond) {
    Banner(R"({"background": {"hard_penalty": true}})");
    PenaltyManager::ForcePenaltyStatus(Penalty::Red);
    BottomArea& made = Make();
    made.Activate({320, 48});
    auto* image = Skin()._hardBanner.GetOrNull()->GetComponent<Platform::UI::Image>();
    std::vector<std::string> shown;
    // The picture is read before each half-second frame, so the first entry is the state at 0 s.
    // Each picture covers two readings, and after three pictures, at 3 s, the first returns.
    for (int frame = 0; frame < 8; ++frame) {
        shown.push_back(image->GetSprite()->name.substr(std::string("NoConnectionHardBanner").size()));
        RunFrames(1, 0.5);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "1", "2", "2", "3", "3", "1", "1"}));
    // The eighth frame brought the time to 4 s, where the second picture is due. Finding the first
    // one after the next activation therefore shows a restart and not a sequence that went on.
    made.Deactivate();
    RunFrames(3, 0.5);
    made.Activate({320, 48});
    EXPECT_EQ(image->GetSprite()->name, "NoConnectionHardBanner1") << "each activation starts at the first";
}

TEST_F(BottomAreaTest, TheNativeViewIsSizedByTheBlockerSettings) {
    Screen::SetSafeArea({0, 60, 1080, 2280});
    struct Case {
        const char* blocker;
        int height;  // 0: no view
    };
    // With heightType 1 the height is in pixels and 150.9 is cut to 150. With 3 it is a share of
    // the screen, 0.1 * 2340 = 234. Type 2 with height 0 gives the inset of 60, so a zero setting
    // can still lead to a view. Type 4 with 1.0 gives 162 + 60 = 222, and type 0 gives no view
    // even with a height of 5.
    const Case cases[] = {
        {R"({"height": 0, "heightType": 1})", 0},
        {R"({"height": 150.9, "heightType": 1})", 150},
        {R"({"height": 0.1, "heightType": 3})", 234},
        {R"({"height": 0, "heightType": 2})", 60},
        {R"({"height": 1.0, "heightType": 4})", 222},
        {R"({"height": 5, "heightType": 0})", 0},
    };
    for (const Case& c : cases) {
        // The views of earlier cases would otherwise be counted again. Removing a file that does
        // not exist is no error, so the first case passes here too.
        std::filesystem::remove(DataDir() / "android" / "native_views.jsonl");
        Banner(std::string(R"({"blocker": )") + c.blocker + "}");
        area.reset();
        BottomArea& made = Make();
        made.Activate({320, 48});
        made.SetBannerArea(true, 320, 48);
        made.SetBannerArea(false, 0, 0);
        // Read before Deactivate, so the destroy entry must come from hiding the banner and not
        // from releasing the area.
        const std::vector<nlohmann::json> views = NativeViews();
        if (c.height == 0) {
            EXPECT_TRUE(views.empty()) << c.blocker;
        } else {
            // An assertion that ends the test here, because the checks below index into the list.
            ASSERT_EQ(views.size(), 2u) << c.blocker;
            EXPECT_EQ(views[0]["call"], "create");
            EXPECT_EQ(views[0]["height"], c.height) << c.blocker;
            EXPECT_EQ(views[1]["call"], "destroy");
        }
        made.Deactivate();
    }
}

TEST_F(BottomAreaTest, TheCloseButtonShowsWhileListenedToAndIsRefusedWithoutAnArea) {
    int closes = 0;
    const Velmo::Ostrel::Tools::Internal::Action close{"Close", [&] { ++closes; }};
    // Both calls go through the current area, so without one they throw, and the listener refused
    // here is not counted later.
    EXPECT_THROW(BottomArea::AddCloseButtonListener(close), Platform::NullReferenceException);
    EXPECT_THROW(BottomArea::RemoveCloseButtonListener(close), Platform::NullReferenceException);
    // The colour is written as red, green, blue, alpha: 80 in hexadecimal is 128, so the alpha is
    // 128 / 255, about 0.5.
    Banner(R"({"background": {"color": "#FF000080"}})");
    BottomArea& made = Make();
    Platform::GameObject* button = made.BannerStrip()->_closeButtonObj.GetOrNull();
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_TRUE(ColorNear(made.BannerStrip()->_bg.GetOrNull()->GetColor(), {1, 0, 0, 128.0f / 255}));
    BottomArea::AddCloseButtonListener({"Broken", [] { throw std::runtime_error("x"); }});
    BottomArea::AddCloseButtonListener(close);
    EXPECT_TRUE(button->ActiveSelf());
    made.BannerStrip()->_closeButton.GetOrNull()->onClick.Invoke();
    EXPECT_EQ(closes, 1) << "a broken listener stops none of the others";
    // The throwing listener is still registered, so the button has to stay. It follows whether any
    // listener is left, not the last call made.
    BottomArea::RemoveCloseButtonListener(close);
    EXPECT_TRUE(button->ActiveSelf()) << "one listener is left";

    Banner(R"({"background": {"color": "no colour"}})");
    area.reset();
    // A colour that cannot be read becomes fully transparent black, and making the area still
    // succeeds.
    EXPECT_TRUE(ColorNear(Make().BannerStrip()->_bg.GetOrNull()->GetColor(), {0, 0, 0, 0}));
}

}  // namespace
}  // namespace SdkTests
