#pragma once
// Whether the double quote at json[pos] opens or closes a string: it does unless an odd run of
// backslashes stands right before it (a run that reaches the start of the text counts in full).

#include <cstddef>
#include <string_view>

namespace Velmo::Ostrel::Tools::QuoteScan {

inline bool TogglesString(std::string_view json, std::size_t pos) {
    std::size_t backslashes = 0;
    while (backslashes < pos && json[pos - 1 - backslashes] == '\\') ++backslashes;
    return backslashes % 2 == 0;
}

}  // namespace Velmo::Ostrel::Tools::QuoteScan
