#include "sdk/tools/Serializer.h"

#include <array>
#include <charconv>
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

void AppendUnit(std::string& out, char32_t unit) {
    const char escape[6] = {'\\', 'u', HexDigits[(unit >> 12) & 0xF], HexDigits[(unit >> 8) & 0xF],
                            HexDigits[(unit >> 4) & 0xF], HexDigits[unit & 0xF]};
    out.append(escape, 6);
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

// Whether a written real would read back as an integer.
bool LooksWhole(std::string_view text) {
    for (char c : text)
        if (c == '.' || c == 'E') return false;
    return true;
}

}  // namespace

void Serializer::Open(char bracket) {
    if (++_depth > MaxDepth) throw JsonException("The value nests deeper than 60 levels.");
    _builder.push_back(bracket);
}

void Serializer::Close(char bracket) {
    --_depth;
    _builder.push_back(bracket);
}

void Serializer::OnlyTextKeys() { throw JsonException("Only dictionaries with string keys are supported."); }

void Serializer::WriteInteger(std::int64_t value) {
    char buffer[24];
    _builder.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void Serializer::WriteInteger(std::uint64_t value) {
    char buffer[24];
    _builder.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

template <typename Real>
static void AppendReal(std::string& out, Real value) {
    if (std::isnan(value)) {
        out.append("null");
        return;
    }
    if (std::isinf(value)) {
        // Past the double range: reads back as the same infinity.
        out.append(value > 0 ? "1E+309" : "-1E+309");
        return;
    }
    const std::size_t start = out.size();
    Platform::FloatText::AppendTo(out, value);
    if (LooksWhole(std::string_view(out).substr(start))) out.append(".0");
}

void Serializer::WriteReal(double value) { AppendReal(_builder, value); }
void Serializer::WriteReal(float value) { AppendReal(_builder, value); }

void Serializer::WriteText(std::string_view text) {
    _builder.push_back('"');
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = static_cast<unsigned char>(text[pos]);
        if (IsPlain(c)) {
            const std::size_t start = pos;
            while (pos < text.size() && IsPlain(static_cast<unsigned char>(text[pos]))) ++pos;
            _builder.append(text.data() + start, pos - start);
        } else if (c < 0x80) {
            const char escape = ShortEscape(c);
            if (escape != 0) {
                _builder.push_back('\\');
                _builder.push_back(escape);
            } else {
                AppendUnit(_builder, c);
            }
            ++pos;
        } else {
            const Platform::Utf16::Character character = Platform::Utf16::DecodeAt(text, pos);
            pos += character.bytes;
            if (character.codePoint < 0x10000) {
                AppendUnit(_builder, character.codePoint);
            } else {
                const char32_t offset = character.codePoint - 0x10000;
                AppendUnit(_builder, 0xD800 + (offset >> 10));
                AppendUnit(_builder, 0xDC00 + (offset & 0x3FF));
            }
        }
    }
    _builder.push_back('"');
}

void Serializer::WriteDate(const Platform::DateTime& value, std::string_view format) {
    if (!format.empty()) return WriteText(value.ToString(format));
    _builder.push_back('"');
    WriteInteger(value.ToBinary());
    _builder.push_back('"');
}

void Serializer::WriteColor(const Platform::Color& color) {
    const Platform::Color32 bytes = Platform::Color32::FromColor(color);
    constexpr char Upper[] = "0123456789ABCDEF";
    char text[11] = {'"', '#'};
    std::size_t i = 2;
    for (std::uint8_t channel : {bytes.r, bytes.g, bytes.b, bytes.a}) {
        text[i++] = Upper[channel >> 4];
        text[i++] = Upper[channel & 0xF];
    }
    text[i++] = '"';
    _builder.append(text, i);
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
        if (checkNames) written.push_back(TypeTag);
        Key(TypeTag);
        BeginObject();
        Key("n");
        WriteText(type.FullName());
        EndObject();
    }
    bool first = !tagged;
    const std::vector<RecordType::Bound> selected =
        _bindingFlags == BindingFlags::All ? std::vector<RecordType::Bound>() : type.Members(_bindingFlags);
    const std::vector<RecordType::Bound>& members = _bindingFlags == BindingFlags::All ? type.AllMembers() : selected;
    for (const RecordType::Bound& bound : members) {
        const RecordMember& member = *bound.member;
        if (member.IsIgnored()) continue;
        const void* owner = type.Reach(instance, bound.depth);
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
