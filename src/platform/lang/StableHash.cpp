#include "platform/lang/StableHash.h"

#include "platform/lang/Utf16.h"

namespace Platform {

std::int32_t StableHash(std::string_view utf8) {
    std::uint32_t hash = 0;  // unsigned: the wrap-around is defined
    Utf16::ForEachUnit(utf8, [&hash](char16_t unit) { hash = hash * 31u + unit; });
    return static_cast<std::int32_t>(hash);
}

}  // namespace Platform
