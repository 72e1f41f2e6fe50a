/*
 * Builds an admin tab with support and sharing buttons and a cross-promotion list, and registers
 * it as a template together with the row the list repeats. The tab builder wires the buttons to
 * the tab's handlers and gives the list setter its container and the row template, found by name.
 * When the tab wakes, it supplies the promotion actions, whose rewards are only logged.
 */
#include "game/development/GameAdminTab.h"

#include <string>
#include <vector>

#include "platform/render/Color32.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/SdkTemplates.h"
#include "sdk/promotion/CrossPromotionField.h"
#include "sdk/promotion/CrossPromotionManager.h"
#include "sdk/promotion/CrossPromotionUISetter.h"
#include "sdk/promotion/SocialMediaManager.h"
#include "sdk/support/HelpCenter.h"

namespace ZuvodoRazidav::Development {

namespace {

using Platform::GameObject;
using Velmo::Ostrel::Core::Internal::SdkTemplates;
using namespace Velmo::Ostrel::Tools;

constexpr Platform::Color ButtonColor{0.25f, 0.27f, 0.32f, 1};
constexpr Platform::Color LabelColor{0.95f, 0.95f, 0.95f, 1};

// Adds a child and places it at an anchor given as a fraction of the parent: 0.85 across the
// 1000-wide row is 850 units from its left edge.
GameObject& Placed(GameObject& parent, const std::string& name, Platform::Vector2 anchor, Platform::Vector2 size) {
    GameObject& child = SdkTemplates::AddChild(parent, name);
    SdkTemplates::Place(child, anchor, size);
    return child;
}

Platform::UI::Button& ButtonAt(GameObject& parent, const std::string& name, Platform::Vector2 anchor,
                               Platform::Vector2 size, std::string caption) {
    return SdkTemplates::AddButton(Placed(parent, name, anchor, size), ButtonColor, std::move(caption), 34);
}

// Stands in as the whole effect of a reward: one log line, with no coin or hint count changed.
void LogReward(const char* reward) { Velmo::Ostrel::Core::Log::Info("GAME", std::string("Cross-promotion reward: ") + reward); }

// Icon, title and reward on the left; download, collect or the collected sign on the right.
void BuildRow(GameObject& root) {
    // The row stays inactive while its parts are added and is switched on at the end, so it
    // becomes active only with every field assigned.
    root.SetActive(false);
    SdkTemplates::Place(root, {0.5f, 0.5f}, {1000, 130});
    SdkTemplates::AddFill(root, {0.18f, 0.2f, 0.24f, 1});
    auto* field = root.AddComponent<CrossPromotionField>();
    field->iconImage = Placed(root, "Icon", {0.07f, 0.5f}, {110, 110}).AddComponent<Platform::UI::RawImage>();
    field->titleText = &SdkTemplates::AddLabel(Placed(root, "Title", {0.4f, 0.7f}, {520, 60}), "", 34, LabelColor);
    field->rewardText = &SdkTemplates::AddLabel(Placed(root, "Reward", {0.4f, 0.3f}, {520, 50}), "", 28, LabelColor);
    field->downloadButton = &ButtonAt(root, "DownloadButton", {0.85f, 0.5f}, {260, 100}, "DOWNLOAD");
    // The two buttons and the collected sign share one anchor and size and so overlap. The field
    // receives the object of each, which lets them be shown or hidden separately.
    field->downloadButtonObject = field->downloadButton->GetGameObject();
    field->collectButton = &ButtonAt(root, "CollectButton", {0.85f, 0.5f}, {260, 100}, "COLLECT");
    field->collectButtonObject = field->collectButton->GetGameObject();
    GameObject& sign = Placed(root, "CollectedSign", {0.85f, 0.5f}, {260, 100});
    SdkTemplates::AddLabel(sign, "COLLECTED", 34, {0.4f, 0.9f, 0.5f, 1});
    field->itemCollectedSign = &sign;
    root.SetActive(true);
}

void BuildTab(GameObject& root) {
    root.SetActive(false);
    SdkTemplates::Place(root, {0.5f, 1}, {1080, 1500});
    // The handlers are added without an instance, so a click needs no pointer to the tab
    // component.
    ButtonAt(root, "SupportButton", {0.5f, 0.95f}, {600, 100}, "SUPPORT").onClick.Add(&GameAdminTab::OnSupport);
    ButtonAt(root, "ShareTextButton", {0.3f, 0.87f}, {400, 100}, "SHARE TEXT").onClick.Add(&GameAdminTab::OnShareText);
    ButtonAt(root, "SharePictureButton", {0.7f, 0.87f}, {400, 100}, "SHARE PICTURE")
        .onClick.Add(&GameAdminTab::OnSharePicture);
    // The list starts empty; it is only the container the setter is pointed at, with 12 units
    // between its rows.
    GameObject& list = Placed(root, "CrossPromotionList", {0.5f, 0.5f}, {1000, 700});
    list.AddComponent<Platform::UI::VerticalLayoutGroup>()->SetSpacing(12);
    // Added ahead of the setter, because this component's Awake sets the promotion actions the
    // list reads. Keep the order, and keep the root inactive until both are in place.
    root.AddComponent<GameAdminTab>();
    auto* setter = root.AddComponent<CrossPromotionUISetter>();
    setter->crossPromotionLayoutTransform = list.GetTransform();
    // The lookup uses the same name constant as the registration, so the two cannot drift apart.
    setter->crossPromotionFieldTemplate = Platform::PrefabLibrary::Find(GameAdminTab::CrossPromotionRowName);
    root.SetActive(true);
}

}  // namespace

void GameAdminTab::RegisterTemplate() {
    // The row goes first, since the tab's builder looks it up by name and needs it to be
    // registered by then.
    Platform::PrefabLibrary::Register(std::string(CrossPromotionRowName), &BuildRow, Platform::Prefab::Root::UI);
    Platform::PrefabLibrary::Register(std::string(TemplateName), &BuildTab, Platform::Prefab::Root::UI);
}

// Each action pairs the text for a reward with the callback that grants it; collecting "50 coins"
// logs "Cross-promotion reward: 50 coins".
void GameAdminTab::Awake() {
    // The game's rewards, set before the list asks for their texts.
    CrossPromotionManager::SetPromotionActions({
        CrossPromotionAction("50 coins", Velmo::Ostrel::Tools::Internal::Action("CoinsReward", [] { LogReward("50 coins"); })),
        CrossPromotionAction("2 hints", Velmo::Ostrel::Tools::Internal::Action("HintsReward", [] { LogReward("2 hints"); })),
    });
}

void GameAdminTab::OnSupport() { Support::HelpCenter::GetSupport(std::nullopt); }

void GameAdminTab::OnShareText() { Velmo::Ostrel::SocialMediaManager::Share(std::string(ShareText)); }

void GameAdminTab::OnSharePicture() {
    Platform::Texture2D picture(256, 256);
    // One opaque colour for each of the 256 x 256 = 65,536 pixels; the count must follow the
    // texture's size if that changes.
    const std::vector<Platform::Color32> pixels(256 * 256, Platform::Color32{61, 31, 115, 255});
    picture.SetPixels32(pixels);
    picture.Apply();
    // The picture is encoded in memory and handed over as PNG bytes with a file name, so the local
    // texture is not needed after the call.
    Velmo::Ostrel::SocialMediaManager::Share(Platform::ImageConversion::EncodeToPNG(picture), std::string(SharePictureName));
}

}  // namespace ZuvodoRazidav::Development
