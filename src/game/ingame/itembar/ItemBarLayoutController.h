#pragma once
// Places the item bar's cards side by side in its content, left padding first, a spacing between
// cards and a right padding last, and sizes the content to fit. Every child rectangle of the
// content counts, in child order, also a card still playing its removal. Children are expected
// anchored at the content's left edge, and the content's anchors together horizontally (its
// width is its size delta).
//
// The animated arrangement moves the cards from where they stand to their places; a selected
// card (grown by the given scale) pushes the cards after it right by its extra width. A newer
// arrangement, Dispose or the controller's end cancels a running one, whose awaiting caller then
// ends cancelled. A card or content destroyed meanwhile is skipped. Main thread.

#include <optional>
#include <vector>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/object/Ref.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::InGame::ItemBar {

class ItemCard;

class ItemBarLayoutController {
public:
    ItemBarLayoutController(Platform::RectTransform* content, float itemSpacing, float paddingLeft, float paddingRight);
    ~ItemBarLayoutController();
    ItemBarLayoutController(const ItemBarLayoutController&) = delete;
    ItemBarLayoutController& operator=(const ItemBarLayoutController&) = delete;

    void ArrangeContent();
    Platform::Task<> ArrangeContentAnimated(Kivo::Systems::TweenSystem::TweenSettings settings, ItemCard* selected,
                                            bool animateToSelected);
    void Dispose();

private:
    struct Placement {
        Platform::Ref<Platform::RectTransform> child;
        float start = 0;
        float target = 0;
    };

    // Each child rectangle's place from the left padding on; returns the content width they need.
    float ComputePlaces();
    void Apply(float t);

    Platform::Ref<Platform::RectTransform> _content;
    float _itemSpacing;
    float _paddingLeft;
    float _paddingRight;
    std::optional<Platform::CancellationTokenSource> _cancellationTokenSource;
    // The running arrangement; reused so that arranging again allocates nothing once it has grown.
    std::vector<Placement> _placements;
    float _startWidth = 0;
    float _targetWidth = 0;
};

}  // namespace ZuvodoRazidav::InGame::ItemBar
