/*
 * Converts ids between raw bytes and a GUID; both directions go through GuidLayout, so they share
 * one byte order, and an id without bytes reads as the default GUID.
 */
#include "game/ingame/data/SimpleGuid.h"

#include <algorithm>

#include "kivo/core/logging/KivoAssert.h"
#include "platform/lang/GuidLayout.h"

namespace ZuvodoRazidav::InGame::Data {

using Kivo::Core::Logging::KivoAssert;

SimpleGuid::SimpleGuid(std::span<const std::uint8_t> bytes) {
    // The check comes before the copy because a longer span would write past the 16-byte array.
    KivoAssert::IsTrue(bytes.size() == 16, "Invalid Id length", false);
    std::copy(bytes.begin(), bytes.end(), _bytes.begin());
    _hasBytes = true;
}

SimpleGuid::SimpleGuid(const Platform::Guid& guid)
    : _bytes(Platform::GuidLayout::ToByteArray(guid)), _hasBytes(true) {}

SimpleGuid SimpleGuid::New() { return SimpleGuid(Platform::Guid::NewGuid()); }

Platform::Guid SimpleGuid::ToGuid() const {
    return _hasBytes ? Platform::GuidLayout::FromByteArray(_bytes) : Platform::Guid();
}

std::size_t SimpleGuid::GetHashCode() const { return _hasBytes ? Platform::GuidLayout::Hash(ToGuid()) : 0; }

}  // namespace ZuvodoRazidav::InGame::Data
