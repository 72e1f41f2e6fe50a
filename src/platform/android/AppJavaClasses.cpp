/*
 * Collects the class objects that the simulated device offers to scripts by calling the static
 * factories of the wrappers included here. It keeps nothing between calls: each call runs the
 * factories again and returns a new list.
 */
#include "platform/android/AppJavaClasses.h"

#include "platform/android/AdvertisingIdClient.h"
#include "platform/android/AndroidAlertDialog.h"
#include "platform/android/AndroidEditText.h"
#include "platform/android/AndroidHtml.h"
#include "platform/android/AndroidAudioManager.h"
#include "platform/android/AndroidBatteryManager.h"
#include "platform/android/AndroidIntentFilter.h"
#include "platform/android/AndroidProcess.h"
#include "platform/android/OstrelNativeGallery.h"
#include "platform/android/AndroidDisplayMetrics.h"
#include "platform/android/AndroidIntent.h"
#include "platform/android/AndroidPreferenceManager.h"
#include "platform/android/AndroidResources.h"
#include "platform/android/AndroidSettings.h"
#include "platform/android/AppDeviceClassifier.h"
#include "platform/android/AppSet.h"
#include "platform/android/AppShortcuts.h"
#include "platform/android/AppUpdateManager.h"
#include "platform/android/BuildVersion.h"
#include "platform/android/CoreLib.h"
#include "platform/android/CustomNativeView.h"
#include "platform/android/KivoNativeShareHelper.h"
#include "platform/android/MusicChecker.h"
#include "platform/android/NativeFileManager.h"
#include "platform/android/NotificationManagerCompat.h"
#include "platform/android/PlayGamesManager.h"
#include "platform/android/PlayerActivity.h"
#include "platform/android/PreciseLocalePlugin.h"

namespace Platform {

// The braced list runs the factories from top to bottom, and that is the order of the result. A
// wrapper that is included but has no factory call here is absent from the list. Some wrappers
// give two classes, as AndroidIntent does with its Uri class. Objects that scripts only receive as
// results need no entry: AppSet's client and info are plain instances made by the methods that
// return them, and the update manager is reached through the create method of its factory class.
std::vector<std::shared_ptr<const JavaClass>> AppJavaClasses::Make() {
    return {
        PlayerActivity::MakeClass(),
        KivoNativeShareHelper::MakeClass(),
        AndroidDisplayMetrics::MakeClass(),
        AndroidPreferenceManager::MakeClass(),
        AndroidIntent::MakeClass(),
        AndroidIntent::MakeUriClass(),
        AdvertisingIdClient::MakeClass(),
        PreciseLocalePlugin::MakeClass(),
        PlayGamesManager::MakeClass(),
        AppSet::MakeClass(),
        BuildVersion::MakeClass(),
        AndroidResources::MakeConfigurationClass(),
        AndroidAudioManager::MakeClass(),
        AndroidSettings::MakeSystemClass(),
        AppUpdateManager::MakeFactoryClass(),
        MusicChecker::MakeClass(),
        CoreLib::MakeClass(),
        NativeFileManager::MakeClass(),
        AppDeviceClassifier::MakeClass(),
        CustomNativeView::MakeClass(),
        AndroidHtml::MakeClass(),
        AndroidAlertDialog::MakeBuilderClass(),
        AndroidEditText::MakeClass(),
        NotificationManagerCompat::MakeClass(),
        AppShortcuts::MakeClass(),
        AndroidBatteryManager::MakeClass(),
        AndroidIntentFilter::MakeClass(),
        AndroidProcess::MakeClass(),
        AndroidProcess::MakeSystemClockClass(),
        OstrelNativeGallery::MakeClass(),
    };
}

}  // namespace Platform
