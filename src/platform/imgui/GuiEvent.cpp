/*
 * Keeps one event shared by all callers, built on first use.
 */
#include "platform/imgui/GuiEvent.h"

namespace Platform::Imgui {

GuiEvent& GuiEvent::Current() {
    static GuiEvent current;
    return current;
}

}  // namespace Platform::Imgui
