/*
 * Registers the templates of the level list and its buttons, makes one button for each level that
 * is set, and starts a clicked level under the loading overlay. BuildSelector looks the button
 * template up by name, so that name has to be registered by the time it runs. Initialize fills the
 * list first and measures it afterwards, because the height is taken from the last button. Clicks
 * go to a static method and need nothing from the selector itself.
 */
#include "game/development/devpanel/DevPanelLevelSelector.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "game/config/LevelReference.h"
#include "game/development/devpanel/DevLevelLoad.h"
#include "game/development/devpanel/DevPanelLevelButton.h"
#include "game/ingame/session/LevelOperations.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/devpanel/DevPanelLogger.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace ZuvodoRazidav::Development::DevPanel {

namespace {

using Kivo::Core::DevPanel::DevPanelAdmin;
using Kivo::Systems::UISystem::UIAdmin;
using UI::Common::TemplateParts;

const Kivo::Core::Logging::DomainLogger& Logger() { return Kivo::Core::DevPanel::DevPanelLogger::Logger(); }

// One row takes a step of 72 + 8 = 80; ten rows need 10 * 72 + 9 * 8 = 792.
constexpr float ButtonHeight = 72;
constexpr float ButtonSpacing = 8;

void BuildButton(Platform::GameObject& root) {
    // The root stays inactive while its parts are added and goes active only once the references
    // between them are set.
    root.SetActive(false);
    TemplateParts::RectOf(root)->SetSizeDelta({760, ButtonHeight});
    auto* face = root.AddComponent<Platform::UI::Image>();
    face->SetColor({0.25f, 0.3f, 0.45f, 1});
    auto* button = root.AddComponent<Kivo::Core::EngineUIReplacements::SimpleButton>();
    button->SetTargetGraphic(face);
    auto* row = root.AddComponent<DevPanelLevelButton>();
    row->Button_ = button;
    row->LevelName_ = TemplateParts::Label(root, "LevelName", "", 32)->GetComponent<Platform::UI::Text>();
    root.SetActive(true);
}

void BuildSelector(Platform::GameObject& root) {
    root.SetActive(false);
    TemplateParts::RectOf(root)->SetSizeDelta({0, 0});
    auto* selector = root.AddComponent<DevPanelLevelSelector>();
    selector->ButtonPrefab_ = Platform::PrefabLibrary::Find(DevPanelLevelSelector::ButtonTemplateName);
    // Across the top: its height is its own, set once the buttons are in.
    Platform::GameObject* buttons = TemplateParts::StretchedChild(root, "Buttons");
    Platform::RectTransform* buttonsRect = TemplateParts::RectOf(*buttons);
    buttonsRect->SetAnchorMin({0, 1});
    // With the pivot on the top edge, a later change of height extends the box downwards and
    // leaves the first button in place.
    buttonsRect->SetPivot({0.5f, 1});
    buttonsRect->SetSizeDelta({0, 0});
    buttons->AddComponent<Platform::UI::VerticalLayoutGroup>()->SetSpacing(ButtonSpacing);
    selector->Parent_ = TemplateParts::RectOf(*buttons);
    root.SetActive(true);
}

}  // namespace

void DevPanelLevelSelector::Initialize(Platform::Transform* parent) {
    Logger().Method();
    GetTransform()->SetParent(parent, false);
    Platform::RectTransform* buttons = Parent_.GetOrNull();
    // Without the container or the button template the view stays empty and keeps its size, though
    // it has already been moved under the parent.
    if (!buttons || !ButtonPrefab_) return;
    for (const std::shared_ptr<Config::LevelReference>& level : DevLevelLoad::Levels()) {
        // An unset entry names no level to load.
        if (!level) continue;
        auto* button = Platform::InstantiateComponent<DevPanelLevelButton>(ButtonPrefab_.get(), buttons);
        button->GetGameObject()->SetName("DevLevelButton_" + level->LevelId());
        // The lambda copies the shared pointer, so the level stays alive as long as the button's
        // handler does.
        button->Initialize(DevLevelLoad::DisplayName(*level), [level] { OnLevelClicked(level); });
    }
    // The layout is forced now because the position and height of the last button are read just
    // below and would otherwise not be settled yet.
    if (auto* layout = buttons->GetGameObject()->GetComponent<Platform::UI::VerticalLayoutGroup>())
        layout->SetLayoutVertical();
    Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(buttons);
    // With no buttons there is nothing to measure, and both heights stay as they are.
    if (buttons->ChildCount() == 0) return;
    auto* last = dynamic_cast<Platform::RectTransform*>(buttons->GetChild(buttons->ChildCount() - 1));
    if (!last) return;
    // Offsets run negative down from the top, hence the absolute value: a last button at -196 with
    // a height of 72 gives 268.
    const float height = std::abs(last->AnchoredPosition().y) + last->GetRect().height;
    buttons->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, height);
    // The selector takes the same height as its container, so that the parent sees the room the
    // whole list needs.
    static_cast<Platform::RectTransform*>(GetTransform())->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, height);
}

// The level must not be null, as it is dereferenced at once; Initialize makes no button for an
// unset entry.
void DevPanelLevelSelector::OnLevelClicked(const std::shared_ptr<Config::LevelReference>& level) {
    Logger().Info(fmt::format("[DevPanelLevelSelector] level: {0}", DevLevelLoad::DisplayName(*level)));
    // Refused before anything is cleared, so a click during a running load leaves the screens and
    // the panel as they were.
    if (InGame::Session::LevelOperations::IsLoadingLevel()) {
        DevPanelAdmin::ShowMessage("Level is loading, please wait...", false);
        return;
    }
    UIAdmin::Clear();
    DevPanelAdmin::Hide();
    // Run is handed over as a function for the overlay to call, with its own share of the level.
    // Nothing here waits for the load to finish.
    UIAdmin::ShowLoading([level] { return DevLevelLoad::Run(level); }, false, false, false).Forget();
}

void DevPanelLevelSelector::RegisterTemplates() {
    Platform::PrefabLibrary::Register(std::string(ButtonTemplateName), &BuildButton, Platform::Prefab::Root::UI);
    Platform::PrefabLibrary::Register(std::string(TemplateName), &BuildSelector, Platform::Prefab::Root::UI);
}

}  // namespace ZuvodoRazidav::Development::DevPanel
