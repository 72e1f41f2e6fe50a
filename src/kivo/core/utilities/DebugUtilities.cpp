#include "kivo/core/utilities/DebugUtilities.h"

#include "platform/lang/Utf16.h"

namespace Kivo::Core::Utilities {

std::string DebugUtilities::FormatCallerInfo(std::string_view memberName, std::string_view filePath,
                                             int lineNumber) {
    return fmt::format("{0} @ {1}:{2}", memberName, filePath, lineNumber);
}

std::string DebugUtilities::Enclose(std::string text, std::string_view delimiter, char open, char close) {
    // The text ends with the delimiter, so cutting its bytes cuts exactly its characters.
    if (Platform::Utf16::Length(text) > 2) text.resize(text.size() - delimiter.size());
    text.insert(text.begin(), open);
    text.push_back(close);
    return text;
}

}  // namespace Kivo::Core::Utilities
