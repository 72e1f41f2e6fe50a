#pragma once
// How a restore of earlier purchases ended.

#include <string>

namespace Velmo::Ostrel::IAP {

enum class RestorePurchasesResult { NoConnection = 0, NothingToRestore = 1, Succeeded = 2 };

// The member's name ("NothingToRestore"); a value without a member gives its number.
std::string RestorePurchasesResultName(RestorePurchasesResult result);

}  // namespace Velmo::Ostrel::IAP
