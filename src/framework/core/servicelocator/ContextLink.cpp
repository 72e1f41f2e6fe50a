/*
 * Keeps the context as a Component reference and casts it back; the casts hold because the one
 * constructor that sets it takes a Context.
 */
#include "framework/core/servicelocator/ContextLink.h"

#include "framework/core/servicelocator/Context.h"

namespace Velmo::Tamber::ServiceLocator {

ContextLink::ContextLink(Context* context) : _context(context) {}

Context* ContextLink::GetOrNull() const { return static_cast<Context*>(_context.GetOrNull()); }

Context& ContextLink::Get() const { return static_cast<Context&>(*_context.Get()); }

void ContextLink::Inject(const ServiceObject& object) const { Get().FulfillDependencies(object); }

}  // namespace Velmo::Tamber::ServiceLocator
