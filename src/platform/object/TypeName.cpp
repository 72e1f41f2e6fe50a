/*
 * Turns type names as the compiler prints them into dotted full names and short names. Run-time
 * types are demangled first, then wrapped in the marker text so that they pass through the same
 * parser as compile-time signatures. Their results are kept for the rest of the process, which
 * lets a TypeId hold plain pointers to them.
 */
#include "platform/object/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <mutex>

namespace Platform {

namespace Detail {

std::string FullTypeNameFromSignature(std::string_view signature) {
    // g++: "std::string_view Platform::Detail::RawSignature() [with T = X::Y; std::string_view = ...]"
    // clang: "std::string_view Platform::Detail::RawSignature() [T = X::Y]"
    std::size_t start = std::string_view::npos;
    for (std::string_view marker : {std::string_view("[with T = "), std::string_view("[T = ")}) {
        start = signature.find(marker);
        if (start != std::string_view::npos) {
            start += marker.size();
            break;
        }
    }
    // Text without a marker comes back whole, with any "::" left as it is.
    if (start == std::string_view::npos) return std::string(signature);
    std::size_t end = start;
    int depth = 0;
    // A ';' or ']' ends the name only outside brackets, so those within template arguments or
    // parameter lists stay part of it. "[with T = X::Y; ...]" stops at the ';' with "X::Y", which
    // becomes "X.Y" below.
    for (; end < signature.size(); ++end) {
        char c = signature[end];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if ((c == ';' || c == ']') && depth == 0) break;
    }
    std::string name;
    std::string_view raw = signature.substr(start, end - start);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == ':' && i + 1 < raw.size() && raw[i + 1] == ':') {
            name.push_back('.');
            ++i;
        } else {
            name.push_back(raw[i]);
        }
    }
    return name;
}

// Dots inside template arguments don't count: "A.B<C.D>" gives "B<C.D>", and a name without a dot
// is returned whole.
std::string ShortTypeName(std::string_view fullName) {
    // The last dotted segment outside template arguments.
    int depth = 0;
    std::size_t lastDot = std::string_view::npos;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        char c = fullName[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (c == '.' && depth == 0) lastDot = i;
    }
    return std::string(lastDot == std::string_view::npos ? fullName : fullName.substr(lastDot + 1));
}

}  // namespace Detail

namespace {
const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}
}  // namespace

const std::string& TypeId::Name() const { return _name ? *_name : EmptyName(); }
const std::string& TypeId::FullName() const { return _fullName ? *_fullName : EmptyName(); }

namespace {

struct RuntimeNames {
    std::string full;
    std::string shortName;
};

// The returned reference stays valid after the lock is released: map nodes don't move on later
// insertions, and an entry is filled once, under the lock, and not changed again.
const RuntimeNames& NamesOf(const std::type_info& type) {
    static std::mutex mutex;
    static std::map<std::type_index, RuntimeNames> names;
    std::lock_guard lock(mutex);
    auto [it, added] = names.try_emplace(std::type_index(type));
    if (added) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
        // When demangling fails, the raw type_info name stands in; freeing the null pointer is
        // then harmless.
        std::string raw = status == 0 && demangled ? demangled : type.name();
        std::free(demangled);
        // The compile-time form without the marker: "[with T = " + name + "]".
        it->second.full = Detail::FullTypeNameFromSignature("[with T = " + raw + "]");
        it->second.shortName = Detail::ShortTypeName(it->second.full);
    }
    return it->second;
}

}  // namespace

const std::string& RuntimeFullTypeName(const std::type_info& type) { return NamesOf(type).full; }

const std::string& RuntimeTypeName(const std::type_info& type) { return NamesOf(type).shortName; }

}  // namespace Platform
