#include "platform/net/MemoryDownload.h"

#include <algorithm>

namespace Platform::Detail {

namespace {
// An announced length is only a hint from outside: room for more than this is made as bytes come.
constexpr std::uint64_t MaxReserve = 16u << 20;
}  // namespace

bool MemoryDownload::Begin(std::uint64_t expectedBytes) {
    if (TooLong(expectedBytes)) return false;
    _data.reserve(static_cast<std::size_t>(std::min(expectedBytes, MaxReserve)));
    return true;
}

bool MemoryDownload::Write(std::string_view bytes) {
    if (TooLong(_data.size() + bytes.size())) return false;
    _data.append(bytes);
    return true;
}

bool MemoryDownload::TooLong(std::uint64_t bytes) {
    if (bytes <= _limit) return false;
    return Refuse("The response is longer than the limit of " + std::to_string(_limit) + " bytes.");
}

}  // namespace Platform::Detail
