#pragma once
// The last measured offset between network time and device time, with the device's Unix time of
// that measurement, kept in the preferences store under an HMAC-SHA256 signature, so that a
// changed record is found out:
//   "plzzo_offset_data": Base64 of the UTF-8 text "<offset seconds>:<device Unix seconds>"
//   "plzzo_offset_sig":  Base64 of the 32-byte HMAC-SHA256 of that text.
// The key is this install's own: 32 bytes from the system's secure random source, made at the
// first Save and kept outside the preferences it protects, in the owner-only file KeyFileName of
// the persistent-data folder. Without that key file no record can be checked, so a record counts
// as missing. Main thread (the preferences store's users).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kivo/core/types/Result.h"

namespace Kivo::Core::Networking {

class SignedTimeOffsetStore {
public:
    SignedTimeOffsetStore() = delete;

    static constexpr std::string_view DATA_KEY = "plzzo_offset_data";
    static constexpr std::string_view SIG_KEY = "plzzo_offset_sig";
    static constexpr std::string_view KeyFileName = "time_offset.key";
    static constexpr std::size_t KeySize = 32;

    // Stores both entries and saves the preferences store. Throws Platform::IOException when the
    // key cannot be made or written.
    static void Save(std::int64_t offsetSeconds, std::int64_t deviceTime);
    // exists false (a success) when an entry or the key is missing; a record that does not verify
    // or parse is deleted and fails with "Failed to load or verify signed time offset data", the
    // reason ("HMAC mismatch", "Payload parse error") nested inside.
    static Types::Result<> TryLoad(bool& exists, std::int64_t& offsetSeconds, std::int64_t& deviceTime);
    // Whether both are present and equal, in a time that does not depend on where they differ.
    static bool FixedTimeEquals(std::optional<std::string_view> a, std::optional<std::string_view> b);

    // The key file's path.
    static std::string KeyPath();
    // The 32-byte HMAC-SHA256 of the payload under the key.
    static std::string Sign(std::string_view key, std::string_view payload);
};

}  // namespace Kivo::Core::Networking
