#include "sdk/tools/JsonDate.h"

namespace Velmo::Ostrel::Tools {

Platform::DateTime JsonDate::Parse(std::string_view text) const {
    return Platform::DateTime::TryParseExact(text, _format).value_or(Platform::DateTime());
}

}  // namespace Velmo::Ostrel::Tools
