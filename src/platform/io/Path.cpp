/*
 * Gives the characters that a file name cannot contain.
 */
#include "platform/io/Path.h"

namespace Platform::IO {

std::string_view Path::GetInvalidFileNameChars() {
    static constexpr char invalid[] = {'\0', '/'};
    // The length is explicit because the leading NUL would otherwise end the view at once.
    return std::string_view(invalid, sizeof invalid);
}

}  // namespace Platform::IO
