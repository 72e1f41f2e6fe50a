// The framework's views: the context's viewer step, the operator's states and animation, the
// controllers' openings, queue, child views and reset.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "framework/core/view/ViewControllerOf.h"
#include "framework/core/view/ViewOperator.h"
#include "framework/core/view/Viewer.h"
#include "framework/core/view/ViewerProperties.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "support/AllocationCounter.h"

namespace FrameworkTests::Views {

using Velmo::Tamber::ServiceLocator::TypeDescriptor;
using Velmo::Tamber::ServiceLocator::TypeInfoExtensions;
using Velmo::Tamber::View::IViewSource;
using Velmo::Tamber::View::RenderSpace;
using Velmo::Tamber::View::ReferenceScreen;
using Velmo::Tamber::View::ViewControllerOf;
using Velmo::Tamber::View::Viewer;
using Velmo::Tamber::View::ViewerProperties;
using Velmo::Tamber::View::ViewOperator;
using Velmo::Tamber::View::ViewState;

// An empty component is enough, since the tests look only at whether a view exists and where it
// sits.
class Panel : public Platform::Component {};

// Spawns panels under the given parent and counts what it gives out.
class PanelSource : public IViewSource<Panel> {
public:
    // The parent is set without keeping the world position, so the panel takes its place relative
    // to the parent.
    Panel* Spawn(Platform::Transform* parent) override {
        ++spawned;
        Platform::GameObject* made = Platform::GameObject::CreateUI("Panel");
        made->GetTransform()->SetParent(parent, false);
        return made->AddComponent<Panel>();
    }
    // Destroys the whole object that Spawn made, not just the component, and at once, so tests
    // need no frame in between.
    void Despawn(Panel* view) override {
        ++despawned;
        Platform::DestroyImmediate(view->GetGameObject());
    }
    int spawned = 0;
    int despawned = 0;
};

// A minimal controller without fade or banner handling. It counts its builds and exposes the view
// it currently holds.
class PanelView : public ViewControllerOf<Panel> {
public:
    // Names the base controller type, so that dependencies declared there can be found for this
    // class. SetUp registers it before any test fulfils them.
    static TypeDescriptor Descriptor() {
        return TypeDescriptor::For<PanelView>("Tests.Framework").Base<ViewControllerOf<Panel>>();
    }
    // Answers from a field, which has to be set before the view is opened.
    bool hasSafeArea() const override { return safeArea; }
    bool hasFade() const override { return false; }
    bool affectedByBanner() const override { return false; }
    void Build() override { ++builds; }
    // Null while no view is held, as after a close has reset the controller.
    Panel* Shown() const { return view; }

