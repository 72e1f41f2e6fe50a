/*
 * Builds the default popups in code and registers the builders under their template names. Each
 * builder covers the root with a veil, lays out its buttons by row number and hands them to the
 * popup component through SetParts. The two instantiate methods are the other half: they place a
 * finished template, the app's or the SDK's, on the screen.
 */
#include "sdk/privacy/PrivacyTemplates.h"

#include <string>

#include "platform/object/Exceptions.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "sdk/privacy/DefaultGdprPopup.h"
#include "sdk/privacy/DefaultPrivacyPopup.h"
#include "sdk/core/internal/SdkTemplates.h"
#include "sdk/core/internal/UIElements.h"

namespace Velmo::Ostrel::Privacy {

namespace {
using Platform::GameObject;
using Platform::UI::Button;

using Core::Internal::SdkTemplates;

// The controls of a page stand one below the other in the middle of the screen, each where a
// press reaches it alone.
constexpr float TopRow = 0.7f;
constexpr float RowStep = 0.12f;
constexpr Platform::Vector2 ButtonSize{640, 140};

GameObject* Child(GameObject& parent, const std::string& name) {
    GameObject* child = GameObject::CreateUI(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return child;
}

// Stretched over the root, so a row number means the same height on a page as directly on the
// root.
GameObject* Page(GameObject& root, const std::string& name) {
    GameObject* page = Child(root, name);
    SdkTemplates::Stretch(*page);
    return page;
}

// Each row may be used once per parent, since the row alone decides the place. The result is the
// Button component; its GetGameObject gives the object a tick is hung on.
Button* AddButton(GameObject& parent, const std::string& name, int row) {
    GameObject* object = Child(parent, name);
    SdkTemplates::Place(*object, {0.5f, TopRow - RowStep * static_cast<float>(row)}, ButtonSize);
    object->AddComponent<Platform::UI::Image>();
    return object->AddComponent<Button>();
}

// Over the whole screen, so what lies behind takes no press while the popup shows.
void Veil(GameObject& root) {
    SdkTemplates::Stretch(root);
    root.AddComponent<Platform::UI::Image>()->SetColor({0.05f, 0.07f, 0.1f, 0.85f});
}

// Each tick is a child of its own button, so several can share the default name without clashing.
GameObject* AddTick(GameObject& button, const std::string& name = "Tick") {
    // A mark at the button's left end; the button under it takes the press.
    GameObject* tick = Child(button, name);
    // A tenth of the way along a button 640 wide is 64 units from its left end, at half its
    // height.
    SdkTemplates::Place(*tick, {0.1f, 0.5f}, {80, 80});
    auto* mark = tick->AddComponent<Platform::UI::Image>();
    mark->SetColor({0.2f, 0.6f, 0.3f, 1});
    mark->SetRaycastTarget(false);
    return tick;
}

void BuildPrivacyPanel(GameObject& root) {
    Veil(root);
    DefaultGdprPopup::Parts parts;
    GameObject* page0 = Page(root, "Page0");
    GameObject* page1 = Page(root, "Page1");
    GameObject* page2 = Page(root, "Page2");
    // Listed in the order of their numbers, so the index of a page matches its name.
    parts.pages = {DefaultGdprPopup::ObjectRef(page0), DefaultGdprPopup::ObjectRef(page1),
                   DefaultGdprPopup::ObjectRef(page2)};
    // Kept in a variable because the tick below needs the button's object as its parent.
    Button* consent0 = AddButton(*page0, "Consent", 0);
    parts.consentButton0 = DefaultGdprPopup::ButtonRef(consent0);
    parts.consentTick0 = DefaultGdprPopup::ObjectRef(AddTick(*consent0->GetGameObject()));
    parts.playButton = DefaultGdprPopup::ButtonRef(AddButton(*page0, "Play", 1));
    parts.learnMoreButton = DefaultGdprPopup::ButtonRef(AddButton(*page0, "LearnMore", 2));
    parts.settingsButton = DefaultGdprPopup::ButtonRef(AddButton(*page0, "Settings", 3));
    // Rows start again at 0 on each page, so Change stands at the same place as Consent on page 0.
    parts.changeButton = DefaultGdprPopup::ButtonRef(AddButton(*page1, "Change", 0));
    parts.supportButton = DefaultGdprPopup::ButtonRef(AddButton(*page1, "Support", 1));
    parts.iUnderstandButton = DefaultGdprPopup::ButtonRef(AddButton(*page1, "IUnderstand", 2));
    Button* consent1 = AddButton(*page2, "Consent1", 0);
    parts.consentButton1 = DefaultGdprPopup::ButtonRef(consent1);
    parts.consentTick1 = DefaultGdprPopup::ObjectRef(AddTick(*consent1->GetGameObject()));
    Button* consent2 = AddButton(*page2, "Consent2", 1);
    parts.consentButton2 = DefaultGdprPopup::ButtonRef(consent2);
    parts.consentTick2 = DefaultGdprPopup::ObjectRef(AddTick(*consent2->GetGameObject()));
    parts.saveButton = DefaultGdprPopup::ButtonRef(AddButton(*page2, "Save", 2));
    parts.page3BackButton = DefaultGdprPopup::ButtonRef(AddButton(*page2, "Back", 3));
    parts.privacyPolicyButton = DefaultGdprPopup::ButtonRef(AddButton(*page2, "PrivacyPolicy", 4));
    // The component is added once all its parts exist. The parts are moved into it and must not be
    // used afterwards.
    root.AddComponent<DefaultGdprPopup>()->SetParts(std::move(parts));
}

void BuildPrivacyPopup(GameObject& root) {
    Veil(root);
    // Row 0 stays empty, so the two buttons stand at 0.58 and 0.46, nearer the middle of the
    // screen.
    Button* next = AddButton(root, "Continue", 1);
    Button* policy = AddButton(root, "PrivacyPolicy", 2);
    root.AddComponent<DefaultPrivacyPopup>()->SetParts(next, policy);
}

void RegisterIfMissing(std::string_view name, Platform::Prefab::Builder builder) {
    // Looks only at what is registered at this moment, so an app's template has to be there before
    // this runs to take precedence. Running it again adds nothing while the name is still
    // registered.
    if (!Platform::PrefabLibrary::Find(name))
        Platform::PrefabLibrary::Register(std::string(name), std::move(builder), Platform::Prefab::Root::UI);
}
}  // namespace

void PrivacyTemplates::RegisterMissing() {
    RegisterIfMissing(PrivacyPanelName, &BuildPrivacyPanel);
    RegisterIfMissing(PrivacyPopupName, &BuildPrivacyPopup);
}

GameObject* PrivacyTemplates::InstantiateCustom(const Platform::Prefab* prefab) {
    // The call returns a reference, so the pointer handed out here is never null; callers need no
    // check.
    return &Core::Internal::UIElements::InstantiateCustom(prefab);
}

GameObject* PrivacyTemplates::InstantiateDefault(const Platform::Prefab* prefab) {
    return Platform::Instantiate(prefab, &Core::Internal::UIElements::CanvasTransform());
}

}  // namespace Velmo::Ostrel::Privacy
