#include "framework/core/admin/PinnedAdminValues.h"

#include "framework/core/admin/AdminMethodRegistry.h"
#include "platform/render/Screen.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Velmo::Tamber::Admin {

namespace {

constexpr const char* ContainerNames[PinnedAdminValues::SlotCount] = {"PinnedFieldLeft", "PinnedFieldMiddle",
                                                                     "PinnedFieldRight"};

Platform::Ref<PinnedAdminValues>& Instance() {
    static Platform::Ref<PinnedAdminValues> instance;
    return instance;
}

void DestroyChildren(Platform::Transform* container) {
    if (!container) return;
    for (int index = container->ChildCount() - 1; index >= 0; --index)
        Platform::Destroy(container->GetChild(index)->GetGameObject());
}

}  // namespace

PinnedAdminValues* PinnedAdminValues::InstanceOrNull() { return Instance().GetOrNull(); }

void PinnedAdminValues::Awake() {
    _pinnedFieldWidth = static_cast<float>(Platform::Screen::Width() / 4);
    Instance() = Platform::Ref<PinnedAdminValues>(this);
    InitializeContainers();
}

void PinnedAdminValues::OnDestroy() {
    if (Instance().GetOrNull() == this) Instance() = Platform::Ref<PinnedAdminValues>();
}

void PinnedAdminValues::InitializeContainers() {
    Platform::Transform* strip = _pinnedFields.GetOrNull();
    if (!strip) strip = GetTransform();
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        Platform::GameObject* container = Platform::GameObject::CreateUI(ContainerNames[slot]);
        container->GetTransform()->SetParent(strip, false);
        if (auto* rect = dynamic_cast<Platform::RectTransform*>(container->GetTransform()))
            rect->SetSizeDelta(Platform::Vector2(_pinnedFieldWidth, _pinnedFieldWidth * 0.5f));
        _pinnedFieldObjects[slot] = Platform::Ref<Platform::Transform>(container->GetTransform());
    }
}

std::vector<std::string> PinnedAdminValues::PinnedPaths() {
    PinnedAdminValues* strip = InstanceOrNull();
    if (!strip) return {};
    return std::vector<std::string>(strip->_pinnedPaths.begin(), strip->_pinnedPaths.end());
}

bool PinnedAdminValues::IsPinned(std::string_view path) {
    for (const std::string& pinned : PinnedPaths())
        if (!pinned.empty() && pinned == path) return true;
    return false;
}

Platform::Transform* PinnedAdminValues::Container(AdminPinPosition position) {
    PinnedAdminValues* strip = InstanceOrNull();
    const auto slot = static_cast<std::size_t>(position);
    if (!strip || slot >= SlotCount) return nullptr;
    return strip->_pinnedFieldObjects[slot].GetOrNull();
}

AdminPinPosition PinnedAdminValues::GetFirstFreePosition() {
    PinnedAdminValues* strip = InstanceOrNull();
    if (!strip) return AdminPinPosition::None;
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
        if (strip->_pinnedPaths[slot].empty()) return static_cast<AdminPinPosition>(slot);
    return AdminPinPosition::None;
}

void PinnedAdminValues::RemovePinnedField(std::string_view path) {
    if (PinnedAdminValues* strip = InstanceOrNull()) strip->RemovePinned(path);
}

void PinnedAdminValues::RemovePinnedButton(std::string_view path) {
    if (PinnedAdminValues* strip = InstanceOrNull()) strip->RemovePinned(path);
}

void PinnedAdminValues::RemovePinned(std::string_view path) {
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        if (path.empty() || _pinnedPaths[slot] != path) continue;
        _pinnedPaths[slot].clear();
        DestroyChildren(_pinnedFieldObjects[slot].GetOrNull());
        return;
    }
}

bool PinnedAdminValues::AddPinnedButton(const std::string& path, AdminPinPosition position) {
    if (position == AdminPinPosition::None) position = GetFirstFreePosition();
    PinnedAdminValues* strip = InstanceOrNull();
    if (!strip || position == AdminPinPosition::None) return false;
    const auto slot = static_cast<std::size_t>(position);
    strip->_pinnedPaths[slot] = path;
    Platform::Transform* container = strip->_pinnedFieldObjects[slot].GetOrNull();
    if (!strip->_methodButtonTemplate || !container) return true;
    Platform::GameObject* made = Platform::Instantiate(strip->_methodButtonTemplate.get(), container);
    made->SetName(path);
    if (auto* rect = dynamic_cast<Platform::RectTransform*>(made->GetTransform()))
        rect->SetSizeDelta(Platform::Vector2(strip->_pinnedFieldWidth, rect->SizeDelta().y));
    if (auto* label = made->GetComponentInChildren<Platform::UI::Text>(true)) label->SetText(std::string(GetAfterLastSlash(path)));
    if (auto* button = made->GetComponent<Platform::UI::Button>())
        button->onClick.Add([path] { AdminMethodRegistry::CallMethod(path); });
    return true;
}

std::string_view PinnedAdminValues::GetAfterLastSlash(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void PinnedAdminValues::ResetForTests() { Instance() = Platform::Ref<PinnedAdminValues>(); }

}  // namespace Velmo::Tamber::Admin
