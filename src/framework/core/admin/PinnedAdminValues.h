#pragma once
// The strip of three pinned slots (Left, Middle, Right) that keeps admin values and methods at
// hand outside the framework page. The last strip created is the one in use; without one every
// pin request is refused (no free slot) and PinnedPaths is empty. Pins live in memory only.
//
// A pinned value is a working copy of its control (made anew from the control's template, at 0.7
// of its scale): editing it sets the value and refreshes the other pinned copies, not the open
// page. A pinned method button is made from the strip's method button template in the slot's container,
// named after its path, labelled with the path's last segment; a tap calls the method and refreshes
// the other pinned slots. Unpinning clears the slot and destroys its container's children.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/admin/AdminPinPosition.h"
#include "framework/core/admin/AdminValueInfo.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Transform.h"

namespace Velmo::Tamber::Admin {

class PinnedAdminValues : public Platform::Component {
public:
    static constexpr std::size_t SlotCount = 3;

    // The strip's layout object and the method button template (a button with a text label below).
    void SetPinnedFields(Platform::Transform* pinnedFields) { _pinnedFields = pinnedFields; }
    void SetMethodButtonTemplate(std::shared_ptr<const Platform::Prefab> buttonTemplate) {
        _methodButtonTemplate = std::move(buttonTemplate);
    }

    // The three slot paths of the strip in use (empty texts for free slots); empty without a strip.
    static std::vector<std::string> PinnedPaths();
    static void RemovePinnedField(std::string_view path);
    static void RemovePinnedButton(std::string_view path);
    // False when no slot is free.
    static bool AddPinnedButton(const std::string& path, AdminPinPosition position);
    // A working copy of a value control, made from the control's template, wired to the member.
    static bool AddPinnedField(const AdminValueInfo* member, const std::string& path,
                               const std::shared_ptr<const Platform::Prefab>& controlTemplate, AdminPinPosition position);
    // Refreshes every pinned copy but the one of the changed path (all for the empty text).
    static void RecheckAndUpdateFields(std::string_view changedPath);
    static void RefreshPinnedFields() { RecheckAndUpdateFields({}); }
    static AdminPinPosition GetFirstFreePosition();
    static bool IsPinned(std::string_view path);
    // The slot's container, or nullptr.
    static Platform::Transform* Container(AdminPinPosition position);

    // The last "/"-separated segment; the whole path when it has none.
    static std::string_view GetAfterLastSlash(std::string_view path);

    float PinnedFieldWidth() const { return _pinnedFieldWidth; }

    static void ResetForTests();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static PinnedAdminValues* InstanceOrNull();
    void InitializeContainers();
    void RemovePinned(std::string_view path);
    static void WireCopy(Platform::GameObject& copy, const AdminValueInfo* member, const std::string& path);
    static void ShowValue(Platform::GameObject& copy, const AdminValueInfo* member);

    Platform::Ref<Platform::Transform> _pinnedFields;
    std::shared_ptr<const Platform::Prefab> _methodButtonTemplate;
    std::array<Platform::Ref<Platform::Transform>, SlotCount> _pinnedFieldObjects;
    std::array<std::string, SlotCount> _pinnedPaths;
    std::array<Platform::Ref<Platform::GameObject>, SlotCount> _pinnedSceneObjects;
    float _pinnedFieldWidth = 0;
};

}  // namespace Velmo::Tamber::Admin
