#pragma once
// A date-time field's mark: the date is written and read as text in this format (the
// specifiers of Platform::DateTime::ToString, invariant culture) instead of its 64-bit number.

#include <string>
#include <string_view>
#include <utility>

#include "platform/lang/DateTime.h"

namespace Velmo::Ostrel::Tools {

class JsonDate {
public:
    explicit JsonDate(std::string format) : _format(std::move(format)) {}
    const std::string& GetFormat() const { return _format; }

    // The text read in the format, exactly; a text that does not match (or a malformed format)
    // gives the minimum date, 0001-01-01 00:00:00.
    Platform::DateTime Parse(std::string_view text) const;

private:
    std::string _format;
};

}  // namespace Velmo::Ostrel::Tools
