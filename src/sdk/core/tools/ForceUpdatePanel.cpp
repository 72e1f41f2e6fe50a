/*
 * Connects the update button to the store page when the component starts; without a button,
 * starting does nothing.
 */
#include "sdk/core/tools/ForceUpdatePanel.h"

#include "platform/app/Application.h"
#include "sdk/core/tools/NativeData.h"

namespace Velmo::Ostrel::Tools {

void ForceUpdatePanel::Start() {
    if (Platform::UI::Button* button = _updateButton.GetOrNull()) button->onClick.Add(&OpenStorePage);
}

void ForceUpdatePanel::OpenStorePage() { Platform::Application::OpenURL(NativeData::StoreURL()); }

}  // namespace Velmo::Ostrel::Tools
