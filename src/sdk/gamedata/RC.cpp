/*
 * Expands the one key table twice, into the handles and into their listing, so both hold the same
 * keys.
 */
#include "sdk/gamedata/RC.h"

#include <array>

namespace Velmo::Ostrel::GameData {

// constinit makes the build fail if a handle would need initialization at run time.
#define OSTREL_RC_DEFINE(key, category) constinit const RC RC::key(#key, RC::category##Category, true);
OSTREL_RC_KEYS(OSTREL_RC_DEFINE)
#undef OSTREL_RC_DEFINE

std::span<const RC::Field> RC::Fields() {
#define OSTREL_RC_FIELD(key, category) Field{#key, &RC::key},
    static constexpr std::array fields{OSTREL_RC_KEYS(OSTREL_RC_FIELD)};
#undef OSTREL_RC_FIELD
    // The array is static, so the span stays valid after the return.
    return fields;
}

}  // namespace Velmo::Ostrel::GameData
