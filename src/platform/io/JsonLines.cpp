#include "platform/io/JsonLines.h"

#include <fstream>
#include <system_error>

namespace Platform::IO {

bool JsonLines::Append(const std::filesystem::path& file, std::string_view line) noexcept {
    try {
        std::error_code ignored;  // a folder that cannot be made shows in the write
        std::filesystem::create_directories(file.parent_path(), ignored);
        std::ofstream out(file, std::ios::binary | std::ios::app);
        out << line << '\n';
        out.flush();
        return static_cast<bool>(out);
    } catch (...) {
        return false;
    }
}

}  // namespace Platform::IO
