#pragma once
// Made by the scene installer three times with different ids and arguments; logs what it was made
// with, and later a text after the float its context holds.

#include <string>
#include <string_view>

#include "framework/core/servicelocator/IInitializable.h"
#include "framework/core/servicelocator/TypeDescriptor.h"
#include "game/frameworkexample/IExampleInterface.h"

namespace Velmo::Tamber::Example {

class ExampleHostClass;

class ExampleInitializableClass : public IExampleInterface, public ServiceLocator::IInitializable {
public:
    ExampleInitializableClass(std::string a, int b);
    static ServiceLocator::TypeDescriptor Descriptor();

    void Initialize() override;
    void Log(std::string_view text) override;

private:
    float _value = 0;
    ExampleHostClass* _hostClass = nullptr;
};

}  // namespace Velmo::Tamber::Example
