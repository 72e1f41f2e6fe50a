/*
 * Assembles the tutorials' UI objects in code and registers each builder under the template name
 * callers use. A builder receives a root object and fills it with children, graphics and views;
 * the instructions and the skill panels share one builder each, with small lambdas supplying the
 * text and offset. Builders whose components need references switch the root off first and back on
 * last, so nothing runs half wired. All but the overlay's builder finish their graphics by turning
 * raycasts off.
 */
#include "game/onboarding/OnboardingTemplates.h"

#include <string>

#include "game/onboarding/OnboardingBackground.h"
#include "game/onboarding/OnboardingMaskView.h"
#include "game/onboarding/TutorialInfoView.h"
#include "game/onboarding/collect/CollectTutorialCollectInfoView.h"
#include "game/ui/common/OverlayView.h"
#include "game/ui/common/ScreenSpaceCircleMaskController.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/core/utilities/engine/RectTransformUtilities.h"
#include "platform/render/CircleMaskShader.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::Onboarding {

namespace {

using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::TweenSettings;
using UI::Common::TemplateParts;
namespace Shader = Platform::CircleMaskShader;

// Used for both the overlay's flat dim and the circle-mask material, so the two start from the
// same colour.
constexpr Platform::Color Dim{0.02f, 0.03f, 0.08f, 0.75f};
constexpr Platform::Color InfoPanelColor{0.1f, 0.12f, 0.2f, 0.9f};
// The hint's panel targets the hint button's area, whose pivot is its bottom edge: the offset
// brings the panel to the button's middle. The compass's targets the icon's centre.
constexpr float HintAreaHalfHeight = 85;

// Nothing here takes presses.
void NoRaycasts(Platform::GameObject& object) {
    // The flag includes inactive objects: three builders call this while their root is still off,
    // and a search of active objects alone would pass over their graphics. Graphics added after
    // the call are not covered, so it has to follow the last of them.
    for (auto* graphic : object.GetComponentsInChildren<Platform::UI::Graphic>(true)) graphic->SetRaycastTarget(false);
}

// The size delta equals the box's real size only while both anchors sit at one point; with anchors
// apart it is added to the span between them. Callers that move the anchors therefore set minimum
// and maximum to the same value.
Platform::GameObject* Box(Platform::GameObject& parent, std::string_view name, Platform::Vector2 size) {
    Platform::GameObject* box = Platform::GameObject::CreateUI(std::string(name));
    // Without keeping the world position, so the box is laid out in its parent's own space and
    // scale.
    box->GetTransform()->SetParent(parent.GetTransform(), false);
    TemplateParts::RectOf(*box)->SetSizeDelta(size);
    return box;
}

// A panel with one line of text, a third of the way up the screen.
void BuildInstruction(Platform::GameObject& root, std::string_view text) {
    // The root fills its parent so that the panel's anchors below are fractions of the whole area,
    // not of a small root.
    Kivo::Core::Utilities::Engine::RectTransformUtilities::Stretch(*TemplateParts::RectOf(root));
    Platform::GameObject* panel = Box(root, "Panel", {900, 160});
    auto* rect = TemplateParts::RectOf(*panel);
    // In a parent 1920 units high, 0.3 puts the anchor 576 units above the bottom; the panel keeps
    // its 900 by 160 units at any parent size.
    rect->SetAnchorMin({0.5f, 0.3f});
    rect->SetAnchorMax({0.5f, 0.3f});
    panel->AddComponent<Platform::UI::Image>()->SetColor(InfoPanelColor);
    TemplateParts::Label(*panel, "Text", text, 56);
    NoRaycasts(root);
}

// A panel left of the skill buttons on the right edge, moved to its target's height plus the
// offset when shown.
void BuildSkillInfo(Platform::GameObject& root, std::string_view text, float offset) {
    Kivo::Core::Utilities::Engine::RectTransformUtilities::Stretch(*TemplateParts::RectOf(root));
    Platform::GameObject* panel = Box(root, "Panel", {640, 200});
    auto* rect = TemplateParts::RectOf(*panel);
    // The x of 0.42 is what places the panel: in a parent 1080 units wide its centre is at about
    // 454, so it ends near 774 and leaves some 306 units for the buttons. The y of 0.5 is just a
    // starting height, which TutorialInfoView::Show replaces.
    rect->SetAnchorMin({0.42f, 0.5f});
    rect->SetAnchorMax({0.42f, 0.5f});
    panel->AddComponent<Platform::UI::Image>()->SetColor(InfoPanelColor);
    TemplateParts::Label(*panel, "Text", text, 52);
    NoRaycasts(root);
    auto* view = root.AddComponent<TutorialInfoView>();
    // The view moves this panel and not the root, which stays stretched over its parent.
    view->_InfoParent = panel;
    view->_Offset = offset;
}

// A lifted object is drawn and hit through the overlay's own canvas; the dim child stays off
// while the tutorial background darkens the screen.
void BuildOverlay(Platform::GameObject& root) {
    Kivo::Core::Utilities::Engine::RectTransformUtilities::Stretch(*TemplateParts::RectOf(root));
    root.AddComponent<Platform::UI::Canvas>();
    // A nested canvas is not served by its parent's raycaster, so without its own a lifted button
    // would be drawn but never pressed. For the same reason NoRaycasts is not called in this
    // builder.
    root.AddComponent<Platform::UI::GraphicRaycaster>();
    Platform::GameObject* dim = TemplateParts::StretchedChild(root, "Background");
    dim->AddComponent<Platform::UI::Image>()->SetColor(Dim);
    root.AddComponent<UI::Common::OverlayView>()->SetBackground(dim);
}

// A full-screen graphic drawn with the circle-mask material.
Platform::UI::Image* CircleMaskDim(Platform::GameObject& dim) {
    // Each call creates a new material, so the background's dim and the mushroom tutorial's do not
    // share one. The dim colour goes into the material's property; the image's own colour is left
    // as it is.
    auto* image = dim.AddComponent<Platform::UI::Image>();
    Platform::Material material{std::string(Shader::Name)};
    material.SetColor(Shader::BackgroundColor, Dim);
    image->SetMaterial(material);
    return image;
}

// A canvas of its own above the screens of the main canvas.
void AboveScreens(Platform::GameObject& root) {
    Kivo::Core::Utilities::Engine::RectTransformUtilities::Stretch(*TemplateParts::RectOf(root));
    auto* canvas = root.AddComponent<Platform::UI::Canvas>();
    // A nested canvas sorts with its parent unless it overrides sorting, so without this the order
    // set next would have no effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(OnboardingTemplates::BackgroundSortingOrder);
}

// The controller on the root, as the tutorial finds it there; its dim graphic on a child.
void BuildMushroomMask(Platform::GameObject& root) {
    root.SetActive(false);
    AboveScreens(root);
    Platform::UI::Image* image = CircleMaskDim(*TemplateParts::StretchedChild(root, "Dim"));
    // The controller takes the graphic in its constructor, so the dim child has to be made first.
    root.AddComponent<UI::Common::ScreenSpaceCircleMaskController>(image);
    NoRaycasts(root);
    root.SetActive(true);
}

// Beside the mushroom panel at the gameplay screen's top left.
void BuildMushroomInfo(Platform::GameObject& root) {
    Kivo::Core::Utilities::Engine::RectTransformUtilities::Stretch(*TemplateParts::RectOf(root));
    Platform::GameObject* panel = Box(root, "Panel", {700, 160});
    auto* rect = TemplateParts::RectOf(*panel);
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    // With anchors and pivot all at the top left, this offset is that of the panel's own top left
    // corner: it spans 270 to 970 units from the left and 340 to 500 units below the top.
    rect->SetAnchoredPosition({270, -340});
    panel->AddComponent<Platform::UI::Image>()->SetColor(InfoPanelColor);
    TemplateParts::Label(*panel, "Text", "Mushrooms you find fill this counter", 44);
    NoRaycasts(root);
}

// The root carries the canvas and the background component, "Image" the canvas group, and "Dim"
// the mask graphic, its controller and the mask view. The references are set from the inside out,
// before the root is switched on.
void BuildBackground(Platform::GameObject& root) {
    root.SetActive(false);
    AboveScreens(root);

    Platform::GameObject* content = TemplateParts::StretchedChild(root, "Image");
    auto* group = content->AddComponent<Platform::UI::CanvasGroup>();
    // This covers anything put under the content later, which NoRaycasts below cannot reach.
    // SkillTutorial parents its overlay to the root, outside this group, so the lifted button can
    // still be pressed.
    group->SetBlocksRaycasts(false);
    Platform::GameObject* dim = TemplateParts::StretchedChild(*content, "Dim");
    auto* mask = dim->AddComponent<UI::Common::ScreenSpaceCircleMaskController>(CircleMaskDim(*dim));
    auto* maskView = dim->AddComponent<OnboardingMaskView>();
    maskView->_CircleMaskController = mask;
    maskView->_CircleShowTweenSettings = TweenSettings(0.3f, Ease::Linear);
    maskView->_CircleShowRadiusTweenSettings = TweenSettings(0.4f, Ease::OutCubic);
    maskView->_CircleLoopTweenSettings = TweenSettings(0.6f, Ease::InOutSine);
    // The fade and the widening of a hide have the same length, so neither outlasts the other when
    // they start together.
    maskView->_CircleHideTweenSettings = TweenSettings(0.25f, Ease::Linear);
    maskView->_CircleHideRadiusTweenSettings = TweenSettings(0.25f, Ease::OutCubic);
    NoRaycasts(root);

    auto* background = root.AddComponent<OnboardingBackground>();
    background->_Image = group;
    background->_MaskView = maskView;
    background->_TweenSettings = TweenSettings(0.3f, Ease::Linear);
    root.SetActive(true);
}

// Builds a hand from two flat boxes and an instruction panel near the top, then gives both to the
// view while the root is still off.
void BuildCollectHand(Platform::GameObject& root) {
    root.SetActive(false);
    Kivo::Core::Utilities::Engine::RectTransformUtilities::Stretch(*TemplateParts::RectOf(root));
    Platform::GameObject* hand = Box(root, "Hand", {90, 120});
    auto* rect = TemplateParts::RectOf(*hand);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    // Anchored at the parent's bottom left with the pivot at its top middle, the hand has an
    // anchored position that names its top edge as an offset from that corner.
    rect->SetPivot({0.5f, 1});
    hand->AddComponent<Platform::UI::Image>()->SetColor({1, 0.85f, 0.7f, 1});
    Platform::GameObject* finger = Box(*hand, "Finger", {30, 70});
    // Measured from the hand's centre the finger spans 35 to 105 units, and the hand's top edge is
    // at 60, so the finger overlaps it by 25 and sticks out by 45.
    TemplateParts::RectOf(*finger)->SetAnchoredPosition({0, 70});
    finger->AddComponent<Platform::UI::Image>()->SetColor({1, 0.85f, 0.7f, 1});
    Platform::GameObject* info = Box(root, "InfoPanel", {900, 140});
    auto* infoRect = TemplateParts::RectOf(*info);
    infoRect->SetAnchorMin({0.5f, 0.8f});
    infoRect->SetAnchorMax({0.5f, 0.8f});
    info->AddComponent<Platform::UI::Image>()->SetColor(InfoPanelColor);
    TemplateParts::Label(*info, "Text", "Tap the item to collect it", 56);
    NoRaycasts(root);

    auto* view = root.AddComponent<Collect::CollectTutorialCollectInfoView>();
    view->_Hand = hand;
    view->_HandOffset = {20, -30};
    view->_InfoPanel = info;
    root.SetActive(true);
}

}  // namespace

