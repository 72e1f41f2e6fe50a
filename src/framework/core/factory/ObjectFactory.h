#pragma once

#include "framework/core/factory/BaseObjectFactory.h"
#include "platform/scene/GameObject.h"

namespace Velmo::Tamber::Factory {

// ObjectFactory<TItem>: a factory of the component TItem of new template instances;
// ObjectFactory<>: a factory of new template instances themselves.
template <typename... TItem>
class ObjectFactory;

template <typename TItem>
class ObjectFactory<TItem> : public BaseObjectFactory<TItem> {};

template <>
class ObjectFactory<> : public BaseObjectFactory<Platform::GameObject> {};

}  // namespace Velmo::Tamber::Factory
