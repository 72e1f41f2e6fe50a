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

private:
    Token NextToken();
    bool SkipWhiteSpace();
    std::string_view NextWord();
    JsonObject ParseByToken(Token token);
    JsonObject ParseObject();
    JsonObject ParseArray();
    std::string ParseString();
    JsonObject ParseNumber();
    char16_t ReadHexUnit();
    void Enter();
    [[noreturn]] void EndOfText() const;

    std::string_view _json;
    std::size_t _pos = 0;
    int _depth = 0;
    // The members and elements of the objects and arrays being read, innermost last: each
    // object or array takes its own from the end when it closes, in one allocation.
    std::vector<JsonDictionary::Entry> _members;
    std::vector<JsonObject> _elements;
};

}  // namespace Velmo::Ostrel::Tools
