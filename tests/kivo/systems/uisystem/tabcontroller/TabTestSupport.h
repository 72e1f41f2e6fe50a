#pragma once
// A tab screen for the tests: three tabs (A, B, C) side by side in a container over the whole
// screen, and a bar along the bottom whose background is BarWidth wide, centred, with an icon, an
// animation of two states and a label per tab, and a highlight whose bottom part is 120 wide.
// Each tab is a panel of its own colour with a title; the titles and labels can be bound to
// localization keys.

#include <memory>
#include <string>
#include <vector>

#include "../UISystemTestSupport.h"
#include "kivo/systems/uisystem/components/MarginScaleButton.h"
#include "kivo/systems/uisystem/tabcontroller/ActiveTabBarButton.h"
#include "kivo/systems/uisystem/tabcontroller/TabBar.h"
#include "kivo/systems/uisystem/tabcontroller/TabViewController.h"
#include "platform/math/AnimationCurve.h"
#include "platform/render/Animation.h"
#include "platform/render/Font.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"

namespace UITesting {

using Kivo::Systems::UISystem::Components::MarginScaleButton;
using Kivo::Systems::UISystem::TabController::ActiveTabBarButton;
using Kivo::Systems::UISystem::TabController::TabBar;
using Kivo::Systems::UISystem::TabController::TabViewController;

class TabAViewController : public JournalScreen<ViewController<>> {};
class TabBViewController : public JournalScreen<ViewController<>> {};
class TabCViewController : public JournalScreen<ViewController<>> {};

// Records what the base leaves to a game's tab screen.
class MenuViewController : public TabViewController {
public:
    std::function<void()> ButtonFeedback() const override {
        return [this] { ++const_cast<MenuViewController*>(this)->feedbacks; };
    }
    void PlayTabChangeSfx() override { ++sounds; }
    int feedbacks = 0;
    int sounds = 0;
};

struct TabLayout {
    int width = 300;
    int height = 600;
    float barWidth = 300;
    int tabs = 3;
    int activeTab = 1;
    std::vector<Platform::Color> colours{{0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}};
    // Animation states per icon: "ScaleDown", "ScaleUp", then "Extra<n>"; 0 is no animation.
    std::vector<int> iconStates{2, 2, 2};
};

inline Platform::RectTransform* Rect(Platform::GameObject* object) {
    return static_cast<Platform::RectTransform*>(object->GetTransform());
}

// A child anchored at its parent's bottom centre, pivot there too.
inline Platform::GameObject* BottomChild(const char* name, Platform::GameObject* parent, Platform::Vector2 size,
                                         Platform::Vector2 position = {}) {
    Platform::GameObject* child = Platform::GameObject::CreateUI(name);
    Platform::RectTransform* rect = Rect(child);
    rect->SetParent(parent->GetTransform(), false);
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return child;
}

inline Platform::GameObject* StretchedChild(const char* name, Platform::GameObject* parent) {
    Platform::GameObject* child = Platform::GameObject::CreateUI(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    Kivo::Core::Utilities::Engine::RectTransformUtilities::Stretch(*Rect(child));
    return child;
}


// The text of a title or label, white, in the default font, centred.
inline Platform::UI::Text* MakeText(Platform::GameObject* object, int fontSize) {
    auto* text = object->AddComponent<Platform::UI::Text>();
    text->SetFont(&Platform::Font::Default());
    text->SetFontSize(fontSize);
    text->SetAlignment(Platform::TextAnchor::MiddleCenter);
    text->SetColor({1, 1, 1, 1});
    return text;
}

inline std::shared_ptr<Platform::AnimationClip> IconClip(float from, float to) {
    auto clip = std::make_shared<Platform::AnimationClip>();
    clip->SetCurve(Platform::AnimationClip::Property::LocalEulerAnglesZ,
                   Platform::AnimationCurve({{0, from, 0, 0}, {0.5f, to, 0, 0}}));
    return clip;
}

template <typename VC>
ViewControllerTemplate TabScreen(const std::string& name, int index, const TabLayout& layout) {
    return ScreenTemplate<VC>(name, 0, [index, layout](Platform::GameObject& root, VC&) {
        Platform::GameObject* panel = StretchedChild("Panel", &root);
        panel->AddComponent<Platform::UI::Image>()->SetColor(layout.colours[static_cast<std::size_t>(index)]);
        Platform::GameObject* title = BottomChild("Title", &root, {280, 60}, {0, 300});
        MakeText(title, 32);
    });
}

// The menu's template over the three tab templates.
template <typename Menu = MenuViewController>
ViewControllerTemplate MenuTemplate(const TabLayout& layout) {
    return ScreenTemplate<Menu>("Menu", 0, [layout](Platform::GameObject& root, Menu& menu) {
        // Local positions under the root count from its lower-left corner: the container's x is
        // how far it has slid.
        Rect(&root)->SetPivot({0, 0});
        Platform::GameObject* container = StretchedChild("Container", &root);
        menu.SetTabContainer(Rect(container));
        std::vector<ViewControllerTemplate> tabs{TabScreen<TabAViewController>("TabA", 0, layout),
                                                 TabScreen<TabBViewController>("TabB", 1, layout),
                                                 TabScreen<TabCViewController>("TabC", 2, layout)};
        tabs.resize(static_cast<std::size_t>(layout.tabs), tabs.front());
        menu.SetTabTemplates(tabs);
        menu.SetActiveTabIndex(layout.activeTab);

        Platform::GameObject* barObject = BottomChild("TabBar", &root, {float(layout.width), 200});
        barObject->AddComponent<Platform::UI::Image>()->SetColor({0.2f, 0.2f, 0.2f, 1});
        auto* bar = barObject->AddComponent<TabBar>();
        Platform::GameObject* background = BottomChild("Background", barObject, {layout.barWidth, 150});
        bar->SetTabBarBackground(Rect(background));
        Platform::GameObject* highlight = BottomChild("Highlight", barObject, {120, 60}, {0, 20});
        auto* active = highlight->AddComponent<ActiveTabBarButton>();
        active->SetTopPart(Rect(BottomChild("Top", highlight, {60, 60})));
        active->SetBottomPart(Rect(BottomChild("Bottom", highlight, {120, 40})));
        active->OnValidate();
        bar->SetActiveTabBarButton(active);
        std::vector<Platform::Ref<Platform::RectTransform>> icons;
        std::vector<Platform::Ref<Platform::GameObject>> labels;
        for (int i = 0; i < layout.tabs; ++i) {
            Platform::GameObject* icon = BottomChild("Icon", barObject, {50, 50});
            icon->AddComponent<Platform::UI::Image>()->SetColor({1, 1, 0, 1});
            auto* press = icon->AddComponent<MarginScaleButton>();
            press->SetIsManual(true);
            press->OnValidate();
            const int states = layout.iconStates[static_cast<std::size_t>(i)];
            if (states > 0) {
                // On a child, as designers often place it.
                auto* animation = BottomChild("Picture", icon, {50, 50})->AddComponent<Platform::Animation>();
                for (int state = 0; state < states; ++state)
                    animation->AddClip(IconClip(state == 1 ? 0.0f : 10.0f, state == 1 ? 10.0f : 0.0f),
                                       state == 0 ? "ScaleDown" : state == 1 ? "ScaleUp" : "Extra" + std::to_string(state));
            }
            icons.emplace_back(Rect(icon));
            Platform::GameObject* label = BottomChild("Label", barObject, {100, 30}, {0, 10});
            MakeText(label, 20);
            labels.emplace_back(label);
        }
        bar->SetTabIcons(icons);
        bar->SetTabTexts(labels);
        menu.SetTabBar(bar);
    });
}

class TabTest : public UIAdminTest {
protected:
    void SetUp() override {
        UIAdminTest::SetUp();
        Platform::Screen::SetResolution(layout.width, layout.height);
    }

    // The admin over the menu (and nothing else), the menu shown.
    MenuViewController* ShowMenu() {
        InitializeAdmin({MenuTemplate(layout)});
        auto* menu = UIAdmin::Show<MenuViewController>(std::any(true));
        Tick();
        return menu;
    }
    static Platform::UI::PointerEventData At(float x, float y) {
        Platform::UI::PointerEventData data;
        data.position = {x, y};
        return data;
    }
    static std::vector<bool> Visible(const MenuViewController& menu) {
        std::vector<bool> visible;
        for (ViewControllerBase* tab : menu.Tabs()) visible.push_back(tab->IsVisible());
        return visible;
    }
    static float ContainerX(const MenuViewController& menu) {
        return menu.Tabs()[0]->GetTransform()->Parent()->LocalPosition().x;
    }

    TabLayout layout;
};

}  // namespace UITesting