    bool safeArea = false;
    int builds = 0;
};

// Builds contexts with a viewer in steps: WithViewer configures one, Started registers and
// initializes it, and Controller makes a controller whose dependencies come from it.
class ViewTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ViewControllerOf<Panel>::RegisterDescriptors();
        TypeInfoExtensions::RegisterType(PanelView::Descriptor());
    }
    // A started context with a viewer drawn as an overlay, and the panel source.
    // Not registered yet; the installer adds the panel source, and the camera when given.
    Context& WithViewer(ViewerProperties properties = Overlay(), Platform::Camera* camera = nullptr,
                        const std::string& name = "Context") {
        Context& context = NewContext(name);
        auto* installer = context.GetGameObject()->AddComponent<InstallerOf>();
        // This runs later, when the context installs its services, so the camera pointer is
        // captured by value. The source stays owned by the fixture and is registered as an
        // existing instance.
        installer->install = [this, camera](Context& c) {
            c.Register<IViewSource<Panel>>().FromInstance(static_cast<IViewSource<Panel>*>(&source));
            // Without a camera nothing is registered for that type, which the camera canvas test
            // relies on.
            if (camera) c.Register<Platform::Camera>().FromInstance(camera);
        };
        // Installers, viewer flag and properties all have to be in place before Started registers
        // the context.
        context.SetSceneInstallers({installer});
        context.SetHasViewer(true);
        // The context gets its own copy, so a test can use the same properties for a second
        // context.
        context.SetViewerProperties(std::make_shared<ViewerProperties>(properties));
        return context;
    }
    // An overlay canvas draws without a camera, so most tests need not supply one.
    static ViewerProperties Overlay() {
        ViewerProperties properties;
        properties.renderSpace = RenderSpace::Overlay;
        return properties;
    }
    // Registration comes first, because initializing works with the services registered by then.
    Context& Started(Context& context) {
        context.Register();
        context.Initialize();
        return context;
    }
    // The controller is created and owned by the test, and the context only fills in its
    // dependencies.
    std::unique_ptr<PanelView> Controller(Context& context, bool safeArea = false) {
        auto controller = std::make_unique<PanelView>();
        controller->safeArea = safeArea;
        context.FulfillDependencies(controller.get());
        return controller;
    }
    static Viewer& ViewerOf(Context& context) { return *context.Resolve<Viewer>(Platform::TypeId::Of<ViewTest>()); }

    // Records the operator's listener calls in order.
    void Record(ViewOperator& op) {
        // Events go into one list and progress values into two others, so the order is kept within
        // each list but not between them.
        op.OnStartedOpening.Add(Platform::Listener<>("so", [this] { calls.push_back("started opening"); }));
        op.OnCompletedOpening.Add(Platform::Listener<>("co", [this] { calls.push_back("completed opening"); }));
        op.OnStartedClosing.Add(Platform::Listener<>("sc", [this] { calls.push_back("started closing"); }));
        op.OnCompletedClosing.Add(Platform::Listener<>("cc", [this] { calls.push_back("completed closing"); }));
        op.WhileOpening.Add(Platform::Listener<float>("wo", [this](float p) { opening.push_back(p); }));
        op.WhileClosing.Add(Platform::Listener<float>("wc", [this](float p) { closing.push_back(p); }));
    }

    // Contexts hold this by address, so it is a fixture member that outlives the controllers made
    // in the test bodies.
    PanelSource source;
    std::vector<std::string> calls;
    std::vector<float> opening;
    std::vector<float> closing;
};

