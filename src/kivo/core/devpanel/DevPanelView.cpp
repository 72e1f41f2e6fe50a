/*
 * Builds the panel's tabs, buttons and input rows from the marked members and connects the viewers
 * and dialog. Initialize does it in a fixed order: pages, then the items placed on them, then
 * sorting, then the first tab, then the extra sections. Each item is also recorded in
 * _allDevPanelItems, from which SortItems takes the order on screen. Later control comes through
 * clicks, which run an operation, open a dialog or change the tab, and through SetIsVisible, which
 * shows or hides the whole panel.
 */
#include "kivo/core/devpanel/DevPanelView.h"

#include <algorithm>
#include <cctype>

#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/devpanel/DevPanelLogger.h"
#include "kivo/core/devpanel/DevPanelSubView.h"
#include "kivo/core/devpanel/DevPanelTabView.h"
#include "kivo/core/devpanel/attributes/DevPanelAttributeHelper.h"
#include "kivo/core/environment/KivoEnvironment.h"
#include "kivo/core/logging/KivoLogger.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Kivo::Core::DevPanel {

namespace {

const Logging::DomainLogger& Logger() { return DevPanelLogger::Logger(); }

// Letters compared without case first, case deciding only between otherwise equal names: the
// default culture's order for the names the panel uses.
bool CultureLess(const std::string& a, const std::string& b) {
    // Takes an unsigned char because std::tolower is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                   [&](char x, char y) { return lower(x) < lower(y); });
    const bool greater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                      [&](char x, char y) { return lower(x) < lower(y); });
    // Neither is less when the names differ at most in case. Then "alpha" comes before "Alpha", as
    // 'a' has the higher code, and identical names give false, as sorting requires.
    if (less || greater) return less;
    return a > b;  // lower case before upper case, as the culture's order has it
}

// A digit sorts before letters, so "Audio", "General", "Cheats" becomes "General", "Audio",
// "Cheats". The key is used only for comparing; the tab keeps its name.
std::string SortKey(const std::string& name) { return name == "General" ? "0" : name; }

void ColorFirstImage(Platform::GameObject& object, const std::optional<std::string>& color) {
    const std::optional<Platform::Color> found = Attributes::DevPanelAttributeHelper::GetColor(color);
    // Without a usable colour the template's own colour stays.
    if (!found) return;
    if (auto* image = object.GetComponentInChildren<Platform::UI::Image>(true)) image->SetColor(*found);
}

}  // namespace

std::vector<std::string> DevPanelView::OrderTabNames(std::vector<std::string> names) {
    std::ranges::stable_sort(names, [](const std::string& a, const std::string& b) {
        return CultureLess(SortKey(a), SortKey(b));
    });
    return names;
}

// Compares order, then colour, then display name, each deciding only when those before it are
// equal. Items without a colour carry "" and so come first within an order; a missing name comes
// before an empty one.
bool DevPanelView::ComesBefore(const SortableDevPanelItem& a, const SortableDevPanelItem& b) {
    if (a.Order != b.Order) return a.Order < b.Order;
    if (a.Color != b.Color) return a.Color < b.Color;
    if (a.DisplayName.has_value() != b.DisplayName.has_value()) return !a.DisplayName.has_value();
    return a.DisplayName.value_or("") < b.DisplayName.value_or("");
}

void DevPanelView::Initialize(std::shared_ptr<const DevPanelConfig> config,
                              const DevPanelTabMap<DevMethod>& devMethodsByTab,
                              const DevPanelTabMap<DevInput>& devInputsByTab, SendLogsAction sendLogsAction) {
    Logger().Method();
    // Must be stored first: the steps below take the button, row and section templates from it.
    _config = std::move(config);
    if (Tools::CompositeRichText* environment = EnvironmentText_.GetOrNull())
        environment->SetText(Environment::KivoEnvironment::Name(Environment::KivoEnvironment::Current()));
    SendLogsButton_->Clicked.Add([this, sendLogsAction = std::move(sendLogsAction)] {
        // The note as typed, also when empty; the field keeps it.
        if (sendLogsAction) sendLogsAction(LogsMessageInput_ ? LogsMessageInput_->Text() : std::string());
    });
    std::vector<std::string> names;
    // A tab may hold both operations and inputs; collecting each name once gives it a single page.
    const auto addName = [&names](const std::string& name) {
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    };
    for (const auto& [tab, methods] : devMethodsByTab) addName(tab);
    for (const auto& [tab, inputs] : devInputsByTab) addName(tab);
    for (const std::string& name : OrderTabNames(names)) MakeTab(name);
    // The pages must exist by now, because ButtonParentOf throws for a tab that has none.
    for (const auto& [tab, methods] : devMethodsByTab)
        for (const std::shared_ptr<DevMethod>& method : methods) MakeMethodButton(method, tab);
    for (const auto& [tab, inputs] : devInputsByTab)
        for (const std::shared_ptr<DevInput>& input : inputs) MakeInputRow(input, tab);
    // Runs after both kinds of item are made, so that buttons and input rows are mixed in one
    // order.
    SortItems();
    ShowTab(_currentTab);
    HideButton_->Clicked.Add(&DevPanelAdmin::Hide);
    WireViewers();
    BuildSubViews();
}

