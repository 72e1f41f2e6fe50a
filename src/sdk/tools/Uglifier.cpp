/*
 * Copies the text byte by byte in one pass, dropping blanks, tabs and line feeds while a flag,
 * flipped at unescaped quotes, says the position is outside strings.
 */
#include "sdk/tools/Uglifier.h"

#include "sdk/tools/QuoteScan.h"

namespace Velmo::Ostrel::Tools {

std::string Uglifier::Execute(std::string_view json) {
    std::string builder;
    builder.reserve(json.size());
    bool inString = false;
    for (std::size_t pos = 0; pos < json.size(); ++pos) {
        const char c = json[pos];
        if (c == '"' && QuoteScan::TogglesString(json, pos)) inString = !inString;
        if (!inString && (c == ' ' || c == '\t' || c == '\n')) continue;
        builder.push_back(c);
    }
    return builder;
}

}  // namespace Velmo::Ostrel::Tools
