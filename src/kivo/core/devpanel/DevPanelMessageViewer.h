#pragma once
// The panel's message history, newest first; refreshed on every new message, also while hidden.

#include <string>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Kivo::Core::DevPanel {

class DevPanelMessageViewer : public Platform::Component {
public:
    // Template settings.
    Platform::Ref<EngineUIReplacements::SimpleButton> CloseButton_;
    Platform::Ref<Platform::UI::Text> ContentText_;

    void Show();
    void Hide();
    void RefreshContent();
    // The text the viewer shows for the current history.
    static std::string FormatMessages();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::SubscriptionToken _subscription;
};

}  // namespace Kivo::Core::DevPanel
