#pragma once
// Android's "android.util.DisplayMetrics": made empty by `new`, filled by a display's getMetrics
// (or given filled by the resources' getDisplayMetrics). Fields: float "xdpi" and "ydpi" (dots per
// inch along x and y), int "widthPixels", "heightPixels" and "densityDpi" (the density the
// display-size setting gives). Static int "DENSITY_DEVICE_STABLE": the device's own density (the
// device profile's stableDensityDpi).

#include <memory>
#include <string_view>

#include "platform/android/JavaClass.h"
#include "platform/android/JavaInstance.h"

namespace Platform {

class AndroidDisplayMetrics {
public:
    static constexpr std::string_view ClassName = "android.util.DisplayMetrics";

    struct Values {
        float xdpi = 0;
        float ydpi = 0;
        int widthPixels = 0;
        int heightPixels = 0;
        int densityDpi = 0;
    };

    static std::shared_ptr<const JavaClass> MakeClass();
    // Writes the values into a metrics object; any other object throws AndroidJavaException
    // (java.lang.IllegalArgumentException).
    static void Fill(const std::shared_ptr<JavaInstance>& metrics, const Values& values);
    // A new metrics object with the values.
    static std::shared_ptr<JavaInstance> Make(const Values& values);
    // The running device's metrics: its profile's densities and the screen's size.
    static Values Current();
};

}  // namespace Platform
