/*
 * Gives the text name of a restore result; a value outside the three members comes back as its
 * number in decimal.
 */
#include "sdk/iap/RestorePurchasesResult.h"

namespace Velmo::Ostrel::IAP {

std::string RestorePurchasesResultName(RestorePurchasesResult result) {
    switch (result) {
        case RestorePurchasesResult::NoConnection: return "NoConnection";
        case RestorePurchasesResult::NothingToRestore: return "NothingToRestore";
        case RestorePurchasesResult::Succeeded: return "Succeeded";
    }
    return std::to_string(static_cast<int>(result));
}

}  // namespace Velmo::Ostrel::IAP
