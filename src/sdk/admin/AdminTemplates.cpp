/*
 * Builds the admin interface in code and registers a builder for each template name the prefab
 * library does not have yet. Small helpers make boxes, labels and buttons; the larger builders add
 * a panel component and store the controls they create in its fields, which is how the panel
 * reaches them. The registered builders that fill such fields switch their root off first and on
 * again at the end, so the components come to life with everything wired. BuildAdminPanel joins
 * the tabs and takes the row, test-suite and framework templates from the library by name.
 */
#include "sdk/admin/AdminTemplates.h"

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Font.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TemplateLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "sdk/admin/AdminPanelButton.h"
#include "sdk/admin/DevelopmentMonitoringPanel.h"
#include "sdk/admin/HeaderArea.h"
#include "sdk/admin/HomeAdminPanel.h"
#include "sdk/admin/ModifiedRCValue.h"
#include "sdk/admin/MonetizationAdminPanel.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/admin/RootAdminPanel.h"
#include "sdk/core/internal/SdkTemplates.h"

namespace Velmo::Ostrel::Admin {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::UI::Button;
using Platform::UI::Image;
using Platform::UI::Text;
using Core::Internal::SdkTemplates;

constexpr Color PanelColor{0.1f, 0.1f, 0.12f, 0.95f};
constexpr Color ControlColor{0.25f, 0.27f, 0.32f, 1};
constexpr Color FieldColor{0.92f, 0.92f, 0.94f, 1};
constexpr Color LabelColor{0.95f, 0.95f, 0.95f, 1};
constexpr Color DarkText{0.1f, 0.1f, 0.12f, 1};
constexpr Color OverlayColor{0.2f, 0.75f, 0.35f, 1};
// The size Label gives every text; a caller that wants another sets it on the returned Text
// afterwards.
constexpr int FontSize = 34;
constexpr int MonitoringFontSize = 30;
// The app framework's names for its page and tab button.
constexpr std::string_view FrameworkPageName = "TamberAdminPanel";
// A plain C string, since Child takes a std::string and a string_view does not convert to that
// implicitly.
constexpr const char* FrameworkTabButtonName = "FrameworkTabButton";

using Platform::UI::TemplateLayout;

RectTransform& Rect(GameObject& object) { return TemplateLayout::Rect(object); }

GameObject& Child(GameObject& parent, const std::string& name) { return TemplateLayout::AddChild(parent, name); }

// A box of the given size whose top edge is `top` units below its parent's, centred `x` units
// right of the parent's centre.
GameObject& Box(GameObject& parent, const std::string& name, float x, float top, float width, float height) {
    // Y points up, so a distance down from the top edge becomes negative: top 30 is y = -30. With
    // x = -250 and width 480 the box runs from -490 to -10.
    return TemplateLayout::AddBox(parent, name, {0.5f, 1}, {x, -top}, {width, height});
}

// Filling the parent but for `top` units at its top.
void Below(GameObject& object, float top) { TemplateLayout::Stretch(object, top); }

Text& Label(GameObject& object, std::string text, const Color& color = LabelColor,
            Platform::TextAnchor alignment = Platform::TextAnchor::MiddleCenter) {
    auto* label = object.AddComponent<Text>();
    label->SetFont(&Platform::Font::Default());
    label->SetFontSize(FontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // Labels ignore the pointer, so a press on a caption reaches the control it lies on.
    label->SetRaycastTarget(false);
    label->SetText(std::move(text));
    return *label;
}

Text& LabelChild(GameObject& parent, std::string text, const Color& color = LabelColor,
                 Platform::TextAnchor alignment = Platform::TextAnchor::MiddleCenter) {
    GameObject& label = Child(parent, "Label");
    SdkTemplates::Stretch(label);
    // The text is inset by 10 on either side once it fills the parent, so a button 320 wide leaves
    // 300 for its caption.
    Rect(label).SetOffsetMin({10, 0});
    Rect(label).SetOffsetMax({-10, 0});
    return Label(label, std::move(text), color, alignment);
}

// A button whose tint never changes its face, so its colour says what the panel set.
Button& FaceButton(GameObject& object, const Color& color, std::string caption) {
    auto* face = object.AddComponent<Image>();
    face->SetColor(color);
    auto* button = object.AddComponent<Button>();
    button->SetTargetGraphic(face);
    Platform::UI::ColorBlock colors;
    colors.highlightedColor = colors.selectedColor = colors.pressedColor = colors.normalColor;
    button->SetColors(colors);
    LabelChild(object, std::move(caption));
    return *button;
}

Button& ButtonBox(GameObject& parent, const std::string& name, float x, float top, float width, std::string caption) {
    // The height is fixed at 90. The tabs step plain button rows by 110, which leaves 20 between
    // them; a taller button here would need every such step changed.
    return FaceButton(Box(parent, name, x, top, width, 90), ControlColor, std::move(caption));
}

// A text beside a button: the button's own label reads the value.
Text& ValueButton(GameObject& parent, const std::string& name, float x, float top, float width, std::string caption,
                  Platform::Ref<Button>& button) {
    // Fills two fields for the caller: the button through the reference parameter, the value's
    // text through the result. The caption stays on the button and the value sits in its own box
    // below it. For top 250 the button ends at 340 and the value runs from 342 to 392, clear of
    // the next row at 410.
    button = &ButtonBox(parent, name, x, top, width, caption);
    GameObject& value = Box(parent, name + "Value", x, top + 92, width, 50);
    return Label(value, "-");
}

// A green frame over a mediation button, shown while its set-up is forced.
Platform::Ref<GameObject> Overlay(Button& button) {
    GameObject& overlay = Child(*button.GetGameObject(), "Overlay");
    RectTransform& rect = Rect(overlay);
    // Anchors and pivot lie on the button's bottom edge, so this is a bar across the full width
    // that rises 14 units from there, leaving the caption in the middle uncovered.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, 14});
    overlay.AddComponent<Image>()->SetColor(OverlayColor);
    overlay.SetActive(false);
    return &overlay;
}

void BuildHomePanel(GameObject& home) {
    auto* panel = home.AddComponent<HomeAdminPanel>();
    // Each row pairs a caption with the address of the panel field that receives its value text,
    // so a new row needs one entry here and the buttons below move down by themselves.
    const std::pair<const char*, Platform::Ref<Text>*> rows[] = {
        {"A/B group", &panel->_userGroupText},   {"Level", &panel->_levelText},
        {"Social id", &panel->_fbIdText},        {"Advertising id", &panel->_idfaText},
        {"California consent", &panel->_consentStatusText}, {"Region", &panel->_regionText},
        {"Version", &panel->_versionText},       {"SDK version", &panel->_ostrelVersionText},
        {"Store", &panel->_storeInfoText},       {"Connection", &panel->_networkStatusText},
    };
    float top = 30;
    for (const auto& [caption, field] : rows) {
        // Captions run from -490 to -10 and values from 10 to 490, so the two columns stay 20
        // apart.
        Label(Box(home, std::string(caption) + "Caption", -250, top, 480, 60), caption, LabelColor, Platform::TextAnchor::MiddleLeft);
        *field = &Label(Box(home, std::string(caption) + "Value", 250, top, 480, 60), "", LabelColor,
                        Platform::TextAnchor::MiddleLeft);
        top += 70;
    }
    // Ten rows of 70 bring top from 30 to 730; the extra 30 puts the first pair of buttons at 760
    // and the second at 870.
    top += 30;
    panel->_logStatusButton = &ButtonBox(home, "LogStatusButton", -255, top, 490, "LOG STATUS");
    panel->_idfaButton = &ButtonBox(home, "IdfaMailButton", 255, top, 490, "MAIL IDFA");
    top += 110;
    panel->_clearPrefsButton = &ButtonBox(home, "ClearPrefsButton", -255, top, 490, "CLEAR PREFS");
    panel->_clickBaitButton = &ButtonBox(home, "BaitButton", 255, top, 490, "DISABLE ADMIN");
}

void BuildModifiedValueRow(GameObject& row) {
    // Off while the row is put together, so that ModifiedRCValue does not start before its text
    // and both buttons are set.
    row.SetActive(false);
    Rect(row).SetSizeDelta({1000, 80});
    row.AddComponent<Image>()->SetColor(ControlColor);
    auto* value = row.AddComponent<ModifiedRCValue>();
    GameObject& name = Child(row, "Key");
    RectTransform& rect = Rect(name);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({20, 0});
    // The name stops 360 short of the right edge to keep clear of the two buttons. These are 160
    // wide and placed 170 apart, which leaves 10 between them; a wider button needs a larger inset
    // here.
    rect.SetOffsetMax({-360, 0});
    value->_text = &Label(name, "", LabelColor, Platform::TextAnchor::MiddleLeft);
    GameObject& select = Child(row, "SelectButton");
    SdkTemplates::Place(select, {1, 0.5f}, {160, 70});
    Rect(select).SetAnchoredPosition({-180, 0});
    value->_selectButton = &FaceButton(select, {0.2f, 0.45f, 0.7f, 1}, "SELECT");
    GameObject& remove = Child(row, "DeleteButton");
    SdkTemplates::Place(remove, {1, 0.5f}, {160, 70});
    Rect(remove).SetAnchoredPosition({-10, 0});
    value->_deleteButton = &FaceButton(remove, {0.7f, 0.25f, 0.25f, 1}, "DELETE");
    row.SetActive(true);
}

// Fills the remote config tab from the top down: parameter list, value field, action buttons, the
// two visibility switches, and the list of modified values.
void BuildRemoteConfigTab(GameObject& tab) {
    auto* panel = tab.AddComponent<RemoteConfigPanel>();
    GameObject& dropdownObject = Box(tab, "ParametersDropdown", 0, 30, 1000, 90);
    dropdownObject.AddComponent<Image>()->SetColor(FieldColor);
    auto* dropdown = dropdownObject.AddComponent<Platform::UI::Dropdown>();
    dropdown->SetCaptionText(&LabelChild(dropdownObject, "", DarkText, Platform::TextAnchor::MiddleLeft));
    panel->_parametersDropdown = dropdown;
    panel->_parametersDropdownEventTrigger = dropdownObject.AddComponent<Platform::UI::EventTrigger>();

    GameObject& valueObject = Box(tab, "ValueInputField", 0, 140, 1000, 300);
    valueObject.AddComponent<Image>()->SetColor(FieldColor);
    auto* field = valueObject.AddComponent<Platform::UI::InputField>();
    // Enter adds a line break instead of ending the edit, so a value of several lines can be
    // typed.
    field->SetLineType(Platform::UI::InputField::LineType::MultiLineNewline);
    GameObject& valueText = Child(valueObject, "Text");
    SdkTemplates::Stretch(valueText);
    Rect(valueText).SetOffsetMin({16, 10});
    Rect(valueText).SetOffsetMax({-16, -10});
    Text& shown = Label(valueText, "", DarkText, Platform::TextAnchor::UpperLeft);
    // Has to follow Label, which has just set the common size of 34.
    shown.SetFontSize(28);
    field->SetTextComponent(&shown);
    panel->_valueInputField = field;

    panel->_fetchButton = &ButtonBox(tab, "FetchButton", -340, 460, 320, "FETCH");
    panel->_useDefaultsButton = &ButtonBox(tab, "UseDefaultsButton", 0, 460, 320, "USE DEFAULTS");
    panel->_resetAllButton = &ButtonBox(tab, "ResetAllButton", 340, 460, 320, "RESET ALL");
    Label(Box(tab, "OstrelParamsCaption", -380, 570, 240, 90), "SDK keys");
    panel->_ostrelParamsButton = &ButtonBox(tab, "OstrelParamsButton", -140, 570, 220, "");
    // The button is made with an empty caption and its label is then looked up, as the panel needs
    // the label itself to change its words. The argument true includes inactive objects: the admin
    // root is switched off while it is being built, and a search of active objects alone could
    // miss the label. The result is used unchecked because FaceButton has just added that label.
    panel->_ostrelParamsVisibilityText = panel->_ostrelParamsButton.GetOrNull()->GetGameObject()->GetComponentInChildren<Text>(true);
    panel->_ostrelParamsVisibilityText.GetOrNull()->SetText("SHOW");
    Label(Box(tab, "UnusedParamsCaption", 140, 570, 240, 90), "Unused");
    panel->_unusedParamsButton = &ButtonBox(tab, "UnusedParamsButton", 380, 570, 220, "");
    panel->_unusedParamsVisibilityText = panel->_unusedParamsButton.GetOrNull()->GetGameObject()->GetComponentInChildren<Text>(true);
    panel->_unusedParamsVisibilityText.GetOrNull()->SetText("SHOW");

    GameObject& rows = Box(tab, "ModifiedValues", 0, 690, 1000, 900);
    auto* layout = rows.AddComponent<Platform::UI::VerticalLayoutGroup>();
    // With rows 80 high and 10 between them, ten rows take 890 of the container's 900 units.
    layout->SetSpacing(10);
    panel->_modifiedValuesContainer = &rows;
    // The raw pointer does not keep the template alive, and the shared one it comes from is gone
    // after this statement, so another owner must hold the prefab for as long as the panel uses
    // it. RegisterMissing sees to it that the name is registered before the admin panel's.
    panel->_modifiedValueTemplate = Platform::PrefabLibrary::Find(AdminTemplates::ModifiedValueRowName).get();
}

void BuildTestSuiteButton(GameObject& root) {
    Rect(root).SetSizeDelta({320, 90});
    // The Button component sits on the root itself, which is what lets BuildMonetizationTab fetch
    // it with GetComponent instead of a search through the children.
    FaceButton(root, {0.35f, 0.3f, 0.55f, 1}, "DEBUG");
}

void BuildMonetizationTab(GameObject& tab) {
    auto* panel = tab.AddComponent<MonetizationAdminPanel>();
    // Three columns at -340, 0 and 340, each 320 wide, span -500 to 500 with gaps of 20. The rows
    // of three below use the same columns.
    panel->_activateMaxButton = &ButtonBox(tab, "ActivateMaxButton", -340, 30, 320, "MAX");
    // The overlay becomes a child of the button, so the button has to exist first; the field was
    // filled on the line above, which is why it is dereferenced without a check.
    panel->_activateMaxButtonOverlay = Overlay(*panel->_activateMaxButton.GetOrNull());
    panel->_activateAdmobButton = &ButtonBox(tab, "ActivateAdmobButton", 0, 30, 320, "ADMOB");
    panel->_activateAdmobButtonOverlay = Overlay(*panel->_activateAdmobButton.GetOrNull());
    panel->_activateBothButton = &ButtonBox(tab, "ActivateBothButton", 340, 30, 320, "BOTH");
    panel->_activateBothButtonOverlay = Overlay(*panel->_activateBothButton.GetOrNull());

    // The test-suite buttons, side by side from the left.
    GameObject& suites = Box(tab, "TestSuites", 0, 140, 1000, 90);
    // The shared pointer is kept in a local so that the template stays alive while it is
    // instantiated and its address is stored.
    const auto suiteTemplate = Platform::PrefabLibrary::Find(AdminTemplates::TestSuiteButtonName);
    GameObject* first = Platform::Instantiate(suiteTemplate.get(), suites.GetTransform());
    SdkTemplates::Place(*first, {0, 0.5f}, {320, 90});
    // The first button is the one made here; the template goes to the panel beside it, so that
    // more can be made from the same source.
    panel->_testSuiteButtons.emplace_back(first->GetComponent<Button>());
    panel->_testSuiteButtonTemplate = suiteTemplate.get();

    panel->_adsStatusButtonText = &ValueButton(tab, "AdStatusButton", -340, 250, 320, "FORCED ADS", panel->_adStatusButton);
    panel->_adRevenueTotalText = &ValueButton(tab, "AddAdRevenueButton", 0, 250, 320, "+ AD REVENUE", panel->_addAdRevenueButton);
    panel->_iapRevenueTotalText = &ValueButton(tab, "AddIAPRevenueButton", 340, 250, 320, "+ IAP REVENUE", panel->_addIAPRevenueButton);
    panel->_currentProgressText = &ValueButton(tab, "AddProgressButton", -340, 410, 320, "+ PROGRESS", panel->_addProgressButton);
    panel->_screenShotText = &ValueButton(tab, "ScreenShotSwitch", 0, 410, 320, "SCREENSHOT", panel->_screenShotSwitch);
    panel->_interShowButton = &ButtonBox(tab, "InterShowButton", -340, 570, 320, "SHOW INTER");
    panel->_rewardedShowButton = &ButtonBox(tab, "RewardedShowButton", 0, 570, 320, "SHOW REWARDED");
    // Four buttons share this row: 240 wide at steps of 250, they run from -495 to 495 with gaps
    // of 10.
    panel->_bannerRequestButton = &ButtonBox(tab, "BannerRequestButton", -375, 680, 240, "BANNER +");
    panel->_bannerShowButton = &ButtonBox(tab, "BannerShowButton", -125, 680, 240, "SHOW");
    panel->_bannerHideButton = &ButtonBox(tab, "BannerHideButton", 125, 680, 240, "HIDE");
    panel->_bannerDestroyButton = &ButtonBox(tab, "BannerDestroyButton", 375, 680, 240, "BANNER -");

    const std::pair<const char*, Platform::Ref<Text>*> counters[] = {
        {"Inter impressions", &panel->_interImpCountText},  {"Inter no fill", &panel->_interNoFillCountText},
        {"Inter cooldown", &panel->_interCooldownCountText}, {"Inter no connection", &panel->_interNoConnCountText},
        {"Inter low level", &panel->_interLowLevelCountText}, {"Banner impressions", &panel->_bannerImpCountText},
        {"Rewarded impressions", &panel->_rewardedImpCountText}, {"Early user class", &panel->_earlyUserClassText},
    };
    // The banner buttons end at 680 + 90 = 770, so the counters begin 30 below them. Eight rows of
    // 64 put the last one at 1248, and its 56 units end at 1304.
    float top = 800;
    for (const auto& [caption, field] : counters) {
        Label(Box(tab, std::string(caption) + "Caption", -250, top, 480, 56), caption, LabelColor, Platform::TextAnchor::MiddleLeft);
        *field = &Label(Box(tab, std::string(caption) + "Count", 250, top, 480, 56), "0", LabelColor,
                        Platform::TextAnchor::MiddleLeft);
        top += 64;
    }
}

// The monitoring overlay's lines and controls: the embedded tab offers pinning, the pinned copy
// unpinning, both the recording.
void BuildMonitoringPanel(GameObject& root, bool pinned) {
    // Used for both the tab and the pinned card, so the heights below must suit both. The lines
    // and the recording detail are separate children of the root, which lets the panel show or
    // hide each on its own.
    auto* panel = root.AddComponent<DevelopmentMonitoringPanel>();
    GameObject& lines = Child(root, "MainContent");
    Below(lines, 0);
    const std::pair<const char*, Platform::Ref<Text>*> rows[] = {
        {"PlatformText", &panel->_platformText}, {"CpuText", &panel->_cpuText},       {"GpuText", &panel->_gpuText},
        {"PowerText", &panel->_powerText},       {"BatteryText", &panel->_batteryText}, {"ThermalText", &panel->_thermalText},
        {"DrawCallsText", &panel->_drawCallsText}, {"FrameText", &panel->_frameText},
    };
    float top = 20;
    for (const auto& [name, field] : rows) {
        *field = &Label(Box(lines, name, 0, top, 1020, 56), "", LabelColor, Platform::TextAnchor::MiddleLeft);
        // The size is changed through the field just filled; the Ref cannot be empty at this
        // point.
        field->GetOrNull()->SetFontSize(MonitoringFontSize);
        top += 60;
    }
    // Eight lines of 60 bring top from 20 to 500, where the note goes. The recording controls
    // follow at 610 and the pin button at 720, which ends at 810 and so fits the pinned card's
    // 860. Another line would move all of these down by 60 and past the card's lower edge.
    panel->_noteText = &Label(Box(lines, "NoteText", 0, top, 1020, 100), "", LabelColor, Platform::TextAnchor::UpperLeft);
    panel->_noteText.GetOrNull()->SetFontSize(24);
    top += 110;
    GameObject& input = Box(lines, "DurationInput", -380, top, 220, 90);
    input.AddComponent<Image>()->SetColor(FieldColor);
    auto* field = input.AddComponent<Platform::UI::InputField>();
    field->SetTextComponent(&LabelChild(input, "", DarkText));
    panel->_durationInput = field;
    // The row's three controls run from -490 to -270, -250 to 90 and 110 to 490, so a wider one
    // would eat into gaps of 20.
    panel->_recordButton = &ButtonBox(lines, "RecordButton", -80, top, 340, "RECORD");
    panel->_recordButtonLabel = panel->_recordButton.GetOrNull()->GetGameObject()->GetComponentInChildren<Text>(true);
    panel->_viewRecordingButton = &ButtonBox(lines, "ViewRecordingButton", 300, top, 380, "VIEW RECORDING");
    top += 110;
    // Only one of the two fields is filled; the other Ref stays empty, so code that handles both
    // kinds of panel has to check before using either button.
    if (pinned)
        panel->_unpinButton = &ButtonBox(lines, "UnpinButton", 0, top, 320, "UNPIN");
    else
        panel->_pinButton = &ButtonBox(lines, "PinButton", 0, top, 320, "PIN");
    panel->_mainContent = &lines;

    GameObject& detail = Child(root, "RecordingDetail");
    // Covers the same area as the lines, and its nearly opaque background hides them while a
    // recording is being read.
    Below(detail, 0);
    detail.AddComponent<Image>()->SetColor(PanelColor);
    panel->_recordingDetailText = &Label(Box(detail, "RecordingDetailText", 0, 20, 1020, 560), "", LabelColor,
                                         Platform::TextAnchor::UpperLeft);
    panel->_recordingDetailText.GetOrNull()->SetFontSize(MonitoringFontSize);
    // The detail text runs from 20 to 580, so the button begins 20 below it.
    panel->_closeRecordingButton = &ButtonBox(detail, "CloseRecordingButton", 0, 600, 320, "CLOSE");
    panel->_recordingDetailPanel = &detail;
}

// The pinned copy: a translucent card along the top of the screen, under the header strip.
void BuildPinnedMonitoringPanel(GameObject& root) {
    root.SetActive(false);
    RectTransform& rect = Rect(root);
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 860});
    // The header strip is 60 high, so 70 down leaves a gap of 10; the card then reaches from 70 to
    // 930 below the top edge.
    rect.SetAnchoredPosition({0, -70});
    auto* background = root.AddComponent<Image>();
    background->SetColor({0.1f, 0.1f, 0.12f, 0.8f});
    BuildMonitoringPanel(root, true);
    root.SetActive(true);
}

