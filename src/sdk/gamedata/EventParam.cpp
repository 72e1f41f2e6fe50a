/*
 * Turns a parameter's variant into text in two families: JSON, written through the SDK's
 * serializer, and plain text for vendors and sampling. Both visit the variant and settle the empty
 * alternative first, as null or as no text. Plain text falls back on the compact JSON for
 * structured values, so the two forms agree there.
 */
#include "sdk/gamedata/EventParam.h"

#include <optional>
#include <type_traits>

#include "platform/lang/FloatText.h"
#include "sdk/tools/BindingFlags.h"
#include "sdk/tools/Serializer.h"

namespace Velmo::Ostrel::GameData {

namespace {
// Writes into a serializer that is already in the middle of an object; CompactJson instead
// produces a whole text by itself.
void WriteValue(Tools::Serializer& serializer, const EventParam::Value& value) {
    std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                serializer.WriteNull();
            else
                serializer.WriteValue(held, Tools::SerializationConfig{});
        },
        value);
}

std::string CompactJson(const EventParam::Value& value) {
    Tools::Serializer serializer(Tools::BindingFlags::All);
    // Execute takes one value; a visit writes whichever the parameter holds.
    return std::visit(
        [&](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "null";
            else
                return serializer.Execute(held);
        },
        value);
}
// The value as text: nothing for none, a boolean as one of the two words, numbers in the invariant
// form, a text as it is, a structured value as its compact JSON.
std::optional<std::string> TextOf(const EventParam::Value& value, const char* yes, const char* no) {
    return std::visit(
        [&](const auto& held) -> std::optional<std::string> {
            using T = std::decay_t<decltype(held)>;
            // The order matters: bool is also an integral type, so without its own earlier branch
            // true would come out as "1". What passes every test here is a JsonObject.
            if constexpr (std::is_same_v<T, std::monostate>)
                return std::nullopt;
            else if constexpr (std::is_same_v<T, bool>)
                return held ? yes : no;
            else if constexpr (std::is_integral_v<T>)
                return std::to_string(held);
            else if constexpr (std::is_floating_point_v<T>)
                return Platform::FloatText::ToString(held);
            else if constexpr (std::is_same_v<T, std::string>)
                return held;
            else
                return CompactJson(value);
        },
        value);
}
}  // namespace

std::string EventParam::ToString() const { return key + ": " + CompactJson(value); }

// An empty optional stands for no value, which keeps it apart from an empty text.
std::pair<std::string, std::optional<std::string>> EventParam::ToAppsflyerParameter() const {
    return {key, TextOf(value, "true", "false")};
}

// No value and an empty text both give "" here; true gives "True", unlike the vendor form's
// "true".
std::string EventParam::ToInvariantString() const { return TextOf(value, "True", "False").value_or(""); }

void EventParam::WriteJson(Tools::Serializer& serializer, const EventParam& parameter) {
    serializer.BeginObject();
    serializer.Key("key");
    serializer.WriteText(parameter.key);
    serializer.Separator();
    serializer.Key("value");
    WriteValue(serializer, parameter.value);
    serializer.EndObject();
}

std::string EventParam::ToJson(std::span<const EventParam> parameters) {
    Tools::Serializer serializer(Tools::BindingFlags::All);
    serializer.BeginArray();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // The separator goes before each element but the first, so an empty list gives [].
        if (i > 0) serializer.Separator();
        WriteJson(serializer, parameters[i]);
    }
    serializer.EndArray();
    return serializer.Take();
}

}  // namespace Velmo::Ostrel::GameData
