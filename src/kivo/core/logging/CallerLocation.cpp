#include "kivo/core/logging/CallerLocation.h"

namespace Kivo::Core::Logging {

namespace {

constexpr std::string_view ConstructorName = ".ctor";

// The position of the '(' that opens the parameter list ending at the last ')', or npos.
std::size_t ParameterListStart(std::string_view signature) {
    std::size_t close = signature.rfind(')');
    if (close == std::string_view::npos) return close;
    int depth = 0;
    for (std::size_t i = close + 1; i-- > 0;) {
        if (signature[i] == ')') ++depth;
        if (signature[i] == '(' && --depth == 0) return i;
    }
    return std::string_view::npos;
}

// The start of the last component of a qualified name: after the last "::" or blank outside
// template arguments.
std::size_t LastComponentStart(std::string_view name) {
    int depth = 0;
    for (std::size_t i = name.size(); i-- > 0;) {
        char c = name[i];
        if (c == '>') ++depth;
        if (c == '<') --depth;
        if (depth == 0 && (c == ' ' || (c == ':' && i > 0 && name[i - 1] == ':'))) return i + 1;
    }
    return 0;
}

std::string_view WithoutTemplateArguments(std::string_view name) {
    if (name.empty() || name.back() != '>') return name;
    std::size_t open = name.find('<');
    return open == std::string_view::npos ? name : name.substr(0, open);
}

// For "A::B::C::Name", "C"; empty when there is no enclosing scope.
std::string_view EnclosingScope(std::string_view qualified, std::size_t nameStart) {
    if (nameStart < 2 || qualified[nameStart - 1] != ':') return {};
    std::string_view scope = qualified.substr(0, nameStart - 2);
    return WithoutTemplateArguments(scope.substr(LastComponentStart(scope)));
}

}  // namespace

std::optional<std::string_view> CallerLocation::MemberNameOf(std::string_view functionName) {
    std::string_view signature = functionName;
    if (std::size_t with = signature.find(" [with "); with != std::string_view::npos)
        signature = signature.substr(0, with);
    // A lambda's caller is its enclosing function: g++ writes "F()::<lambda()>", clang
    // "F()::(anonymous class)::operator()() const".
    for (std::string_view marker : {std::string_view("::<lambda"), std::string_view("::(anonymous class)::")}) {
        if (std::size_t lambda = signature.find(marker); lambda != std::string_view::npos)
            signature = signature.substr(0, lambda);
    }
    std::size_t open = ParameterListStart(signature);
    std::string_view qualified = open == std::string_view::npos ? signature : signature.substr(0, open);
    if (std::size_t op = qualified.rfind("::operator"); op != std::string_view::npos) {
        std::string_view name = qualified.substr(op + 2);
        return name;
    }
    std::size_t start = LastComponentStart(qualified);
    std::string_view name = WithoutTemplateArguments(qualified.substr(start));
    if (name.empty()) return std::nullopt;
    if (name == EnclosingScope(qualified, start)) return ConstructorName;
    return name;
}

CallerLocation CallerLocation::From(const std::source_location& location) {
    CallerLocation caller;
    std::string_view function = location.function_name();
    if (!function.empty()) caller.memberName = MemberNameOf(function);
    caller.path = std::string_view(location.file_name());
    caller.lineNumber = static_cast<int>(location.line());
    return caller;
}

}  // namespace Kivo::Core::Logging
