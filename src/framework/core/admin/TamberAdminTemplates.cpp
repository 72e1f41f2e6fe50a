/*
 * Builds the framework's admin page in code and offers it to the template library. RegisterMissing
 * stores BuildPage as a builder, which runs when the page is instantiated under its parent.
 * BuildPage first makes the control templates and hands them to the TamberAdminPanel component,
 * then lays out the folder list and the value page and stores references to their parts in the
 * panel. Last it reaches outside its own root, to the sibling tab button and the canvas two levels
 * up, so the root must already have its parents by then. Sizes are in UI units, and tops are
 * measured downward.
 */
#include "framework/core/admin/TamberAdminTemplates.h"

#include <memory>
#include <string>

#include "framework/core/admin/AdminEmptyChecker.h"
#include "framework/core/admin/PinnedAdminValues.h"
#include "framework/core/admin/TamberAdminPanel.h"
#include "platform/render/Font.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TemplateLayout.h"
#include "platform/ui/Text.h"

namespace Velmo::Tamber::Admin {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

constexpr Color ControlColor{0.25f, 0.27f, 0.32f, 1};
constexpr Color FieldColor{0.92f, 0.92f, 0.94f, 1};
constexpr Color DarkText{0.1f, 0.1f, 0.12f, 1};

using Platform::UI::TemplateLayout;

RectTransform& Rect(GameObject& object) { return TemplateLayout::Rect(object); }

GameObject& Child(GameObject& parent, const std::string& name) { return TemplateLayout::AddChild(parent, name); }

void Stretch(GameObject& object, float top = 0) { TemplateLayout::Stretch(object, top); }

// A box of the given size hanging from its parent's top centre, `top` units down.
GameObject& Box(GameObject& parent, const std::string& name, float x, float top, Vector2 size) {
    // Anchored positions grow upward, so a top of 60 becomes y = -60. The x offset is measured
    // from the parent's centre line, not its left edge.
    return TemplateLayout::AddBox(parent, name, {0.5f, 1}, {x, -top}, size);
}

// Puts the text on the given object itself, where LabelChild makes a child for it. The returned
// reference lets input fields and drop-downs adopt the text as their own.
Platform::UI::Text& Label(GameObject& object, std::string text, const Color& color = TamberAdminPanel::_normalTextColor) {
    auto* label = object.AddComponent<Platform::UI::Text>();
    label->SetFont(&Platform::Font::Default());
    label->SetFontSize(34);
    label->SetColor(color);
    label->SetAlignment(Platform::TextAnchor::MiddleCenter);
    label->SetText(std::move(text));
    return *label;
}

// Every template here has a child called "Label" directly under its root, so keep that name the
// same across them.
Platform::UI::Text& LabelChild(GameObject& parent, std::string text, const Color& color) {
    GameObject& label = Child(parent, "Label");
    Stretch(label);
    return Label(label, std::move(text), color);
}

// A button whose tint never changes its face, so its colour says what the panel set.
Platform::UI::Button& FaceButton(GameObject& object, const Color& color, std::string caption, const Color& text) {
    auto* face = object.AddComponent<Platform::UI::Image>();
    face->SetColor(color);
    auto* button = object.AddComponent<Platform::UI::Button>();
    button->SetTargetGraphic(face);
    Platform::UI::ColorBlock colors;
    // All three interactive states copy the block's default normal tint, so hovering, selecting or
    // pressing leaves the face as SetColor made it.
    colors.highlightedColor = colors.selectedColor = colors.pressedColor = colors.normalColor;
    button->SetColors(colors);
    LabelChild(object, std::move(caption), text);
    return *button;
}

// The box starts with no height and is 1000 wide. Three 300-wide columns with two gaps of 20 take
// 940, so they fit; a fourth would not.
Platform::UI::GridLayoutGroup& Grid(GameObject& parent, const std::string& name, float top, Vector2 cell, int columns) {
    GameObject& object = Box(parent, name, 0, top, {1000, 0});
    auto* grid = object.AddComponent<Platform::UI::GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetSpacing({20, 20});
    grid->SetConstraintCount(columns);
    return *grid;
}

std::shared_ptr<const Platform::Prefab> Template(const char* name, Platform::Prefab::Builder builder) {
    return std::make_shared<const Platform::Prefab>(name, std::move(builder), Platform::Prefab::Root::UI);
}

std::shared_ptr<const Platform::Prefab> ButtonTemplate(const char* name, const Color& face, const Color& text) {
    // The colours are captured by value because the builder is stored and runs later, when the
    // reference parameters may no longer be valid.
    return Template(name, [face, text](GameObject& root) {
        Rect(root).SetSizeDelta({300, 120});
        FaceButton(root, face, "", text);
    });
}

std::shared_ptr<const Platform::Prefab> TextFieldTemplate() {
    return Template("AdminTextField", [](GameObject& root) {
        LabelChild(root, "", TamberAdminPanel::_normalTextColor);
        // The input spans 60 to 150 units down, which fits the 160-high cell of the value grid.
        // The other two value templates use the same band.
        GameObject& input = Box(root, "Input", 0, 60, {760, 90});
        input.AddComponent<Platform::UI::Image>()->SetColor(FieldColor);
        GameObject& text = Child(input, "Text");
        Stretch(text);
        auto* field = input.AddComponent<Platform::UI::InputField>();
        field->SetTextComponent(&Label(text, "", DarkText));
    });
}

std::shared_ptr<const Platform::Prefab> BoolFieldTemplate() {
    return Template("AdminBoolField", [](GameObject& root) {
        // With centres at -200 and 200 and a width of 360, the pair covers -380 to -20 and 20 to
        // 380: a gap of 40, and the same 760 overall as the other fields. Both begin in the
        // disabled colour, so the template itself shows neither as chosen.
        FaceButton(Box(root, "TrueButton", -200, 60, {360, 90}), AdminBoolMultiselect::_disabledColor, "TRUE", DarkText);
        FaceButton(Box(root, "FalseButton", 200, 60, {360, 90}), AdminBoolMultiselect::_disabledColor, "FALSE", DarkText);
        GameObject& label = Box(root, "Label", 0, 0, {800, 56});
        Label(label, "");
    });
}

std::shared_ptr<const Platform::Prefab> DropdownFieldTemplate() {
    return Template("AdminDropdownField", [](GameObject& root) {
        // The label ends at 56, just above the control that starts at 60.
        Label(Box(root, "Label", 0, 0, {800, 56}), "");
        GameObject& box = Box(root, "Dropdown", 0, 60, {760, 90});
        box.AddComponent<Platform::UI::Image>()->SetColor(FieldColor);
        GameObject& caption = Child(box, "Caption");
        Stretch(caption);
        auto* dropdown = box.AddComponent<Platform::UI::Dropdown>();
        dropdown->SetCaptionText(&Label(caption, "", DarkText));
    });
}

// The strip beside the panel, at the top of the SDK canvas under the header.
void AddStrip(Platform::Transform* canvas, const std::shared_ptr<const Platform::Prefab>& methodButton) {
    // Without a canvas there is no strip, but the rest of the page is still built.
    if (!canvas) return;
    GameObject* strip = GameObject::CreateUI(std::string(TamberAdminTemplates::StripName));
    // Kept inactive until the method button template is set, so the strip is not enabled half
    // wired.
    strip->SetActive(false);
    strip->GetTransform()->SetParent(canvas, false);
    RectTransform& rect = Rect(*strip);
    // The anchors span the parent's top edge, so a width delta of 0 means full canvas width. With
    // the pivot at the top, the strip covers 200 to 350 units below that edge.
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 150});
    rect.SetAnchoredPosition({0, -200});
    strip->AddComponent<Platform::UI::HorizontalLayoutGroup>();
    auto* pinned = strip->AddComponent<PinnedAdminValues>();
    pinned->SetMethodButtonTemplate(methodButton);
    strip->SetActive(true);
}

