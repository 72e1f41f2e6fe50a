#pragma once
// California consent on Android: the base rules.

#include "sdk/privacy/BaseGdprManager.h"

namespace Velmo::Ostrel::Privacy {

class GdprManagerAndroid : public BaseGdprManager {};

}  // namespace Velmo::Ostrel::Privacy
