/*
 * Returns the value stored in a file, or makes one and stores it for later calls. Trouble with
 * reading or storing is logged and does not reach the caller, while an exception from make does.
 */
#include "platform/io/KeptValue.h"

#include <fmt/format.h>

#include <system_error>

#include "platform/app/Debug.h"
#include "platform/io/File.h"

namespace Platform::IO {

namespace {
std::string Trimmed(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}
}  // namespace

std::string KeptValue::Get(const std::filesystem::path& file, const std::function<std::string()>& make,
                           std::string_view what) {
    try {
        if (File::Exists(file)) {
            std::string kept = Trimmed(File::ReadAllText(file));
            // A blank file counts as holding no value and is replaced, as is one that could not be
            // read.
            if (!kept.empty()) return kept;
        }
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("{0} cannot be read from {1}: {2}", what, file.string(), e.what()));
    }
    std::string made = make();
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    try {
        std::filesystem::create_directories(file.parent_path());
        File::WriteAllBytes(temporary, made + "\n");
        // Renaming a fully written neighbour over the file means a reader never meets half a
        // value.
        std::filesystem::rename(temporary, file);
    } catch (const std::exception& e) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        Debug::LogError(fmt::format("{0} cannot be kept in {1}: {2}", what, file.string(), e.what()));
    }
    return made;
}

}  // namespace Platform::IO
