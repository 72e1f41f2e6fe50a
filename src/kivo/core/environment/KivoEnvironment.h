#pragma once
// The environment the program was built for, a constant of the build: Production unless the build
// defines KIVO_ENV_LOCAL, KIVO_ENV_DEVELOPMENT or KIVO_ENV_STAGING.

namespace Kivo::Core::Environment {

#if (defined(KIVO_ENV_LOCAL) + defined(KIVO_ENV_DEVELOPMENT) + defined(KIVO_ENV_STAGING)) > 1
#error "Define at most one of KIVO_ENV_LOCAL, KIVO_ENV_DEVELOPMENT and KIVO_ENV_STAGING."
#endif

class KivoEnvironment {
public:
    enum class Environment : int { Editor = 0, Local = 1, Development = 2, Staging = 3, Production = 4, Undefined = 5 };

    static constexpr Environment Current() {
#if defined(KIVO_ENV_LOCAL)
        return Environment::Local;
#elif defined(KIVO_ENV_DEVELOPMENT)
        return Environment::Development;
#elif defined(KIVO_ENV_STAGING)
        return Environment::Staging;
#else
        return Environment::Production;
#endif
    }

    static constexpr bool Is(Environment environment) { return environment == Current(); }
    static constexpr bool IsNot(Environment environment) { return environment != Current(); }
    static constexpr bool IsProd() { return Current() == Environment::Production; }
    // True only inside the editor; false on a device.
    static bool IsEditor();

    // Load-time entry point, after the first scene loads: logs the environment to the console and
    // asserts (non-fatally) that it is defined.
    static void Initialize();
    // The member's name ("Production"); "Unknown" for any other value.
    static const char* Name(Environment environment);
};

}  // namespace Kivo::Core::Environment
