#include "platform/vendors/billing/OnlineServices.h"

#include "platform/task/ThreadPool.h"
#include "platform/vendors/billing/BillingVendor.h"

namespace Platform::Vendors {

void OnlineServices::Initialize(std::string environment, std::function<void(bool succeeded)> done) {
    BillingVendor::Instance().RecordServicesInitialization(environment);
    ThreadPool::Shared().Post([done = std::move(done)] {
        if (done) done(true);
    });
}

}  // namespace Platform::Vendors
