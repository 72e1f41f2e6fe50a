/*
 * Answers each device, app and storage query by asking the bound wrapper again. Nothing is cached
 * here, so two reads may differ if the wrapper's answer changes.
 */
#include "framework/core/ostrel/NativeData.h"

#include "framework/core/ostrel/NativeDataPlaceholder.h"
#include "framework/core/ostrel/WrapperBinding.h"

namespace Velmo::Tamber::Ostrel {

namespace {
WrapperBinding<INativeDataWrapper, NativeDataPlaceholder>& Binding() {
    // Construction only stores the type name; the registry lookup waits for the first Wrapper
    // call, so the bridge must be registered before any query is made.
    static WrapperBinding<INativeDataWrapper, NativeDataPlaceholder> binding(NativeData::WrapperTypeName);
    return binding;
}
// Throws InvalidCastException when the registered type doesn't implement the interface; nothing is
// bound then, so the next query looks it up again.
INativeDataWrapper& Wrapper() { return Binding().Wrapper(); }
}  // namespace

std::string NativeData::VersionCode() { return Wrapper().VersionCode(); }
std::string NativeData::StoreURL() { return Wrapper().StoreURL(); }
bool NativeData::IsTablet() { return Wrapper().IsTablet(); }
bool NativeData::IsDarkModeOn() { return Wrapper().IsDarkModeOn(); }
int NativeData::FontSize() { return Wrapper().FontSize(); }
int NativeData::DisplaySize() { return Wrapper().DisplaySize(); }
Platform::Rect NativeData::SafeArea() { return Wrapper().SafeArea(); }
Platform::Vector2Int NativeData::ScreenSize() { return Wrapper().ScreenSize(); }
float NativeData::PrefsFileSize() { return Wrapper().PrefsFileSize(); }
float NativeData::AllPrefsFileSize() { return Wrapper().AllPrefsFileSize(); }
int NativeData::PrefsCount() { return Wrapper().PrefsCount(); }
float NativeData::AppSize() { return Wrapper().AppSize(); }
float NativeData::DataSize() { return Wrapper().DataSize(); }
float NativeData::CacheSize() { return Wrapper().CacheSize(); }
float NativeData::SubstitutePrefsFileSize() { return Wrapper().SubstitutePrefsFileSize(); }
int NativeData::SubstitutePrefsCount() { return Wrapper().SubstitutePrefsCount(); }

// Frees the current wrapper; a bridge registered after the placeholder was bound is picked up only
// after this.
void NativeData::ResetForTests() { Binding().ResetForTests(); }

}  // namespace Velmo::Tamber::Ostrel
