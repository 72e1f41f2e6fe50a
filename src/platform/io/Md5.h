#pragma once
// MD5 digests through OpenSSL's streaming digest: bytes are fed in pieces of any size, and a file
// is read in pieces, never held whole. MD5 serves here to notice damaged or mismatched downloads,
// not to resist anyone forging a match.
//
//   Md5 digest;
//   digest.Update(firstPiece);
//   digest.Update(secondPiece);
//   std::string hex = digest.FinalHex();   // 32 lower-case hexadecimal digits
//
// A digest is one-shot: Update or Final after Final throw InvalidOperationException.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace Platform::IO {

class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    // Throws InvalidOperationException when OpenSSL cannot make the digest (memory or a provider
    // without MD5).
    Md5();
    ~Md5();
    Md5(Md5&& other) noexcept;
    Md5& operator=(Md5&& other) noexcept;
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;

    void Update(std::span<const std::uint8_t> bytes);
    void Update(std::string_view bytes);
    Digest Final();
    // The digest as 32 lower-case hexadecimal digits.
    std::string FinalHex();

    // The digest of the bytes, in hexadecimal.
    static std::string HexOf(std::string_view bytes);
    // The digest of the file's bytes, in hexadecimal, read in pieces. Throws IOException when the
    // file cannot be opened or read (a folder, a missing file).
    static std::string HexOfFile(const std::filesystem::path& path);

    static std::string ToHex(const Digest& digest);

private:
    void CheckOpen() const;

    evp_md_ctx_st* _context = nullptr;
};

}  // namespace Platform::IO
