#pragma once
// The bottom view on Android: the app's Java "com.velmo.nativeview.CustomNativeView", made with
// the current activity. Create makes and creates it when there is none (a second Create while it
// exists is ignored, its height too); Destroy destroys it and forgets it; Show and Hide act on it
// while it exists. Java failures reach the caller. The view is one for the process.

#include <string_view>

#include "platform/android/AndroidJavaObject.h"
#include "sdk/core/tools/BaseBottomAreaBlocker.h"

namespace Velmo::Ostrel::Tools {

class BottomAreaBlockerAndroid : public BaseBottomAreaBlocker {
public:
    static constexpr std::string_view ViewClass = "com.velmo.nativeview.CustomNativeView";

    void Create(int height) override;
    void Destroy() override;
    void Show() override;
    void Hide() override;

    // A fresh process: no view.
    static void ResetForTests() { _CustomBottomView = Platform::AndroidJavaObject(); }

private:
    static inline Platform::AndroidJavaObject _CustomBottomView;
};

}  // namespace Velmo::Ostrel::Tools
