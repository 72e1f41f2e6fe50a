/*
 * Builds the message and throws, with a different exception type for each kind of misuse, so a
 * catcher can tell a missing collection from one given back.
 */
#include "kivo/core/tools/pool/PoolErrors.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/object/Exceptions.h"

namespace Kivo::Core::Tools::PoolErrors {

void ThrowMissing(std::string_view type, std::string_view collection) {
    throw Platform::NullReferenceException(fmt::format("The {} holds no {}.", type, collection));
}

void ThrowGivenBack(std::string_view type) {
    throw Platform::ObjectDisposedException(fmt::format("The {} was given back to its pool.", type));
}

// The count is of valid indexes, not elements: PooledList's Insert passes 4 for a list of 3, so 3
// is accepted and 4 refused.
void ThrowOutOfRange(int index, std::size_t positions) {
    throw std::out_of_range(fmt::format("Index {} is outside the {} valid positions.", index, positions));
}

}  // namespace Kivo::Core::Tools::PoolErrors
