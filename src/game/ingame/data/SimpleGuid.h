#pragma once
// The 16-byte id of a placed level item. The bytes are a GUID in its little-endian array layout;
// no bytes means the placement has no id. Two ids are equal when their GUIDs are, so an empty id
// equals the all-zero id (only the first IsEmpty). Its text is the GUID's lower-case 8-4-4-4-12
// form, the form saves store and compare. A plain value, copied freely.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/lang/Guid.h"

namespace ZuvodoRazidav::InGame::Data {

class SimpleGuid {
public:
    SimpleGuid() = default;
    // Any length but 16 is the fatal assertion "Invalid Id length" (it throws).
    explicit SimpleGuid(std::span<const std::uint8_t> bytes);
    explicit SimpleGuid(const Platform::Guid& guid);

    // A new random id (version 4).
    static SimpleGuid New();

    bool IsEmpty() const { return !_hasBytes; }
    Platform::Guid ToGuid() const;
    std::string ToString() const { return ToGuid().ToString(); }
    // The stored bytes; empty for an empty id.
    std::span<const std::uint8_t> Bytes() const {
        return _hasBytes ? std::span<const std::uint8_t>(_bytes) : std::span<const std::uint8_t>();
    }

    bool Equals(const SimpleGuid& other) const { return ToGuid() == other.ToGuid(); }
    friend bool operator==(const SimpleGuid& left, const SimpleGuid& right) { return left.Equals(right); }
    std::size_t GetHashCode() const;

private:
    std::array<std::uint8_t, 16> _bytes{};
    bool _hasBytes = false;
};

}  // namespace ZuvodoRazidav::InGame::Data

template <>
struct std::hash<ZuvodoRazidav::InGame::Data::SimpleGuid> {
    std::size_t operator()(const ZuvodoRazidav::InGame::Data::SimpleGuid& id) const { return id.GetHashCode(); }
};
