/*
 * Maps each search target to the text that ends EnsureComponent's log lines.
 */
#include "kivo/core/development/ValidationSearchTarget.h"

namespace Kivo::Core::Development {

std::string ValidationSearchTargetName(ValidationSearchTarget target) {
    switch (target) {
        case ValidationSearchTarget::Self: return "Self";
        case ValidationSearchTarget::SelfOrChildren: return "SelfOrChildren";
        case ValidationSearchTarget::Scene: return "Scene";
        case ValidationSearchTarget::Parent: return "Parent";
        case ValidationSearchTarget::ParentRecursive: return "ParentRecursive";
    }
    // Without a default case the compiler can warn about an unnamed enumerator; a value cast from
    // 7 gets here and gives "7".
    return std::to_string(static_cast<std::int32_t>(target));
}

}  // namespace Kivo::Core::Development
