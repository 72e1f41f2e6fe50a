/*
 * Answers each question about the device and the app by calling the SDK's static function of the
 * same name. Nothing is cached or converted here, so every call asks the SDK again and cost and
 * freshness are the SDK's.
 */
#include "framework/sdk-bridge/NativeDataWrapper.h"

#include "sdk/core/tools/NativeData.h"

namespace Velmo::Tamber::Ostrel {

namespace {
using SdkNativeData = ::Velmo::Ostrel::Tools::NativeData;
}  // namespace

std::string NativeDataWrapper::VersionCode() { return SdkNativeData::VersionCode(); }
std::string NativeDataWrapper::StoreURL() { return SdkNativeData::StoreURL(); }
bool NativeDataWrapper::IsTablet() { return SdkNativeData::IsTablet(); }
bool NativeDataWrapper::IsDarkModeOn() { return SdkNativeData::IsDarkModeOn(); }
int NativeDataWrapper::FontSize() { return SdkNativeData::FontSize(); }
int NativeDataWrapper::DisplaySize() { return SdkNativeData::DisplaySize(); }
// The rectangle is passed on in the SDK's own coordinates; origin and scale are not adjusted to
// ScreenSize here.
Platform::Rect NativeDataWrapper::SafeArea() { return SdkNativeData::SafeArea(); }
Platform::Vector2Int NativeDataWrapper::ScreenSize() { return SdkNativeData::ScreenSize(); }
// File and storage sizes keep the SDK's unit, so a caller that shows them must know it.
float NativeDataWrapper::PrefsFileSize() { return SdkNativeData::PrefsFileSize(); }
float NativeDataWrapper::AllPrefsFileSize() { return SdkNativeData::AllPrefsFileSize(); }
int NativeDataWrapper::PrefsCount() { return SdkNativeData::PrefsCount(); }
float NativeDataWrapper::AppSize() { return SdkNativeData::AppSize(); }
float NativeDataWrapper::DataSize() { return SdkNativeData::DataSize(); }
float NativeDataWrapper::CacheSize() { return SdkNativeData::CacheSize(); }
float NativeDataWrapper::SubstitutePrefsFileSize() { return SdkNativeData::SubstitutePrefsFileSize(); }
int NativeDataWrapper::SubstitutePrefsCount() { return SdkNativeData::SubstitutePrefsCount(); }

}  // namespace Velmo::Tamber::Ostrel
