#pragma once
// What the admin panel and registry need to know of a value's type, in place of reflection: its
// kind, the names of an enum's members, its text form and how a new value (text from the panel,
// or a value of another type) is converted to it. One object per C++ type, made on first use.
//
// Conversion: a value of the type passes unchanged; text is read with the invariant rules whatever
// the device's language ("1.5" is one and a half everywhere): integers in the integer style,
// reals in the float style with thousands separators, "True"/"False" in any letter case, an enum
// by a member's exact name, a comma-separated list of names or a decimal number. Text that does not
// read throws FormatException (ArgumentException for an enum name), a number out of the type's
// range OverflowException, any other pair of types InvalidCastException.
//
// An enum takes part by specialising AdminEnumMembers with its members in value order:
//
//   template <> struct Velmo::Tamber::Admin::AdminEnumMembers<Speed> {
//       static std::vector<std::pair<std::string, Speed>> Members() { return {{"Slow", Speed::Slow}, ...}; }
//   };

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <typeinfo>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object/TypeName.h"

namespace Velmo::Tamber::Admin {

template <typename E>
struct AdminEnumMembers;

class AdminValueType {
public:
    enum class Kind { Boolean, Enum, SignedInteger, UnsignedInteger, Real, Text, Other };

    template <typename T>
    static std::shared_ptr<const AdminValueType> Of();

    const Platform::TypeId& Type() const { return _type; }
    Kind GetKind() const { return _kind; }
    bool IsInteger() const { return _kind == Kind::SignedInteger || _kind == Kind::UnsignedInteger; }
    // An enum's member names in value order; empty for other kinds.
    const std::vector<std::string>& EnumNames() const { return _enumNames; }

    bool IsTypeOf(const std::any& value) const { return value.type() == *_info; }
    // The text form of a value of this type (an enum value that is no member: its number).
    std::string ToText(const std::any& value) const;
    // The value converted to this type (see above).
    std::any Convert(const std::any& value) const;

    // The text form of a value of one of the basic types (text, bool, integers, reals); the
    // empty text for none or another type.
    static std::string TextOf(const std::any& value);

private:
    using Text = std::function<std::string(const std::any&)>;
    using Parse = std::function<std::any(std::string_view)>;

    template <typename T>
    static std::shared_ptr<AdminValueType> Make();
    template <typename E>
    void FillEnum();

    std::string EnumText(std::int64_t number) const;
    std::int64_t EnumNumber(std::string_view text) const;

    static std::int64_t ReadSigned(std::string_view text, std::int64_t min, std::int64_t max);
    static std::uint64_t ReadUnsigned(std::string_view text, std::uint64_t max);
    static double ReadReal(std::string_view text);
    static bool ReadBoolean(std::string_view text);

    Platform::TypeId _type;
    const std::type_info* _info = &typeid(void);
    Kind _kind = Kind::Other;
    std::vector<std::string> _enumNames;
    std::vector<std::int64_t> _enumNumbers;
    Text _toText;
    Parse _parse;
};

template <typename T>
std::shared_ptr<const AdminValueType> AdminValueType::Of() {
    static const std::shared_ptr<const AdminValueType> type = Make<T>();
    return type;
}

template <typename E>
void AdminValueType::FillEnum() {
    for (const auto& [name, value] : AdminEnumMembers<E>::Members()) {
        _enumNames.push_back(name);
        _enumNumbers.push_back(static_cast<std::int64_t>(value));
    }
}

template <typename T>
std::shared_ptr<AdminValueType> AdminValueType::Make() {
    auto type = std::make_shared<AdminValueType>();
    type->_type = Platform::TypeId::Of<T>();
    type->_info = &typeid(T);
    const AdminValueType* self = type.get();
    if constexpr (std::is_same_v<T, bool>) {
        type->_kind = Kind::Boolean;
        type->_parse = [](std::string_view text) { return std::any(ReadBoolean(text)); };
    } else if constexpr (std::is_enum_v<T>) {
        type->_kind = Kind::Enum;
        type->template FillEnum<T>();
        type->_toText = [self](const std::any& value) {
            return self->EnumText(static_cast<std::int64_t>(std::any_cast<T>(value)));
        };
        type->_parse = [self](std::string_view text) { return std::any(static_cast<T>(self->EnumNumber(text))); };
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        type->_kind = Kind::SignedInteger;
        type->_parse = [](std::string_view text) {
            return std::any(static_cast<T>(ReadSigned(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max())));
        };
    } else if constexpr (std::is_integral_v<T>) {
        type->_kind = Kind::UnsignedInteger;
        type->_parse = [](std::string_view text) {
            return std::any(static_cast<T>(ReadUnsigned(text, std::numeric_limits<T>::max())));
        };
    } else if constexpr (std::is_floating_point_v<T>) {
        type->_kind = Kind::Real;
        type->_parse = [](std::string_view text) { return std::any(static_cast<T>(ReadReal(text))); };
    } else if constexpr (std::is_same_v<T, std::string>) {
        type->_kind = Kind::Text;
        type->_parse = [](std::string_view text) { return std::any(std::string(text)); };
    }
    if (!type->_toText) type->_toText = [](const std::any& value) { return TextOf(value); };
    return type;
}

}  // namespace Velmo::Tamber::Admin
