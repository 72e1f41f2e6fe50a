#pragma once
// Android's intent filter ("android.content.IntentFilter"): new IntentFilter(action) and
// getAction(index); the context's registerReceiver reads its action.

#include <memory>
#include <string>
#include <string_view>

#include "platform/android/JavaClass.h"
#include "platform/android/JavaInstance.h"

namespace Platform {

class AndroidIntentFilter {
public:
    static constexpr std::string_view ClassName = "android.content.IntentFilter";

    static std::shared_ptr<const JavaClass> MakeClass();
    // The filter's action; nullptr for an object that is no intent filter.
    static const std::string* ActionOf(const std::shared_ptr<JavaInstance>& object);
};

}  // namespace Platform
