/*
 * Forwards each banner area call to the one wrapper held by a file-local binding. The facade keeps
 * no listeners or heights itself, so what a call does depends on the wrapper that is bound.
 */
#include "framework/core/ostrel/BottomArea.h"

#include "framework/core/ostrel/BottomAreaPlaceholder.h"
#include "framework/core/ostrel/WrapperBinding.h"

namespace Velmo::Tamber::Ostrel {

namespace {
WrapperBinding<IBottomAreaWrapper, BottomAreaPlaceholder>& Binding() {
    // Built on the first call rather than at program start, so the facade also works from other
    // static initialisers; the language makes this construction happen once even with several
    // threads.
    static WrapperBinding<IBottomAreaWrapper, BottomAreaPlaceholder> binding(BottomArea::WrapperTypeName);
    return binding;
}
IBottomAreaWrapper& Wrapper() { return Binding().Wrapper(); }
}  // namespace

float BottomArea::RelativeSafeHeight() { return Wrapper().RelativeSafeHeight(); }
void BottomArea::AddListener(const AreaListener& listener) { Wrapper().AddListener(listener); }
void BottomArea::RemoveListener(const AreaListener& listener) { Wrapper().RemoveListener(listener); }
void BottomArea::AddPersistentListener(const AreaListener& listener) { Wrapper().AddPersistentListener(listener); }
void BottomArea::RemovePersistentListener(const AreaListener& listener) {
    Wrapper().RemovePersistentListener(listener);
}
void BottomArea::AddCloseButtonListener(const Platform::Action& listener) {
    Wrapper().AddCloseButtonListener(listener);
}
void BottomArea::RemoveCloseButtonListener(const Platform::Action& listener) {
    Wrapper().RemoveCloseButtonListener(listener);
}
void BottomArea::TriggerVisibilityChanged() { Wrapper().TriggerVisibilityChanged(); }

// Destroys the bound wrapper, so no other thread may be inside a call to it.
void BottomArea::ResetForTests() { Binding().ResetForTests(); }

}  // namespace Velmo::Tamber::Ostrel
