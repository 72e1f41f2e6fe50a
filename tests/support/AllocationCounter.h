#pragma once
// Counts the heap allocations the calling thread makes between Start and Stop, through the
// sanitizer runtime's allocation hooks, so it works in the sanitized build only: tests check
// Available() and skip without it. The hooks are installed once per process, however many tests
// count.

#include <cstddef>

#include "support/AddressSanitizer.h"

#if SPYGLADE_ADDRESS_SANITIZER
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace Testing {

class AllocationCounter {
public:
    static constexpr bool Available() {
#if SPYGLADE_ADDRESS_SANITIZER
        return true;
#else
        return false;
#endif
    }

    // Counts from zero; false when the hooks could not be installed.
    static bool Start() {
        if (!Installed()) return false;
        _allocations = 0;
        _counting = true;
        return true;
    }

    // Stops counting and returns the allocations seen since Start.
    static long Stop() {
        _counting = false;
        return _allocations;
    }

private:
    static void OnMalloc(const volatile void*, std::size_t) {
        if (_counting) ++_allocations;
    }
    static void OnFree(const volatile void*) {}

    static bool Installed() {
#if SPYGLADE_ADDRESS_SANITIZER
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
        return installed;
#else
        return false;
#endif
    }

    static inline thread_local bool _counting = false;
    static inline thread_local long _allocations = 0;
};

}  // namespace Testing
