/*
 * Does the non-template work behind the header's ReadValue: matching member names, checking JSON
 * kinds, converting numbers and enum texts, and loading pictures. ReadMember gets a member's value
 * from FindMember, and ReadValue hands it to the reader that fits the field's type. Whole numbers
 * travel as long long and reals as double until the template narrows them to the field. A mismatch
 * is reported by throwing.
 */
#include "kivo/core/tools/persistentdata/RecordReader.h"

#include <charconv>
#include <climits>
#include <cstdint>

#include "platform/render/ImageConversion.h"
#include "platform/resources/Resources.h"
#include "platform/lang/AsciiText.h"

namespace Kivo::Core::Tools::PersistentData::RecordReader {

namespace {
bool Equals(std::string_view left, std::string_view right, bool ignoreCase) {
    return ignoreCase ? Platform::AsciiText::EqualsIgnoringCase(left, right) : left == right;
}
}  // namespace


bool NameMatches(std::string_view jsonName, std::string_view memberName, bool ignoreCase) {
    // A lone underscore goes to the plain comparison. The size check comes first, so jsonName is
    // not empty when its front is read.
    if (memberName.size() > 1 && memberName.back() == '_') {
        // A designer field `Spacing_` is "_Spacing" in the JSON.
        return jsonName.size() == memberName.size() && jsonName.front() == '_' &&
               Equals(jsonName.substr(1), memberName.substr(0, memberName.size() - 1), ignoreCase);
    }
    return Equals(jsonName, memberName, ignoreCase);
}

// Two full passes, because "SPACING" sorts before "Spacing" and a single pass ignoring case would
// return it for the member Spacing. The result points into object and is valid only as long as
// that value is.
const Json* FindMember(const Json& object, std::string_view memberName) {
    for (auto member = object.begin(); member != object.end(); ++member)
        if (NameMatches(member.key(), memberName, false)) return &*member;
    for (auto member = object.begin(); member != object.end(); ++member)
        if (NameMatches(member.key(), memberName, true)) return &*member;
    return nullptr;
}

// Needed before a lookup: a null would otherwise pass as an object without members.
void RequireObject(const Json& json) {
    if (!json.is_object()) Detail::ThrowType(json, "object");
}

std::shared_ptr<Platform::Sprite> LoadSprite(std::string_view resourceName) {
    std::optional<std::string> bytes = Platform::Resources::LoadText(resourceName);
    if (!bytes) throw Platform::IOException(fmt::format("The picture '{0}' was not found.", resourceName));
    auto texture = std::make_shared<Platform::Texture2D>(1, 1);
    std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    if (!Platform::ImageConversion::LoadImage(*texture, data))
        throw Platform::FormatException(fmt::format("'{0}' is not a PNG or JPEG picture.", resourceName));
    texture->SetName(std::string(resourceName));
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->name = std::string(resourceName);
    // Must come before the move below, which leaves texture empty.
    sprite->rect = Platform::Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->texture = std::move(texture);
    return sprite;
}

namespace Detail {

// Uses the library's own exception class, so one handler catches these and nlohmann's conversion
// errors.
void ThrowType(const Json& json, std::string_view wanted) {
    throw Json::type_error::create(302, fmt::format("type must be {0}, but is {1}", wanted, json.type_name()), &json);
}

long long ReadWholeNumber(const Json& json) {
    if (json.is_number_integer()) {
        // Without this check 9223372036854775808 would wrap to a negative number.
        if (json.is_number_unsigned() && json.get<std::uint64_t>() > static_cast<std::uint64_t>(LLONG_MAX))
            throw Platform::FormatException("The number is out of range.");
        return json.get<long long>();
    }
    if (json.is_number_float()) {
        const double number = json.get<double>();
        // 5.0 reads as 5 and 5.5 throws. The bounds lie just inside long long's range, so the cast
        // below is defined.
        if (std::trunc(number) != number || !(number >= -9.2e18 && number <= 9.2e18))
            throw Platform::FormatException(fmt::format("The number {0} is not a whole number in range.", number));
        return static_cast<long long>(number);
    }
    ThrowType(json, "number");
}

double ReadReal(const Json& json, double limit) {
    if (!json.is_number()) ThrowType(json, "number");
    const double number = json.get<double>();
    // Negated so that NaN, which fails every comparison, throws too.
    if (!(std::fabs(number) < limit))
        throw Platform::FormatException(fmt::format("The number {0} is out of range.", number));
    return number;
}

long long ReadEnumText(const Json& json, std::span<const std::string_view> names, std::span<const long long> values) {
    if (!json.is_string()) ThrowType(json, "string or number");
    const std::string& text = json.get_ref<const std::string&>();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (Platform::AsciiText::EqualsIgnoringCase(text, names[i])) return values[i];
    long long number = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, number);
    // The whole text must be a number: "12" gives 12, "12x" throws. It need not be among values,
    // so "7" gives 7 even if no name has it.
    if (error == std::errc() && at == end && !text.empty()) return number;
    throw Platform::FormatException(fmt::format("Requested value '{0}' was not found.", text));
}

}  // namespace Detail
}  // namespace Kivo::Core::Tools::PersistentData::RecordReader
