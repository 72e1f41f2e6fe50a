#pragma once
// The address form of the internet mail standard: a local part, "@", a domain. The local part is
// a dot-atom (atoms of letters, digits and !#$%&'*+-/=?^_`{|}~ joined by single dots) or a quoted
// string; the domain a dot-atom or a literal in brackets ("[127.0.0.1]"). Letters beyond ASCII are
// taken in atoms, as mail parsers do for international addresses. Blanks around the address are
// ignored. "abc", "a@", "@b", "a..b@c" and "a@b@c" are not addresses.

#include <string_view>

namespace Platform {

class MailAddress {
public:
    MailAddress() = delete;

    static bool IsValid(std::string_view address);
};

}  // namespace Platform
