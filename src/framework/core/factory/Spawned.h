#pragma once
// What a factory or pool hands out. An engine object (a scene object or a component) belongs to its
// scene, so it is handed out as a pointer; any other object made by a factory becomes the caller's
// (a unique pointer), and one from a pool stays the pool's (a pointer, valid while the pool lives).

#include <memory>
#include <type_traits>

#include "platform/object/Object.h"

namespace Velmo::Tamber::Factory {

template <typename T>
inline constexpr bool IsEngineObject = std::is_base_of_v<Platform::Object, T>;

template <typename T>
using Spawned = std::conditional_t<IsEngineObject<T>, T*, std::unique_ptr<T>>;

template <typename T>
T* PointerOf(const Spawned<T>& item) {
    if constexpr (IsEngineObject<T>)
        return item;
    else
        return item.get();
}

}  // namespace Velmo::Tamber::Factory
