/*
 * Holds the non-template parts of the list and text helpers: cutting text, the shared empty-list
 * check and the random index.
 */
#include "framework/core/tools/ArrayExtensions.h"

#include <fmt/format.h>

namespace Velmo::Tamber::Tools {

std::string ArrayExtensions::CutFromEnd(std::string_view text, std::size_t count) {
    if (text.empty()) return {};
    // Cutting the whole length is allowed and gives an empty text; a larger count would wrap the
    // unsigned subtraction below.
    if (count > text.size())
        throw Platform::ArgumentOutOfRangeException(
            fmt::format("CutFromEnd: {0} characters cannot be cut from a text of {1}.", count, text.size()));
    return std::string(text.substr(0, text.size() - count));
}

void ArrayExtensions::RequireElements(std::size_t count, std::string_view operation) {
    if (count == 0) throw Platform::ArgumentException(fmt::format("{0}: the list is empty.", operation));
}

std::size_t ArrayExtensions::Draw(std::size_t count) {
    PCGRandom random;
    return static_cast<std::size_t>(random.NextInt(0, static_cast<std::int32_t>(count)));
}

}  // namespace Velmo::Tamber::Tools
