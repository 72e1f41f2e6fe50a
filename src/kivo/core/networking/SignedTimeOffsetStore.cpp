/*
 * Keeps an offset and a device time as signed text in the preferences, with the signing key in a
 * separate file. Save reads the key or makes one, signs the text and writes both entries. TryLoad
 * goes the other way: key, Base64, signature, then the numbers. A record that fails any step after
 * the key is deleted, so the next load reports it as missing. DATA_KEY and SIG_KEY therefore have
 * to be written and removed as a pair.
 */
#include "kivo/core/networking/SignedTimeOffsetStore.h"

#include <fcntl.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <exception>
#include <stdexcept>

#include "platform/app/Application.h"
#include "platform/io/Base64.h"
#include "platform/io/FileDescriptor.h"
#include "platform/io/IOError.h"
#include "platform/object/Exceptions.h"
#include "platform/storage/PlayerPrefs.h"

namespace Kivo::Core::Networking {

namespace {

constexpr std::string_view LoadFailure = "Failed to load or verify signed time offset data";

// The install's key; none when the file is missing or not a key.
std::optional<std::string> ReadKey() {
    const std::string path = SignedTimeOffsetStore::KeyPath();
    Platform::IO::FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return std::nullopt;
    // One byte more than a key, so that a longer file is noticed: one of 33 bytes fills 33 and is
    // rejected below.
    std::array<char, SignedTimeOffsetStore::KeySize + 1> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        // A signal may interrupt the read before any byte arrives; that is no failure, so it is
        // tried again.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        filled += static_cast<std::size_t>(count);
    }
    if (filled != SignedTimeOffsetStore::KeySize) return std::nullopt;
    return std::string(bytes.data(), filled);
}

// A new key in a new owner-only file, replacing one that is not a key.
std::string MakeKey() {
    std::array<unsigned char, SignedTimeOffsetStore::KeySize> key{};
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1)
        throw Platform::IOException("The secure random source gave no key.");
    const std::string path = SignedTimeOffsetStore::KeyPath();
    ::unlink(path.c_str());
    // With O_EXCL the open fails if anything already stands at the path, so the key is not written
    // into an existing file with other permissions. Mode 0600 leaves access to the owner alone.
    Platform::IO::FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (file.Get() < 0) Platform::IO::ThrowIOError("create", path, errno);
    std::size_t written = 0;
    // A single write may take only part of the bytes, so the loop continues from where the last
    // one stopped.
    while (written < key.size()) {
        const ssize_t count = ::write(file.Get(), key.data() + written, key.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) Platform::IO::ThrowIOError("write", path, errno);
        written += static_cast<std::size_t>(count);
    }
    // The key is flushed before Save stores a record that can be checked only with it.
    if (::fsync(file.Get()) != 0) Platform::IO::ThrowIOError("sync", path, errno);
    return std::string(reinterpret_cast<const char*>(key.data()), key.size());
}

// A decimal 64-bit integer with an optional sign and nothing else.
std::optional<std::int64_t> ParseInteger(std::string_view text) {
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // std::from_chars accepts a minus sign but no plus, hence the plus is removed by hand. The
    // digit test then keeps "+-5" from passing as -5.
    if (text.empty() || (plus && (text.front() < '0' || text.front() > '9'))) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects numbers beyond 64 bits through the error code, and trailing text such as "5x"
    // through the end pointer.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Both entries go together, since neither can be verified without the other; the key file stays
// for the next Save.
void DeleteRecord() {
    Platform::PlayerPrefs::DeleteKey(SignedTimeOffsetStore::DATA_KEY);
    Platform::PlayerPrefs::DeleteKey(SignedTimeOffsetStore::SIG_KEY);
    Platform::PlayerPrefs::Save();
}

// std::throw_with_nested captures the exception being handled, so the reason must really be thrown
// and caught first. The outer catch then turns the pair into a failed result instead of letting it
// escape.
Types::Result<> Failed(std::string_view reason) {
    try {
        try {
            throw std::runtime_error(std::string(reason));
        } catch (...) {
            std::throw_with_nested(Platform::InvalidOperationException(std::string(LoadFailure)));
        }
    } catch (...) {
        return Types::Result<>::Failure(std::current_exception());
    }
}

}  // namespace

