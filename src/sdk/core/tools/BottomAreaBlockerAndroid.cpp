#include "sdk/core/tools/BottomAreaBlockerAndroid.h"

#include "sdk/android/NativeBridgeAndroid.h"

namespace Velmo::Ostrel::Tools {

void BottomAreaBlockerAndroid::Create(int height) {
    if (!_CustomBottomView.IsNull()) return;
    Platform::AndroidJavaObject view(ViewClass, Android::NativeBridgeAndroid::CurrentActivity());
    view.Call("createView", height);
    _CustomBottomView = std::move(view);
}

void BottomAreaBlockerAndroid::Destroy() {
    if (_CustomBottomView.IsNull()) return;
    _CustomBottomView.Call("destroyView");
    _CustomBottomView = Platform::AndroidJavaObject();
}

void BottomAreaBlockerAndroid::Show() {
    if (!_CustomBottomView.IsNull()) _CustomBottomView.Call("showView");
}

void BottomAreaBlockerAndroid::Hide() {
    if (!_CustomBottomView.IsNull()) _CustomBottomView.Call("hideView");
}

}  // namespace Velmo::Ostrel::Tools
