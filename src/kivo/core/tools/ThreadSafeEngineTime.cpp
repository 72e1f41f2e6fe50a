#include "kivo/core/tools/ThreadSafeEngineTime.h"

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/utilities/engine/PlayerLoopUtilities.h"
#include "platform/loop/LoopPhases.h"
#include "platform/loop/Time.h"

namespace Kivo::Core::Tools {

std::atomic<int> ThreadSafeEngineTime::_frameCount{0};

void ThreadSafeEngineTime::Initialize() {
    Logging::KivoLogger::Method();
    Utilities::Engine::PlayerLoopUtilities::AppendToPlayerLoop<Platform::Loop::EarlyUpdate>(
        Platform::TypeId::Of<ThreadSafeEngineTime>(), &ThreadSafeEngineTime::EarlyUpdate);
}

void ThreadSafeEngineTime::EarlyUpdate() { _frameCount.store(Platform::Time::FrameCount(), std::memory_order_relaxed); }

void ThreadSafeEngineTime::ResetForTests() { _frameCount.store(0, std::memory_order_relaxed); }

}  // namespace Kivo::Core::Tools
