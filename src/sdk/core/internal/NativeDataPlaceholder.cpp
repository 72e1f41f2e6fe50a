/*
 * Answers the device facts that come from the engine or from the build's settings; the others are
 * constants in the class itself. Nothing is kept between calls, so each answer is read afresh.
 */
#include "sdk/core/internal/NativeDataPlaceholder.h"

#include "platform/app/Application.h"
#include "platform/render/Screen.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Core::Internal {

void NativeDataPlaceholder::GetIsUpdateAvailableAsync(const Tools::Internal::Listener<bool>& callback) {
    // The answer comes before this method returns, so the caller's own state must be ready first.
    Tools::Internal::ListenerControlExtensions::SafeInvoke(callback, false);
}

// Text that identifies the build, not a rising number: two of them can be compared for equality
// but not for newer or older.
std::string NativeDataPlaceholder::GetVersionCode() { return Platform::Application::BuildGUID(); }

std::string NativeDataPlaceholder::GetStoreURL() { return "market://details?id=" + Platform::Application::Identifier(); }

Store NativeDataPlaceholder::GetPackageSource() { return ResourceData::Instance().BuildStore; }

Platform::Rect NativeDataPlaceholder::GetSafeArea() { return Platform::Screen::SafeArea(); }

Platform::Vector2Int NativeDataPlaceholder::GetScreenSize() {
    return {Platform::Screen::Width(), Platform::Screen::Height()};
}

}  // namespace Velmo::Ostrel::Core::Internal
