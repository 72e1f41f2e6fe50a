#include "sdk/tools/SafeParser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>

#include "platform/lang/NumberParse.h"
#include "platform/lang/Utf16.h"
#include "sdk/tools/JsonException.h"
#include "sdk/tools/WhiteSpace.h"

namespace Velmo::Ostrel::Tools {

namespace {

// What the reader asks of a byte: whether it breaks a word (white space or one of {}[],:")
// and whether it may start a white-space character beyond ASCII.
enum ByteClass : unsigned char { Word = 0, Break = 1, MaybeWhite = 2 };

constexpr std::array<unsigned char, 256> MakeClasses() {
    std::array<unsigned char, 256> classes{};
    for (unsigned char c : std::string_view("{}[],:\" \t\n\v\f\r")) classes[c] = Break;
    classes[0xC2] = classes[0xE1] = classes[0xE2] = classes[0xE3] = MaybeWhite;
    return classes;
}

constexpr std::array<unsigned char, 256> Classes = MakeClasses();

// The bytes that end a run of text copied as it is: the quote, the backslash, and every byte
// beyond ASCII (checked for UTF-8).
constexpr std::array<bool, 256> MakeRunEnds() {
    std::array<bool, 256> ends{};
    ends['"'] = ends['\\'] = true;
    for (std::size_t c = 0x80; c < 256; ++c) ends[c] = true;
    return ends;
}

constexpr std::array<bool, 256> EndsRun = MakeRunEnds();

// Where the run of plain text from pos on ends: at the first byte that ends it, or the text's end.
// Eight bytes at a time while none of them can end it.
std::size_t PlainRunEnd(std::string_view text, std::size_t pos) {
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    constexpr std::uint64_t Highs = 0x8080808080808080u;
    for (; pos + 8 <= text.size(); pos += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, text.data() + pos, sizeof bytes);
        const std::uint64_t quotes = bytes ^ (Ones * '"');
        const std::uint64_t backslashes = bytes ^ (Ones * '\\');
        // The high bit of a byte that is a quote or a backslash, or beyond ASCII; bytes after the
        // first such one may show too, never bytes before it.
        const std::uint64_t ends = (((quotes - Ones) & ~quotes) | ((backslashes - Ones) & ~backslashes) | bytes) & Highs;
        if (ends == 0) continue;
        if constexpr (std::endian::native == std::endian::little) return pos + std::countr_zero(ends) / 8;
        break;
    }
    while (pos < text.size() && !EndsRun[static_cast<unsigned char>(text[pos])]) ++pos;
    return pos;
}
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

JsonObject SafeParser::Execute(std::string_view json) {
    if (json.empty()) return {};
    Start(json);
    return ParseByToken(NextToken());
}

std::size_t SafeParser::MembersAtMost(std::string_view json) {
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    constexpr std::uint64_t Lows = 0x7F7F7F7F7F7F7F7Fu;
    std::size_t colons = 0;
    std::size_t pos = 0;
    for (; pos + 8 <= json.size(); pos += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, json.data() + pos, sizeof bytes);
        const std::uint64_t others = bytes ^ (Ones * ':');
        // The high bit of every byte that is a colon, and no other bit; then their sum.
        const std::uint64_t found = ~(((others & Lows) + Lows) | others | Lows);
        colons += ((found >> 7) * Ones) >> 56;
    }
    for (; pos < json.size(); ++pos) colons += json[pos] == ':' ? 1 : 0;
    return colons;
}

void SafeParser::Start(std::string_view json) {
    _json = json;
    _pos = 0;
    _depth = 0;
}

void SafeParser::EndOfText() const { throw JsonException("The JSON text ends before its value does."); }

bool SafeParser::SkipWhiteSpace() {
    // Looking at the next character needs one: at the very end this is the reader's error,
    // unless white space was just skipped to get there.
    if (_pos >= _json.size()) EndOfText();
    for (std::size_t length; (length = WhiteSpace::LengthAt(_json, _pos)) != 0;) {
        _pos += length;
        if (_pos >= _json.size()) return false;
    }
    return true;
}

