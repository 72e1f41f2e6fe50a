#pragma once
// An id or a stored value as log lines may show it: the first 4 and the last 4 characters with
// "..." between them, so a line tells ids apart without giving one away. A text of 8 characters or
// fewer shows none of them ("***").

#include <string>
#include <string_view>

namespace Velmo::Ostrel::Core::Internal {

std::string MaskedText(std::string_view text);

}  // namespace Velmo::Ostrel::Core::Internal
