#pragma once
// Turns each frame's pointer state into item taps while a level is played. Its step runs at the
// end of the update phase and reads the state InputAdmin computed in the previous frame's
// pre-late-update phase: a click, or every frame of a press held undragged past 0.1 s, tests the
// world point under the pointer. A click on an item clicks it; a long press marks the item under
// the finger as pressed (tested again each frame) until the release or a drag. A click on empty
// space, with no item held, plays the fail-tap particle, the empty-click sound and haptic and
// reports the point. One controller per session; main thread only.
//
// The hit test tries the point, then the normal and then the extended hit radius, each only when
// the narrower query found no active item; among the hits of the last query, interactable items
// win, then the higher sorting order. It allocates nothing once the pools have warmed up.

#include <functional>

#include "game/ingame/item/ItemInputListener.h"
#include "kivo/core/tools/pool/ParticlePool.h"
#include "kivo/core/types/optional/OptionalObject.h"
#include "platform/math/Vector3.h"

namespace ZuvodoRazidav::InGame::Item {

class ItemInputController {
public:
    using FailTapCallback = std::function<void(Platform::Vector3 worldPosition)>;

    // Appends the step to the end of the update phase. The particle pool may be none (no effect).
    ItemInputController(Kivo::Core::Tools::ParticlePool* particlePool, FailTapCallback onFailTap);
    ~ItemInputController();
    ItemInputController(const ItemInputController&) = delete;
    ItemInputController& operator=(const ItemInputController&) = delete;

    bool IsActive() const { return _isActive; }
    // While off the step does nothing at all.
    void SetIsActive(bool isActive) { _isActive = isActive; }
    // Removes the step and forgets the held item; a second call finds nothing to remove.
    void Dispose();

    // The listener that a tap at the world point reaches, or none.
    static ItemInputListener* GetItemClickListener(float x, float y);
    // The listener a long press holds, or none.
    static ItemInputListener* DownItem();
    // No long press held (tests run many in one process).
    static void ResetForTests();

    // The per-frame step (public for the frame loop and benchmarks).
    void Update();

private:
    void OnEmptyTap(Platform::Vector3 worldPoint) const;

    Kivo::Core::Tools::ParticlePool* _particlePool = nullptr;
    FailTapCallback _onFailTap;
    // Class-wide, as one long press is held at a time; reads empty once its object is gone.
    static inline Kivo::Core::Types::Optional::OptionalObject<ItemInputListener> _downItem;
    bool _isActive = true;
    bool _hooked = false;
};

}  // namespace ZuvodoRazidav::InGame::Item