void DevPanelView::MakeTab(const std::string& tabName) {
    Platform::GameObject* page = Platform::Instantiate(TabViewTemplate_.get(), DynamicButtonParent_.Get());
    page->SetName("Tab_" + tabName);
    _tabContainers.emplace_back(tabName, page);
    // Pages start hidden; ShowTab then opens the one that matches.
    page->SetActive(false);
    auto* button = Platform::InstantiateComponent<DevPanelTabButton>(TabButtonTemplate_.get(), TabButtonParent_.Get());
    button->Initialize(tabName, [this](const std::string& name) { ShowTab(name); });
    _tabButtons.emplace_back(tabName, button);
}

Platform::GameObject* DevPanelView::TabContainer(const std::string& tabName) const {
    for (const auto& [name, page] : _tabContainers)
        if (name == tabName) return page.GetOrNull();
    return nullptr;
}

// Turns a missing page, or a page template without a DevPanelTabView, into an exception that names
// the tab.
Platform::Transform* DevPanelView::ButtonParentOf(const std::string& tab) const {
    Platform::GameObject* page = TabContainer(tab);
    auto* tabView = page ? page->GetComponent<DevPanelTabView>() : nullptr;
    if (!tabView) throw Platform::InvalidOperationException("The dev panel has no page for the tab " + tab);
    return tabView->ButtonParent();
}

void DevPanelView::MakeMethodButton(const std::shared_ptr<DevMethod>& method, const std::string& tab) {
    Platform::GameObject* object = Platform::Instantiate(_config->ButtonTemplate().get(), ButtonParentOf(tab));
    const Attributes::DevPanelButtonAttribute& marker = method->Attribute;
    // Named after the type and the operation, so that each button can be found by its name.
    object->SetName("DevMethod_" + method->DeclaringType() + "." + method->Name());
    if (auto* label = object->GetComponentInChildren<Platform::UI::Text>(true)) label->SetText(marker.ButtonName);
    ColorFirstImage(*object, marker.Color);
    // The handler holds its own shared pointer, so the operation lives as long as the button can
    // call it. The panel is hidden only after Invoke returns.
    if (auto* button = object->GetComponent<EngineUIReplacements::SimpleButton>())
        button->Clicked.Add([method] {
            Logging::KivoLogger::Info("Dev Panel Button Clicked: " + method->Attribute.ButtonName);
            method->Invoke();
            if (method->Attribute.HideDevPanel) DevPanelAdmin::Hide();
        });
    _allDevPanelItems.push_back({object, marker.Order, marker.Color.value_or(""), marker.ButtonName, tab});
}

void DevPanelView::MakeInputRow(const std::shared_ptr<DevInput>& input, const std::string& tab) {
    auto* row = Platform::InstantiateComponent<DevPanelInputButton>(_config->InputButtonTemplate().get(), ButtonParentOf(tab));
    // The row receives a plain pointer, while the click callback captures the shared one and opens
    // the common dialog for this input.
    row->Initialize(input.get(), [this, input] {
        if (DevPanelInputView* dialog = DevPanelInputView_.GetOrNull()) dialog->Show(input);
    });
    input->SetButton(row);
    row->GetGameObject()->SetName("DevInput_" + input->Name());
    // Kept so that SetIsVisible can refresh the rows.
    _sortedInputButtons.emplace_back(row);
    ColorFirstImage(*row->GetGameObject(), input->Attribute.Color);
    _allDevPanelItems.push_back(
        {row->GetGameObject(), input->Attribute.Order, input->Attribute.Color.value_or(""), input->Attribute.Header, tab});
}

