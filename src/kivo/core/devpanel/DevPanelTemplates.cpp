/*
 * Builds the panel's object trees and registers a builder for each under its template name. Small
 * helpers place a rectangle (Area, Stretched, Box) and dress it (Label, FaceButton, Field); the
 * Build functions combine them and store the resulting objects in the fields of the panel's
 * components. Each registered builder switches its root off first and on again last, after those
 * fields are set. The view's builder looks up the two tab templates by name, so they must be
 * registered by the time it runs.
 */
#include "kivo/core/devpanel/DevPanelTemplates.h"

#include <string>

#include "kivo/core/devpanel/DevPanelInputButton.h"
#include "kivo/core/devpanel/DevPanelInputView.h"
#include "kivo/core/devpanel/DevPanelLogViewer.h"
#include "kivo/core/devpanel/DevPanelMessageViewer.h"
#include "kivo/core/devpanel/DevPanelTabButton.h"
#include "kivo/core/devpanel/DevPanelTabView.h"
#include "kivo/core/devpanel/DevPanelTriggerButton.h"
#include "kivo/core/devpanel/DevPanelView.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "platform/render/Font.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TemplateLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Kivo::Core::DevPanel {

namespace {

using EngineUIReplacements::SimpleButton;
using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;
using Platform::UI::Image;
using Platform::UI::Text;

constexpr Color PanelColor{0.08f, 0.08f, 0.1f, 0.96f};
constexpr Color ControlColor{0.28f, 0.3f, 0.36f, 1};
constexpr Color FieldColor{0.92f, 0.92f, 0.94f, 1};
constexpr Color DarkText{0.1f, 0.1f, 0.12f, 1};
constexpr Color LightText{0.95f, 0.95f, 0.95f, 1};
constexpr int FontSize = 34;
// Fits the tab pages: at the reference width they run from 290 to 1060, which is 770 units,
// leaving 10 to spare.
constexpr float RowWidth = 760;
constexpr float RowHeight = 72;

using Platform::UI::TemplateLayout;

RectTransform& Rect(GameObject& object) { return TemplateLayout::Rect(object); }

GameObject& Child(GameObject& parent, const std::string& name) { return TemplateLayout::AddChild(parent, name); }

// Spans the parent between the given anchors, inset by the offsets.
GameObject& Area(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                 Vector2 offsetMin = {}, Vector2 offsetMax = {}) {
    GameObject& area = Child(parent, name);
    RectTransform& rect = Rect(area);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    // Offsets count from the anchors, right and up being positive, so an inset at the right or top
    // is negative. With anchors {0, 0} and {1, 1}, offsets {20, 20} and {-20, -130} leave 20 free
    // at the left, bottom and right and 130 at the top.
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return area;
}

GameObject& Stretched(GameObject& parent, const std::string& name, float inset = 0) {
    return Area(parent, name, {0, 0}, {1, 1}, {inset, inset}, {-inset, -inset});
}

// A box of that size whose top edge is `top` below its parent's top and whose left edge is `left`
// right of the parent's left.
GameObject& Box(GameObject& parent, const std::string& name, float left, float top, Vector2 size) {
    // The anchor is the parent's top left corner and y grows upwards, so the distance down is
    // negated; a negative `top` puts the box above the parent's edge.
    return TemplateLayout::AddBox(parent, name, {0, 1}, {left, -top}, size);
}

Text& Label(GameObject& object, std::string text, int fontSize = FontSize, const Color& color = LightText,
            Platform::TextAnchor alignment = Platform::TextAnchor::MiddleCenter) {
    auto* label = object.AddComponent<Text>();
    label->SetFont(&Platform::Font::Default());
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetSupportRichText(true);
    // Labels lie over buttons and fields, so they let clicks through to the graphic behind them.
    label->SetRaycastTarget(false);
    label->SetText(std::move(text));
    return *label;
}

Text& LabelChild(GameObject& parent, std::string text, int fontSize = FontSize, const Color& color = LightText,
                 Platform::TextAnchor alignment = Platform::TextAnchor::MiddleCenter) {
    // The text gets a child of its own, 8 units in from each edge, which leaves the parent free to
    // carry the Image.
    return Label(Stretched(parent, "Label", 8), std::move(text), fontSize, color, alignment);
}

// Adds the Image itself, so pass an object that has none yet. The same Image is the button's
// target graphic.
SimpleButton& FaceButton(GameObject& object, std::string caption, const Color& color = ControlColor) {
    auto* face = object.AddComponent<Image>();
    face->SetColor(color);
    auto* button = object.AddComponent<SimpleButton>();
    button->SetTargetGraphic(face);
    LabelChild(object, std::move(caption));
    return *button;
}

SimpleButton& ButtonBox(GameObject& parent, const std::string& name, float left, float top, Vector2 size,
                        std::string caption) {
    return FaceButton(Box(parent, name, left, top, size), std::move(caption));
}

void Backdrop(GameObject& object, const Color& color) { object.AddComponent<Image>()->SetColor(color); }

Platform::UI::InputField& Field(GameObject& object, std::string placeholder) {
    object.AddComponent<Image>()->SetColor(FieldColor);
    auto* field = object.AddComponent<Platform::UI::InputField>();
    // The typed text and the placeholder fill the same rectangle; the field is given both and the
    // two differ only in colour and content.
    field->SetTextComponent(&LabelChild(object, "", FontSize, DarkText, Platform::TextAnchor::MiddleLeft));
    field->SetPlaceholder(&LabelChild(object, std::move(placeholder), FontSize, {0.5f, 0.5f, 0.55f, 1},
                                      Platform::TextAnchor::MiddleLeft));
    return *field;
}

void Column(GameObject& object, float spacing) {
    auto* layout = object.AddComponent<Platform::UI::VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetPadding({0, 0, 10, 0});
}

void BuildTabButton(GameObject& root) {
    root.SetActive(false);
    Rect(root).SetSizeDelta({240, RowHeight});
    // No colour is set here: DevPanelTabButton::SetActive paints the face, for the first time
    // during Initialize.
    auto* face = root.AddComponent<Image>();
    auto* button = root.AddComponent<SimpleButton>();
    button->SetTargetGraphic(face);
    auto* tab = root.AddComponent<DevPanelTabButton>();
    tab->Button_ = button;
    tab->Background_ = face;
    tab->Label_ = &LabelChild(root, "", 30);
    root.SetActive(true);
}

// A page scrolls its column when the rows are more than it can show: the column hangs from the
// page's top and grows with its rows; the page's see-through backdrop takes the drags between rows.
void BuildTabView(GameObject& root) {
    root.SetActive(false);
    RectTransform& rect = Rect(root);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    Backdrop(root, {0, 0, 0, 0});
    // Both anchors lie on the top edge and the offsets are zero, so the column starts as wide as
    // the page and with no height; the size fitter below supplies the height from the rows.
    GameObject& buttons = Area(root, "Buttons", {0, 1}, {1, 1});
    RectTransform& column = Rect(buttons);
    // With the pivot on the top edge, added height extends the column downwards and the first row
    // stays in place.
    column.SetPivot({0.5f, 1});
    Column(buttons, 8);
    buttons.AddComponent<Platform::UI::ContentSizeFitter>()->SetVerticalFit(
        Platform::UI::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = root.AddComponent<Platform::UI::ScrollRect>();
    scroll->SetContent(&column);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(Platform::UI::ScrollRect::MovementType::Clamped);
    // Rows must go into the column, not the page root, or they would neither be stacked nor
    // scroll; DevPanelView::ButtonParentOf reads this field.
    root.AddComponent<DevPanelTabView>()->ButtonParent_ = buttons.GetTransform();
    root.SetActive(true);
}

void BuildMethodButton(GameObject& root) {
    root.SetActive(false);
    Rect(root).SetSizeDelta({RowWidth, RowHeight});
    // The caption stays empty until DevPanelView::MakeMethodButton writes the operation's name.
    // The face is the only Image in this template, so it is the one a marker's colour changes.
    FaceButton(root, "");
    root.SetActive(true);
}

void BuildInputButton(GameObject& root) {
    root.SetActive(false);
    Rect(root).SetSizeDelta({RowWidth, RowHeight});
    auto* face = root.AddComponent<Image>();
    face->SetColor(ControlColor);
    auto* button = root.AddComponent<SimpleButton>();
    button->SetTargetGraphic(face);
    auto* row = root.AddComponent<DevPanelInputButton>();
    row->Button_ = button;
    row->Header_ = &Label(Area(root, "Header", {0, 0}, {0.5f, 1}, {12, 0}, {0, 0}), "", 30, LightText,
                          Platform::TextAnchor::MiddleLeft);
    // The header takes the left half and the value the right. In a row of 760 by 72 the value box
    // runs from 384 to 752 across and is 56 high.
    GameObject& value = Area(root, "Value", {0.5f, 0}, {1, 1}, {4, 8}, {-8, -8});
    Backdrop(value, FieldColor);
    // Lets clicks on the value box through to the row's face, so the whole row acts as one button.
    value.GetComponent<Image>()->SetRaycastTarget(false);
    row->Value_ = &LabelChild(value, "", 30, DarkText, Platform::TextAnchor::MiddleLeft);
    root.SetActive(true);
}

void BuildTriggerButton(GameObject& root) {
    root.SetActive(false);
    RectTransform& rect = Rect(root);
    // Equal anchors fix the button to one point on the left edge, 62% of the way up, whatever the
    // screen's height. With the pivot at its left middle, the position {10, 0} leaves a gap of 10
    // beside the edge.
    rect.SetAnchorMin({0, 0.62f});
    rect.SetAnchorMax({0, 0.62f});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({110, 110});
    rect.SetAnchoredPosition({10, 0});
    // The trigger's canvas has no raycaster: the button brings its own.
    root.AddComponent<Platform::UI::Canvas>();
    root.AddComponent<Platform::UI::GraphicRaycaster>();
    auto* trigger = root.AddComponent<DevPanelTriggerButton>();
    trigger->Button_ = &FaceButton(root, "DEV", {0.45f, 0.25f, 0.7f, 0.85f});
    // Overhangs the button's top right corner by 8 both ways: 78 + 40 = 118 against a width of
    // 110, and a top of -8. It is built active; DevPanelTriggerButton::Initialize hides it.
    GameObject& indicator = Box(root, "ErrorIndicator", 78, -8, {40, 40});
    auto* dot = indicator.AddComponent<Image>();
    dot->SetColor({1, 0.15f, 0.15f, 1});
    dot->SetRaycastTarget(false);
    trigger->ErrorIndicator_ = &indicator;
    root.SetActive(true);
}

DevPanelInputView& BuildInputDialog(GameObject& view) {
    // Covers the whole view, and its backdrop catches clicks meant for the controls beneath while
    // the dialog is open.
    GameObject& shade = Stretched(view, "DevInputDialog");
    Backdrop(shade, {0, 0, 0, 0.6f});
    // Both anchors are the centre, so the offsets alone give the size: 900 by 460. The boxes below
    // are placed against that, the buttons running from 30 to 430 and from 470 to 870, with 30
    // left at the right and the bottom.
    GameObject& box = Area(shade, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {-450, -230}, {450, 230});
    Backdrop(box, ControlColor);
    // The component sits on the shade rather than the box, so switching its object off removes
    // both together.
    auto* dialog = shade.AddComponent<DevPanelInputView>();
    dialog->Header_ = &Label(Box(box, "Header", 30, 20, {840, 80}), "", FontSize);
    dialog->Input_ = &Field(Box(box, "Input", 30, 130, {840, 110}), "");
    dialog->DoneButton_ = &ButtonBox(box, "DevInputDoneButton", 30, 320, {400, 110}, "Done");
    dialog->CloseButton_ = &ButtonBox(box, "DevInputCloseButton", 470, 320, {400, 110}, "Close");
    return *dialog;
}

DevPanelMessageViewer& BuildMessageViewer(GameObject& view) {
    GameObject& page = Stretched(view, "DevMessageViewer");
    Backdrop(page, PanelColor);
    auto* viewer = page.AddComponent<DevPanelMessageViewer>();
    viewer->CloseButton_ = &ButtonBox(page, "DevMessagesCloseButton", 820, 20, {240, RowHeight}, "Close");
    // Starts 130 below the top to stay clear of the close button, which ends at 20 + 72 = 92.
    GameObject& content = Area(page, "Content", {0, 0}, {1, 1}, {20, 20}, {-20, -130});
    viewer->ContentText_ = &Label(content, "", 28, LightText, Platform::TextAnchor::UpperLeft);
    return *viewer;
}

DevPanelLogViewer& BuildLogViewer(GameObject& view) {
    GameObject& page = Stretched(view, "DevLogViewer");
    // The backdrop catches the drags and scrolls of the whole page.
    Backdrop(page, {0.04f, 0.04f, 0.05f, 0.98f});
    auto* viewer = page.AddComponent<DevPanelLogViewer>();
    const Vector2 size{250, 80};
    const auto button = [&](const std::string& name, int column, int row, std::string caption) {
        // Each step is the button's size plus a gap of 12: 250 + 12 across and 80 + 12 down.
        // Column 3 starts at 20 + 3 * 262 = 806 and ends at 1056, inside the reference width of
        // 1080.
        return &ButtonBox(page, name, 20 + column * 262.0f, 20 + row * 92.0f, size, std::move(caption));
    };
    viewer->CloseButton_ = button("DevLogCloseButton", 0, 0, "Close");
    viewer->RefreshButton_ = button("DevLogRefreshButton", 1, 0, "Refresh");
    viewer->TopButton_ = button("DevLogTopButton", 2, 0, "Top");
    viewer->BottomButton_ = button("DevLogBottomButton", 3, 0, "Bottom");
    viewer->WordWrapButton_ = button("DevLogWordWrapButton", 0, 1, "wrap");
    viewer->TimeButton_ = button("DevLogTimeButton", 1, 1, "time");
    viewer->CategoryButton_ = button("DevLogCategoryButton", 2, 1, "category");
    viewer->DomainButton_ = button("DevLogDomainButton", 3, 1, "domain");
    viewer->ShareButton_ = button("DevLogShareButton", 3, 2, "Share");
    // Shares the third button row with Share: it ends at 780, and that button starts at 806.
    viewer->HeaderText_ = &Label(Box(page, "Header", 20, 204, {760, 80}), "", 28, LightText,
                                 Platform::TextAnchor::MiddleLeft);
    // The third row ends at 204 + 80 = 284, so the log text starts just below it, at 300. A
    // further row of buttons would need a larger top inset here.
    GameObject& area = Area(page, "ContentArea", {0, 0}, {1, 1}, {30, 20}, {-20, -300});
    viewer->ContentArea_ = &Rect(area);
    Text& content = Label(Stretched(area, "Content"), "", 24, LightText, Platform::TextAnchor::UpperLeft);
    content.SetLineSpacing(6);
    viewer->ContentText_ = &content;
    return *viewer;
}

void BuildView(GameObject& root) {
    root.SetActive(false);
    RectTransform& rect = Rect(root);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    auto* canvas = root.AddComponent<Platform::UI::Canvas>();
    canvas->SetOverrideSorting(true);
    auto* scaler = root.AddComponent<Platform::UI::CanvasScaler>();
    // The fixed sizes in this view are scaled from the reference resolution; a match of 0.5 weighs
    // the screen's width and height equally.
    scaler->SetUiScaleMode(Platform::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    root.AddComponent<Platform::UI::GraphicRaycaster>();
    Backdrop(root, PanelColor);
    auto* view = root.AddComponent<DevPanelView>();
    // Looked up when this builder runs, so the view keeps whatever the library holds under these
    // names at that moment.
    view->TabButtonTemplate_ = Platform::PrefabLibrary::Find(DevPanelTemplates::TabButtonName);
    view->TabViewTemplate_ = Platform::PrefabLibrary::Find(DevPanelTemplates::TabViewName);

    GameObject& environment = Box(root, "Environment", 20, 20, {600, 80});
    auto* environmentText = environment.AddComponent<Tools::CompositeRichText>();
    environmentText->Texts.emplace_back(&LabelChild(environment, "", 30, {0.6f, 0.9f, 0.6f, 1},
                                                    Platform::TextAnchor::MiddleLeft));
    view->EnvironmentText_ = environmentText;
    view->HideButton_ = &ButtonBox(root, "DevPanelHideButton", 840, 20, {220, RowHeight}, "Hide");

    // Both anchors lie on the left edge, so the x offsets are plain positions: 20 to 260, the 240
    // units of a tab button. The pages beside it start at 290.
    GameObject& tabs = Area(root, "TabButtons", {0, 0}, {0, 1}, {20, 600}, {260, -130});
    Column(tabs, 10);
    view->TabButtonParent_ = tabs.GetTransform();
    GameObject& pages = Area(root, "TabPages", {0, 0}, {1, 1}, {290, 600}, {-20, -130});
    // Cuts off rows scrolled beyond the page area; the tab pages have no mask of their own.
    pages.AddComponent<Platform::UI::RectMask2D>();
    view->DynamicButtonParent_ = pages.GetTransform();

    // The lower controls are stacked by their distance from the bottom: viewer buttons 230 to 320,
    // note and Send Logs 330 to 420, this box 430 to 580, then tabs and pages from 600. Changing
    // one height means moving the bands above it.
    GameObject& message = Area(root, "MessageBox", {0, 0}, {1, 0}, {20, 430}, {-20, 580});
    Backdrop(message, {0.16f, 0.16f, 0.2f, 1});
    message.GetComponent<Image>()->SetRaycastTarget(false);
    view->MessageText_ = &LabelChild(message, "", 30, LightText, Platform::TextAnchor::UpperLeft);

    // Takes the width that Send Logs leaves: the field ends 360 from the right edge and that
    // button starts at 340.
    view->LogsMessageInput_ = &Field(Area(root, "DevLogsMessageInput", {0, 0}, {1, 0}, {20, 330}, {-360, 420}), "Note");
    view->SendLogsButton_ = &FaceButton(Area(root, "DevSendLogsButton", {1, 0}, {1, 0}, {-340, 330}, {-20, 420}), "Send Logs");
    // This button and the next meet at the middle of the view, each held back by 10 to leave a gap
    // of 20.
    view->LogsButton_ = &FaceButton(Area(root, "DevLogsButton", {0, 0}, {0.5f, 0}, {20, 230}, {-10, 320}), "Logs");
    view->MessagesButton_ = &FaceButton(Area(root, "DevMessagesButton", {0.5f, 0}, {1, 0}, {10, 230}, {-20, 320}), "Messages");

    GameObject& subPanels = Child(root, "SubPanels");
    RectTransform& subRect = Rect(subPanels);
    subRect.SetAnchorMin({0, 0});
    subRect.SetAnchorMax({1, 0});
    // The top edge is fixed 220 above the view's bottom, under the viewer buttons, and the area
    // grows downwards. Its height is zero until DevPanelView::BuildSubViews sets it from the
    // sections it has placed.
    subRect.SetPivot({0.5f, 1});
    subRect.SetAnchoredPosition({0, 220});
    subRect.SetSizeDelta({-40, 0});
    view->SubPanelsParent_ = &subRect;

    // The full-size pages and the dialog are added after the controls so that they lie over them.
    // Both viewers are left active here; DevPanelView::WireViewers hides them.
    view->MessageViewer_ = &BuildMessageViewer(root);
    view->LogViewer_ = &BuildLogViewer(root);
    // Active in the template: its wake (which hides it) runs when the view is made.
    view->DevPanelInputView_ = &BuildInputDialog(root);
    root.SetActive(true);
}

// A template already registered under the name is kept, so calling Register again changes nothing
// and an earlier registration takes precedence over the plain one.
void RegisterIfMissing(std::string_view name, Platform::Prefab::Builder builder) {
    if (Platform::PrefabLibrary::Find(name)) return;
    Platform::PrefabLibrary::Register(std::string(name), std::move(builder), Platform::Prefab::Root::UI);
}

}  // namespace

// The two tab templates come before the view because BuildView looks them up.
void DevPanelTemplates::Register() {
    RegisterIfMissing(TabButtonName, &BuildTabButton);
    RegisterIfMissing(TabViewName, &BuildTabView);
    RegisterIfMissing(MethodButtonName, &BuildMethodButton);
    RegisterIfMissing(InputButtonName, &BuildInputButton);
    RegisterIfMissing(TriggerButtonName, &BuildTriggerButton);
    RegisterIfMissing(ViewName, &BuildView);
}

}  // namespace Kivo::Core::DevPanel
