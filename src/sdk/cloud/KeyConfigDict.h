#pragma once
// The tracked keys of the preferences store (key to its config), and those of the SDK store, per
// domain.

#include "sdk/cloud/KeyConfig.h"
#include "sdk/cloud/OrderedMap.h"

namespace Velmo::Ostrel::Tools::Cloud {

using KeyConfigDict = OrderedMap<KeyConfig>;
using DomainConfigDict = OrderedMap<KeyConfigDict>;

}  // namespace Velmo::Ostrel::Tools::Cloud
