#pragma once
// Strips the blanks, tabs and line feeds outside strings from JSON text; everything else,
// carriage returns included, is copied. A quote after an odd run of backslashes does not end a
// string, as in Prettifier.

#include <string>
#include <string_view>

namespace Velmo::Ostrel::Tools {

class Uglifier {
public:
    std::string Execute(std::string_view json);
};

}  // namespace Velmo::Ostrel::Tools
