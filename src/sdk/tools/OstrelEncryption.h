#pragma once
// The SDK store's cipher: XXTEA (the corrected Block TEA of Wheeler and Needham, delta 0x9E3779B9,
// 6 + 52 / n rounds for n words) over the whole payload read as 32-bit little-endian words, the
// last one filled up with zero bytes. The key text is doubled until it is at least 16 characters
// long; its first 16 bytes are the four little-endian key words. There is no header, length or
// checksum: deciphering gives every word back, the padding included.
//
// The store keys it from the domain's name, so it hides the files' content from a casual look and
// protects nothing: no credential belongs in it.
//
// An empty payload or key is returned as it is, and so is a payload of fewer than two words,
// which the cipher cannot mix. Any thread.

#include <string>
#include <string_view>

namespace Velmo::Ostrel::Tools {

class OstrelEncryption {
public:
    OstrelEncryption() = delete;

    static constexpr unsigned DELTA = 0x9E3779B9u;

    static std::string Encrypt(std::string_view data, std::string_view key);
    static std::string Decrypt(std::string_view data, std::string_view key);
    // The same on the bytes where they are: a payload that is enciphered or deciphered is first
    // filled up with zero bytes to whole words.
    static void EncryptInPlace(std::string& data, std::string_view key);
    static void DecryptInPlace(std::string& data, std::string_view key);

    // The Base64 text of the enciphered UTF-8 bytes, and back; empty text or key come back as
    // they are. Decrypting text that is not Base64 throws FormatException.
    static std::string EncryptText(std::string_view text, std::string_view key);
    static std::string DecryptText(std::string_view text, std::string_view key);
};

}  // namespace Velmo::Ostrel::Tools
