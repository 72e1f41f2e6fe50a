/*
 * Drives a progress bar through fills, separators, tween timing, sound and missing parts, and
 * checks the filler's rectangle, the ratio and the returned durations. Tests configure the
 * fixture's bar through setters and call Initialize before the first fill, since Initialize needs
 * the canvas for its measuring and builds the separators. Non-animated sets take effect at once;
 * animated ones need Tick, each frame of which is 0.25 s here. The fixture's accessors read the
 * scene objects, so the checks see what is drawn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/ui/common/MaskedProgressBar.h"
#include "kivo/systems/audiosystem/AudioPlayer.h"
#include "kivo/systems/audiosystem/data/SfxAudioClipData.h"
#include "kivo/systems/uisystem/UISystemTestSupport.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"

namespace MaskedProgressBarTests {
namespace {

using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::TweenSettingsSpeed;
using Platform::GameObject;
using Platform::RectTransform;
using ZuvodoRazidav::UI::Common::MaskedProgressBar;

// The cast is unchecked, so pass only objects whose transform is a RectTransform, as with those
// from CreateUI or a prefab with a UI root here.
RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->GetTransform()); }

// A bar of area 300 by 20 on the UI system's canvas, radius 10, its filler anchored at the area's
// left edge, and a separator template placed 4 units up.
class MaskedProgressBarTest : public UITesting::UIAdminTest {
protected:
    void SetUp() override {
        UIAdminTest::SetUp();
        InitializeAdmin({});
        GameObject* areaObject = GameObject::CreateUI("Area");
        area = RectOf(areaObject);
        area->SetParent(UITesting::UIAdmin::Canvas()->GetTransform(), false);
        area->SetAnchorMin({0.5f, 0.5f});
        area->SetAnchorMax({0.5f, 0.5f});
        area->SetSizeDelta({300, 20});
        GameObject* fillerObject = GameObject::CreateUI("Filler");
        fillerObject->AddComponent<Platform::UI::Image>();
        filler = RectOf(fillerObject);
        filler->SetParent(area, false);
        // Both horizontal anchors and the pivot sit at the left edge, so SizeDelta x is the
        // filler's plain width and the anchored x its distance from the area's left edge.
        // Vertically it stretches, and -4 makes it 20 - 4 = 16 high.
        filler->SetAnchorMin({0, 0});
        filler->SetAnchorMax({0, 1});
        filler->SetPivot({0, 0.5f});
        filler->SetSizeDelta({0, -4});
        bar = areaObject->AddComponent<MaskedProgressBar>();
        bar->SetAreaRectTransform(area);
        bar->SetFiller(filler);
        bar->SetSeparatorSprites(&over, &under);
    }

    // Call this before Initialize, which builds the separators from the template set at that time.
    void UseSeparators() {
        auto separator = std::make_shared<const Platform::Prefab>(
            "Separator",
            [](GameObject& root) {
                root.AddComponent<Platform::UI::Image>();
                RectOf(&root)->SetAnchoredPosition({0, 4});
            },
            Platform::Prefab::Root::UI);
        bar->SetSeparatorInlineTemplate(Kivo::Core::Types::Template<Platform::UI::Image>(separator));
    }

    // Whether each separator shows, and with the sprite for a covered one.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& separator : bar->Separators()) shown.push_back(separator->GetGameObject()->ActiveSelf());
        return shown;
    }
    std::vector<bool> Covered() const {
        std::vector<bool> covered;
        for (const auto& separator : bar->Separators()) covered.push_back(separator->GetSprite() == &over);
        return covered;
    }
    float FillerWidth() const { return filler->SizeDelta().x; }
    float FillerX() const { return filler->AnchoredPosition().x; }
    bool FillerShown() const { return filler->GetGameObject()->ActiveSelf(); }

    RectTransform* area = nullptr;
    RectTransform* filler = nullptr;
    MaskedProgressBar* bar = nullptr;
    Platform::Sprite over;
    Platform::Sprite under;
};

// At ratio 0.02 the fill is 300 * 0.02 = 6 wide, less than the radius 10, so the filler becomes 6
// + 10 = 16 wide and starts at -10, its right edge still at 6. Overflow adds up to one radius: 150
// + 10 = 160 at one half, but at 0.1 only 20 / 30 of it, where 20 is the fill's 30 less the
// radius. At 0.98 just 6 units are left, and the width stays 294.
TEST_F(MaskedProgressBarTest, TheFillerGrowsFromBehindTheLeftEdgeAndOverflowFadesInAndStopsNearTheEnd) {
    struct Case {
        bool overflow;
        float ratio;
        float width;
        float x;
    };
    const std::vector<Case> cases{
        {false, 0.02f, 16, -10},  // narrower than the radius: the cap hides left of the area
        {false, 0.5f, 150, 0},
        {true, 0.02f, 16, -10},
        {true, 0.1f, 30 + 10 * 20 / 30.0f, 0},  // inside the smooth distance
        {true, 0.5f, 160, 0},
        {true, 0.98f, 294, 0},  // less than a radius left
        {true, 1, 300, 0},
    };
    bar->Initialize(0);
    EXPECT_EQ(bar->AreaWidth(), 300);
    EXPECT_EQ(FillerX(), -10) << "parked one radius left";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << (c.overflow ? " with overflow" : ""));
        bar->SetOverflow(c.overflow);
        bar->Set(c.ratio, {}, false);
        EXPECT_NEAR(FillerWidth(), c.width, 1e-3);
        EXPECT_EQ(FillerX(), c.x);
        EXPECT_EQ(filler->SizeDelta().y, -4) << "the height is left alone";
    }
}

TEST_F(MaskedProgressBarTest, NonAnimatedSetsHideAnEmptyFillerAndClampToAFullOne) {
    bar->Initialize(0);
    bar->Set(0.4f, {}, false);
    EXPECT_TRUE(FillerShown());
    bar->Set(0, {}, false);
    EXPECT_FALSE(FillerShown());
    EXPECT_EQ(bar->Ratio(), 0);
    bar->Set(1.3f, {}, false);
    EXPECT_TRUE(FillerShown());
    EXPECT_EQ(bar->Ratio(), 1);
    EXPECT_EQ(FillerWidth(), 300);

    // The second argument is the ratio to start from. Five frames, 1.25 s, outlast the default 1 s
    // fill, so the tween has ended by itself and its handle is inactive.
    const auto handle = bar->Set(1.3f, 0.5f, true);
    Tick(5);
    EXPECT_EQ(bar->Ratio(), 1) << "an animated fill stops at full too";
    EXPECT_FALSE(Kivo::Systems::TweenSystem::Main::TweenHandle(handle).IsActive());
}

TEST_F(MaskedProgressBarTest, SectionsPlaceSeparatorsWhoseLookFollowsTheFillAndTheOneOnTheEndHides) {
    UseSeparators();
    bar->Initialize(4);
    ASSERT_EQ(bar->Separators().size(), 3u);
    EXPECT_TRUE(bar->HasSeparators());
    EXPECT_EQ(bar->SeparatorRatios(), (std::vector<float>{0.25f, 0.5f, 0.75f}));
    for (std::size_t i = 0; i < 3; ++i) {
        const RectTransform* rect = bar->Separators()[i]->GetRectTransform();
        EXPECT_EQ(rect->AnchoredPosition().x, 75.0f * static_cast<float>(i + 1));
        EXPECT_EQ(rect->AnchoredPosition().y, 4) << "the template's own y";
        EXPECT_EQ(rect->Parent(), area);
        EXPECT_GT(rect->GetSiblingIndex(), filler->GetSiblingIndex()) << "drawn over the filler";
    }

    bar->Set(0.5f, {}, false);
    // The fill ends at 0.5, exactly on the second separator, which hides. It still counts as
    // covered, so Covered holds true for it although it can't be seen.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Covered(), (std::vector<bool>{true, true, false}));
    // Moving on shows it again, whether animated or not.
    bar->Set(0.75f, {}, false);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    bar->Set(0.6f, {}, true);
    Tick(5);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Covered(), (std::vector<bool>{true, true, false}));

    // An overflowing filler runs past the separator, which stays.
    bar->SetOverflow(true);
    bar->Set(0.5f, {}, false);
    // With overflow the filler is 160 wide, so its end lies 10 units beyond the separator at 150
    // and no longer on it.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
}

TEST_F(MaskedProgressBarTest, ASecondInitializeReplacesTheSeparatorsAndFewSectionsOrNoTemplateGiveNone) {
    UseSeparators();
    bar->Initialize(4);
    bar->Initialize(2);
    Tick();
    ASSERT_EQ(bar->Separators().size(), 1u);
    EXPECT_EQ(area->ChildCount(), 2) << "the filler and one separator: the earlier three are gone";
    EXPECT_EQ(bar->Separators()[0]->GetRectTransform()->AnchoredPosition().x, 150);
    bar->Set(0.8f, {}, false);
    EXPECT_EQ(Covered(), (std::vector<bool>{true}));

    // One section has no inner boundary, so the list is empty while HasSeparators holds: it does
    // not tell whether Separators has elements. Without a template, below, it is false even for
    // four sections.
    bar->Initialize(1);
    EXPECT_TRUE(bar->Separators().empty());
    EXPECT_TRUE(bar->HasSeparators()) << "sections without a boundary";
    bar->SetSeparatorInlineTemplate({});
    bar->Initialize(4);
    EXPECT_TRUE(bar->Separators().empty());
    EXPECT_FALSE(bar->HasSeparators());
}

TEST_F(MaskedProgressBarTest, AnAnimatedFillMovesFromItsStartAndIsCancelledByTheNextOrByDestruction) {
    bar->Initialize(0);
    // The empty fill hides the filler, so the animated one after it has to show it again within
    // the call, before a frame runs.
    bar->Set(0, {}, false);
    const MaskedProgressBar::Fill fill = bar->SetAndGetDuration(0.8f, {}, true);
    EXPECT_EQ(fill.duration, 1) << "the default settings";
    EXPECT_TRUE(FillerShown());
    Tick(2);
    EXPECT_NEAR(bar->Ratio(), 0.4f, 1e-5);

    // A new fill from a given start cancels the running one.
    bar->SetAndGetDuration(0.2f, 0.6f, true);
    EXPECT_FALSE(MaskedProgressBar::TweenHandle(fill.handle).IsActive());
    // The ratio jumps to the given start at once, not with the next frame.
    EXPECT_NEAR(bar->Ratio(), 0.6f, 1e-5);
    Tick(4);
    EXPECT_NEAR(bar->Ratio(), 0.2f, 1e-5);

    MaskedProgressBar::TweenHandle last = bar->Set(0.9f, {}, true);
    Platform::Destroy(bar->GetGameObject());
    Tick(5);
    EXPECT_FALSE(last.IsActive()) << "destroying the bar cancels its fill";
}

TEST_F(MaskedProgressBarTest, DurationsFollowSpeedShortStepsMultipliersAndOverrides) {
    bar->Initialize(0);
    bar->SetUseSpeed(true);
    bar->SetTweenSettingsSpeed(TweenSettingsSpeed(1, Kivo::Core::Vendor::Ease::Linear));
    bar->SetTweenSettingsSpeedShortMove(TweenSettingsSpeed(2, Kivo::Core::Vendor::Ease::Linear));
    struct Case {
        const char* what;
        bool clampShortMoves;
        float from;
        float to;
        float speedMultiplier;
        std::optional<float> durationOverride;
        float duration;
    };
    // Speed is ratio per second: a step of 0.3 at speed 1 takes 0.3 s. The short-move speed 2
    // gives 0.3 / 2 = 0.15 s, raised to the lower bound 0.28, while 0.7 / 2 = 0.35 s stays as it
    // is. The step to full and the step of 0.85 keep the normal speed although clamping is on. A
    // multiplier of 2 halves the time, and an override replaces the result, multiplier included.
    const std::vector<Case> cases{
        {"a step at the normal speed", false, 0.2f, 0.5f, 1, {}, 0.3f},
        {"a short step, 0.15 s at its speed, raised", true, 0.2f, 0.5f, 1, {}, 0.28f},
        {"a short step long enough already", true, 0, 0.7f, 1, {}, 0.35f},
        {"a step to full is never short", true, 0.5f, 1, 1, {}, 0.5f},
        {"a step past the threshold", true, 0.1f, 0.95f, 1, {}, 0.85f},
        {"twice as fast", false, 0.2f, 0.5f, 2, {}, 0.15f},
        {"a multiplier below 0 changes nothing", false, 0.2f, 0.5f, -2, {}, 0.3f},
        {"an override", true, 0.2f, 0.5f, 2, 0.7f, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar->SetClampShortMoves(c.clampShortMoves);
        // The start is passed explicitly, so a case's distance does not depend on where the
        // previous, unfinished fill stands.
        EXPECT_NEAR(bar->SetAndGetDuration(c.to, c.from, true, c.speedMultiplier, c.durationOverride).duration,
                    c.duration, 1e-5);
    }

    bar->SetUseSpeed(false);
    bar->SetTweenSettings(TweenSettings(0.6f, Kivo::Core::Vendor::Ease::InQuad, 0.1f));
    EXPECT_NEAR(bar->SetAndGetDuration(0.5f, 0.2f, true, 2).duration, 0.3f, 1e-5) << "fixed settings, sped up";
    EXPECT_EQ(bar->TweenEase().Evaluate(0.5f), 0.25f);
    EXPECT_EQ(bar->SetAndGetDuration(0.5f, 0.2f, false).duration, 0) << "not animated";
}

TEST_F(MaskedProgressBarTest, PreparedSegmentsSplitTheTotalByTheEaseAndTimeTheNextFills) {
    bar->Initialize(0);
    EXPECT_FALSE(bar->PrepareMultiSegment(3).has_value()) << "without the total duration";
    bar->SetUseTotalDuration(true);
    EXPECT_FALSE(bar->PrepareMultiSegment(0).has_value());
    const std::optional<std::vector<float>> segments = bar->PrepareMultiSegment(3);
    ASSERT_TRUE(segments.has_value());
    // The total behind these numbers is 1.5 s. The weights add up to 1.51, which gives 0.0099,
    // 0.4967 and 0.9934 s. The first is raised to 0.2 s without shortening the others, so the sum,
    // about 1.69 s, can exceed the total.
    const std::vector<float> expected{0.2f, 0.4967f, 0.9934f};  // weights 0.01, 0.5, 1; the first raised
    ASSERT_EQ(segments->size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR((*segments)[i], expected[i], 1e-4) << "segment " << i;
    // A lone segment gets the whole 1.5 s whatever its weight, since that weight is divided by
    // itself, and is then cut to the upper bound.
    EXPECT_NEAR(bar->PrepareMultiSegment(1)->at(0), 1, 1e-6) << "one segment: the ease at 0.5, clamped to 1 s";

    // Preparing again replaces the single segment from the check above. Each fill that follows
    // takes the next duration in order, even though they all cover the same distance.
    bar->PrepareMultiSegment(3);
    for (float duration : expected) EXPECT_NEAR(bar->SetAndGetDuration(1, 0, true).duration, duration, 1e-4);
    EXPECT_EQ(bar->SetAndGetDuration(1, 0, true).duration, 1) << "past the segments, the bar's own settings";
    bar->SetUseTotalDuration(false);
    bar->PrepareMultiSegment(2);
    EXPECT_EQ(bar->SetAndGetDuration(1, 0, true).duration, 1) << "cleared";
}

TEST_F(MaskedProgressBarTest, TheSoundLoopsForAsLongAsTheFillRuns) {
    Kivo::Systems::AudioSystem::AudioPlayer::Initialize(nullptr);
    auto sfx = std::make_shared<Kivo::Systems::AudioSystem::Data::SfxAudioClipData>();
    sfx->SetName("fill");
    sfx->SoundVariations_ = {Platform::AudioClip::Create("tick", std::vector<float>(25, 0.0f), 1, 100)};
    bar->SetAudioClip(sfx);
    bar->Initialize(0);
    auto playing = [] {
        int count = 0;
        for (const auto& component : Kivo::Systems::AudioSystem::AudioPlayer::SceneObject()->Components())
            if (auto* source = dynamic_cast<Platform::AudioSource*>(component.get()); source && source->IsPlaying())
                ++count;
        return count;
    };
    bar->Set(0.5f, {}, false);
    EXPECT_EQ(playing(), 0) << "no sound without animation";
    // 1.5 s is six frames: after five the fill still runs, the sixth ends it, and the sound has to
    // end in that same frame.
    bar->SetTweenSettings(TweenSettings::Linear(1.5f));
    bar->Set(1, {}, true);
    Tick(5);
    EXPECT_EQ(playing(), 1) << "still filling after 1.25 s";
    Tick(1);
    EXPECT_EQ(playing(), 0) << "stopped with the fill's end";
}

TEST_F(MaskedProgressBarTest, MissingPartsAreReportedAsErrors) {
    bar->SetFiller(nullptr);
    EXPECT_THROW(bar->Initialize(0), Platform::NullReferenceException);
    EXPECT_THROW(bar->Set(0.5f, {}, false), Platform::NullReferenceException);

    UITesting::UIAdmin::ResetForTests();  // takes the canvas and the bar above with it
    // From here on bar, area and filler point to destroyed objects, so only the new bar may be
    // used.
    GameObject* alone = GameObject::CreateUI("Alone");
    auto* lone = alone->AddComponent<MaskedProgressBar>();
    // The object serves as its own area and filler, so both parts are set and the absent canvas is
    // the one thing left to fail on.
    lone->SetAreaRectTransform(RectOf(alone));
    lone->SetFiller(RectOf(alone));
    EXPECT_THROW(lone->Initialize(0), Platform::InvalidOperationException) << "no canvas to measure against";
}

}  // namespace
}  // namespace MaskedProgressBarTests
