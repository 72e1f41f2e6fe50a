/*
 * Supplies the pool's two ways to give an item its model: construction and overwriting.
 */
#include "game/frameworkexample/ExamplePoolableClassPool.h"

#include <fmt/format.h>

#include "platform/app/Debug.h"

namespace Velmo::Tamber::Example {

std::unique_ptr<ExamplePoolableClass> ExamplePoolableClassPool::CreateInstance(const int& model) {
    return std::make_unique<ExamplePoolableClass>(model);
}

void ExamplePoolableClassPool::ResetInstance(ExamplePoolableClass& item, const int& model) {
    // A reused item's constructor does not run again: made with 7 and reused with 9, it would
    // otherwise still hold 7.
    item.value = model;
    Platform::Debug::Log(fmt::format("changed poolable object model value to: {0}", model));
}

}  // namespace Velmo::Tamber::Example