bool SafeParser::EndsWordAt(std::size_t pos) const {
    if (pos >= _json.size()) return true;
    const unsigned char byteClass = Classes[static_cast<unsigned char>(_json[pos])];
    return byteClass == Break || (byteClass == MaybeWhite && WhiteSpace::LengthAt(_json, pos) != 0);
}

std::string_view SafeParser::NextWord() {
    const std::size_t start = _pos;
    std::size_t end = start;
    while (!EndsWordAt(end)) ++end;
    _pos = end;
    return _json.substr(start, end - start);
}

std::optional<std::int64_t> SafeParser::PlainInteger() {
    // The common form, read without the general number reader: a word of up to 18 digits after
    // an optional minus sign.
    constexpr std::size_t MaxDigits = 18;
    const bool negative = _json[_pos] == '-';
    const std::size_t first = _pos + (negative ? 1 : 0);
    std::size_t end = first;
    std::int64_t magnitude = 0;
    for (; end < _json.size() && end - first < MaxDigits && _json[end] >= '0' && _json[end] <= '9'; ++end)
        magnitude = magnitude * 10 + (_json[end] - '0');
    if (end == first || !EndsWordAt(end)) return std::nullopt;
    _pos = end;
    return negative ? -magnitude : magnitude;
}

SafeParser::Token SafeParser::NextToken() {
    if (!SkipWhiteSpace()) return Token::None;
    switch (_json[_pos]) {
        case '"': return Token::String;
        case ',': ++_pos; return Token::Comma;
        case '-':
        case '0': case '1': case '2': case '3': case '4':
        case '5': case '6': case '7': case '8': case '9': return Token::Number;
        case ':': return Token::Colon;
        case '[': return Token::SquaredOpen;
        case ']': ++_pos; return Token::SquaredClose;
        case '{': return Token::CurlyOpen;
        case '}': ++_pos; return Token::CurlyClose;
        default: break;
    }
    const std::string_view word = NextWord();
    if (word == "false" || word == "False") return Token::False;
    if (word == "true" || word == "True") return Token::True;
    if (word == "null" || word == "Null") return Token::Null;
    return Token::None;
}

JsonObject SafeParser::ParseByToken(Token token) {
    switch (token) {
        case Token::CurlyOpen: return ParseObject();
        case Token::SquaredOpen: return ParseArray();
        case Token::String: return JsonObject(ParseString());
        case Token::Number: return ParseNumber();
        case Token::True: return JsonObject(true);
        case Token::False: return JsonObject(false);
        default: return {};
    }
}

void SafeParser::Enter() {
    if (++_depth > MaxDepth) throw JsonException("The JSON text nests deeper than 60 levels.");
}

JsonObject SafeParser::ParseObject() {
    const std::size_t first = _members.size();
    const bool read = ReadMembers([this](std::string&& name, JsonObject&& value) {
        _members.emplace_back(std::move(name), std::move(value));
    });
    if (!read) {
        _members.resize(first);
        return {};
    }
    JsonDictionary object;
    object.Reserve(_members.size() - first);
    // In order, so that a repeated key takes the later value in the earlier place.
    for (std::size_t i = first; i < _members.size(); ++i)
        object.Set(std::move(_members[i].first), std::move(_members[i].second));
    _members.resize(first);
    return JsonObject(std::move(object));
}

JsonObject SafeParser::ParseArray() {
    Enter();
    ++_pos;  // the opening bracket
    const std::size_t first = _elements.size();
    for (;;) {
        const Token token = NextToken();
        if (token == Token::None) {
            _elements.resize(first);
            Leave();
            return {};
        }
        if (token == Token::Comma) continue;
        if (token == Token::SquaredClose) break;
        if (token == Token::Colon) {
            // Starts no value: taken as an empty element, as a stray closing brace is.
            ++_pos;
            _elements.emplace_back();
            continue;
        }
        JsonObject element = ParseByToken(token);
        _elements.push_back(std::move(element));
    }
    JsonArray array(std::make_move_iterator(_elements.begin() + static_cast<std::ptrdiff_t>(first)),
                    std::make_move_iterator(_elements.end()));
    _elements.resize(first);
    Leave();
    return JsonObject(std::move(array));
}

