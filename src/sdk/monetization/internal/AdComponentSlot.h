#pragma once
// The component of one ad type that a manager hands out (the active one: the real controller or a
// placeholder) and the real controller once one was set, kept for the life of the manager.
//
// Setting a component v: while no controller is stored, a v that is a real controller (a
// TController) is stored; with a stored controller c, c is deactivated when v is not c and c was
// active, and activated when v is c and c was not active; v becomes the active component. A new
// controller is not activated here: it activates itself once its mediation's SDK is ready. The
// slot owns what it hands out; a replaced placeholder is destroyed. Main thread.

#include <memory>
#include <utility>

namespace Velmo::Ostrel::Monetization::Internal {

template <typename TComponent, typename TController>
class AdComponentSlot {
public:
    TComponent* Active() const { return _active; }
    TController* Stored() const { return _stored.get(); }
    bool StoredIsActive() const { return _stored && _active == _stored.get(); }

    void Set(std::unique_ptr<TComponent> value) {
        TComponent* next = value.get();
        auto* controller = _stored ? nullptr : dynamic_cast<TController*>(next);
        if (controller) {
            value.release();
            _stored.reset(controller);
            _active = next;
        } else {
            SwitchTo(next);
        }
        // Last, so a replaced placeholder goes only once nothing refers to it.
        _owned = std::move(value);
    }

    // The stored controller becomes the active component again.
    void SetStored() {
        SwitchTo(_stored.get());
        _owned.reset();
    }

private:
    void SwitchTo(TComponent* next) {
        if (TComponent* stored = _stored.get()) {
            if (next != stored && _active == stored)
                stored->Deactivate();
            else if (next == stored && _active != stored)
                stored->Activate();
        }
        _active = next;
    }

    TComponent* _active = nullptr;
    std::unique_ptr<TController> _stored;
    // The active component when it is not the stored controller.
    std::unique_ptr<TComponent> _owned;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