TEST_F(ViewTest, AContextWithAViewerMakesItsCanvasAndRegistersItsServices) {
    Context& context = Started(WithViewer());
    // The viewer's object is expected as the last child of the context's object.
    Platform::Transform* viewerTransform = context.GetTransform()->GetChild(context.GetTransform()->ChildCount() - 1);
    Platform::GameObject* viewerObject = viewerTransform->GetGameObject();
    EXPECT_EQ(viewerObject->Name(), "Viewer");
    Viewer& viewer = ViewerOf(context);
    EXPECT_EQ(viewer.GetGameObject(), viewerObject);
    ASSERT_NE(viewer.Canvas(), nullptr);
    EXPECT_EQ(viewer.Canvas()->GetRenderMode(), Platform::UI::RenderMode::ScreenSpaceOverlay);
    auto* scaler = viewerObject->GetComponent<Platform::UI::CanvasScaler>();
    EXPECT_EQ(scaler->GetUiScaleMode(), Platform::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->GetScreenMatchMode(), Platform::UI::CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_EQ(scaler->ReferenceResolution(), Platform::Vector2(375, 667));
    EXPECT_NE(viewerObject->GetComponent<Platform::UI::GraphicRaycaster>(), nullptr);
    EXPECT_NE(viewer.Rect(), nullptr);
    EXPECT_NO_THROW(context.PlayStream(viewer.Stream(), Platform::TypeId::Of<ViewTest>())) << "the view stream is registered";
}

TEST_F(ViewTest, TheViewersSettingsShapeItsCanvasAndACameraCanvasNeedsACamera) {
    // The render space keeps its default, which draws through a camera, unlike the overlay used
    // elsewhere.
    ViewerProperties camera;
    camera.overridePlaneDistance = true;
    camera.planeDistance = 7;
    camera.sortingOrder = 12;
    camera.overrideSorting = true;
    camera.pixelPerfect = true;
    camera.forceGammaColorSpace = true;
    camera.hasRaycaster = false;
    Context& context = WithViewer(camera);
    // No camera was given to this context, so starting it fails to resolve one instead of leaving
    // a canvas without a camera.
    EXPECT_THROW(Started(context), Velmo::Tamber::ServiceLocator::ServiceResolutionException);

    Platform::Camera* lens = Platform::GameObject::Create("Camera")->AddComponent<Platform::Camera>();
    // The same properties with a camera registered now start normally, in a second context under
    // its own name.
    Context& withCamera = Started(WithViewer(camera, lens, "WithCamera"));
    Platform::UI::Canvas* canvas = ViewerOf(withCamera).Canvas();
    EXPECT_EQ(canvas->GetRenderMode(), Platform::UI::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->WorldCamera(), lens);
    EXPECT_EQ(canvas->PlaneDistance(), 7);
    EXPECT_EQ(canvas->SortingOrder(), 12);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_TRUE(canvas->PixelPerfect());
    EXPECT_TRUE(canvas->VertexColorAlwaysGammaSpace());
    EXPECT_EQ(ViewerOf(withCamera).GetGameObject()->GetComponent<Platform::UI::GraphicRaycaster>(), nullptr);
}

TEST_F(ViewTest, TheReferenceResolutionComesFromThePresetOrTheManualSize) {
    // A manual size with any side set replaces the preset, even when the other side is 0, as in
    // the last case. Making it even rounds down: 375 x 667 becomes 374 x 666, and 721 x 1601
    // becomes 720 x 1600.
    const struct {
        Platform::Vector2Int manual;
        ReferenceScreen preset;
        bool even;
        Platform::Vector2Int expected;
    } cases[] = {
        {{0, 0}, ReferenceScreen::Standard916, false, {375, 667}},
        {{0, 0}, ReferenceScreen::Narrow9195, false, {375, 813}},
        {{0, 0}, ReferenceScreen::Standard916, true, {374, 666}},
        {{721, 1601}, ReferenceScreen::Narrow9195, true, {720, 1600}},
        {{721, 0}, ReferenceScreen::Standard916, false, {721, 0}},
    };
    for (const auto& c : cases) {
        ViewerProperties properties;
        properties.manualReferenceScreen = c.manual;
        properties.referenceScreen = c.preset;
        properties.makeReferenceEven = c.even;
        EXPECT_EQ(properties.ReferenceResolution().x, c.expected.x);
        EXPECT_EQ(properties.ReferenceResolution().y, c.expected.y);
    }
}

TEST_F(ViewTest, WithoutDurationsOpeningAndClosingCompleteWithinTheCall) {
    Context& context = Started(WithViewer());
    auto op = std::make_shared<ViewOperator>();
    Record(*op);
    op->Open(ViewerOf(context));
    EXPECT_EQ(op->State(), ViewState::Opened);
    // Opening an opened view does nothing: the expected list holds one pair of opening events.
    op->Open(ViewerOf(context));
    op->Close(ViewerOf(context));
    EXPECT_EQ(op->State(), ViewState::Closed);
    EXPECT_EQ(calls, (std::vector<std::string>{"started opening", "completed opening", "started closing", "completed closing"}));
    // With no duration each direction reports just its end value. Closing counts down, so its end
    // is 0.
    EXPECT_EQ(opening, (std::vector<float>{1}));
    EXPECT_EQ(closing, (std::vector<float>{0}));
}

TEST_F(ViewTest, AnOpeningAnimatesOnScaledFrameTimeAndACloseHalfwayReversesIt) {
    Context& context = Started(WithViewer());
    auto op = std::make_shared<ViewOperator>();
    // At 0.1 s a frame, half a second gives steps of 0.2. The starting 0 is reported too, which
    // makes six reports for five steps.
    op->OpeningDuration = 0.5f;
    op->ClosingDuration = 1;
    Record(*op);
    op->Open(ViewerOf(context));
    RunFrames(6, 0.1);
    ASSERT_EQ(opening.size(), 6u);
    const float expected[] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(opening[i], expected[i], 1e-4) << i;
    EXPECT_EQ(op->State(), ViewState::Opened);
    EXPECT_EQ(calls.back(), "completed opening");

    auto second = std::make_shared<ViewOperator>();
    second->OpeningDuration = 1;
    second->ClosingDuration = 1;
    second->WhileOpening.Add(Platform::Listener<float>("up", [this](float p) { opening.push_back(p); }));
    second->WhileClosing.Add(Platform::Listener<float>("down", [this](float p) { closing.push_back(p); }));
    // Both operators write to the same lists, so the values of the first are removed.
    opening.clear();
    second->Open(ViewerOf(context));
    RunFrames(5, 0.1);  // 0.5
    // Closing at about 0.5 does not jump or start afresh: the step in progress still goes up to
    // 0.6, and from there the same animation runs back down.
    second->Close(ViewerOf(context));
    EXPECT_TRUE(second->IsAnimating()) << "the running animation continues";
    RunFrames(1, 0.1);
    EXPECT_NEAR(second->Progress(), 0.6f, 1e-4) << "one more step upwards";
    // From 0.6 at 0.1 a frame, seven frames are enough to reach 0.
    RunFrames(7, 0.1);
    EXPECT_EQ(second->State(), ViewState::Closed);
    EXPECT_EQ(closing.back(), 0);

    SetTimeScale(0);
    auto frozen = std::make_shared<ViewOperator>();
    frozen->OpeningDuration = 0.5f;
    frozen->Open(ViewerOf(context));
    // Frames still run but the scaled time of each is 0, so the progress stays where it started.
    RunFrames(3, 0.1);
    EXPECT_EQ(frozen->Progress(), 0) << "scaled time";
}

TEST_F(ViewTest, QueuedOpeningsWaitForTheOneBeforeToCloseLowestPriorityFirst) {
    Context& context = Started(WithViewer());
    auto first = Controller(context), low = Controller(context), high = Controller(context), forced = Controller(context);
    // Nothing is open yet, so this one opens at once. The first argument forces an opening, the
    // second is its place in the queue.
    first->Open(false, 5);
    EXPECT_TRUE(first->isOpen());
    // The higher number is queued first on purpose, so that the order of asking cannot explain why
    // the lower one opens first.
    high->Open(false, 9);
    low->Open(false, 1);
    EXPECT_FALSE(low->isOpen());
    EXPECT_FALSE(high->isOpen());
    EXPECT_EQ(source.spawned, 3) << "each queued view is spawned and built when asked";
    forced->Open(true);
    EXPECT_TRUE(forced->isOpen()) << "a forced opening does not wait";

    // The forced view is still open at this point, yet the queue moves on, so a forced opening
    // does not hold back the queued ones.
    first->Close();
    EXPECT_TRUE(low->isOpen());
    EXPECT_FALSE(high->isOpen());
    low->Close();
    EXPECT_TRUE(high->isOpen());
    // The views of the two closed controllers have gone; the forced and the newly opened one
    // remain.
    EXPECT_EQ(source.despawned, 2);
    EXPECT_EQ(first->Shown(), nullptr) << "the reset releases the view";
    EXPECT_EQ(first->ViewOperatorOrNull(), nullptr);
    // Even priority 0 does not push out a view that is already open; it only decides the order
    // among those waiting.
    first->Open(false, 0);
    EXPECT_FALSE(first->isOpen()) << "a new opening queues behind the open one";
    high->Close();
    EXPECT_TRUE(first->isOpen());
}

TEST_F(ViewTest, AViewWithASafeAreaSitsInAFrameThatTheResetDestroys) {
    Context& context = Started(WithViewer());
    auto controller = Controller(context, true);
    controller->Open(true);
    Platform::RectTransform* frame = controller->SafeAreaRect();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetGameObject()->Name(), "SafeAreaAdjuster");
    // The frame is inserted between the viewer's rect and the panel, so the panel is placed
    // relative to the safe area.
    EXPECT_EQ(frame->Parent(), ViewerOf(context).Rect());
    EXPECT_EQ(controller->Shown()->GetTransform()->Parent(), frame);
    // The extra frame does not lead to a second build.
    EXPECT_EQ(controller->builds, 1);
    controller->Close();
    // Closing has no duration here, so the reset has happened by the time Close returns.
    EXPECT_EQ(controller->SafeAreaRect(), nullptr);
    EXPECT_EQ(source.despawned, 1);
}

