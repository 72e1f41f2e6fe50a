#pragma once
// The misuse errors of the pooled collections, thrown out of line so that the checked hot paths
// (indexers, Add, the walks) stay small enough to inline.

#include <cstddef>
#include <string_view>

namespace Kivo::Core::Tools::PoolErrors {

// NullReferenceException: "The <type> holds no <collection>."
[[noreturn]] void ThrowMissing(std::string_view type, std::string_view collection);
// ObjectDisposedException: "The <type> was given back to its pool."
[[noreturn]] void ThrowGivenBack(std::string_view type);
// std::out_of_range for an index outside 0 to positions - 1.
[[noreturn]] void ThrowOutOfRange(int index, std::size_t positions);

}  // namespace Kivo::Core::Tools::PoolErrors
