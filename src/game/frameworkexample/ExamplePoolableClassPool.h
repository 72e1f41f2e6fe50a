#pragma once
// The pool of plain example objects: an item is made with its model, and a reused one takes the
// new model as its value.

#include <memory>

#include "framework/core/pool/ClassPool.h"
#include "game/frameworkexample/ExamplePoolableClass.h"

namespace Velmo::Tamber::Example {

class ExamplePoolableClassPool : public Pool::ClassPool<ExamplePoolableClass, int> {
protected:
    std::unique_ptr<ExamplePoolableClass> CreateInstance(const int& model) override;
    void ResetInstance(ExamplePoolableClass& item, const int& model) override;
};

}  // namespace Velmo::Tamber::Example
