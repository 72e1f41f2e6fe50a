#pragma once
// The hint skill: picks the uncollected collectible nearest the camera (of the selected card's
// kind when the item bar has a selected card), spends one use, takes input from everything but
// that item, moves the camera to it (zooming in to HintZoom when the view is wider), circles it
// and its card on a darkened screen (HintView) and waits for the tap on it, 60 seconds at most.
// Then it gives the screen back; after a tap that followed a zoom the camera glides back to where
// it was after ZoomOutDelay, unless the player drags or pinches first.
//
// One asset serves every session and one hint runs at a time; the run state below belongs to the
// asset. A hint cancelled while it waits (its session ended) hides its view, so the darkened
// screen does not stay over the next screens; it gives no input back to a session that is
// ending. Main thread.

#include <memory>
#include <optional>

#include "game/ingame/item/ItemInstance.h"
#include "game/ingame/skill/SkillEffect.h"
#include "game/ui/viewcontrollers/gameplay/HintView.h"
#include "kivo/systems/tweensystem/helpers/TweenSettingsSpeed.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/Prefab.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/TaskCompletionSource.h"

namespace ZuvodoRazidav::InGame::InGameCamera {
class CameraController;
}

namespace ZuvodoRazidav::InGame::Skill::Hint {

class HintEffect : public SkillEffect {
public:
    static constexpr double TimeoutSeconds = 60;

    Kivo::Systems::TweenSystem::TweenSettingsSpeed FocusTween_{30, Kivo::Core::Vendor::Ease::OutCubic};
    std::shared_ptr<const Platform::Prefab> HintView_;
    float HintZoom_ = 15;
    float ZoomOutDelay_ = 0.3f;
    float MinimumDuration_ = 0.5f;

    using SkillEffect::SkillEffect;

    // The shipped asset: the base's members, "_FocusTween" {"_Speed", "_Ease", "_Delay"},
    // "_HintView" (a template's name), "_HintZoom", "_ZoomOutDelay" and "_MinimumDuration".
    static std::shared_ptr<HintEffect> FromJson(const nlohmann::json& json);

    // The first uncollected collectible at the smallest distance from the camera (x and y), of the
    // selected card's kind when a card is selected; none without one. Good until the session's
    // item list changes.
    static const Item::ItemInstance* FindClosestItemToCamera(const Session::GameSession& session);
    // Switches the taps of every item of the session that has a listener, collected ones included.
    static void SetItemsInput(bool active, Session::GameSession& session);

    // The view of the hints so far; none before the first (or once destroyed).
    UI::ViewControllers::Gameplay::HintView* CurrentHintView() const { return _currentHintView.GetOrNull(); }
    const std::optional<Item::ItemInstance>& CurrentHintedItem() const { return _currentHintedItem; }
    bool DidZoom() const { return _didZoom; }

protected:
    Platform::Task<> OnRun(Session::GameSession* session) override;
    // The stored hint state unlocked with a use, and something left to find.
    bool CanRunSkill(Session::GameSession* session) override;

private:
    Platform::Task<> FocusOnPosition(InGameCamera::CameraController& cameraController, Item::ItemInstance item);
    // The glide back, holding its session alive while it runs.
    Platform::Task<> ReturnToOriginalCameraState(std::shared_ptr<Session::GameSession> session);
    Platform::Task<> StopZoomOut(Platform::CancellationToken token);
    void OnHintedItemClicked(Platform::Vector3 worldPosition);
    void CleanupHintEffect();
    void HideCurrentView();
    void Unsubscribe();

    Platform::Ref<UI::ViewControllers::Gameplay::HintView> _currentHintView;
    // Weak: a hint cancelled with its session leaves it set, and must not keep the session.
    std::weak_ptr<Session::GameSession> _currentGameSession;
    std::optional<Item::ItemInstance> _currentHintedItem;
    std::optional<Platform::TaskCompletionSource<void>> _itemCollectedTcs;
    std::optional<Platform::SubscriptionToken> _clickSubscription;
    Platform::Vector3 _originalCameraPosition;
    float _originalCameraZoom = 0;
    bool _didZoom = false;
    std::optional<Platform::CancellationTokenSource> _zoomOutCts;
};

}  // namespace ZuvodoRazidav::InGame::Skill::Hint
