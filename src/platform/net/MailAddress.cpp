/*
 * Checks an address by its form alone, with no lookup of the domain. IsValid trims the blanks,
 * splits at the last "@" and tests each side against the two forms it may take. The helpers work
 * on views of the caller's text and copy nothing.
 */
#include "platform/net/MailAddress.h"

#include <cstddef>

namespace Platform {

namespace {

constexpr std::string_view AtomSymbols = "!#$%&'*+-/=?^_`{|}~";

bool IsAtomCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    // The cast comes first because char may be signed, and a UTF-8 byte such as 0xC3 would then
    // compare as negative.
    if (u >= 0x80) return true;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return AtomSymbols.find(c) != std::string_view::npos;
}

bool IsDotAtom(std::string_view text) {
    if (text.empty() || text.front() == '.' || text.back() == '.') return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '.') {
            // The index cannot fall below 0, since a leading dot was refused above. In "a..b" the
            // second dot, at i = 2, finds the first one before it.
            if (text[i - 1] == '.') return false;
        } else if (!IsAtomCharacter(text[i])) {
            return false;
        }
    }
    return true;
}

// A quoted string: any printable character, a backslash escaping the next one.
bool IsQuotedString(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            // Steps onto the escaped character, which must come before the closing quote. In the
            // four characters "a\" the backslash is at 2, i becomes 3, and 3 + 1 >= 4 refuses the
            // text, because its last quote is escaped and closes nothing.
            if (++i + 1 >= text.size()) return false;
        } else if (c == '"' || c == '\r' || c == '\n') {
            return false;
        }
    }
    return true;
}

bool IsDomainLiteral(std::string_view text) {
    // Three characters are the least: both brackets and something between them.
    if (text.size() < 3 || text.front() != '[' || text.back() != ']') return false;
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == '[' || text[i] == ']' || text[i] == '\\' || static_cast<unsigned char>(text[i]) <= ' ') return false;
    return true;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

bool MailAddress::IsValid(std::string_view address) {
    address = TrimBlanks(address);
    // The domain holds no "@", so the last one splits (a quoted local part may hold one).
    const std::size_t at = address.rfind('@');
    if (at == std::string_view::npos) return false;
    const std::string_view local = address.substr(0, at);
    const std::string_view domain = address.substr(at + 1);
    const bool localOk = IsDotAtom(local) || IsQuotedString(local);
    const bool domainOk = IsDotAtom(domain) || IsDomainLiteral(domain);
    return localOk && domainOk;
}

}  // namespace Platform
