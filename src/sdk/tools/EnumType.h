#pragma once
// The names of an enumeration's values, for reading a text as that enumeration (JsonEnum.h
// describes one beside the type).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmo::Ostrel::Tools {

class EnumType {
public:
    void Add(std::string name, std::int64_t value) { _values.emplace_back(std::move(name), value); }

    // A number (a leading sign, blanks after it), or one name or several separated by commas,
    // their values combined, each in any case with blanks around; none when a name is unknown.
    std::optional<std::int64_t> Parse(std::string_view text) const;
    // The first name of the value; none when no name has it.
    std::optional<std::string_view> NameOf(std::int64_t value) const;
    // The value of exactly that name, in its case and without blanks; none for any other text.
    std::optional<std::int64_t> ValueNamed(std::string_view name) const;

private:
    std::vector<std::pair<std::string, std::int64_t>> _values;
};

}  // namespace Velmo::Ostrel::Tools
