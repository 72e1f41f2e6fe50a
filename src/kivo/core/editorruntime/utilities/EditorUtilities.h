#pragma once
// Editor hooks. There is no editor in this program, so they do nothing.

#include <functional>

namespace Kivo::Core::EditorRuntime::Utilities {

class EditorUtilities {
public:
    static void DoOnExitPlayMode(const std::function<void()>& /*action*/, bool /*once*/ = true) {}
    static void OnDrawGizmos(const std::function<void()>& /*action*/) {}
};

}  // namespace Kivo::Core::EditorRuntime::Utilities
