#pragma once
// The app's native view on its Java side, "com.velmo.nativeview.CustomNativeView": made with the
// activity; createView(int height) puts a view of that height over the bottom of the screen,
// destroyView() removes it, showView() and hideView() show and hide it. Each call is appended as
// one JSON line to "android/native_views.jsonl" in the data folder, where a person can read it:
// {"view": N, "call": "create", "height": H}, {"view": N, "call": "destroy"}, "show", "hide";
// N numbers the views made in the process, from 1. A line that cannot be written is reported on
// the console once and the call goes on.

#include <memory>
#include <string_view>

#include "platform/android/JavaClass.h"

namespace Platform {

class CustomNativeView {
public:
    static constexpr std::string_view ClassName = "com.velmo.nativeview.CustomNativeView";

    static std::shared_ptr<const JavaClass> MakeClass();
};

}  // namespace Platform
