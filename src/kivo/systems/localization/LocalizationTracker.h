#pragma once
// Keeps one text component showing a key's text in the current language: added at run time to
// the text's object (one per object and kind), it shows the key now and again at every language
// change until its object is destroyed. Made only through LocalizedTextHandler.

#include <string>
#include <utility>

#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/localization/LocalizationArgument.h"
#include "kivo/systems/localization/LocalizedTextTarget.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

namespace Kivo::Systems::Localization {

template <typename TText>
class LocalizationTracker : public Platform::Component {
public:
    using TextType = TText;

    // Also here, for a tracker whose object never woke (its OnDestroy does not run).
    ~LocalizationTracker() override { Dispose(); }

    // Binds the text and follows language changes from now on.
    void Initialize(TText* text) {
        _text = Platform::Ref<TText>(text);
        if (!_subscribed) LocalizationAdmin::OnLanguageChanged.Add(this, &LocalizationTracker::Refresh);
        _subscribed = true;
    }
    void SetKey(std::string key, LocalizationArguments args) {
        _key = std::move(key);
        _args = std::move(args);
        Refresh();
    }
    void Refresh() {
        TText* text = _text.GetOrNull();
        if (!text || _key.empty()) return;
        ShowLocalizedText(*text, _args.empty() ? LocalizationAdmin::Get(_key) : LocalizationAdmin::Get(_key, _args));
    }
    void Dispose() {
        LocalizationAdmin::OnLanguageChanged.Remove(this, &LocalizationTracker::Refresh);
        _subscribed = false;
    }

    const std::string& Key() const { return _key; }

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::Ref<TText> _text;
    std::string _key;
    LocalizationArguments _args;
    bool _subscribed = false;
};

}  // namespace Kivo::Systems::Localization
