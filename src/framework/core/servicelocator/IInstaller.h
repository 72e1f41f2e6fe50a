#pragma once

namespace Velmo::Tamber::ServiceLocator {

class Context;

// Fills a context with service definitions when the context registers, through the context's
// registration verbs.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void Install(Context& context) = 0;
};

}  // namespace Velmo::Tamber::ServiceLocator
