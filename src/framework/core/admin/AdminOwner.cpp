/*
 * Tests the object and its context afresh on each call, so a stored owner needs no notice when
 * either is destroyed.
 */
#include "framework/core/admin/AdminOwner.h"

#include "framework/core/servicelocator/Context.h"

namespace Velmo::Tamber::Admin {

AdminOwner::AdminOwner(ServiceLocator::ServiceObject object, void* declaring, ServiceLocator::Context* context)
    : _object(std::move(object)), _declaring(declaring), _context(context), _contextIdentity(context) {}

void* AdminOwner::Get() const {
    if (!_object.HasValue()) return nullptr;
    // An identity without a live reference means the context was destroyed; an owner registered
    // without a context skips this test.
    if (_contextIdentity && !_context) return nullptr;
    return _declaring;
}

ServiceLocator::Context* AdminOwner::GetContext() const {
    return static_cast<ServiceLocator::Context*>(_context.GetOrNull());
}

}  // namespace Velmo::Tamber::Admin
