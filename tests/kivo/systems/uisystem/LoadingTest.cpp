/*
 * Drives the loading overlay through its requests with quarter-second frames stepped by hand, and
 * checks alpha, active state, returned tasks and console errors along the way. A request shows a
 * view by fading or snapping it in; unless it is manual it then holds for half a second, runs its
 * action and fades the view out. Requests for the same view compete, and the newest one owns it,
 * which is what the tests on overlapping requests are about. The views live under a canvas owned
 * by the fixture, and table tests replace that canvas, the overlay and the console capture through
 * Fresh.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "kivo/core/logging/LoggingTestSupport.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/uisystem/Loading.h"
#include "kivo/systems/uisystem/LoadingTemplates.h"
#include "kivo/systems/uisystem/UIAdminConfig.h"
#include "platform/app/LogType.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Screen.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/CanvasTestSupport.h"
#include "platform/ui/EventSystem.h"

namespace {

using Kivo::Systems::TweenSystem::Main::TweenAdmin;
using Kivo::Systems::UISystem::Loading;
using Kivo::Systems::UISystem::LoadingTemplates;
using Kivo::Systems::UISystem::UIAdminConfig;
using Platform::GameObject;
using Platform::Task;
using Platform::TaskCompletionSource;
using Platform::UI::CanvasGroup;
using Platform::UI::RawImage;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Part of the message logged when a request finds, after its hold, that a newer one has taken its
// view.
constexpr std::string_view RaceError = "Loading action was cancelled, this could cause race conditions";

// An action whose start the test sees and whose end it decides.
struct ScriptedAction {
    Loading::Action Get() {
        // Captures this, so the scripted action must outlive the request it is given to.
        return [this] {
            ++starts;
            return completion.Task();
        };
    }
    // Shows whether and how often the overlay ran the action; a superseded request must leave it
    // at 0.
    int starts = 0;
    // Completing this from a test ends the action, and the waiting request goes on inside that
    // same call.
    TaskCompletionSource<> completion;
};

// The error a task failed with; empty while it has not failed.
std::string FailureOf(const Task<>& task) {
    // A cancelled task throws here as well, so its message is returned just like that of a fault.
    try {
        task.GetResult();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

// A fresh tween scheduler, the app's loading templates and a main canvas; frames of a quarter
// second, which floats hold exactly, so the default fades take four frames.
class LoadingTest : public Testing::LoggingTest {
protected:
    // The templates have to be registered before MakeConfig can look them up by name.
    void SetUp() override {
        LoggingTest::SetUp();
        TweenAdmin::ResetForTests();
        TweenAdmin::Initialize();
        LoadingTemplates::RegisterDefaultLoadingTemplates();
        picture = std::make_shared<Platform::Texture2D>(2, 2);
        Fresh();
    }
    // The overlay goes first, while the scheduler that runs its fades is still in place.
    void TearDown() override {
        loading.reset();
        TweenAdmin::ResetForTests();
        LoggingTest::TearDown();
    }

    // A new main canvas and console capture, for the next case of a table.
    void Fresh() {
        // The overlay is dropped before the canvas that holds its views is destroyed.
        loading.reset();
        if (canvas) Platform::DestroyImmediate(canvas->GetGameObject());
        canvas = UiTests::MakeCanvas("MainCanvas");
        // Starting a new capture drops what earlier cases logged, so error counts apply to the
        // current case alone.
        console = std::make_unique<Testing::ConsoleCapture>();
    }

    // Without the level template that field keeps its default, and the overlay falls back to one
    // shared view.
    std::shared_ptr<UIAdminConfig> MakeConfig(bool withLevelTemplate = true) const {
        auto config = std::make_shared<UIAdminConfig>();
        config->LoadingTemplate = Platform::PrefabLibrary::Find(LoadingTemplates::LoadingViewName);
        if (withLevelTemplate)
            config->LevelLoadingTemplate = Platform::PrefabLibrary::Find(LoadingTemplates::LevelLoadingViewName);
        config->InitialLoadingTexture = picture;
        return config;
    }
    void MakeLoading(bool withLevelTemplate = true) {
        loading = std::make_unique<Loading>(MakeConfig(withLevelTemplate), canvas);
    }

    // Four of these frames make up a one-second fade, two make up the half-second hold.
    void Tick(int frames = 1) { RunFrames(frames, 0.25); }

    // Looks at direct children of the canvas, active or not, and returns the first with that name,
    // or null if there is none.
    CanvasGroup* ViewNamed(std::string_view name) const {
        for (Platform::Transform* child : canvas->GetTransform()->Children())
            if (child->GetGameObject()->Name() == name) return child->GetGameObject()->GetComponent<CanvasGroup>();
        return nullptr;
    }
    CanvasGroup* Splash() const { return ViewNamed(LoadingTemplates::LoadingViewName); }
    CanvasGroup* LevelView() const { return ViewNamed(LoadingTemplates::LevelLoadingViewName); }
    // The argument true includes inactive objects; some tests reach for the picture while the
    // splash is still hidden.
    RawImage* SplashPicture() const { return Splash()->GetGameObject()->GetComponentInChildren<RawImage>(true); }
    static bool IsShown(const CanvasGroup* view) { return view->GetGameObject()->ActiveSelf(); }

    std::vector<std::string> ConsoleErrors() const {
        std::vector<std::string> errors;
        for (const auto& message : console->Messages())
            if (message.type == Platform::LogType::Error) errors.push_back(message.text);
        return errors;
    }
    // Adds one for each error that contains the text, however often it occurs within that message.
    int RaceErrors() const {
        int count = 0;
        for (const std::string& error : ConsoleErrors()) count += error.find(RaceError) != std::string::npos;
        return count;
    }

    // The start-up request: no action, shown at once, splash, manual.
    Task<> ShowSplash() { return loading->ShowLoading({}, true, true, true); }
    Task<> LoadLevel(ScriptedAction& action) { return loading->ShowLoading(action.Get(), false, false, false); }
    // The orientation-change cover: no action, shown at once, level view, not manual.
    Task<> CoverOrientationChange() { return loading->ShowLoading({}, true, false, false); }

    std::unique_ptr<Testing::ConsoleCapture> console;
    Platform::UI::Canvas* canvas = nullptr;
    // Held here so that tests can compare the splash's texture with it by pointer.
    std::shared_ptr<Platform::Texture2D> picture;
    std::unique_ptr<Loading> loading;
};

TEST_F(LoadingTest, TheViewsAreMadeInactiveUnderTheMainCanvasAndOneServesBothWithoutALevelTemplate) {
    MakeLoading();
    ASSERT_THAT(canvas->GetTransform()->Children(), SizeIs(2));
    EXPECT_FALSE(IsShown(Splash()));
    EXPECT_FALSE(IsShown(LevelView()));

    // With a single template one view is created, and it serves level requests as well as the
    // splash.
    Fresh();
    MakeLoading(false);
    ASSERT_THAT(canvas->GetTransform()->Children(), SizeIs(1));
    EXPECT_FALSE(IsShown(Splash()));
    EXPECT_THAT(ConsoleErrors(), IsEmpty());
}

TEST_F(LoadingTest, TheStartUpSplashSnapsToOpaqueUnlessItIsAlreadyOpaqueWhenItWaitsAFullFade) {
    struct Case {
        float alpha;
        int framesToEnd;  // 0: the request ends inside the call
    };
    // An opaque splash has nothing left to fade, yet the request waits the full second, four
    // frames. 0.9999995 is off by 0.0000005 and still counts as opaque; 0.99999 is off by 0.00001
    // and does not, so it snaps to 1 and ends at once.
    const Case cases[] = {
        {1.0f, 4},
        {0.9999995f, 4},  // within the approximate equality: counts as opaque
        {0.99999f, 0},
        {0.0f, 0},
        {0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        Fresh();
        MakeLoading();
        // Sets the alpha while the view is still hidden, so the request finds it when it decides
        // whether to snap or to wait.
        Splash()->SetAlpha(c.alpha);

        Task<> request = ShowSplash();
        EXPECT_TRUE(IsShown(Splash()));
        EXPECT_EQ(SplashPicture()->GetTexture(), picture.get());
        // Completion is checked before each tick, so a request that ended a frame early would fail
        // here.
        for (int frame = 1; frame <= c.framesToEnd; ++frame) {
            EXPECT_FALSE(request.IsCompleted()) << "frame " << frame;
            Tick();
        }
        EXPECT_TRUE(request.IsCompleted());
        EXPECT_FALSE(request.IsFaulted() || request.IsCanceled());
        EXPECT_EQ(Splash()->Alpha(), 1.0f);

        // Manual: it stays up whatever the time.
        Tick(20);
        EXPECT_TRUE(IsShown(Splash()));
        EXPECT_EQ(Splash()->Alpha(), 1.0f);
        EXPECT_THAT(ConsoleErrors(), IsEmpty());
    }
}

TEST_F(LoadingTest, TheStartUpPictureIsPutInOnlyWhenTheSplashIsShownFromHidden) {
    MakeLoading();
    ShowSplash();
    auto other = std::make_shared<Platform::Texture2D>(1, 1);
    SplashPicture()->SetTexture(other.get());
    // Already up: the picture the game put there stays.
    ShowSplash();
    EXPECT_EQ(SplashPicture()->GetTexture(), other.get());

    // Hiding completely makes the next request start from a hidden view, and that is when the
    // configured picture is put back in.
    loading->HideManualLoading({});
    Tick(4);
    ASSERT_FALSE(IsShown(Splash()));
    ShowSplash();
    EXPECT_EQ(SplashPicture()->GetTexture(), picture.get());
}

TEST_F(LoadingTest, AManualHideFadesTheSplashOutThenRunsTheCallbackAndLeavesItInactive) {
    for (bool withCallback : {true, false}) {
        SCOPED_TRACE(withCallback);
        Fresh();
        MakeLoading();
        ShowSplash();
        Tick(4);
        int calls = 0;
        bool shownAtCallback = true;
        // Left empty in the second round, which the overlay has to accept without trying to call
        // it.
        std::function<void()> callback;
        if (withCallback)
            callback = [&] {
                ++calls;
                shownAtCallback = IsShown(Splash());
            };

        loading->HideManualLoading(callback);
        // Alpha falls by 0.25 a frame. The callback must not run before the fourth frame, when
        // alpha reaches 0 and the view is switched off.
        for (float alpha : {0.75f, 0.5f, 0.25f}) {
            Tick();
            EXPECT_FLOAT_EQ(Splash()->Alpha(), alpha);
            EXPECT_TRUE(IsShown(Splash()));
            EXPECT_EQ(calls, 0);
        }
        Tick();
        EXPECT_EQ(Splash()->Alpha(), 0.0f);
        EXPECT_FALSE(IsShown(Splash()));
        EXPECT_EQ(calls, withCallback ? 1 : 0);
        if (withCallback) {
            EXPECT_FALSE(shownAtCallback) << "the fade's end deactivates the view first";
        }
        // Goes on well past the end to show that the callback does not run a second time.
        Tick(8);
        EXPECT_EQ(calls, withCallback ? 1 : 0);
        EXPECT_THAT(ConsoleErrors(), IsEmpty());
    }
}

TEST_F(LoadingTest, ANewerRequestDuringTheManualHideTakesTheSplashAndTheCallbackIsNotRun) {
    MakeLoading();
    ShowSplash();
    Tick(4);
    int calls = 0;
    loading->HideManualLoading([&] { ++calls; });
    Tick(2);

    Task<> again = ShowSplash();  // alpha 0.5: snaps back to opaque
    EXPECT_TRUE(again.IsCompleted());
    // The hide had two frames left. Ten are plenty for a leftover fade or a late callback to show
    // itself.
    Tick(10);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(IsShown(Splash()));
    EXPECT_EQ(Splash()->Alpha(), 1.0f);
    EXPECT_THAT(ConsoleErrors(), IsEmpty()) << "a cancelled hide is not a failure";
}

TEST_F(LoadingTest, ALevelLoadFadesInHoldsRunsTheLoadAndCompletesAsTheFadeOutStarts) {
    MakeLoading();
    ScriptedAction load;
    Task<> request = LoadLevel(load);
    // The request activates the view inside the call, but at alpha 0, so nothing pops up before
    // the first frame.
    EXPECT_TRUE(IsShown(LevelView()));
    EXPECT_FALSE(IsShown(Splash()));
    EXPECT_EQ(LevelView()->Alpha(), 0.0f);

    struct Frame {
        float alpha;
        int loadStarts;
    };
    // Fade in over 1 s, then a hold of 0.5 s counted from the frame the fade ended.
    const Frame fadeInAndHold[] = {{0.25f, 0}, {0.5f, 0}, {0.75f, 0}, {1, 0}, {1, 0}, {1, 1}};
    int frame = 0;
    for (const Frame& expected : fadeInAndHold) {
        Tick();
        SCOPED_TRACE(++frame);
        EXPECT_FLOAT_EQ(LevelView()->Alpha(), expected.alpha);
        EXPECT_EQ(load.starts, expected.loadStarts);
        EXPECT_FALSE(request.IsCompleted());
    }
    Tick();  // the load takes a frame
    EXPECT_FALSE(request.IsCompleted());

    // The rest of the request runs inside this call: the task is complete before another frame
    // passes, while alpha is still 1. Callers therefore continue under an opaque cover that has
    // yet to fade.
    load.completion.TrySetResult();
    EXPECT_TRUE(request.IsCompleted());
    EXPECT_FALSE(request.IsFaulted() || request.IsCanceled());
    EXPECT_EQ(LevelView()->Alpha(), 1.0f);
    for (float alpha : {0.75f, 0.5f, 0.25f}) {
        Tick();
        EXPECT_FLOAT_EQ(LevelView()->Alpha(), alpha);
        EXPECT_TRUE(IsShown(LevelView()));
    }
    Tick();
    EXPECT_EQ(LevelView()->Alpha(), 0.0f);
    EXPECT_FALSE(IsShown(LevelView()));
    EXPECT_EQ(load.starts, 1);
    EXPECT_THAT(ConsoleErrors(), IsEmpty());
}

TEST_F(LoadingTest, AnActionThatCompletesAtOnceStartsTheFadeOutRightAfterTheHold) {
    MakeLoading();
    // The action returns a task that is already complete, so it costs no frame of its own: four
    // frames of fade and two of hold put start and completion both in the sixth.
    int starts = 0;
    Task<> request = loading->ShowLoading(
        [&] {
            ++starts;
            return Task<>::CompletedTask();
        },
        false, false, false);
    Tick(5);
    EXPECT_FALSE(request.IsCompleted());
    Tick();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(request.IsCompleted());
    Tick(4);
    EXPECT_FALSE(IsShown(LevelView()));
}

TEST_F(LoadingTest, TheHoldCountsScaledGameTime) {
    MakeLoading();
    SetTimeScale(0.5);
    ScriptedAction load;
    loading->ShowLoading(load.Get(), true, false, false);  // snaps in: only the hold remains
    // At half speed a frame counts as 0.125 s, so the 0.5 s hold takes four frames. Measured in
    // real time it would be over after two, and the check after three would fail.
    Tick(3);
    EXPECT_EQ(load.starts, 0);
    Tick();
    EXPECT_EQ(load.starts, 1);
    load.completion.TrySetResult();
    // Eight half-speed frames are one full second of game time, enough for the fade-out.
    Tick(8);
    EXPECT_FALSE(IsShown(LevelView()));
}

TEST_F(LoadingTest, OfTwoLevelLoadsInQuickSuccessionTheFirstFailsAtItsFadeInAndOnlyTheSecondLoads) {
    MakeLoading();
    ScriptedAction first;
    ScriptedAction second;
    Task<> firstRequest = LoadLevel(first);
    Tick();
    // Taking over the view cancels the first request's fade at once, so its task is already
    // cancelled when this call returns and its action will not run.
    Task<> secondRequest = LoadLevel(second);

    ASSERT_TRUE(firstRequest.IsCanceled());
    EXPECT_EQ(FailureOf(firstRequest), "The tween was cancelled.");
    // From where the first left it (0.25) to opaque, then the hold.
    Tick(6);
    EXPECT_EQ(first.starts, 0);
    EXPECT_EQ(second.starts, 1);
    second.completion.TrySetResult();
    EXPECT_TRUE(secondRequest.IsCompleted());
    Tick(4);
    EXPECT_FALSE(IsShown(LevelView()));
    EXPECT_EQ(first.starts, 0);
    EXPECT_EQ(RaceErrors(), 0);
}

TEST_F(LoadingTest, ALevelLoadDuringAnOrientationCoversHoldEndsThatCoverWithTheRaceErrorAndNoFadeOut) {
    MakeLoading();
    // The cover snaps in and goes straight to its hold, so it is in the hold that the level load
    // overtakes it, not in a fade.
    Task<> cover = CoverOrientationChange();
    EXPECT_EQ(LevelView()->Alpha(), 1.0f) << "snapped in";
    Tick();  // in the cover's hold of two frames

    ScriptedAction load;
    Task<> request = LoadLevel(load);  // already opaque: waits a full fade
    // Second and last frame of the cover's hold. It now sees that it no longer owns the view, logs
    // the race error and completes normally instead of failing.
    Tick();
    EXPECT_TRUE(cover.IsCompleted());
    EXPECT_FALSE(cover.IsFaulted() || cover.IsCanceled());
    EXPECT_EQ(RaceErrors(), 1);
    ASSERT_THAT(ConsoleErrors(), SizeIs(1));

    // The cover did not fade the view out: the load's request still owns it.
    for (int frame = 0; frame < 5; ++frame) {
        Tick();
        EXPECT_TRUE(IsShown(LevelView()));
        EXPECT_EQ(LevelView()->Alpha(), 1.0f);
    }
    EXPECT_EQ(load.starts, 1);
    load.completion.TrySetResult();
    EXPECT_TRUE(request.IsCompleted());
    Tick(4);
    EXPECT_FALSE(IsShown(LevelView()));
    EXPECT_EQ(RaceErrors(), 1);
}

TEST_F(LoadingTest, WithoutALevelTemplateLevelRequestsUseTheSplashViewAndKeepItsPicture) {
    struct Case {
        const char* name;
        bool skipIn;
    };
    for (const Case& c : {Case{"level load", false}, Case{"orientation cover", true}}) {
        SCOPED_TRACE(c.name);
        Fresh();
        MakeLoading(false);
        auto own = std::make_shared<Platform::Texture2D>(1, 1);
        // Stands for a picture set by the game. These requests use the splash view but are not
        // splash requests, so the start-up picture must not replace it.
        SplashPicture()->SetTexture(own.get());

        Task<> request = loading->ShowLoading({}, c.skipIn, false, false);
        EXPECT_TRUE(IsShown(Splash()));
        EXPECT_EQ(SplashPicture()->GetTexture(), own.get());
        // The level load needs ten frames (four in, two of hold, four out), the cover six; twelve
        // are enough for both.
        Tick(12);
        EXPECT_TRUE(request.IsCompleted());
        EXPECT_FALSE(IsShown(Splash()));
        EXPECT_EQ(SplashPicture()->GetTexture(), own.get());
    }
}

TEST_F(LoadingTest, AFailingActionFadesTheOverlayOutLogsTheFailureAndFailsTheRequest) {
    struct Case {
        const char* name;
        bool failsLater;  // else at once
        Loading::Action action;
    };
    ScriptedAction later;
    // The second case throws before there is a task to wait for. It must end up in the same place
    // as a task that fails: logged once, overlay faded out, request faulted.
    const Case cases[] = {
        {"a failed task", false,
         [] { return Task<>::FromException(std::make_exception_ptr(std::runtime_error("disk gone"))); }},
        {"a throw before any task", false, []() -> Task<> { throw std::runtime_error("disk gone"); }},
        {"a task that fails later", true, later.Get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        MakeLoading();
        Task<> request = loading->ShowLoading(c.action, false, false, false);
        // The action starts in the sixth frame. Those that fail at once have already failed the
        // request and begun the fade-out when this returns.
        Tick(6);
        if (c.failsLater) {
            Tick();
            later.completion.TrySetException(std::make_exception_ptr(std::runtime_error("disk gone")));
        }

        // The request has failed before the overlay is gone, so a caller sees the error without
        // waiting for the fade.
        ASSERT_TRUE(request.IsFaulted());
        EXPECT_EQ(FailureOf(request), "disk gone");
        ASSERT_THAT(ConsoleErrors(), SizeIs(1));
        EXPECT_THAT(ConsoleErrors()[0], HasSubstr("Loading action failed"));
        EXPECT_THAT(ConsoleErrors()[0], HasSubstr("disk gone"));
        // The fade-out takes its usual four frames after a failure too: still shown after three,
        // inactive after the fourth.
        Tick(3);
        EXPECT_TRUE(IsShown(LevelView()));
        Tick();
        EXPECT_EQ(LevelView()->Alpha(), 0.0f);
        EXPECT_FALSE(IsShown(LevelView()));
    }
}

TEST_F(LoadingTest, ARequestSupersededDuringItsActionLeavesTheNewerRequestsViewAsItIs) {
    for (bool actionFails : {false, true}) {
        SCOPED_TRACE(actionFails ? "the older action fails" : "the older action completes");
        Fresh();
        MakeLoading();
        ScriptedAction older;
        ScriptedAction newer;
        Task<> olderRequest = LoadLevel(older);
        // Brings the older request past its hold and into its action, the point from which it can
        // no longer be called off.
        Tick(6);
        ASSERT_EQ(older.starts, 1);
        Task<> newerRequest = LoadLevel(newer);  // opaque already: a full fade of waiting

        // The older action runs to its end either way, and its request reports that result. It
        // must not fade the view out though, because the newer request now owns it.
        if (actionFails)
            older.completion.TrySetException(std::make_exception_ptr(std::runtime_error("bundle gone")));
        else
            older.completion.TrySetResult();
        EXPECT_TRUE(olderRequest.IsCompleted());
        EXPECT_EQ(olderRequest.IsFaulted(), actionFails);
        // Four frames of waiting and two of hold for the newer request. A fade-out started by the
        // older one would pull alpha below 1 within these frames.
        for (int frame = 0; frame < 6; ++frame) {
            Tick();
            EXPECT_TRUE(IsShown(LevelView())) << frame;
            EXPECT_EQ(LevelView()->Alpha(), 1.0f) << frame;
        }
        EXPECT_EQ(newer.starts, 1);
        newer.completion.TrySetResult();
        Tick(4);
        EXPECT_FALSE(IsShown(LevelView()));
        // Being superseded during the action is not reported as a race; that error belongs to a
        // request overtaken during its hold.
        EXPECT_EQ(RaceErrors(), 0);
    }
}

TEST_F(LoadingTest, ASplashTemplateWithoutARawImageFailsAnAssertionAndTheOverlayStillWorks) {
    // A template with the required CanvasGroup on its root but no picture below it.
    Platform::PrefabLibrary::Register("Bare", [](GameObject& root) { root.AddComponent<CanvasGroup>(); });
    auto config = MakeConfig();
    config->LoadingTemplate = Platform::PrefabLibrary::Find("Bare");
    loading = std::make_unique<Loading>(config, canvas);
    // The constructor logs the missing picture and carries on, so the overlay can still be used.
    ASSERT_THAT(ConsoleErrors(), SizeIs(1));
    EXPECT_THAT(ConsoleErrors()[0], HasSubstr("The loading template must have a RawImage child."));

    CanvasGroup* bare = ViewNamed("Bare");
    Task<> request = ShowSplash();
    EXPECT_TRUE(IsShown(bare));
    Tick(4);
    EXPECT_TRUE(request.IsCompleted());
    loading->HideManualLoading({});
    Tick(4);
    EXPECT_FALSE(IsShown(bare));
    // Showing the splash skips the missing picture quietly; the one error is still the one from
    // construction.
    EXPECT_THAT(ConsoleErrors(), SizeIs(1));
}

TEST_F(LoadingTest, UnusableSettingsAreRefusedAtConstructionWithoutLeavingViewsBehind) {
    // The root gets no CanvasGroup, without which the overlay would have nothing to fade.
    Platform::PrefabLibrary::Register("NoGroup", [](GameObject&) {});
    auto noGroup = Platform::PrefabLibrary::Find("NoGroup");
    struct Case {
        const char* name;
        std::function<void(UIAdminConfig&)> change;
        bool withCanvas;
        std::string error;
    };
    // Each entry spoils one setting of an otherwise valid configuration. The last one leaves the
    // splash template usable, so the fault lies in the second template alone.
    const Case cases[] = {
        {"no canvas", [](UIAdminConfig&) {}, false, "mainCanvas"},
        {"no splash template", [](UIAdminConfig& c) { c.LoadingTemplate = nullptr; }, true, "no LoadingTemplate"},
        {"splash root without group", [&](UIAdminConfig& c) { c.LoadingTemplate = noGroup; }, true,
         "'NoGroup' has no CanvasGroup"},
        {"level root without group", [&](UIAdminConfig& c) { c.LevelLoadingTemplate = noGroup; }, true,
         "'NoGroup' has no CanvasGroup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto config = MakeConfig();
        c.change(*config);
        try {
            // Reaching the line after this means that the bad settings were accepted, which is
            // reported as a failure of the test.
            Loading attempt(config, c.withCanvas ? canvas : nullptr);
            ADD_FAILURE() << "no error";
        } catch (const Platform::ArgumentException& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.error));
        }
        // A refused construction must leave the canvas as it was, including any view made before
        // the fault was found.
        EXPECT_THAT(canvas->GetTransform()->Children(), IsEmpty());
    }
    // A missing configuration has its own exception type, unlike a missing canvas.
    EXPECT_THROW(Loading(nullptr, canvas), Platform::ArgumentNullException);
}

TEST_F(LoadingTest, RequestsStillRunSafelyWhenTheOverlayIsDestroyedMeanwhile) {
    MakeLoading();
    ScriptedAction load;
    Task<> request = LoadLevel(load);
    // Taken before the overlay is destroyed; the view belongs to the canvas and stays in the scene
    // afterwards.
    CanvasGroup* view = LevelView();
    // Four frames of fade and one of hold, so the overlay object disappears in the middle of the
    // hold with its action still to come.
    Tick(5);
    loading.reset();
    Tick();
    // The request does not depend on the overlay object staying alive: it still runs its action
    // and later fades out and deactivates the view.
    EXPECT_EQ(load.starts, 1);
    load.completion.TrySetResult();
    EXPECT_TRUE(request.IsCompleted());
    Tick(4);
    EXPECT_FALSE(IsShown(view));
}

TEST_F(LoadingTest, TheViewsCoverTheScreensAndCatchTheirPresses) {
    auto* events = GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
    MakeLoading();
    // A screen made later under the main canvas, sorted as the admin sorts screens.
    GameObject* screen = UiTests::ObjectOf(UiTests::MakeCanvas("Screen", UiTests::ObjectOf(canvas)));
    // Without the override the canvas would take its place from its parent and its own sorting
    // order would have no effect.
    screen->GetComponent<Platform::UI::Canvas>()->SetOverrideSorting(true);
    screen->GetComponent<Platform::UI::Canvas>()->SetSortingOrder(3);
    // Large enough to lie under the middle of the screen, where the test points.
    UiTests::MakeImage("Button", screen, {0, 0, 4000, 4000});
    // Casts at the middle of the screen and names the first object hit, which is the one a press
    // would reach, or gives an empty string when nothing is hit.
    auto topHit = [&] {
        Platform::UI::PointerEventData data(events);
        data.position = {Platform::Screen::Width() / 2.0f, Platform::Screen::Height() / 2.0f};
        std::vector<Platform::UI::RaycastResult> results;
        Platform::UI::EventSystem::RaycastAll(data, results);
        return results.empty() ? std::string() : results.front().gameObject->Name();
    };
    // The loading views already exist here but are inactive, so the press goes through to the
    // button.
    EXPECT_EQ(topHit(), "Button");

    ShowSplash();
    // The shown splash takes the press although the screen was created later and sorts at 3.
    EXPECT_EQ(topHit(), "Picture");
    std::vector<Platform::UI::Canvas*> drawn;
    Platform::UI::Canvas::GetCanvasesInDrawOrder(drawn);
    ASSERT_FALSE(drawn.empty());
    // Last in draw order means painted over everything else, so the splash hides the screens as
    // well as blocking them.
    EXPECT_EQ(drawn.back()->GetGameObject(), Splash()->GetGameObject());

    loading->HideManualLoading({});
    Tick(4);
    // Once the hide has deactivated the splash, presses reach the button again.
    EXPECT_EQ(topHit(), "Button");
}

TEST_F(LoadingTest, BothOperationsWriteTheirMethodTrace) {
    MakeLoading();
    ShowSplash();
    loading->HideManualLoading({});
    Tick(4);
    std::vector<std::string> traces;
    for (const Testing::LogEntry& entry : SavedEntries())
        if (entry.message.starts_with("[Kivo] Loading->")) traces.push_back(entry.message);
    // The log lives for the whole process: this test's lines are the last ones.
    ASSERT_GE(traces.size(), 2u);
    // Compares the final two entries in order, so a trace written twice or in the wrong order
    // would fail.
    EXPECT_EQ(std::vector<std::string>(traces.end() - 2, traces.end()),
              (std::vector<std::string>{"[Kivo] Loading->ShowLoading", "[Kivo] Loading->HideManualLoading"}));
}

}  // namespace