// The monitoring tab with its button at the bottom left, clear of the screenshot button, for the
// root to show where allowed.
void AddMonitoringTab(GameObject& root, RootAdminPanel& panel) {
    GameObject& tab = Child(root, "MonitoringPanel");
    // The tab bar ends 190 below the top, so 210 leaves a gap of 20. BuildAdminPanel's own pages
    // and the framework's page start at the same height.
    Below(tab, 210);
    BuildMonitoringPanel(tab, false);
    // Hidden until chosen, like the other tabs. The panel gets both the page and its button, since
    // the root component decides when either is shown.
    tab.SetActive(false);
    panel._monitorPanel = &tab;
    GameObject& button = Child(root, "MonitoringTabButton");
    SdkTemplates::Place(button, {0, 0}, {300, 110});
    Rect(button).SetAnchoredPosition({20, 20});
    panel._monitorButton = &FaceButton(button, RootAdminPanel::_InactiveColor, "MONITOR");
}

// The framework's tab button at the bottom centre, below its page, which leaves the bottom free;
// the page wires its own tab button by name.
void AddFrameworkTab(GameObject& root, RootAdminPanel& panel, const Platform::Prefab& frameworkPage) {
    GameObject& button = Child(root, FrameworkTabButtonName);
    RectTransform& rect = Rect(button);
    rect.SetAnchorMin({0.5f, 0});
    rect.SetAnchorMax({0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({260, 120});
    rect.SetAnchoredPosition({0, 20});
    panel._tbButton = &FaceButton(button, RootAdminPanel::_InactiveColor, "TAMBER");
    GameObject* page = Platform::Instantiate(&frameworkPage, root.GetTransform());
    Below(*page, 210);
    // Must come after Below, which stretches the page to the bottom edge; this raises its lower
    // side to 160. The tab button reaches from 20 to 140, so 20 units stay free between them.
    Rect(*page).SetOffsetMin({0, 160});
    page->SetActive(false);
    panel._tbPanel = page;
}

void BuildAdminPanel(GameObject& root) {
    // Stays off until every tab is built and every field is set. RootAdminPanel is added early
    // because the steps that follow write into it, and it should not start with half of them done.
    root.SetActive(false);
    SdkTemplates::Stretch(root);
    root.AddComponent<Image>()->SetColor(PanelColor);
    auto* panel = root.AddComponent<RootAdminPanel>();
    // Under the header strip.
    GameObject& bar = Child(root, "TabBar");
    // Below first stretches the bar over everything under the top 70 units. Moving the lower
    // anchors to the top edge and the lower offset to -190 then cuts it to the band from 70 to
    // 190, 120 high like its buttons. In the other order Below would undo the cut.
    Below(bar, 70);
    Rect(bar).SetAnchorMin({0, 1});
    Rect(bar).SetOffsetMin({0, -190});
    // The app framework's page comes by name from the template library.
    const std::shared_ptr<const Platform::Prefab> frameworkPage = Platform::PrefabLibrary::Find(FrameworkPageName);
    // Tabs are 260 wide at steps of 270, so the four run from -535 to 535 with gaps of 10. All
    // begin in the inactive colour; marking the open one is left to the panel.
    const auto tab = [&](const char* name, float x, const char* caption) {
        GameObject& object = Box(bar, name, x, 0, 260, 120);
        return &FaceButton(object, RootAdminPanel::_InactiveColor, caption);
    };
    panel->_rcButton = tab("RemoteConfigTabButton", -405, "REMOTE");
    panel->_adsButton = tab("AdsTabButton", -135, "ADS");
    panel->_gmButton = tab("GameTabButton", 135, "GAME");
    panel->_consoleButton = tab("ConsoleButton", 405, "CONSOLE");

    // The return type is spelled out because a lambda with a deduced one would return a GameObject
    // by value instead of a reference to the child.
    const auto content = [&](const char* name) -> GameObject& {
        GameObject& object = Child(root, name);
        Below(object, 210);
        return object;
    };
    GameObject& home = content("HomePanel");
    BuildHomePanel(home);
    // The home page is the one page not switched off here, so it is what the panel shows when it
    // first opens.
    panel->_mainPanel = &home;
    GameObject& rc = content("RemoteConfigPanel");
    BuildRemoteConfigTab(rc);
    rc.SetActive(false);
    panel->_rcPanel = &rc;
    GameObject& ads = content("MonetizationPanel");
    BuildMonetizationTab(ads);
    ads.SetActive(false);
    panel->_adsPanel = &ads;
    GameObject& game = content("GamePanel");
    game.SetActive(false);
    panel->_gmHolder = &game;
    GameObject& gameContent = Child(game, "Content");
    SdkTemplates::Stretch(gameContent);
    // An empty child that fills the game page, so that game content can be put in or replaced
    // without touching the page object that the tab shows and hides.
    panel->_gmContent = &gameContent;
    AddMonitoringTab(root, *panel);
    if (frameworkPage) AddFrameworkTab(root, *panel, *frameworkPage);
    root.SetActive(true);
}

void BuildAdminPanelButton(GameObject& root) {
    root.SetActive(false);
    SdkTemplates::Place(root, {1, 1}, {120, 120});
    // Holds until AdminPanelButton::Start, which replaces it with the stored position when that
    // reads.
    Rect(root).SetAnchoredPosition({0, -70});
    auto* image = root.AddComponent<Image>();
    image->SetColor({1, 1, 1, 0.75f});
    auto* button = root.AddComponent<AdminPanelButton>();
    // _draggableSprite stays null with this template, so MakeDraggable brings back the look set
    // here: white at 0.75 alpha and no sprite.
    button->_image = image;
    LabelChild(root, "A", DarkText);
    root.SetActive(true);
}

}  // namespace

void AdminTemplates::BuildHeaderArea(GameObject& root) {
    root.SetActive(false);
    RectTransform& rect = Rect(root);
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 60});
    auto* fill = root.AddComponent<Image>();
    fill->SetColor({0.85f, 0.2f, 0.2f, 0.8f});
    // The strip is 60 high and the admin button's transparent form takes the top 40 units, so the
    // two overlap; as the header ignores the pointer, it does not take the presses meant for the
    // button.
    fill->SetRaycastTarget(false);
    root.AddComponent<HeaderArea>()->_headerArea = &root;
    root.SetActive(true);
}

