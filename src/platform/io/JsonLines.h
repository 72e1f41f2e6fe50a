#pragma once
// Files of JSON lines that people read: records of what a simulated device or vendor was asked.

#include <filesystem>
#include <string_view>

namespace Platform::IO {

class JsonLines {
public:
    // Appends the line and a line break, making the file's folder when needed. Returns whether
    // the line reached the file; never throws.
    static bool Append(const std::filesystem::path& file, std::string_view line) noexcept;
};

}  // namespace Platform::IO
