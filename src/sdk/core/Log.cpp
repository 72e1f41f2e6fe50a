#include "sdk/core/Log.h"

#include <memory>
#include <mutex>

#include "sdk/core/internal/ReflectionHelper.h"

namespace Velmo::Ostrel::Core {

Internal::BaseLog& Log::Create() {
    static std::mutex creation;
    Internal::BaseLog* log = nullptr;
    {
        std::lock_guard lock(creation);
        if (Internal::BaseLog* made = _instance.load(std::memory_order_acquire)) return *made;
        // Kept for the life of the process (lines may be written until it ends).
        log = Internal::ReflectionHelper::GetServiceInstance<Internal::BaseLog>().release();
        _instance.store(log, std::memory_order_release);
    }
    log->OnCreated();
    return *log;
}

void Log::ResetForTests() { delete _instance.exchange(nullptr, std::memory_order_acq_rel); }

}  // namespace Velmo::Ostrel::Core
