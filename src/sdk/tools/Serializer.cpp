/*
 * Appends JSON text to one growing buffer: a writer asks Room for an upper bound of bytes, fills
 * them directly and only then moves _length on, so text is finished up to _length and slack lies
 * behind it. Brackets go through Open and Close, which share _depth and so bound the recursion.
 * WriteJson and WriteDictionary call each other down a tree, while WriteRecord walks a type's
 * members and has each write its value back through this same writer. Commas are left to the
 * loops, which call Separator before later items.
 */
#include "sdk/tools/Serializer.h"

#include <array>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <vector>

#include "platform/lang/FloatText.h"
#include "platform/lang/Utf16.h"
#include "platform/render/Color32.h"
#include "sdk/tools/AnyValue.h"

namespace Velmo::Ostrel::Tools {

namespace {

constexpr char HexDigits[] = "0123456789abcdef";
constexpr std::string_view TypeTag = "__type";

// The escape of a UTF-16 unit, "\u" and four lower-case digits; where it ends.
char* WriteUnit(char* out, char32_t unit) {
    out[0] = '\\';
    out[1] = 'u';
    out[2] = HexDigits[(unit >> 12) & 0xF];
    out[3] = HexDigits[(unit >> 8) & 0xF];
    out[4] = HexDigits[(unit >> 4) & 0xF];
    out[5] = HexDigits[unit & 0xF];
    return out + 6;
}

// The escape of an ASCII character that is not written as it is, or 0.
char ShortEscape(unsigned char c) {
    switch (c) {
        case '\b': return 'b';
        case '\t': return 't';
        case '\n': return 'n';
        case '\f': return 'f';
        case '\r': return 'r';
        case '"': return '"';
        case '\\': return '\\';
        default: return 0;
    }
}

constexpr std::array<bool, 256> MakePlain() {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c <= 0x7E; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}

// The bytes written as they are: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> Plain = MakePlain();

bool IsPlain(unsigned char c) { return Plain[c]; }

// The most one byte of UTF-8 text takes when escaped: a control character's "\u0001".
constexpr std::size_t MaxEscapedPerByte = 6;
constexpr std::size_t TextPart = 1024;

}  // namespace

// Doubling keeps copying rare over many small appends, and the second term covers a larger
// request: from an empty builder, 4 characters give a size of 260, the next growth at least 520.
// Resizing may move the buffer, so a pointer from Room must not be used after another call that
// may grow it.
void Serializer::Grow(std::size_t count) {
    _builder.resize(std::max(_builder.size() * 2, _length + count + 256));
}

void Serializer::Put(const char* characters, std::size_t count) {
    std::memcpy(Room(count), characters, count);
    _length += count;
}

void Serializer::Open(char bracket) {
    // The 60th open bracket passes and the 61st raises, which also ends the recursion for records
    // that refer back to themselves.
    if (++_depth > MaxDepth) throw JsonException("The value nests deeper than 60 levels.");
    Put(bracket);
}

void Serializer::Close(char bracket) {
    --_depth;
    Put(bracket);
}

void Serializer::OnlyTextKeys() { throw JsonException("Only dictionaries with string keys are supported."); }

void Serializer::WriteInteger(std::int64_t value) {
    // The longest values, -9223372036854775808 and 18446744073709551615, take 20 characters, so
    // to_chars cannot run out of room and its error code needs no check.
    char* out = Room(24);
    _length += static_cast<std::size_t>(std::to_chars(out, out + 24, value).ptr - out);
}

void Serializer::WriteInteger(std::uint64_t value) {
    char* out = Room(24);
    _length += static_cast<std::size_t>(std::to_chars(out, out + 24, value).ptr - out);
}

// Instantiated for float and double apart, because a float widened first would print the double's
// digits: 0.1f would become 0.10000000149011612 instead of 0.1. NaN and the infinities leave
// early, so FloatText sees only finite values.
template <typename Real>
void Serializer::WriteRealText(Real value) {
    if (std::isnan(value)) return WriteNull();
    // Past the double range: reads back as the same infinity.
    if (std::isinf(value)) return value > 0 ? Put("1E+309", 6) : Put("-1E+309", 7);
    // The 2 extra characters are for the ".0" added below: 3 becomes 3.0, while 0.5 and 1E+15
    // already show that they are reals. Without it the reader would give an Integer back.
    char* out = Room(Platform::FloatText::MaxLength + 2);
    std::size_t length = Platform::FloatText::WriteTo(out, value);
    // A real that would read back as an integer keeps its point.
    if (std::none_of(out, out + length, [](char c) { return c == '.' || c == 'E'; })) {
        out[length++] = '.';
        out[length++] = '0';
    }
    _length += length;
}

void Serializer::WriteReal(double value) { WriteRealText(value); }
void Serializer::WriteReal(float value) { WriteRealText(value); }

void Serializer::WriteText(std::string_view text) {
    Put('"');
    for (std::size_t pos = 0; pos < text.size();) {
        // A part at a time, so that a long text never needs room for six times its length.
        const std::size_t end = std::min(text.size(), pos + TextPart);
        // A character that starts on the part's last byte is decoded whole and may carry pos up to
        // 3 bytes past end. Its output, at most a surrogate pair of two escapes, is what the extra
        // 12 characters are for; the next part then starts from pos, not from end.
        char* const start = Room(MaxEscapedPerByte * (end - pos) + 2 * MaxEscapedPerByte);
        char* out = start;
        while (pos < end) {
            const auto c = static_cast<unsigned char>(text[pos]);
            if (IsPlain(c)) {
                *out++ = static_cast<char>(c);
                ++pos;
            } else if (c < 0x80) {
                const char escape = ShortEscape(c);
                if (escape != 0) {
                    *out++ = '\\';
                    *out++ = escape;
                } else {
                    out = WriteUnit(out, c);
                }
                ++pos;
            } else {
                const Platform::Utf16::Character character = Platform::Utf16::DecodeAt(text, pos);
                pos += character.bytes;
                if (character.codePoint < 0x10000) {
                    out = WriteUnit(out, character.codePoint);
                } else {
                    const char32_t offset = character.codePoint - 0x10000;
                    out = WriteUnit(out, 0xD800 + (offset >> 10));
                    out = WriteUnit(out, 0xDC00 + (offset & 0x3FF));
                }
            }
        }
        _length += static_cast<std::size_t>(out - start);
    }
    Put('"');
}

void Serializer::WriteDate(const Platform::DateTime& value, std::string_view format) {
    if (!format.empty()) return WriteText(value.ToString(format));
    Put('"');
    WriteInteger(value.ToBinary());
    Put('"');
}

void Serializer::WriteColor(const Platform::Color& color) {
    const Platform::Color32 bytes = Platform::Color32::FromColor(color);
    constexpr char Upper[] = "0123456789ABCDEF";
    // Quote, "#", eight digits and quote fill exactly 11 characters with no terminating zero, so
    // Put is given the count. Opaque red comes out as "#FF0000FF".
    char text[11] = {'"', '#'};
    std::size_t i = 2;
    for (std::uint8_t channel : {bytes.r, bytes.g, bytes.b, bytes.a}) {
        text[i++] = Upper[channel >> 4];
        text[i++] = Upper[channel & 0xF];
    }
    text[i++] = '"';
    Put(text, i);
}

void Serializer::WriteJson(const JsonObject& value) {
    switch (value.Kind()) {
        case JsonKind::Empty: return WriteNull();
        case JsonKind::Boolean: return WriteBoolean(std::get<bool>(value.Raw()));
        case JsonKind::Integer: return WriteInteger(std::get<std::int64_t>(value.Raw()));
        case JsonKind::Real: return WriteReal(std::get<double>(value.Raw()));
        case JsonKind::Text: return WriteText(std::get<std::string>(value.Raw()));
        case JsonKind::Array: {
            BeginArray();
            bool first = true;
            for (const JsonObject& element : value.ArrayValue()) {
                if (!first) Separator();
                first = false;
                WriteJson(element);
            }
            return EndArray();
        }
        case JsonKind::Object: return WriteDictionary(value.DictValue());
    }
}

void Serializer::WriteDictionary(const JsonDictionary& object) {
    BeginObject();
    bool first = true;
    for (const auto& [key, element] : object) {
        if (!first) Separator();
        first = false;
        Key(key);
        WriteJson(element);
    }
    EndObject();
}

void Serializer::WriteAny(const AnyValue& value, const SerializationConfig& options) {
    if (value.IsEmpty()) return WriteNull();
    value.Write(*this, options);
}

void Serializer::WriteRecord(const RecordType& type, const void* instance, bool tagged) {
    BeginObject();
    // The names written so far, kept only for a record whose members may repeat one.
    const bool checkNames = type.MayRepeatNames();
    std::vector<std::string_view> written;
    if (tagged) {
        // When names are checked, the tag's own name counts as taken, so a member called "__type"
        // raises instead of giving the object two such keys.
        if (checkNames) written.push_back(TypeTag);
        Key(TypeTag);
        BeginObject();
        Key("n");
        WriteText(type.FullName());
        EndObject();
    }
    bool first = !tagged;
    // For All this list stays empty and the loop uses the type's AllMembers; other flags fill it,
    // and it must then live as long as the loop.
    const std::vector<RecordType::Bound> selected =
        _bindingFlags == BindingFlags::All ? std::vector<RecordType::Bound>() : type.Members(_bindingFlags);
    const std::vector<RecordType::Bound>& members = _bindingFlags == BindingFlags::All ? type.AllMembers() : selected;
    for (const RecordType::Bound& bound : members) {
        const RecordMember& member = *bound.member;
        if (member.IsIgnored()) continue;
        const void* owner = type.Reach(instance, bound.depth);
        // Members skipped here or above never reach the name check, so only names that are really
        // written can clash.
        if (member.HasIgnoreIfDefault() && member.IsDefault(owner)) continue;
        const std::string& name = member.MemberName();
        if (checkNames) {
            for (std::string_view seen : written)
                if (seen == name) throw JsonException("Field name already in use: " + type.FullName() + "/" + name);
            written.push_back(name);
        }
        if (!first) Separator();
        first = false;
        Key(name);
        member.Write(*this, owner);
    }
    EndObject();
}

}  // namespace Velmo::Ostrel::Tools