std::string SignedTimeOffsetStore::KeyPath() {
    return Platform::Application::PersistentDataPath() + "/" + std::string(KeyFileName);
}

std::string SignedTimeOffsetStore::Sign(std::string_view key, std::string_view payload) {
    // The array has room for the largest digest OpenSSL produces; only the length HMAC reports is
    // returned.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(payload.data()),
              payload.size(), digest.data(), &length))
        throw std::runtime_error("HMAC-SHA256 failed");
    return std::string(reinterpret_cast<const char*>(digest.data()), length);
}

// An existing key is reused. When a new one is made, a record signed with an older key could no
// longer be verified, but both entries are overwritten here anyway.
void SignedTimeOffsetStore::Save(std::int64_t offsetSeconds, std::int64_t deviceTime) {
    std::optional<std::string> key = ReadKey();
    if (!key) key = MakeKey();
    // An offset of -5 at device time 1700000000 becomes "-5:1700000000".
    const std::string payload = std::to_string(offsetSeconds) + ":" + std::to_string(deviceTime);
    Platform::PlayerPrefs::SetString(DATA_KEY, Platform::IO::Base64::Encode(payload));
    Platform::PlayerPrefs::SetString(SIG_KEY, Platform::IO::Base64::Encode(Sign(*key, payload)));
    Platform::PlayerPrefs::Save();
}

Types::Result<> SignedTimeOffsetStore::TryLoad(bool& exists, std::int64_t& offsetSeconds, std::int64_t& deviceTime) {
    // On failure exists stays true and both numbers stay 0, so callers have to look at the result
    // as well as the flag.
    exists = true;
    offsetSeconds = 0;
    deviceTime = 0;
    const std::optional<std::string> key = ReadKey();
    if (!key || !Platform::PlayerPrefs::HasKey(DATA_KEY) || !Platform::PlayerPrefs::HasKey(SIG_KEY)) {
        exists = false;
        return Types::Result<>::Success();
    }
    std::string payload, signature;
    try {
        payload = Platform::IO::Base64::Decode(Platform::PlayerPrefs::GetString(DATA_KEY));
        signature = Platform::IO::Base64::Decode(Platform::PlayerPrefs::GetString(SIG_KEY));
    } catch (const std::exception& e) {
        DeleteRecord();
        return Failed(e.what());
    }
    // The signature is checked before the text is parsed, so the numbers are only read from a
    // payload that matches the key.
    if (!FixedTimeEquals(Sign(*key, payload), signature)) {
        DeleteRecord();
        return Failed("HMAC mismatch");
    }
    // Splits at the first colon; a second one would end up in the time part, where ParseInteger
    // rejects it.
    const std::size_t colon = payload.find(':');
    const std::optional<std::int64_t> offset =
        colon == std::string::npos ? std::nullopt : ParseInteger(std::string_view(payload).substr(0, colon));
    const std::optional<std::int64_t> time =
        colon == std::string::npos ? std::nullopt : ParseInteger(std::string_view(payload).substr(colon + 1));
    if (!offset || !time) {
        DeleteRecord();
        return Failed("Payload parse error");
    }
    offsetSeconds = *offset;
    deviceTime = *time;
    return Types::Result<>::Success();
}

bool SignedTimeOffsetStore::FixedTimeEquals(std::optional<std::string_view> a, std::optional<std::string_view> b) {
    if (!a || !b || a->size() != b->size()) return false;
    unsigned char difference = 0;
    // Each XOR is 0 only for equal bytes, and the OR keeps any bit that was ever set, so the loop
    // runs to the end without an early exit.
    for (std::size_t i = 0; i < a->size(); ++i)
        difference |= static_cast<unsigned char>((*a)[i] ^ (*b)[i]);
    return difference == 0;
}

}  // namespace Kivo::Core::Networking
