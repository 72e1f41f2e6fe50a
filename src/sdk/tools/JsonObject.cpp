#include "sdk/tools/JsonObject.h"

#include <cmath>
#include <limits>

#include "platform/lang/FloatText.h"
#include "platform/lang/NumberParse.h"
#include "sdk/tools/AnyValue.h"
#include "sdk/tools/BindingFlags.h"
#include "sdk/tools/NumberConversion.h"
#include "sdk/tools/Serializer.h"

namespace Velmo::Ostrel::Tools {

using Platform::NumberStyles;
namespace NumberParse = Platform::NumberParse;

namespace {

template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

const JsonArray& EmptyArray() {
    static const JsonArray empty;
    return empty;
}

const JsonDictionary& EmptyDictionary() {
    static const JsonDictionary empty;
    return empty;
}

std::int64_t TextAsLong(const std::string& text) {
    return NumberParse::TryParseInt64(text, NumberStyles::Integer).value_or(0);
}

double TextAsDouble(const std::string& text) { return NumberParse::TryParseDouble(text, NumberStyles::Any).value_or(0.0); }

}  // namespace

JsonObject::JsonObject(JsonArray value) : _value(std::make_shared<const JsonArray>(std::move(value))) {}
JsonObject::JsonObject(JsonDictionary value) : _value(std::make_shared<const JsonDictionary>(std::move(value))) {}
JsonObject::JsonObject(std::shared_ptr<const JsonArray> value) {
    if (value) _value = std::move(value);
}
JsonObject::JsonObject(std::shared_ptr<const JsonDictionary> value) {
    if (value) _value = std::move(value);
}

AnyValue JsonObject::Value() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return AnyValue(); },
                          [](const std::shared_ptr<const JsonArray>& array) { return AnyValue(*array); },
                          [](const std::shared_ptr<const JsonDictionary>& object) { return AnyValue(*object); },
                          [](const auto& value) { return AnyValue(value); },
                      },
                      _value);
}

bool JsonObject::BoolValue() const {
    return std::visit(Overloaded{
                          [](bool value) { return value; },
                          [](std::int64_t value) { return value == 1; },
                          [](double value) { return std::fabs(value - 1.0) < std::numeric_limits<double>::denorm_min(); },
                          [](const std::string& text) { return text == "true" || text == "on" || text == "1"; },
                          [](const auto&) { return false; },
                      },
                      _value);
}

std::int64_t JsonObject::LongValue() const {
    return std::visit(Overloaded{
                          [](bool value) -> std::int64_t { return value ? 1 : 0; },
                          [](std::int64_t value) { return value; },
                          [](double value) { return NumberConversion::TruncateSaturating<std::int64_t>(value); },
                          [](const std::string& text) { return TextAsLong(text); },
                          [](const auto&) -> std::int64_t { return 0; },
                      },
                      _value);
}

std::int32_t JsonObject::IntValue() const {
    if (const double* real = std::get_if<double>(&_value)) return NumberConversion::TruncateSaturating<std::int32_t>(*real);
    // The low 32 bits of the 64-bit reading.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(LongValue()));
}

double JsonObject::DoubleValue() const {
    return std::visit(Overloaded{
                          [](bool value) { return value ? 1.0 : 0.0; },
                          [](std::int64_t value) { return static_cast<double>(value); },
                          [](double value) { return value; },
                          [](const std::string& text) { return TextAsDouble(text); },
                          [](const auto&) { return 0.0; },
                      },
                      _value);
}

float JsonObject::FloatValue() const {
    if (const std::int64_t* integer = std::get_if<std::int64_t>(&_value)) return static_cast<float>(*integer);
    return NumberConversion::ToFloat(DoubleValue());
}

std::string JsonObject::StringValue() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return std::string(); },
                          [](bool value) { return std::string(value ? "True" : "False"); },
                          [](std::int64_t value) { return std::to_string(value); },
                          [](double value) { return Platform::FloatText::ToString(value); },
                          [](const std::string& text) { return text; },
                          [this](const auto&) { return Serializer(BindingFlags::All).Execute(*this); },
                      },
                      _value);
}

const JsonArray& JsonObject::ArrayValue() const {
    const auto* array = std::get_if<std::shared_ptr<const JsonArray>>(&_value);
    return array ? **array : EmptyArray();
}

const JsonDictionary& JsonObject::DictValue() const {
    const auto* object = std::get_if<std::shared_ptr<const JsonDictionary>>(&_value);
    return object ? **object : EmptyDictionary();
}

bool JsonObject::operator==(const JsonObject& other) const {
    if (_value.index() != other._value.index()) return false;
    switch (Kind()) {
        case JsonKind::Array: return ArrayValue() == other.ArrayValue();
        case JsonKind::Object: return DictValue() == other.DictValue();
        default: return _value == other._value;
    }
}

}  // namespace Velmo::Ostrel::Tools
