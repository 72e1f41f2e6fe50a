#include "sdk/core/tools/BaseLocalizedText.h"

#include "platform/scene/SceneManager.h"
#include "sdk/core/DeveloperData.h"

namespace Velmo::Ostrel::Tools {

void BaseLocalizedText::Awake() {
    SetText(Localization::GetText(key));
    if (!Core::DeveloperData::Instance().AutoLocalization) {
        Platform::Destroy(this);
        return;
    }
    // Through a reference that empties when this goes: a language change may destroy texts while
    // the listeners are called.
    _listener = Localization::TextListener(
        "BaseLocalizedText.SetText", [self = Platform::Ref<BaseLocalizedText>(this)](const std::string& value) {
            if (BaseLocalizedText* alive = self.GetOrNull()) alive->SetText(value);
        });
    Localization::AddListener(key, _listener);
}

void BaseLocalizedText::OnDestroy() {
    if (_listener) Localization::RemoveListener(key, _listener);
}

}  // namespace Velmo::Ostrel::Tools
