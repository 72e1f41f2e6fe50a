#pragma once
// The lazy entry of one key: it answers by asking the definition registered under its main key
// now, so a definition completed after the entry was made is the one used.

#include "framework/core/servicelocator/ServiceInitializer.h"

namespace Velmo::Tamber::ServiceLocator {

class TargetTypeServiceInitializer : public ServiceInitializer {
public:
    explicit TargetTypeServiceInitializer(const ServiceInitializer& definition) : ServiceInitializer(definition) {}

    bool IsInitialized() const override;
    bool IsLazy() const override;
    ServiceObject CreateInstance() override;
    void KeepInstance(const ServiceObject& instance) override;

private:
    // InvalidOperationException when no definition is registered under the main key.
    ServiceInitializer& Definition() const;
};

}  // namespace Velmo::Tamber::ServiceLocator
