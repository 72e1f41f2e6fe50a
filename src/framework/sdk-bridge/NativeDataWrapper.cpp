#include "framework/sdk-bridge/NativeDataWrapper.h"

#include "framework/core/ostrel/NativeDataPlaceholder.h"
#include "platform/app/SystemInfo.h"
#include "platform/render/Screen.h"

namespace Velmo::Tamber::Ostrel {

namespace {
// The answers of the facts the SDK does not give yet.
NativeDataPlaceholder& Unknown() {
    static NativeDataPlaceholder placeholder;
    return placeholder;
}
}  // namespace

std::string NativeDataWrapper::VersionCode() { return Unknown().VersionCode(); }
std::string NativeDataWrapper::StoreURL() { return Unknown().StoreURL(); }
bool NativeDataWrapper::IsTablet() { return Platform::SystemInfo::IsTablet(); }
bool NativeDataWrapper::IsDarkModeOn() { return Unknown().IsDarkModeOn(); }
int NativeDataWrapper::FontSize() { return Unknown().FontSize(); }
int NativeDataWrapper::DisplaySize() { return Unknown().DisplaySize(); }
Platform::Rect NativeDataWrapper::SafeArea() { return Platform::Screen::SafeArea(); }
Platform::Vector2Int NativeDataWrapper::ScreenSize() { return {Platform::Screen::Width(), Platform::Screen::Height()}; }
float NativeDataWrapper::PrefsFileSize() { return Unknown().PrefsFileSize(); }
float NativeDataWrapper::AllPrefsFileSize() { return Unknown().AllPrefsFileSize(); }
int NativeDataWrapper::PrefsCount() { return Unknown().PrefsCount(); }
float NativeDataWrapper::AppSize() { return Unknown().AppSize(); }
float NativeDataWrapper::DataSize() { return Unknown().DataSize(); }
float NativeDataWrapper::CacheSize() { return Unknown().CacheSize(); }
float NativeDataWrapper::SubstitutePrefsFileSize() { return Unknown().SubstitutePrefsFileSize(); }
int NativeDataWrapper::SubstitutePrefsCount() { return Unknown().SubstitutePrefsCount(); }

}  // namespace Velmo::Tamber::Ostrel
