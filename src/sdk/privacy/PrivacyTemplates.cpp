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
#include "sdk/core/internal/UIElements.h"

namespace Velmo::Ostrel::Privacy {

namespace {
using Platform::GameObject;
using Platform::UI::Button;

GameObject* Child(GameObject& parent, const std::string& name) {
    GameObject* child = GameObject::CreateUI(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return child;
}

Button* AddButton(GameObject& parent, const std::string& name) {
    GameObject* object = Child(parent, name);
    object->AddComponent<Platform::UI::Image>();
    return object->AddComponent<Button>();
}

GameObject* AddTick(GameObject& button, const std::string& name = "Tick") {
    GameObject* tick = Child(button, name);
    tick->AddComponent<Platform::UI::Image>();
    return tick;
}

void BuildPrivacyPanel(GameObject& root) {
    root.AddComponent<Platform::UI::Image>();
    DefaultGdprPopup::Parts parts;
    GameObject* page0 = Child(root, "Page0");
    GameObject* page1 = Child(root, "Page1");
    GameObject* page2 = Child(root, "Page2");
    parts.pages = {DefaultGdprPopup::ObjectRef(page0), DefaultGdprPopup::ObjectRef(page1),
                   DefaultGdprPopup::ObjectRef(page2)};
    Button* consent0 = AddButton(*page0, "Consent");
    parts.consentButton0 = DefaultGdprPopup::ButtonRef(consent0);
    parts.consentTick0 = DefaultGdprPopup::ObjectRef(AddTick(*consent0->GetGameObject()));
    parts.playButton = DefaultGdprPopup::ButtonRef(AddButton(*page0, "Play"));
    parts.learnMoreButton = DefaultGdprPopup::ButtonRef(AddButton(*page0, "LearnMore"));
    parts.settingsButton = DefaultGdprPopup::ButtonRef(AddButton(*page0, "Settings"));
    parts.changeButton = DefaultGdprPopup::ButtonRef(AddButton(*page1, "Change"));
    parts.supportButton = DefaultGdprPopup::ButtonRef(AddButton(*page1, "Support"));
    parts.iUnderstandButton = DefaultGdprPopup::ButtonRef(AddButton(*page1, "IUnderstand"));
    Button* consent1 = AddButton(*page2, "Consent1");
    parts.consentButton1 = DefaultGdprPopup::ButtonRef(consent1);
    parts.consentTick1 = DefaultGdprPopup::ObjectRef(AddTick(*consent1->GetGameObject()));
    Button* consent2 = AddButton(*page2, "Consent2");
    parts.consentButton2 = DefaultGdprPopup::ButtonRef(consent2);
    parts.consentTick2 = DefaultGdprPopup::ObjectRef(AddTick(*consent2->GetGameObject()));
    parts.saveButton = DefaultGdprPopup::ButtonRef(AddButton(*page2, "Save"));
    parts.page3BackButton = DefaultGdprPopup::ButtonRef(AddButton(*page2, "Back"));
    parts.privacyPolicyButton = DefaultGdprPopup::ButtonRef(AddButton(*page2, "PrivacyPolicy"));
    root.AddComponent<DefaultGdprPopup>()->SetParts(std::move(parts));
}

void BuildPrivacyPopup(GameObject& root) {
    root.AddComponent<Platform::UI::Image>();
    Button* next = AddButton(root, "Continue");
    Button* policy = AddButton(root, "PrivacyPolicy");
    root.AddComponent<DefaultPrivacyPopup>()->SetParts(next, policy);
}

void RegisterIfMissing(std::string_view name, Platform::Prefab::Builder builder) {
    if (!Platform::PrefabLibrary::Find(name))
        Platform::PrefabLibrary::Register(std::string(name), std::move(builder), Platform::Prefab::Root::UI);
}
}  // namespace

void PrivacyTemplates::RegisterMissing() {
    RegisterIfMissing(PrivacyPanelName, &BuildPrivacyPanel);
    RegisterIfMissing(PrivacyPopupName, &BuildPrivacyPopup);
}

GameObject* PrivacyTemplates::InstantiateCustom(const Platform::Prefab* prefab) {
    GameObject* popup = Platform::Instantiate(prefab);
    if (!popup->GetComponent<Platform::UI::Canvas>())
        popup->GetTransform()->SetParent(&Core::Internal::UIElements::CanvasTransform(), false);
    return popup;
}

GameObject* PrivacyTemplates::InstantiateDefault(const Platform::Prefab* prefab) {
    return Platform::Instantiate(prefab, &Core::Internal::UIElements::CanvasTransform());
}

}  // namespace Velmo::Ostrel::Privacy
