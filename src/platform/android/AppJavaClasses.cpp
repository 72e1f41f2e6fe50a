#include "platform/android/AppJavaClasses.h"

#include "platform/android/AdvertisingIdClient.h"
#include "platform/android/AppSet.h"
#include "platform/android/AndroidDisplayMetrics.h"
#include "platform/android/AndroidIntent.h"
#include "platform/android/AndroidPreferenceManager.h"
#include "platform/android/KivoNativeShareHelper.h"
#include "platform/android/PlayGamesManager.h"
#include "platform/android/PlayerActivity.h"
#include "platform/android/PreciseLocalePlugin.h"

namespace Platform {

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
    };
}

}  // namespace Platform