TEST_F(ViewTest, AChildViewNeedsAnOpenParentAndClosesWithIt) {
    Context& context = Started(WithViewer());
    auto parent = Controller(context), child = Controller(context);
    // The parent has not been opened, so this is refused with a console line and nothing is
    // spawned.
    child->Open(parent.get(), ViewerOf(context).Rect());
    EXPECT_EQ(console.WithFirstLine("Parent view controller is not open. Cannot open child view.").size(), 1u);
    EXPECT_EQ(source.spawned, 0);

    parent->Open(true);
    // The panel exists only while its controller is open, so its transform is fetched after the
    // opening.
    Platform::Transform* under = parent->Shown()->GetTransform();
    child->Open(parent.get(), under);
    ASSERT_TRUE(child->isOpen());
    EXPECT_EQ(child->Shown()->GetTransform()->Parent(), under);
    // Only the parent is closed; the two despawned views counted below are its own and the
    // child's.
    parent->Close();
    EXPECT_FALSE(child->isOpen()) << "the child vanished with its parent";
    EXPECT_EQ(source.despawned, 2);
}

TEST_F(ViewTest, OpeningAViewThatIsClosingReopensTheSameView) {
    Context& context = Started(WithViewer());
    auto controller = Controller(context);
    controller->Open(true);
    // The operator is available only after opening. Opening took no time, while closing now lasts
    // a second and can be interrupted.
    controller->ViewOperatorOrNull()->ClosingDuration = 1;
    Panel* shown = controller->Shown();
    controller->Close();
    // After 0.2 s of a 1 s closing the view is still on its way out.
    RunFrames(2, 0.1);
    EXPECT_EQ(controller->ViewOperatorOrNull()->State(), ViewState::Closing);
    // The opening still has no duration, so it completes within this call, without a frame.
    controller->Open(true);
    EXPECT_EQ(controller->ViewOperatorOrNull()->State(), ViewState::Opened);
    // The same pointer and a single spawn show that the closing view was taken back rather than
    // replaced.
    EXPECT_EQ(controller->Shown(), shown);
    EXPECT_EQ(source.spawned, 1);
}

TEST_F(ViewTest, AnAnimationStepWithAProgressListenerAllocatesNothing) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    Context& context = Started(WithViewer());
    auto op = std::make_shared<ViewOperator>();
    // Long enough that neither the frames nor the steps below come near the end, so only ordinary
    // steps are measured: 0.1 s of 100 s moves the progress by 0.001.
    op->OpeningDuration = 100;
    float heard = 0;
    op->WhileOpening.Add(Platform::Listener<float>("heard", [&heard](float p) { heard = p; }));
    op->Open(ViewerOf(context));
    // These frames run before counting starts, so that allocations made once at the beginning are
    // not measured.
    RunFrames(2, 0.1);
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    // Stepping the operator directly keeps whatever else a frame does out of the count.
    op->Step(0.1f);
    op->Step(0.1f);
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
    // Shows that the listener really received progress, without which zero allocations would mean
    // little.
    EXPECT_GT(heard, 0);
}

}  // namespace FrameworkTests::Views
