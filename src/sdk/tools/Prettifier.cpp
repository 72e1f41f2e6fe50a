#include "sdk/tools/Prettifier.h"

#include "sdk/tools/QuoteScan.h"

namespace Velmo::Ostrel::Tools {

void Prettifier::NewLine() {
    _builder.push_back('\n');
    if (_indent > 0) _builder.append(static_cast<std::size_t>(_indent), '\t');
}

std::string Prettifier::Execute(std::string_view json) {
    _builder.clear();
    _builder.reserve(json.size() * 2);
    _indent = 0;
    bool inString = false;
    for (std::size_t pos = 0; pos < json.size(); ++pos) {
        const char c = json[pos];
        switch (c) {
            case '"':
                _builder.push_back(c);
                if (QuoteScan::TogglesString(json, pos)) inString = !inString;
                break;
            case ',':
                _builder.push_back(c);
                if (!inString) NewLine();
                break;
            case ':':
                _builder.push_back(c);
                if (!inString) _builder.push_back(' ');
                break;
            case '{':
            case '[':
                _builder.push_back(c);
                if (!inString) {
                    ++_indent;
                    NewLine();
                }
                break;
            case '}':
            case ']':
                if (!inString) {
                    --_indent;
                    NewLine();
                }
                _builder.push_back(c);
                break;
            default: _builder.push_back(c); break;
        }
    }
    return std::move(_builder);
}

}  // namespace Velmo::Ostrel::Tools
