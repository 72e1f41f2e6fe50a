#pragma once
// The reader of the SDK's JSON library: text to a tree of JsonObject, in the SDK's own lenient
// dialect, which the SDK's stored files rely on. Commas are optional and may repeat; the words
// true/True, false/False and null/Null are read, any other word is an empty value (and empties
// the object or array it starts a member or element of); an object member without its colon
// empties the object; numbers without ".", "e" or "E" are 64-bit integers, others reals, read in
// the most permissive invariant style, 0 of their kind when they do not read; a repeated key
// replaces the earlier value in its place; whatever follows the first value is ignored.
//
// Texts may hold any character; "\u" escapes are UTF-16 units, a pair of escaped surrogates one
// character and a lone one U+FFFD, as is every byte of the text that is not UTF-8.
//
// JsonException is raised where the text ends inside an object or array (not right after white
// space), inside a "\u" escape, at a "\u" escape that is not hexadecimal, and where arrays and
// objects nest deeper than 60 levels.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/tools/JsonObject.h"

namespace Velmo::Ostrel::Tools {

class SafeParser {
public:
    static constexpr int MaxDepth = 60;

    enum class Token { None, CurlyOpen, CurlyClose, SquaredOpen, SquaredClose, Colon, Comma, String, Number, True, False, Null };

    // Empty text gives the empty value.
    JsonObject Execute(std::string_view json);

    // Reads the text as Execute does, but an outermost object is not built: its members go to
    // member(std::string&& name, JsonObject&& value) as they are read, in the text's order (a
    // repeated name again, with its later value). Returns the kind of the text's value; for an
    // object that comes out empty (a word among its members, a member without its colon) that is
    // Empty, and the members given before it are to be dropped.
    template <typename Member>
    JsonKind ExecuteMembers(std::string_view json, Member&& member);

    // How many members the text's outermost object can have at most: the colons of the text,
    // counted without reading it (those inside texts and inner objects add to the count).
    static std::size_t MembersAtMost(std::string_view json);

private:
    Token NextToken();
    bool SkipWhiteSpace();
    // Whether a word ends before the byte at pos: white space, a word break or the end.
    bool EndsWordAt(std::size_t pos) const;
    std::string_view NextWord();
    // The word at the current position when it is an integer of the common form; it is then read.
    std::optional<std::int64_t> PlainInteger();
    JsonObject ParseByToken(Token token);
    // The members of the object at its opening brace, each to add(name, value); false when the
    // object comes out empty.
    template <typename Add>
    bool ReadMembers(Add&& add);
    JsonObject ParseObject();
    JsonObject ParseArray();
    std::string ParseString();
    JsonObject ParseNumber();
    char16_t ReadHexUnit();
    void Start(std::string_view json);
    void Enter();
    void Leave() { --_depth; }
    [[noreturn]] void EndOfText() const;

    std::string_view _json;
    std::size_t _pos = 0;
    int _depth = 0;
    // The members and elements of the objects and arrays being read, innermost last: each
    // object or array takes its own from the end when it closes, in one allocation.
    std::vector<JsonDictionary::Entry> _members;
    std::vector<JsonObject> _elements;
};

template <typename Member>
JsonKind SafeParser::ExecuteMembers(std::string_view json, Member&& member) {
    if (json.empty()) return JsonKind::Empty;
    Start(json);
    const Token token = NextToken();
    if (token != Token::CurlyOpen) return ParseByToken(token).Kind();
    return ReadMembers(member) ? JsonKind::Object : JsonKind::Empty;
}

template <typename Add>
bool SafeParser::ReadMembers(Add&& add) {
    Enter();
    ++_pos;  // the opening brace
    for (;;) {
        const Token token = NextToken();
        if (token == Token::None) break;
        if (token == Token::Comma) continue;
        if (token == Token::CurlyClose) {
            Leave();
            return true;
        }
        // Whatever stands here is taken as the opening quote of the member's name.
        std::string name = ParseString();
        if (NextToken() != Token::Colon) break;
        ++_pos;  // the colon
        add(std::move(name), ParseByToken(NextToken()));
    }
    Leave();
    return false;
}

}  // namespace Velmo::Ostrel::Tools
