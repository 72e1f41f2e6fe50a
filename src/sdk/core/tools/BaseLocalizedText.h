#pragma once
// A component that keeps one text of the app's tables (Localization.h) in its field: when created
// it shows the text of its key; then, with the developer switch DeveloperData.AutoLocalization on,
// it follows every language change until it is destroyed, and with the switch off it removes
// itself, leaving the text in place. BaseLocalizedTextOf<T> keeps the field, a component of type T.
// Main thread.

#include <string>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "sdk/core/tools/Localization.h"

namespace Velmo::Ostrel::Tools {

class BaseLocalizedText : public Platform::Component {
public:
    // Editor setting.
    std::string key;

    virtual void SetText(const std::string& value) = 0;
    virtual std::string GetText() const = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Its registration for the key while it follows the language.
    Localization::TextListener _listener;
};

template <typename T>
class BaseLocalizedTextOf : public BaseLocalizedText {
public:
    // Editor setting, shown read-only there.
    Platform::Ref<T> text;
};

}  // namespace Velmo::Ostrel::Tools
