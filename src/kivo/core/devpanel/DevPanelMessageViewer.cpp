/*
 * Shows the history held by DevPanelAdmin as one rich-text string. Awake subscribes to message
 * changes, and both that event and Show lead to RefreshContent, which rebuilds the whole text
 * through FormatMessages.
 */
#include "kivo/core/devpanel/DevPanelMessageViewer.h"

#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/devpanel/DevPanelLogger.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Core::DevPanel {

void DevPanelMessageViewer::Awake() {
    CloseButton_->Clicked.Add([this] { Hide(); });
    _subscription = DevPanelAdmin::OnMessagesChanged.Add([this] { RefreshContent(); });
}

// The event's callback captures this viewer, so it must be removed before the viewer goes away.
void DevPanelMessageViewer::OnDestroy() { DevPanelAdmin::OnMessagesChanged.Remove(_subscription); }

void DevPanelMessageViewer::Show() {
    DevPanelLogger::Logger().Method();
    RefreshContent();
    GetGameObject()->SetActive(true);
}

void DevPanelMessageViewer::Hide() {
    DevPanelLogger::Logger().Method();
    GetGameObject()->SetActive(false);
}

void DevPanelMessageViewer::RefreshContent() {
    if (Platform::UI::Text* content = ContentText_.GetOrNull()) content->SetText(FormatMessages());
}

std::string DevPanelMessageViewer::FormatMessages() {
    const std::vector<DevPanelMessage>& messages = DevPanelAdmin::Messages();
    if (messages.empty()) return "<i>No messages yet</i>";
    std::string text;
    // Walks backwards to put the latest entry on top: with A stored before an error B, the text is
    // B's line in red, then A's in white.
    for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
        text += "<color=grey>[" + message->Timestamp + "]</color> <color=";
        text += message->IsError ? "red" : "white";
        text += ">" + message->Content + "</color>\n";
    }
    return text;
}

}  // namespace Kivo::Core::DevPanel
