#pragma once
// The simulation behind the phone maker's store SDK (MakerStore.h): what the account owns, the
// outcome and the record of every request and answer.

#include <set>
#include <string>
#include <vector>

#include "platform/vendors/SimulatedVendor.h"
#include "platform/vendors/makerstore/MakerStore.h"

namespace Platform::Vendors {

class MakerStoreVendor : public SimulatedVendor {
public:
    static MakerStoreVendor& Instance();

    void Owned(const std::string& itemType, MakerStore::Callback callback);
    void Details(const std::vector<std::string>& itemIds, MakerStore::Callback callback);
    void SetMode(MakerStore::OperationMode mode);
    void Payment(const std::string& itemId, const std::string& passThrough, MakerStore::Callback callback);
    void SetOwnedProducts(std::vector<std::string> itemIds);

private:
    MakerStoreVendor();
    void OnReset() override;
    void Deliver(std::string_view to, MakerStore::Answer answer, MakerStore::Callback callback, double seconds = 0);

    std::set<std::string, std::less<>> _owned;
    int _purchases = 0;
};

}  // namespace Platform::Vendors
