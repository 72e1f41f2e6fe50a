/*
 * Hashes and prints a key from its type and, when it has one, its id.
 */
#include "framework/core/servicelocator/ServiceType.h"

namespace Velmo::Tamber::ServiceLocator {

std::size_t ServiceType::Hash() const {
    std::size_t hash = Type.IsEmpty() ? 0 : Type.Hash();
    if (_id) hash ^= std::hash<std::string>()(*_id) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

std::string ServiceType::ToString() const {
    std::string text = Type.IsEmpty() ? std::string("(None)") : Type.FullName();
    // A key with no type and the id "a" gives "(None) (a)".
    if (_id) text.append(" (").append(*_id).append(")");
    return text;
}

}  // namespace Velmo::Tamber::ServiceLocator