void DevPanelView::SortItems() {
    std::vector<std::string> tabs;
    for (const SortableDevPanelItem& item : _allDevPanelItems)
        if (std::ranges::find(tabs, item.Tab) == tabs.end()) tabs.push_back(item.Tab);
    // Sibling positions count within one parent, and each tab has its own, so every group is
    // numbered from 0. Orders 2, 0, 1 in a tab give the positions 2, 0, 1.
    for (const std::string& tab : tabs) {
        std::vector<SortableDevPanelItem> group;
        std::ranges::copy_if(_allDevPanelItems, std::back_inserter(group),
                             [&tab](const SortableDevPanelItem& item) { return item.Tab == tab; });
        std::ranges::sort(group, &DevPanelView::ComesBefore);
        for (std::size_t i = 0; i < group.size(); ++i)
            group[i].SceneObject->GetTransform()->SetSiblingIndex(static_cast<int>(i));
    }
}

void DevPanelView::ShowTab(const std::string& tabName) {
    // Initialize passes _currentTab itself, which makes this a harmless self-assignment. If no tab
    // has the name, every page is hidden.
    _currentTab = tabName;
    for (const auto& [name, page] : _tabContainers)
        if (Platform::GameObject* object = page.GetOrNull()) object->SetActive(name == tabName);
    for (const auto& [name, button] : _tabButtons)
        if (DevPanelTabButton* tabButton = button.GetOrNull()) tabButton->SetActive(name == tabName);
}

void DevPanelView::WireViewers() {
    if (EngineUIReplacements::SimpleButton* messages = MessagesButton_.GetOrNull())
        messages->Clicked.Add([this] {
            if (DevPanelMessageViewer* viewer = MessageViewer_.GetOrNull()) viewer->Show();
        });
    // Hidden only now, after the view was made with the viewers active.
    if (DevPanelMessageViewer* viewer = MessageViewer_.GetOrNull()) viewer->GetGameObject()->SetActive(false);
    if (EngineUIReplacements::SimpleButton* logs = LogsButton_.GetOrNull())
        logs->Clicked.Add([this] {
            // Show is asynchronous and the click does not wait for it.
            if (DevPanelLogViewer* viewer = LogViewer_.GetOrNull()) viewer->Show().Forget();
        });
    if (DevPanelLogViewer* viewer = LogViewer_.GetOrNull()) viewer->GetGameObject()->SetActive(false);
}

void DevPanelView::BuildSubViews() {
    Platform::RectTransform* parent = SubPanelsParent_.GetOrNull();
    // Without a parent the configured sections are not created at all.
    if (!parent) return;
    for (const DevPanelConfig::Template& subTemplate : _config->SubPanelTemplates())
        Platform::InstantiateComponent<DevPanelSubView>(subTemplate.get(), parent)->Initialize(parent);
    if (parent->ChildCount() == 0) return;
    // Layout must be up to date before sizes are read; the same goes for each child in the loop.
    Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    float y = 0;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        auto* child = dynamic_cast<Platform::RectTransform*>(parent->GetChild(i));
        if (!child) continue;
        // Stretches the section across the parent and hangs it from the top, so its position is
        // that of its top edge.
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({1, 1});
        child->SetPivot({0.5f, 1});
        Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(child);
        // The gap goes between sections, not before the first: heights of 100 and 50 give
        // positions 0 and -(100 + gap), and a total of 150 + gap.
        if (i > 0) y += SubViewGap;
        child->SetAnchoredPosition({0, -y});
        y += child->GetRect().height;
    }
    parent->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, y);
}

void DevPanelView::SetIsVisible(bool isVisible) {
    Logging::KivoLogger::Method();
    GetGameObject()->SetActive(isVisible);
    if (!isVisible) return;
    // Values can change while the panel is hidden, so the rows are read again each time it is
    // shown.
    for (const Platform::Ref<DevPanelInputButton>& row : _sortedInputButtons)
        if (DevPanelInputButton* button = row.GetOrNull()) button->Refresh();
}

void DevPanelView::ShowMessage(const std::string& message) {
    if (Platform::UI::Text* text = MessageText_.GetOrNull()) text->SetText(message);
}

}  // namespace Kivo::Core::DevPanel
