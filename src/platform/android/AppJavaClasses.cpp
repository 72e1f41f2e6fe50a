#include "platform/android/AppJavaClasses.h"

#include "platform/android/AndroidDisplayMetrics.h"
#include "platform/android/KivoNativeShareHelper.h"
#include "platform/android/PlayerActivity.h"

namespace Platform {

std::vector<std::shared_ptr<const JavaClass>> AppJavaClasses::Make() {
    return {
        PlayerActivity::MakeClass(),
        KivoNativeShareHelper::MakeClass(),
        AndroidDisplayMetrics::MakeClass(),
    };
}

}  // namespace Platform
