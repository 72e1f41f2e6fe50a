#pragma once
// The pool of the examples' host components, made from their template.

#include "framework/core/pool/ObjectPool.h"
#include "game/frameworkexample/ExampleHostPoolableClass.h"

namespace Velmo::Tamber::Example {

class ExampleHostPoolableClassPool : public Pool::ObjectPool<ExampleHostPoolableClass> {};

}  // namespace Velmo::Tamber::Example
