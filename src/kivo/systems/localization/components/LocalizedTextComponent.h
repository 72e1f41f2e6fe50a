#pragma once
// A text of a screen template that shows a designer-set key in the current language while it is
// enabled: it takes the text component of its object when made (adding one when there is none),
// and shows the key at every enable and language change, so a text disabled during a change is
// right again when enabled.

#include <string>
#include <utility>

#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/localization/LocalizedTextTarget.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Systems::Localization::Components {

template <typename TText>
class LocalizedTextComponent : public Platform::Component {
public:
    ~LocalizedTextComponent() override {
        LocalizationAdmin::OnLanguageChanged.Remove(this, &LocalizedTextComponent::Refresh);
    }

    const std::string& Key() const { return Key_; }
    void SetKey(std::string key) { Key_ = std::move(key); }

    void Refresh() {
        TText* text = _text.GetOrNull();
        if (!text || Key_.empty()) return;
        ShowLocalizedText(*text, LocalizationAdmin::Get(Key_));
    }

protected:
    void Awake() override {
        TText* text = GetGameObject()->template GetComponent<TText>();
        if (!text) text = GetGameObject()->template AddComponent<TText>();
        _text = Platform::Ref<TText>(text);
    }
    void OnEnable() override {
        LocalizationAdmin::OnLanguageChanged.Add(this, &LocalizedTextComponent::Refresh);
        Refresh();
    }
    void OnDisable() override { LocalizationAdmin::OnLanguageChanged.Remove(this, &LocalizedTextComponent::Refresh); }

private:
    std::string Key_;
    Platform::Ref<TText> _text;
};

}  // namespace Kivo::Systems::Localization::Components