// Searches direct children only and returns the first match. A null parent ends the loop at once
// and gives null.
GameObject* ChildNamed(Platform::Transform* parent, std::string_view name) {
    for (int i = 0; parent && i < parent->ChildCount(); ++i)
        if (parent->GetChild(i)->GetGameObject()->Name() == name) return parent->GetChild(i)->GetGameObject();
    return nullptr;
}

void AddChecker(GameObject& page) {
    Platform::Transform* panel = page.GetTransform()->Parent();
    GameObject* button = ChildNamed(panel, TamberAdminTemplates::TabButtonName);
    // A panel without the tab button simply gets no checker.
    if (!button) return;
    auto* checker = button->AddComponent<AdminEmptyChecker>();
    checker->_mainPanel = Platform::Ref<GameObject>(ChildNamed(panel, "HomePanel"));
    checker->_tbPanel = Platform::Ref<GameObject>(&page);
    checker->_tbButton = Platform::Ref<Platform::UI::Button>(button->GetComponent<Platform::UI::Button>());
}

void BuildPage(GameObject& root) {
    // Inactive while it is built, so the panel's OnEnable and Start do not run before its
    // templates and references are set.
    root.SetActive(false);
    Stretch(root);
    auto* panel = root.AddComponent<TamberAdminPanel>();
    // One template serves both the page and the strip, so pinned methods start out looking like
    // those on the page.
    const auto methodButton = ButtonTemplate("AdminMethodButton", TamberAdminPanel::_normalButtonColor,
                                             TamberAdminPanel::_normalButtonTextColor);
    panel->_buttonTemplate = ButtonTemplate("AdminFolderButton", ControlColor, TamberAdminPanel::_normalButtonTextColor);
    panel->_methodButtonTemplate = methodButton;
    panel->_textInputFieldTemplate = TextFieldTemplate();
    panel->_boolFieldTemplate = BoolFieldTemplate();
    panel->_dropdownFieldTemplate = DropdownFieldTemplate();

    GameObject& buttonList = Child(root, "ButtonScrollView");
    Stretch(buttonList, 20);
    auto* scroll = buttonList.AddComponent<Platform::UI::ScrollRect>();
    scroll->SetHorizontal(false);
    Platform::UI::GridLayoutGroup& buttons = Grid(buttonList, "ButtonPanel", 0, {300, 120}, 3);
    scroll->SetContent(&Rect(*buttons.GetGameObject()));
    panel->_buttonScrollRect = Platform::Ref<Platform::UI::ScrollRect>(scroll);
    panel->_buttonGridLayoutGroup = Platform::Ref<Platform::UI::GridLayoutGroup>(&buttons);
    panel->_buttonPanel = Platform::Ref<Platform::Transform>(buttons.GetTransform());

    // Added after the button list, so it draws above it, and its opaque image hides the folders
    // while the page is shown.
    GameObject& page = Child(root, "InputScrollView");
    Stretch(page);
    page.AddComponent<Platform::UI::Image>()->SetColor({0.1f, 0.1f, 0.12f, 1});
    GameObject& content = Box(page, "InputPanel", 0, 0, {1080, 1200});
    panel->_inputScrollView = Platform::Ref<GameObject>(&page);
    panel->_inputPanel = Platform::Ref<RectTransform>(&Rect(content));
    // The back button spans -500 to -260 and the title -240 to 520, so they sit side by side
    // within the 1080-wide panel.
    GameObject& back = Box(content, "BackButton", -380, 20, {240, 100});
    panel->_backButton = Platform::Ref<Platform::UI::Button>(&FaceButton(back, ControlColor, "BACK", TamberAdminPanel::_normalButtonTextColor));
    panel->_title = Platform::Ref<Platform::UI::Text>(&Label(Box(content, "Title", 140, 20, {760, 100}), ""));
    panel->_inputGridLayoutGroup = Platform::Ref<Platform::UI::GridLayoutGroup>(&Grid(content, "ValueGrid", 240, {800, 160}, 1));
    // One row of values ends at 240 + 160 = 400, which leaves 40 above the methods. Two rows end
    // at 580, so a page with more values needs this grid lower down.
    panel->_methodGridLayoutGroup = Platform::Ref<Platform::UI::GridLayoutGroup>(&Grid(content, "MethodGrid", 440, {300, 120}, 3));

    AddChecker(root);
    Platform::Transform* panelRoot = root.GetTransform()->Parent();
    AddStrip(panelRoot ? panelRoot->Parent() : nullptr, methodButton);
    // Must stay last: activation lets the panel start using everything assigned above.
    root.SetActive(true);
}

}  // namespace

void TamberAdminTemplates::RegisterMissing() {
    // An existing template of this name wins, so an app's own page has to be registered before
    // this call. Calling again changes nothing.
    if (Platform::PrefabLibrary::Find(PageName)) return;
    Platform::PrefabLibrary::Register(std::string(PageName), &BuildPage, Platform::Prefab::Root::UI);
}

}  // namespace Velmo::Tamber::Admin
