#pragma once
// A record field's mark: the member is written under the alias; reading takes the field's own
// name first, then the alias.

#include <string>
#include <utility>

namespace Velmo::Ostrel::Tools {

class JsonAlias {
public:
    explicit JsonAlias(std::string alias) : _replacement(std::move(alias)) {}
    const std::string& GetReplacementName() const { return _replacement; }

private:
    std::string _replacement;
};

}  // namespace Velmo::Ostrel::Tools
