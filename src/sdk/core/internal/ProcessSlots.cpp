/*
 * Keeps one process-wide list of callbacks behind a mutex: Add appends, and ResetForTests runs
 * them in the order they were added and keeps them for the next reset.
 */
#include "sdk/core/internal/ProcessSlots.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Velmo::Ostrel::Core::Internal {

namespace {
struct Slots {
    std::mutex mutex;
    std::vector<std::function<void()>> empties;
};

Slots& All() {
    // Made at the first call, so a slot can register during static initialisation, whatever the
    // order of the source files.
    static Slots slots;
    return slots;
}
}  // namespace

void ProcessSlots::Add(std::function<void()> empty) {
    std::lock_guard lock(All().mutex);
    All().empties.push_back(std::move(empty));
}

void ProcessSlots::ResetForTests() {
    std::lock_guard lock(All().mutex);
    // The mutex is held while the callbacks run, so none of them may call Add.
    for (const std::function<void()>& empty : All().empties) empty();
}

}  // namespace Velmo::Ostrel::Core::Internal
