/*
 * Sorts a URL into the kind of target that serves it, from its text alone: no file is opened or
 * looked for here. Of tries the web schemes, then file URLs, then the two spellings of the
 * packaged root, and last tells an unknown scheme from a path that names no file. A default
 * RequestTarget has the kind NotFound, so returning {} is how the helpers refuse a URL.
 */
#include "platform/net/RequestTarget.h"

#include <cctype>
#include <optional>

#include "platform/net/PackagedPath.h"
#include "platform/lang/AsciiText.h"

namespace Platform::Detail {

namespace fs = std::filesystem;

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // substr stops at the end of the text, so a text shorter than the prefix is simply unequal.
    return AsciiText::EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// The text after `root` + "/", when the URL starts with them.
std::optional<std::string_view> Below(std::string_view url, std::string_view root) {
    while (!root.empty() && root.back() == '/') root.remove_suffix(1);
    // The character after the root must be "/", or a sibling would match: for the root
    // "/data/game", "/data/game2/a" has "2" there and is refused.
    if (root.empty() || url.size() <= root.size() || url.substr(0, root.size()) != root || url[root.size()] != '/')
        return std::nullopt;
    return url.substr(root.size() + 1);
}

// A URL scheme: a letter, then letters, digits, "+", "-" or ".", then ":".
bool HasScheme(std::string_view url) {
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return false;
    // A "/" before the colon fails this test, so a plain path such as "a/b:c" has no scheme.
    for (char c : url.substr(0, colon))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = AsciiText::ToLower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two characters after the "%". "%41" gives 4 * 16 + 1 = 65, "A", while
        // "100%" and "%zz" are copied as they stand.
        bool escape = text[i] == '%' && i + 2 < text.size();
        int high = escape ? HexValue(text[i + 1]) : -1;
        int low = escape ? HexValue(text[i + 2]) : -1;
        if (high >= 0 && low >= 0) {
            decoded.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    return decoded;
}

RequestTarget FileUrl(std::string_view url) {
    // The caller has matched "file:", so the five characters are there.
    std::string_view rest = url.substr(5);  // after "file:"
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos) return {};
        std::string_view host = rest.substr(0, slash);
        // With the length fixed at 9, the prefix test compares the whole host, so
        // "localhost.example.com" is not local.
        bool local = host.empty() || (host.size() == 9 && StartsWithNoCase(host, "localhost"));
        if (!local) return {};
        rest.remove_prefix(slash);
    }
    std::string path = PercentDecoded(rest);
    // Tested after decoding, because "%00" becomes a NUL that would cut the path short when it is
    // opened as a C string. The path must be absolute: "file:a.txt" is refused.
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos) return {};
    RequestTarget target;
    target.kind = RequestTarget::Kind::File;
    target.file = fs::path(path);
    return target;
}

RequestTarget OfKind(RequestTarget::Kind kind) {
    RequestTarget target;
    target.kind = kind;
    return target;
}

RequestTarget Packaged(const fs::path& folder, std::string_view relative) {
    RequestTarget target;
    target.kind = RequestTarget::Kind::Packaged;
    target.folder = folder;
    // Kept as written, with percent escapes not decoded and ".." not resolved; PackagedPath::Open
    // judges it later.
    target.relative = std::string(relative);
    return target;
}

}  // namespace

RequestTarget RequestTarget::Of(std::string_view url, RuntimePlatform platform, const fs::path& readOnlyFolder) {
    if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://")) return OfKind(Kind::Http);
    if (StartsWithNoCase(url, "file:")) return FileUrl(url);
    const std::string root = PackagedPath::Root(platform, readOnlyFolder);
    if (auto relative = Below(url, root)) return Packaged(readOnlyFolder, *relative);
    // Root may be a package URL, or the folder as it was spelled. This second try also takes the
    // plain normalized path, so the folder "/srv/./data" matches "/srv/data/a".
    const std::string folder = readOnlyFolder.lexically_normal().string();
    if (auto relative = Below(url, folder)) return Packaged(readOnlyFolder, *relative);
    // A "jar:" URL that reaches this line lies outside the package, so it is reported as not found
    // and not as an unsupported scheme.
    if (HasScheme(url) && !StartsWithNoCase(url, "jar:")) return OfKind(Kind::Unsupported);
    return {};
}

}  // namespace Platform::Detail
