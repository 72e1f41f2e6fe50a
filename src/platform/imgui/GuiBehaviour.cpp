/*
 * Ties registration with the GUI system to the behaviour's lifetime, from constructor to
 * destructor.
 */
#include "platform/imgui/GuiBehaviour.h"

#include "platform/imgui/GuiSystem.h"

namespace Platform::Imgui {

GuiBehaviour::GuiBehaviour() { GuiSystem::Current().Register(this); }

GuiBehaviour::~GuiBehaviour() { GuiSystem::Current().Unregister(this); }

}  // namespace Platform::Imgui
