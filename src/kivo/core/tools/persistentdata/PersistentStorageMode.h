#pragma once

#include <cstdint>

namespace Kivo::Core::Tools::PersistentData {

enum class PersistentStorageMode : std::int32_t {
    // One preferences entry under the key, written at every change.
    Prefs = 0,
    // One save file named after the key, written later by the background save.
    Disk = 1,
};

}  // namespace Kivo::Core::Tools::PersistentData
