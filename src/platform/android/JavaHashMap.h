#pragma once
// A "java.util.HashMap" of texts on the simulated device's Java side, read the way scripts walk a
// Java map: entrySet() gives a "java.util.Set" whose iterator() gives a "java.util.Iterator"
// (hasNext(), next()), whose entries ("java.util.Map$Entry") answer getKey() and getValue(). Also
// size() and get(key) (null for a missing key). The entries come in key order; the map is a copy
// of what it was made from.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/android/JavaInstance.h"

namespace Platform {

class JavaHashMap {
public:
    static constexpr std::string_view ClassName = "java.util.HashMap";

    static std::shared_ptr<JavaInstance> Make(std::map<std::string, std::string> entries);
};

}  // namespace Platform
