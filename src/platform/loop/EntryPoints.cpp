#include "platform/loop/EntryPoints.h"

#include <mutex>

namespace Platform {

namespace {
std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<EntryPoint>& Registry() {
    static std::vector<EntryPoint> entries;
    return entries;
}
}  // namespace

void EntryPointRegistry::Register(RuntimeInitializeLoadType phase, std::string name, void (*function)()) {
    std::lock_guard lock(RegistryMutex());
    Registry().push_back(EntryPoint{phase, std::move(name), function});
}

std::vector<EntryPoint> EntryPointRegistry::InPhase(RuntimeInitializeLoadType phase) {
    std::lock_guard lock(RegistryMutex());
    std::vector<EntryPoint> result;
    for (const EntryPoint& e : Registry())
        if (e.phase == phase) result.push_back(e);
    return result;
}

void EntryPointRegistry::Clear() {
    std::lock_guard lock(RegistryMutex());
    Registry().clear();
}

}  // namespace Platform
