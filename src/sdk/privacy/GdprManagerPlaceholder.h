#pragma once
// California consent where the platform has no service: it never applies.

#include "sdk/privacy/BaseGdprManager.h"

namespace Velmo::Ostrel::Privacy {

class GdprManagerPlaceholder : public BaseGdprManager {
public:
    bool IsGDPRApplicable(const Location&) override { return false; }
};

}  // namespace Velmo::Ostrel::Privacy
