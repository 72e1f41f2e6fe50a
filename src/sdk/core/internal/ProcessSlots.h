#pragma once
// Every slot of the SDK that keeps something for the process (a service object, a settings asset),
// so that all can be emptied at once. Any thread.

#include <functional>

namespace Velmo::Ostrel::Core::Internal {

class ProcessSlots {
public:
    ProcessSlots() = delete;

    // A slot, made for the process, hands in how it is emptied.
    static void Add(std::function<void()> empty);
    // Empties every slot: each fills anew at its next use (tests run many in one process).
    static void ResetForTests();
};

}  // namespace Velmo::Ostrel::Core::Internal
