#pragma once
// The screen area a banner keeps at the bottom: a safe strip the game's UI keeps clear (SafeArea.h,
// with the offline ad penalty's skin), a background strip behind the banner with an optional close
// button (BannerArea.h), both made from ResourceData's templates under the SDK canvas, and the
// native view over it (BlockedArea.h). Each banner controller owns one; the last one made is the
// one the static reads and the close-button operations use.
//
// Activate(size) (the banner's nominal size in points) shows both strips, sizes the safe strip,
// puts on the skin of the current penalty level and follows its changes; Deactivate empties and
// hides them. Both act only on a change of the active state, which all bottom areas share, and
// then tell the visibility listeners (the scene-scoped list, emptied at every scene unload, then
// the lasting one, each isolated) the relative safe and banner heights ((0, 0) when deactivated).
// SetBannerArea sizes the background strip and creates or destroys the native view.
//
// With no bottom area the relative heights read 0, the listener lists still work and the
// close-button operations throw NullReferenceException. Main thread.

#include <memory>

#include "platform/math/Vector2Int.h"
#include "platform/object/Ref.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"
#include "sdk/monetization/BannerArea.h"
#include "sdk/monetization/BlockedArea.h"
#include "sdk/monetization/Penalty.h"
#include "sdk/monetization/SafeArea.h"

namespace Velmo::Ostrel::Monetization {

class BottomArea {
public:
    using Listener = Tools::Internal::Listener<float, float>;

    // Makes both strips and the native view's sizing. Throws what the templates' lookup throws
    // (a missing asset or template).
    BottomArea();
    ~BottomArea();
    BottomArea(const BottomArea&) = delete;
    BottomArea& operator=(const BottomArea&) = delete;

    static float RelativeSafeHeight();
    static float RelativeBannerHeight();
    static bool IsActive() { return _IsActive; }

    static void AddListener(const Listener& listener);
    static void RemoveListener(const Listener& listener) { _OnVisibilityChanged.Remove(listener); }
    static void AddPersistentListener(const Listener& listener) { _OnVisibilityChangedPersistent.Add(listener); }
    static void RemovePersistentListener(const Listener& listener) { _OnVisibilityChangedPersistent.Remove(listener); }
    static void AddCloseButtonListener(const Tools::Internal::Action& listener);
    static void RemoveCloseButtonListener(const Tools::Internal::Action& listener);
    // Tells the scene-scoped listeners (0, 0); the lasting ones are not told.
    static void TriggerVisibilityChanged();

    void Activate(Platform::Vector2Int size);
    void Deactivate();
    void SetBannerArea(bool isActive, float width, float height);

    SafeArea* SafeStrip() const { return _safeArea.GetOrNull(); }
    BannerArea* BannerStrip() const { return _bannerArea.GetOrNull(); }

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    static void EnsureSceneHook();
    static void Tell(float safeHeight, float bannerHeight);

    static inline BottomArea* _Instance = nullptr;
    static inline Tools::Internal::ListenerList<float, float> _OnVisibilityChanged;
    static inline Tools::Internal::ListenerList<float, float> _OnVisibilityChangedPersistent;
    static inline bool _IsActive = false;
    static inline bool _sceneHookAdded = false;

    Platform::Ref<SafeArea> _safeArea;
    Platform::Ref<BannerArea> _bannerArea;
    BlockedArea _blockedArea;
    // The skin's penalty listener while this area is active.
    Tools::Internal::Listener<Penalty> _penaltyListener;
    // Cleared when this area goes: its listener then hears nothing. The destructor touches no
    // other service's state, which may be gone already when the process ends.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Velmo::Ostrel::Monetization