namespace {

void RegisterIfMissing(std::string_view name, Platform::Prefab::Builder builder) {
    // A template already registered under the name wins, so the layouts built here are only a
    // fallback. This also makes a second call harmless: names found are skipped.
    if (Platform::PrefabLibrary::Find(name)) return;
    // Asks for a UI root, as the builders reach for the root's RectTransform through Rect.
    Platform::PrefabLibrary::Register(std::string(name), std::move(builder), Platform::Prefab::Root::UI);
}

}  // namespace

void AdminTemplates::RegisterMissing() {
    // The row and test-suite templates go in ahead of the admin panel, whose builder looks both up
    // by name; the test-suite one is instantiated there and then.
    RegisterIfMissing(ModifiedValueRowName, &BuildModifiedValueRow);
    RegisterIfMissing(TestSuiteButtonName, &BuildTestSuiteButton);
    RegisterIfMissing(SdkTemplates::AdminPanelName, &BuildAdminPanel);
    RegisterIfMissing(SdkTemplates::AdminPanelButtonName, &BuildAdminPanelButton);
    RegisterIfMissing(SdkTemplates::HeaderAreaName, &AdminTemplates::BuildHeaderArea);
    RegisterIfMissing(DevelopmentMonitoringPanel::PINNED_TEMPLATE_PATH, &BuildPinnedMonitoringPanel);
}

}  // namespace Velmo::Ostrel::Admin
