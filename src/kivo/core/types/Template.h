#pragma once
// An object template and the component of type T that its instances are used through, with a
// cached single instance and an optional callback on every instantiation.
//
// The cache lives in this value: keep the template in a field of its holder and call it there.
// Once the cached instance is destroyed, the next SingleInstance makes a new one (and calls the
// callback again).

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "kivo/core/types/optional/OptionalObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Transform.h"

namespace Kivo::Core::Types {

template <typename T>
class Template {
public:
    using OnInstantiate = std::function<void(T*)>;

    Template() = default;
    explicit Template(std::shared_ptr<const Platform::Prefab> templateObject)
        : TemplateComponent_(std::move(templateObject)) {}

    // The cached instance while it lives; otherwise a new one under parent, cached.
    T* SingleInstance(Platform::Transform* parent) {
        if (_instance.HasValue()) return _instance.Value().Get();
        T* instance = Instantiate(parent);
        _instance = Optional::OptionalObject<T>(instance);
        Notify(instance);
        return instance;
    }

    // A new instance under parent every call; the cached one is left alone.
    T* NewInstance(Platform::Transform* parent) {
        T* instance = Instantiate(parent);
        Notify(instance);
        return instance;
    }

    // An empty callback removes it.
    void SetOnInstantiate(OnInstantiate onInstantiate) { _onInstantiate = std::move(onInstantiate); }

    // The object template whose root carries the T.
    const std::shared_ptr<const Platform::Prefab>& TemplateComponent() const { return TemplateComponent_; }

private:
    // Without a template this throws NullReferenceException, as the engine does. An instance
    // whose root lacks T is destroyed again and reported the same way.
    T* Instantiate(Platform::Transform* parent) const {
        return Platform::InstantiateComponent<T>(TemplateComponent_.get(), parent);
    }

    void Notify(T* instance) const {
        if (_onInstantiate) _onInstantiate(instance);
    }

    std::shared_ptr<const Platform::Prefab> TemplateComponent_;
    Optional::OptionalObject<T> _instance;
    OnInstantiate _onInstantiate;
};

}  // namespace Kivo::Core::Types
