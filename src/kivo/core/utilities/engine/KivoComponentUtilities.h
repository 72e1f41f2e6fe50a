#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Core::Utilities::Engine {

class KivoComponentUtilities {
public:
    enum class SearchTarget : std::int32_t { Self = 0, Children = 1, Parent = 2 };

    // The first T, in the engine's order, that filter(T*) accepts: on the component's own object
    // (Self), on it and its descendants (Children) or on it and its ancestors (Parent), the last
    // two inactive objects included. nullptr for another target or no match.
    template <typename T, typename Filter>
    static T* GetComponentWithFilter(const Platform::Component& component, SearchTarget searchTarget,
                                     Filter&& filter) {
        const Platform::GameObject& object = *component.GetGameObject();
        std::vector<T*> candidates;
        switch (searchTarget) {
            case SearchTarget::Self:
                object.GetComponents(candidates);
                break;
            case SearchTarget::Children:
                object.GetComponentsInChildren(true, candidates);
                break;
            case SearchTarget::Parent:
                for (Platform::Transform* t = object.GetTransform(); t; t = t->Parent())
                    t->GetGameObject()->GetComponents(candidates);
                break;
            default:
                return nullptr;
        }
        for (T* candidate : candidates)
            if (filter(candidate)) return candidate;
        return nullptr;
    }
};

}  // namespace Kivo::Core::Utilities::Engine
