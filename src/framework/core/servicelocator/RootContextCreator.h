#pragma once
// The two root contexts of the run. The engine runs LoadContexts before the first scene loads: it
// creates the bootstrap context and hands the SDK's loader hold a listener that creates the project
// context when the hold ends (without the SDK's bridge the listener runs at once). Each root is made
// from the template of its name in the template library ("BootstrapContext", "ProjectContext"),
// or, without one, as an empty object of that name with a Context; it is registered (the project
// context under the bootstrap context, without joining its children), initialised, checked for
// persistence and kept across scene loads.
//
// Reading ProjectContext before the hold ended creates the project context early and logs the
// error SOONER_THAN_EXPECTED under "CTX"; the listener then finds it and does nothing.

#include <string_view>

#include "framework/core/servicelocator/Context.h"

namespace Velmo::Tamber::ServiceLocator {

class RootContextCreator {
public:
    RootContextCreator() = delete;

    static constexpr std::string_view SOONER_THAN_EXPECTED =
        "ProjectContext was created sooner than expected. This could mean a dangerous violation in production "
        "environment. Please wait until LoaderHoldRequired is false.";

    static void LoadContexts();
    // Created when there is none.
    static Context* BootstrapContext();
    // Created when there is none, with the error line.
    static Context* ProjectContext();

    // Whether the context was created now.
    static bool TryCreateBootstrapContext();
    static bool TryCreateProjectContext();

    // Forgets both roots.
    static void ResetForTests();
};

}  // namespace Velmo::Tamber::ServiceLocator
