#pragma once
// The object template of an object factory or pool: fetched once through its getter, then
// instantiated under a parent with its local placement kept. The getter is called through the safe
// invocation: one that throws is reported and gives no template, and the instantiation then fails
// with NullReferenceException, as the engine fails for a missing template. An item that is a
// component is that component on the new root; a root without it is destroyed again and reported
// with NullReferenceException.

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/core/tools/Function.h"
#include "framework/core/tools/SafeListenerExtensions.h"
#include "platform/object/Exceptions.h"
#include "platform/object/TypeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"

namespace Velmo::Tamber::Factory {

template <typename TItem>
class ObjectTemplate {
public:
    using Getter = Tools::Function<std::shared_ptr<const Platform::Prefab>>;

    void SetGetter(Getter getter) { _templateGetter = std::move(getter); }

    TItem* Instantiate(Platform::Transform* parent) {
        if (!_template) _template = Tools::SafeListenerExtensions::SafeInvoke(_templateGetter);
        Platform::GameObject* root = Platform::Instantiate(_template.get(), parent);
        _templateActive = root->ActiveSelf();
        if constexpr (std::is_same_v<TItem, Platform::GameObject>) {
            return root;
        } else {
            if (TItem* item = root->GetComponent<TItem>()) return item;
            Platform::DestroyImmediate(root);
            throw Platform::NullReferenceException("The template '" + _template->Name() + "' has no " +
                                                   Platform::TypeNameOf<TItem>() + " on its root.");
        }
    }

    // Whether the template makes its root active (as the latest instance had it).
    bool TemplateActive() const { return _templateActive; }

private:
    Getter _templateGetter;
    std::shared_ptr<const Platform::Prefab> _template;
    bool _templateActive = true;
};

}  // namespace Velmo::Tamber::Factory
