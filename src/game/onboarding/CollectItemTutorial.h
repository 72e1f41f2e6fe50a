#pragma once
// Teaches collecting: moves the camera to the uncollected tappable item nearest the middle of the
// view, dims the scene around a pulsing hole at it (with _UseBackground), points the hand at it,
// lets only that item take taps and waits for the tap; then, with _MoveSecondTarget, moves on to
// the next such item at the level's starting size. Whatever it switched off (the camera, the
// items' listeners) is switched on again at its end, also when it skips: no items ("No items
// found"), no candidate ("No uncollected items found"), the target gone before the move or while
// the overlay faded in. When the session is cancelled while it waits for the tap, the hand and the
// overlay go and the camera and listeners stay off for the ending session.
//
// JSON: the base fields, "_CollectTutorialCollectInfoView" (a registered template name),
// "_UseBackground", "_ZoomOut", "_ZoomAmount", "_ZoomInSettings", "_MoveSecondTarget".

#include <optional>
#include <string_view>

#include "game/onboarding/InGameTutorial.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/math/Vector2.h"

namespace ZuvodoRazidav::InGame::InGameCamera {
class CameraController;
}
namespace ZuvodoRazidav::InGame::Item {
class ItemInstance;
}

namespace ZuvodoRazidav::Onboarding {

class CollectItemTutorial : public InGameTutorial {
public:
    std::shared_ptr<const Platform::Prefab> CollectTutorialCollectInfoView_;
    bool UseBackground_ = true;
    bool ZoomOut_ = true;
    float ZoomAmount_ = 20;
    Kivo::Systems::TweenSystem::TweenSettings ZoomInSettings_;
    bool MoveSecondTarget_ = false;

    std::string AnalyticsName() const override { return "CollectItem"; }
    Platform::Task<> Run(std::shared_ptr<InGame::Session::GameSession> gameSession,
                         OnboardingBackground* background) override;

    // The uncollected item with a live listener nearest the centre of the camera's world bounds;
    // the earlier one on a tie. With a collect key only items whose data carries that key count.
    static std::optional<InGame::Item::ItemInstance> GetClosestItem(
        const InGame::Session::GameSession& gameSession, std::optional<std::string_view> customCollectKey = {});
    // Starts the camera's move to the point at the size (clamped to the camera's range). The move
    // holds the session weakly: it stops changing anything once the session is gone.
    Kivo::Systems::TweenSystem::Main::TweenHandle FocusOnPosition(
        const std::shared_ptr<InGame::Session::GameSession>& gameSession, Platform::Vector2 worldPosition,
        float zoomAmount) const;

    static std::shared_ptr<CollectItemTutorial> FromJson(const nlohmann::json& json);
};

}  // namespace ZuvodoRazidav::Onboarding