char16_t SafeParser::ReadHexUnit() {
    if (_json.size() - _pos < 4) {
        _pos = _json.size();
        EndOfText();
    }
    int unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = HexValue(_json[_pos++]);
        if (digit < 0) throw JsonException("A \\u escape of the JSON text is not hexadecimal.");
        unit = unit * 16 + digit;
    }
    return static_cast<char16_t>(unit);
}

std::string SafeParser::ParseString() {
    // The opening quote: one character, whatever it is.
    if (_pos < _json.size())
        _pos += static_cast<unsigned char>(_json[_pos]) < 0x80 ? 1 : Platform::Utf16::DecodeAt(_json, _pos).bytes;
    // The common text: plain characters up to the closing quote.
    if (const std::size_t end = PlainRunEnd(_json, _pos); end < _json.size() && _json[end] == '"') {
        std::string text(_json.substr(_pos, end - _pos));
        _pos = end + 1;
        return text;
    }
    std::string text;
    while (_pos < _json.size()) {
        const auto c = static_cast<unsigned char>(_json[_pos]);
        if (c == '"') {
            ++_pos;
            break;
        }
        if (c == '\\') {
            if (++_pos >= _json.size()) break;
            const char escaped = _json[_pos++];
            switch (escaped) {
                case '"':
                case '\\':
                case '/': text.push_back(escaped); break;
                case 'b': text.push_back('\b'); break;
                case 'f': text.push_back('\f'); break;
                case 'n': text.push_back('\n'); break;
                case 'r': text.push_back('\r'); break;
                case 't': text.push_back('\t'); break;
                case 'u': {
                    const char16_t unit = ReadHexUnit();
                    if (IsHigh(unit) && _json.substr(_pos, 2) == "\\u" && _json.size() - _pos >= 6) {
                        // A low surrogate escaped right after makes one character with it.
                        const std::size_t back = _pos;
                        _pos += 2;
                        const std::string_view next = _json.substr(_pos, 4);
                        bool hex = true;
                        for (char digit : next) hex = hex && HexValue(digit) >= 0;
                        const char16_t low = hex ? ReadHexUnit() : 0;
                        if (IsLow(low)) {
                            AppendUtf8(text, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00));
                            break;
                        }
                        _pos = back;
                    }
                    if (IsHigh(unit) || IsLow(unit))
                        text.append(ReplacementCharacter);
                    else
                        AppendUtf8(text, unit);
                    break;
                }
                default:
                    // Dropped with its backslash: the whole character, when it is not ASCII.
                    if (static_cast<unsigned char>(escaped) >= 0x80)
                        _pos += Platform::Utf16::DecodeAt(_json, _pos - 1).bytes - 1;
                    break;
            }
            continue;
        }
        if (c < 0x80) {
            const std::size_t end = PlainRunEnd(_json, _pos);
            text.append(_json.data() + _pos, end - _pos);
            _pos = end;
            continue;
        }
        const Platform::Utf16::Character character = Platform::Utf16::DecodeAt(_json, _pos);
        if (character.codePoint == Platform::Utf16::Replacement && character.bytes == 1)
            text.append(ReplacementCharacter);
        else
            text.append(_json.data() + _pos, character.bytes);
        _pos += character.bytes;
    }
    return text;
}

JsonObject SafeParser::ParseNumber() {
    if (std::optional<std::int64_t> integer = PlainInteger()) return JsonObject(*integer);
    const std::string_view word = NextWord();
    const bool real = std::any_of(word.begin(), word.end(), [](char c) { return c == '.' || c == 'e' || c == 'E'; });
    if (!real) return JsonObject(Platform::NumberParse::TryParseInt64(word, Platform::NumberStyles::Any).value_or(0));
    // The common form reads as the standard reader takes it: after the minus sign a digit or
    // the point, so that only a decimal number reads whole there (no "nan(...)" or "inf"). The
    // rest goes to the permissive reader.
    const std::size_t first = word[0] == '-' ? 1 : 0;
    if (first < word.size() && ((word[first] >= '0' && word[first] <= '9') || word[first] == '.')) {
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error == std::errc() && end == word.data() + word.size()) return JsonObject(value);
    }
    return JsonObject(Platform::NumberParse::TryParseDouble(word, Platform::NumberStyles::Any).value_or(0.0));
}

}  // namespace Velmo::Ostrel::Tools
