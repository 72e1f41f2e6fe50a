/*
 * Turns parsed JSON trees into typed values. ReadClass settles which record type to use, then
 * either builds the object through Construct or fills a new or existing one through FillRecord;
 * members convert their entries through the same converter, so nested records come back here. The
 * conversions to booleans and numbers return an empty optional for what they cannot read, while
 * colours, quaternions and versions fall back to a fixed value.
 */
#include "sdk/tools/UnsafeConverter.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/lang/NumberParse.h"
#include "platform/render/ColorUtility.h"
#include "sdk/tools/AnyValue.h"
#include "sdk/tools/JsonConstructorArguments.h"
#include "sdk/tools/OstrelJson.h"
#include "sdk/tools/SafeParser.h"
#include "sdk/tools/WhiteSpace.h"
#include "platform/lang/AsciiText.h"

namespace Velmo::Ostrel::Tools {

using Platform::NumberStyles;
namespace NumberParse = Platform::NumberParse;

namespace {

constexpr float DegreesToRadians = 0.017453292f;

// The name wins over the alias, which is looked up only when the map has no entry under the name.
const JsonObject* EntryOf(const RecordMember& member, const JsonDictionary& map) {
    if (const JsonObject* entry = map.Find(member.Name())) return entry;
    return member.Alias() ? map.Find(*member.Alias()) : nullptr;
}

// The members a converter with these flags walks.
class MemberList {
public:
    MemberList(const RecordType& type, int bindingFlags)
        : _selected(bindingFlags == BindingFlags::All ? std::vector<RecordType::Bound>() : type.Members(bindingFlags)),
          _members(bindingFlags == BindingFlags::All ? type.AllMembers() : _selected) {}
    const std::vector<RecordType::Bound>& Get() const { return _members; }

private:
    // Must stay declared before _members, which may be bound to it in the constructor. A copy of a
    // MemberList would still refer to the list inside the original, so use it in place.
    std::vector<RecordType::Bound> _selected;
    const std::vector<RecordType::Bound>& _members;
};

// Converts the entries before any instance exists, because the constructor needs them as
// arguments. Arguments are placed by the position of the member's name in FieldNames, even when
// its alias found the entry; a name without an entry leaves an empty AnyValue in its place.
std::shared_ptr<void> Construct(UnsafeConverter& converter, const RecordType& type, const JsonDictionary& map) {
    UnsafeConverter::Level level(converter);
    const std::vector<std::string>& names = type.CustomConstruction()->FieldNames();
    std::vector<AnyValue> arguments(names.size());
    std::vector<std::pair<const RecordType::Bound*, AnyValue>> remembered;
    const MemberList members(type, converter.BindingFlags());
    for (const RecordType::Bound& bound : members.Get()) {
        // Stops once as many members have matched as the map has entries: with 2 entries and 10
        // members the walk can end after the second match. A type tag or unknown key also counts
        // as an entry, so the walk then usually runs through all members.
        if (remembered.size() >= map.Count()) break;
        const RecordMember& member = *bound.member;
        if (member.IsIgnored()) continue;
        const JsonObject* entry = EntryOf(member, map);
        if (entry == nullptr) continue;
        AnyValue value = member.ConvertNew(converter, *entry);
        auto position = std::find(names.begin(), names.end(), member.Name());
        if (position != names.end()) arguments[static_cast<std::size_t>(position - names.begin())] = value;
        // Moved only now, since the argument list above needed its own copy.
        remembered.emplace_back(&bound, std::move(value));
    }
    std::shared_ptr<void> instance = type.Construct(JsonConstructorArguments(std::move(arguments)));
    if (!instance) return nullptr;
    // Members that were also constructor arguments are assigned again, so the text's values
    // replace whatever the constructor stored in them.
    for (const auto& [bound, value] : remembered) bound->member->Assign(type.Reach(instance.get(), bound->depth), value);
    return instance;
}

}  // namespace

JsonObject UnsafeConverter::Parse(std::string_view text) { return SafeParser().Execute(text); }

// A tree is copied and a text is parsed as JSON, not taken as a string value. Anything else is
// written out and read back, so it takes the form the writer gives it: a colour becomes Text, an
// empty value null.
JsonObject UnsafeConverter::TreeOfAny(const AnyValue& source) {
    if (const JsonObject* tree = source.TryGet<JsonObject>()) return *tree;
    if (const std::string* text = source.TryGet<std::string>()) return Parse(*text);
    return Parse(Serializer(_bindingFlags).Execute(source));
}

// Walks the record's members rather than the map, so unknown keys are ignored and members without
// an entry keep what the instance already held.
void UnsafeConverter::FillRecord(const RecordType& type, const JsonDictionary& map, void* instance) {
    Level level(*this);
    if (map.IsEmpty()) return;
    const MemberList members(type, _bindingFlags);
    std::size_t filled = 0;
    for (const RecordType::Bound& bound : members.Get()) {
        if (filled >= map.Count()) break;
        const RecordMember& member = *bound.member;
        if (member.IsIgnored()) continue;
        const JsonObject* entry = EntryOf(member, map);
        if (entry == nullptr) continue;
        member.Fill(*this, *entry, type.Reach(instance, bound.depth));
        ++filled;
    }
}

// Returns an empty result when the tag has no name, the type cannot be created or the construction
// gives nothing. Filled means the caller's target was changed in place; Created hands over a new
// instance with its actual type. A target must come with its targetType.
UnsafeConverter::ClassResult UnsafeConverter::ReadClass(const RecordType& declared, const JsonObject& value,
                                                        const RecordType* targetType, void* target) {
    const JsonDictionary& map = value.DictValue();
    const RecordType* type = &declared;
    if (const JsonObject* tag = map.Find(OstrelJson::TYPE_FIELD_NAME)) {
        OstrelJson::TypeData data;
        ConvertTo(*tag, data, false, nullptr);
        if (data.Name.empty()) return {};
        // Only a registered record of the declared type or one derived from it: the text never
        // chooses any other type.
        const RecordType* named = RecordRegistry::FindByName(data.Name);
        // An unknown or unrelated name is no error: the map is then read as the declared type.
        if (named != nullptr && named->IsSameOrDerivedFrom(declared)) type = named;
    }
    // A target of a derived type can be filled as its base, but when the tag asks for a type
    // derived from the target's, a new instance is made instead.
    const bool fillsTarget = target != nullptr && targetType->IsSameOrDerivedFrom(*type);
    if (type->CustomConstruction() != nullptr && !fillsTarget) {
        std::shared_ptr<void> instance = Construct(*this, *type, map);
        if (!instance) return {};
        return {ClassResult::Kind::Created, std::move(instance), type};
    }
    // Checked before the target is used, so a type with neither custom construction nor creation
    // gives nothing even when a target could be filled.
    if (type->CustomConstruction() == nullptr && !type->CanCreate()) return {};
    if (fillsTarget) {
        FillRecord(*type, map, targetType->UpcastTo(target, *type));
        return {ClassResult::Kind::Filled, nullptr, nullptr};
    }
    std::shared_ptr<void> instance = type->Create();
    FillRecord(*type, map, instance.get());
    return {ClassResult::Kind::Created, std::move(instance), type};
}

void UnsafeConverter::ConvertAny(const JsonObject& value, AnyValue& slot, bool hasTarget) {
    // An object read into a value already there fills that value as its own type.
    if (hasTarget && !slot.IsEmpty() && value.Kind() == JsonKind::Object) {
        slot.ConvertInPlace(*this, value);
        return;
    }
    // Arrays, plain values and null replace the slot's content even when it holds a target.
    slot = value.Value();
}

std::optional<bool> UnsafeConverter::ToBoolean(const JsonObject& value) {
    switch (value.Kind()) {
        case JsonKind::Boolean: return std::get<bool>(value.Raw());
        case JsonKind::Integer: return std::get<std::int64_t>(value.Raw()) != 0;
        case JsonKind::Real: return std::get<double>(value.Raw()) != 0.0;
        case JsonKind::Text: {
            // White space and trailing zero characters are stripped in turn, so "True", blank,
            // zero still reads as true. Other words and digits such as "1" give no result.
            std::string_view text = WhiteSpace::Trim(std::get<std::string>(value.Raw()));
            while (!text.empty() && text.back() == '\0') text = WhiteSpace::Trim(text.substr(0, text.size() - 1));
            if (Platform::AsciiText::EqualsIgnoringCase(text, "true")) return true;
            if (Platform::AsciiText::EqualsIgnoringCase(text, "false")) return false;
            return std::nullopt;
        }
        default: return std::nullopt;
    }
}

std::optional<double> UnsafeConverter::ToReal(const JsonObject& value) {
    switch (value.Kind()) {
        case JsonKind::Boolean: return std::get<bool>(value.Raw()) ? 1.0 : 0.0;
        // Integers beyond 2^53 may lose their last digits: 9007199254740993 becomes
        // 9007199254740992.
        case JsonKind::Integer: return static_cast<double>(std::get<std::int64_t>(value.Raw()));
        case JsonKind::Real: return std::get<double>(value.Raw());
        case JsonKind::Text:
            return NumberParse::TryParseDouble(std::get<std::string>(value.Raw()),
                                               NumberStyles::Float | NumberStyles::AllowThousands);
        default: return std::nullopt;
    }
}

std::optional<std::int64_t> UnsafeConverter::ToSigned(const JsonObject& value) {
    switch (value.Kind()) {
        case JsonKind::Boolean: return std::get<bool>(value.Raw()) ? 1 : 0;
        case JsonKind::Integer: return std::get<std::int64_t>(value.Raw());
        // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        case JsonKind::Real: return NumberConversion::RoundHalfToEven<std::int64_t>(std::get<double>(value.Raw()));
        case JsonKind::Text: return NumberParse::TryParseInt64(std::get<std::string>(value.Raw()), NumberStyles::Integer);
        default: return std::nullopt;
    }
}

std::optional<std::uint64_t> UnsafeConverter::ToUnsigned(const JsonObject& value) {
    switch (value.Kind()) {
        case JsonKind::Boolean: return std::get<bool>(value.Raw()) ? 1 : 0;
        case JsonKind::Integer: return NumberConversion::Narrow<std::uint64_t>(std::get<std::int64_t>(value.Raw()));
        case JsonKind::Real: return NumberConversion::RoundHalfToEven<std::uint64_t>(std::get<double>(value.Raw()));
        case JsonKind::Text:
            // Parsed directly as unsigned, so a text can reach 18446744073709551615, which the
            // signed Integer kind cannot hold.
            return NumberParse::TryParseUInt64(std::get<std::string>(value.Raw()), NumberStyles::Integer);
        default: return std::nullopt;
    }
}

Platform::DateTime UnsafeConverter::ToDate(const JsonObject& value, const RecordMember* field) {
    // This parse is outside the try block, so what it raises goes on to the caller.
    if (field != nullptr && field->Date() != nullptr) return field->Date()->Parse(value.StringValue());
    try {
        return Platform::DateTime::FromBinary(value.LongValue());
    } catch (const Platform::ArgumentException&) {
        // Ticks out of range: no date at all.
        return Platform::DateTime();
    }
}

Platform::Color UnsafeConverter::ToColor(const JsonObject& value) {
    const std::string text = value.StringValue();
    if (auto color = Platform::ColorUtility::TryParseHtmlString(text)) return *color;
    // Accepts digits without their "#": "FF0000FF" is tried again as "#FF0000FF". If that fails
    // too, the result is transparent black.
    if (auto color = Platform::ColorUtility::TryParseHtmlString("#" + text)) return *color;
    return Platform::Color{0, 0, 0, 0};
}

Platform::Quaternion UnsafeConverter::ToQuaternion(const JsonObject& value) {
    const JsonArray& array = value.ArrayValue();
    if (array.size() == 4)
        return {array[0].FloatValue(), array[1].FloatValue(), array[2].FloatValue(), array[3].FloatValue()};
    // Three numbers are Euler angles in degrees, so 90 is passed on as about 1.5708; four are x,
    // y, z and w as the writer puts them. Any other count gives the identity.
    if (array.size() == 3)
        return Platform::Quaternion::FromEulerRadians({array[0].FloatValue() * DegreesToRadians,
                                                       array[1].FloatValue() * DegreesToRadians,
                                                       array[2].FloatValue() * DegreesToRadians});
    return Platform::Quaternion::Identity();
}

Platform::Version UnsafeConverter::ToVersion(const JsonObject& value) {
    return Platform::Version::TryParse(value.StringValue()).value_or(Platform::Version(0, 0));
}

const RecordType* UnsafeConverter::ToTypeReference(const JsonObject& value) {
    return RecordRegistry::FindByName(value.StringValue());
}

}  // namespace Velmo::Ostrel::Tools
