/*
 * Awake fetches the key's text, passes it through the virtual Shown and writes the result, while
 * ReplaceMarker serves the overrides of Shown.
 */
#include "sdk/core/tools/internal/InternalLocalizedText.h"

#include "platform/scene/SceneManager.h"
#include "sdk/core/tools/internal/InternalLocalization.h"

namespace Velmo::Ostrel::Tools::Internal {

std::string InternalLocalizedText::ReplaceMarker(std::string text, std::string_view with) {
    const std::string_view marker = InternalLocalization::MissingText;
    // The search resumes after the inserted text, so a replacement that itself contains "%@"
    // cannot loop forever.
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + with.size()))
        text.replace(at, marker.size(), with);
    return text;
}

void InternalLocalizedText::Awake() {
    if (Platform::UI::Text* field = _text.GetOrNull()) field->SetText(Shown(InternalLocalization::GetText(_key)));
    Platform::Destroy(this);
}

}  // namespace Velmo::Ostrel::Tools::Internal