// Has to run before a template is looked up by one of these names. The texts are string literals,
// so the lambdas can be called at any later time. The roots are of the UI kind because the
// builders lay out the root's own rectangle.
void OnboardingTemplates::Register() {
    Platform::PrefabLibrary::Register(std::string(Background), BuildBackground, Platform::Prefab::Root::UI);
    Platform::PrefabLibrary::Register(std::string(CollectHand), BuildCollectHand, Platform::Prefab::Root::UI);
    Platform::PrefabLibrary::Register(
        std::string(ZoomInfo), [](Platform::GameObject& root) { BuildInstruction(root, "Pinch to zoom"); },
        Platform::Prefab::Root::UI);
    Platform::PrefabLibrary::Register(
        std::string(MoveInfo), [](Platform::GameObject& root) { BuildInstruction(root, "Drag to look around"); },
        Platform::Prefab::Root::UI);
    Platform::PrefabLibrary::Register(
        std::string(HintInfo), [](Platform::GameObject& root) { BuildSkillInfo(root, "Stuck? Tap the hint!", HintAreaHalfHeight); },
        Platform::Prefab::Root::UI);
    Platform::PrefabLibrary::Register(
        std::string(CompassInfo), [](Platform::GameObject& root) { BuildSkillInfo(root, "Tap the compass to find an item", 0); },
        Platform::Prefab::Root::UI);
    Platform::PrefabLibrary::Register(
        std::string(ItemBarInfo),
        [](Platform::GameObject& root) { BuildInstruction(root, "What you still have to find waits in the bar"); },
        Platform::Prefab::Root::UI);
    Platform::PrefabLibrary::Register(std::string(Overlay), BuildOverlay, Platform::Prefab::Root::UI);
    Platform::PrefabLibrary::Register(std::string(MushroomMask), BuildMushroomMask, Platform::Prefab::Root::UI);
    Platform::PrefabLibrary::Register(std::string(MushroomInfo), BuildMushroomInfo, Platform::Prefab::Root::UI);
}

}  // namespace ZuvodoRazidav::Onboarding
