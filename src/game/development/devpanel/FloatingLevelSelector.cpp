/*
 * Builds the floating level bar and turns its presses into level jumps. Create makes one bar and
 * keeps it in the static _instance, which the static methods act on, while the buttons call
 * members of the bar itself. An arrow or a list row changes _currentIndex, refreshes the centre
 * label and ends in LoadLevel, which locks the bar through its canvas group and hands
 * LoadAndRestore to the loading overlay to unlock it afterwards. Create has to come first: without
 * a bar, Show and Toggle only log an error.
 */
#include "game/development/devpanel/FloatingLevelSelector.h"

#include <optional>
#include <span>

#include <fmt/format.h>

#include "game/config/LevelReference.h"
#include "game/development/devpanel/DevLevelLoad.h"
#include "game/development/devpanel/FloatingLevelDropdown.h"
#include "game/development/devpanel/FloatingLevelSelectorConfig.h"
#include "game/development/devpanel/FloatingLevelSelectorParts.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/LevelOperations.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/devpanel/DevPanelLogger.h"
#include "kivo/core/tools/persistentdata/containers/PrefContainer.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SettingsAssets.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::Development::DevPanel {

namespace {

using Kivo::Core::DevPanel::DevPanelAdmin;
using Kivo::Systems::UISystem::UIAdmin;
using VisibleContainer = Kivo::Core::Tools::PersistentData::Containers::PrefContainer<bool>;

const Kivo::Core::Logging::DomainLogger& Logger() { return Kivo::Core::DevPanel::DevPanelLogger::Logger(); }

// Three small buttons and the centre one.
float BarWidth(const FloatingLevelSelectorConfig& settings) { return 3 * settings.ButtonSize() + settings.CenterWidth(); }

constexpr std::string_view LoadingMessage = "Level is loading, please wait...";

// Made at the first use; a test's reset drops the cached value with it.
std::optional<VisibleContainer>& VisibleSlot() {
    // Built on the first call, not at program start; the optional lets ResetForTests empty it and
    // VisiblePref fill it again.
    static std::optional<VisibleContainer> pref;
    return pref;
}

// Fills the slot only when it is empty, so the reference stays good until ResetForTests clears the
// slot.
VisibleContainer& VisiblePref() {
    std::optional<VisibleContainer>& pref = VisibleSlot();
    if (!pref) pref.emplace(std::string(FloatingLevelSelector::PREF_KEY_VISIBLE), false);
    return *pref;
}

std::shared_ptr<const FloatingLevelSelectorConfig> LoadConfig() {
    // A missing asset is no error: the defaults hold.
    const std::string_view name = FloatingLevelSelectorConfig::ResourceName;
    // Load runs only when the text exists; the null returned otherwise sends Settings() to
    // Defaults().
    if (!Platform::Resources::LoadText(name)) return nullptr;
    return Platform::SettingsAssets::Load<FloatingLevelSelectorConfig>(name);
}

}  // namespace

// A second call while a bar exists changes nothing, not even the config. The config is loaded
// before the component is made because Initialize reads it through Settings().
void FloatingLevelSelector::Create() {
    if (_instance) return;
    _config = LoadConfig();
    Platform::GameObject* object = Platform::GameObject::CreateUI("FloatingLevelSelector");
    // Keeps the bar alive across scene changes, which its own level loads may cause.
    Platform::DontDestroyOnLoad(object);
    _instance = object->AddComponent<FloatingLevelSelector>();
    // Runs after _instance is set: Initialize ends in RestoreState, whose Show would otherwise
    // find no bar and log an error.
    _instance->Initialize();
}

const FloatingLevelSelectorConfig& FloatingLevelSelector::Settings() const {
    return _config ? *_config : FloatingLevelSelectorConfig::Defaults();
}

void FloatingLevelSelector::Initialize() {
    Platform::GameObject& self = *GetGameObject();
    auto* canvas = self.AddComponent<Platform::UI::Canvas>();
    canvas->SetRenderMode(Platform::UI::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(CANVAS_SORT_ORDER);
    auto* scaler = self.AddComponent<Platform::UI::CanvasScaler>();
    scaler->SetUiScaleMode(Platform::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The config's sizes are in units of this 1080 by 1920 screen; on a 2160 by 3840 screen a
    // 100-unit button covers 200 pixels.
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetScreenMatchMode(Platform::UI::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    scaler->SetMatchWidthOrHeight(0.5f);
    self.AddComponent<Platform::UI::GraphicRaycaster>();
    // The one switch for the input of the whole bar, list included, since the panel and the
    // dropdown are both children of this object.
    _canvasGroup = self.AddComponent<Platform::UI::CanvasGroup>();
    BuildPanel();

    const FloatingLevelSelectorConfig& settings = Settings();
    Platform::GameObject* dropdownObject = Platform::GameObject::CreateUI("FloatingLevelDropdown");
    dropdownObject->GetTransform()->SetParent(self.GetTransform(), false);
    auto* dropdown = dropdownObject->AddComponent<FloatingLevelDropdown>();
    // The list starts where the bar ends: with the defaults, 100 margin + 100 height puts it 200
    // below the top, and it is 3 * 100 + 300 = 600 wide like the bar. The close callback is the
    // static Hide, so it hides the whole bar and stores that, not just the list.
    dropdown->Initialize([this](int index) { OnLevelSelected(index); }, [] { Hide(); },
                         settings.TopMargin() + settings.PanelHeight(), BarWidth(settings), _config);
    dropdown->Hide();
    _dropdown = dropdown;

    RefreshCenterText();
    // Comes last because it may deactivate the object, and Hide also closes the dropdown through
    // _dropdown, set just above.
    RestoreState();
}

void FloatingLevelSelector::BuildPanel() {
    const FloatingLevelSelectorConfig& settings = Settings();
    const float height = settings.PanelHeight();
    Platform::GameObject* panel = Platform::GameObject::CreateUI("Panel");
    auto* rect = static_cast<Platform::RectTransform*>(panel->GetTransform());
    rect->SetParent(GetTransform(), false);
    FloatingLevelSelectorParts::PinTopCentre(*rect, settings.TopMargin(), {BarWidth(settings), height});
    panel->AddComponent<Platform::UI::Image>()->SetColor(PanelColor);
    // With no spacing the four button widths add up exactly to BarWidth. The group places children
    // in the order they are added, so the calls below fix the order on screen.
    panel->AddComponent<Platform::UI::HorizontalLayoutGroup>()->SetSpacing(0);

    const auto smallButton = [&](std::string_view label, void (FloatingLevelSelector::*action)(), Platform::Color color) {
        Platform::UI::Button* button = FloatingLevelSelectorParts::Button(*panel, fmt::format("Button_{0}", label),
                                                                          {settings.ButtonSize(), height}, color);
        // Captures this and action by value, since the click comes long after smallButton and its
        // references are gone.
        button->onClick.Add([this, action] { (this->*action)(); });
        FloatingLevelSelectorParts::Label(*button->GetGameObject(), label, settings.Font(), settings.NavButtonFontSize(), 0,
                                          Platform::TextAnchor::MiddleCenter);
    };
    smallButton("<", &FloatingLevelSelector::NavigatePrevious, NavButtonColor);
    Platform::UI::Button* center =
        FloatingLevelSelectorParts::Button(*panel, "CenterButton", {settings.CenterWidth(), height}, CenterButtonColor);
    center->onClick.Add([this] { OnCenterClicked(); });
    _centerText = FloatingLevelSelectorParts::Label(*center->GetGameObject(), "", settings.Font(), settings.CenterFontSize(),
                                                    FONT_SIZE_MIN, Platform::TextAnchor::MiddleCenter);
    smallButton("s", &FloatingLevelSelector::SuccessLevel, SuccessButtonColor);
    smallButton(">", &FloatingLevelSelector::NavigateNext, NavButtonColor);
}

int FloatingLevelSelector::LevelCount() const { return static_cast<int>(DevLevelLoad::Levels().size()); }

// Returns a reference, so a missing label needs a lasting empty string to refer to.
const std::string& FloatingLevelSelector::CenterText() const {
    static const std::string none;
    const Platform::UI::Text* text = _centerText.GetOrNull();
    return text ? text->GetText() : none;
}

void FloatingLevelSelector::RefreshCenterText() {
    Platform::UI::Text* text = _centerText.GetOrNull();
    if (!text) return;
    const auto levels = DevLevelLoad::Levels();
    if (levels.empty()) {
        text->SetText("No Levels");
        return;
    }
    // The list may have changed since the index was taken.
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(levels.size())) _currentIndex = 0;
    const std::shared_ptr<Config::LevelReference>& level = levels[static_cast<std::size_t>(_currentIndex)];
    // The label counts from 1, so index 0 reads "1. " and the name; a null entry shows the number
    // alone.
    text->SetText(fmt::format("{0}. {1}", _currentIndex + 1, level ? DevLevelLoad::DisplayName(*level) : std::string()));
}

void FloatingLevelSelector::Navigate(int delta) {
    const int count = LevelCount();
    // No level to step to.
    if (count == 0) return;
    // The remainder of a negative number is negative in C++, hence the added count. With 5 levels,
    // stepping back from 0 gives (-1 + 5) % 5 = 4, and stepping on from 4 gives (0 + 5) % 5 = 0.
    _currentIndex = ((_currentIndex + delta) % count + count) % count;
    RefreshCenterText();
    if (FloatingLevelDropdown* dropdown = _dropdown.GetOrNull()) dropdown->ScrollToIndex(_currentIndex);
    LoadLevel(_currentIndex);
}

void FloatingLevelSelector::NavigatePrevious() { Navigate(-1); }

void FloatingLevelSelector::NavigateNext() { Navigate(1); }

// A member wrapper around a static call, so that its pointer fits the action type smallButton
// takes.
void FloatingLevelSelector::SuccessLevel() { InGame::Session::GameSessionAdmin::Dev_EndCurrentLevelWithSuccess(); }

void FloatingLevelSelector::OnCenterClicked() {
    FloatingLevelDropdown* dropdown = _dropdown.GetOrNull();
    if (!dropdown) return;
    if (dropdown->IsVisible())
        dropdown->Hide();
    else
        dropdown->Show(_currentIndex);
}

void FloatingLevelSelector::OnLevelSelected(int index) {
    Logger().Info(fmt::format("Level selected: {0}", index));
    // Checked against the present list, which may be shorter than the one the rows were built
    // from.
    if (index < 0 || index >= LevelCount()) return;
    _currentIndex = index;
    RefreshCenterText();
    if (FloatingLevelDropdown* dropdown = _dropdown.GetOrNull()) dropdown->Hide();
    LoadLevel(index);
}

void FloatingLevelSelector::LoadLevel(int index) {
    // Covers any running level load, not just one begun here, so two loads never start on top of
    // each other from the bar.
    if (InGame::Session::LevelOperations::IsLoadingLevel()) {
        DevPanelAdmin::ShowMessage(LoadingMessage, false);
        return;
    }
    const auto levels = DevLevelLoad::Levels();
    if (index < 0 || index >= static_cast<int>(levels.size()) || !levels[static_cast<std::size_t>(index)]) return;
    // Shared ownership keeps the reference alive for the whole load, even if the level list is
    // replaced meanwhile.
    std::shared_ptr<Config::LevelReference> level = levels[static_cast<std::size_t>(index)];
    // Locked only after every early return above, because LoadAndRestore is what unlocks it again.
    SetInteractable(false);
    DevPanelAdmin::Hide();
    UIAdmin::Clear();
    UIAdmin::ShowLoading([level] { return LoadAndRestore(level); }, false, false, false).Forget();
}

// Static, and it unlocks through _instance, so it touches no dead object if the bar is destroyed
// during the load. The level is taken by value and so lives in the coroutine itself.
Platform::Task<> FloatingLevelSelector::LoadAndRestore(std::shared_ptr<Config::LevelReference> level) {
    try {
        co_await DevLevelLoad::Run(std::move(level));
    } catch (...) {
        // A failed load must unlock the bar too; the error then goes on to whoever awaits the
        // task.
        SetInteractable(true);
        throw;
    }
    SetInteractable(true);
}

bool FloatingLevelSelector::IsInteractable() const {
    const Platform::UI::CanvasGroup* group = _canvasGroup.GetOrNull();
    return group && group->Interactable();
}

bool FloatingLevelSelector::StoredVisible() { return VisiblePref().Value(); }

void FloatingLevelSelector::Toggle() {
    if (!_instance) {
        Logger().Error("Trying to toggle FloatingLevelSelector before it is created!");
        return;
    }
    if (_instance->GetGameObject()->ActiveSelf())
        Hide();
    else
        Show();
    SetInteractable(true);
}

void FloatingLevelSelector::Show() {
    if (!_instance) {
        Logger().Error("Trying to show FloatingLevelSelector before it is created!");
        return;
    }
    _instance->GetGameObject()->SetActive(true);
    VisiblePref().SetValue(true);
    SetInteractable(true);
}

void FloatingLevelSelector::Hide() {
    if (_instance) {
        // Closed first, so a bar shown again comes back without its list open.
        if (FloatingLevelDropdown* dropdown = _instance->_dropdown.GetOrNull()) dropdown->Hide();
        _instance->GetGameObject()->SetActive(false);
    }
    // Stored even when there is no bar, so a later Create starts hidden.
    VisiblePref().SetValue(false);
}

void FloatingLevelSelector::SetInteractable(bool interactable) {
    if (!_instance) return;
    if (Platform::UI::CanvasGroup* group = _instance->_canvasGroup.GetOrNull()) group->SetInteractable(interactable);
}

void FloatingLevelSelector::RestoreState() {
    if (StoredVisible())
        Show();
    else
        Hide();
}

void FloatingLevelSelector::OnDestroy() {
    // Only the current bar clears the pointer: an old one destroyed after ResetForTests and a new
    // Create leaves the new one in place.
    if (_instance == this) _instance = nullptr;
}

void FloatingLevelSelector::ResetForTests() {
    // Forgets the bar without destroying its object.
    _instance = nullptr;
    _config.reset();
    VisibleSlot().reset();
}

}  // namespace ZuvodoRazidav::Development::DevPanel
