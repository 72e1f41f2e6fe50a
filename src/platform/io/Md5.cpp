/*
 * Computes MD5 digests through an OpenSSL context that each object owns alone. The constructor
 * makes the context, Update feeds it, and Final takes the result and frees it, so a null context
 * marks a digest that is finished or was moved from. HexOf and HexOfFile run that whole sequence
 * on a local object and return the text form.
 */
#include "platform/io/Md5.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

#include "platform/io/IOError.h"
#include "platform/object/Exceptions.h"

namespace Platform::IO {

namespace {

// Large enough that the system calls cost little beside the digest, small enough for any stack
// of callers: it lives on the heap.
constexpr std::size_t ReadPieceBytes = 1 << 20;

// Closes the file on each way out of HexOfFile, exceptions included. A negative number, left by a
// failed open, is not closed.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

Md5::Md5() : _context(EVP_MD_CTX_new()) {
    // A throwing constructor never reaches the destructor, so the context is freed here.
    // EVP_MD_CTX_free accepts null, which covers a failed allocation.
    if (!_context || EVP_DigestInit_ex(_context, EVP_md5(), nullptr) != 1) {
        EVP_MD_CTX_free(_context);
        _context = nullptr;
        throw InvalidOperationException("OpenSSL cannot make an MD5 digest.");
    }
}

Md5::~Md5() { EVP_MD_CTX_free(_context); }

Md5::Md5(Md5&& other) noexcept : _context(std::exchange(other._context, nullptr)) {}

Md5& Md5::operator=(Md5&& other) noexcept {
    // Without this test a self-move would free the context and then store the freed pointer back.
    if (this != &other) {
        EVP_MD_CTX_free(_context);
        _context = std::exchange(other._context, nullptr);
    }
    return *this;
}

void Md5::CheckOpen() const {
    if (!_context) throw InvalidOperationException("The MD5 digest is finished (or was moved from).");
}

void Md5::Update(std::span<const std::uint8_t> bytes) {
    CheckOpen();
    if (EVP_DigestUpdate(_context, bytes.data(), bytes.size()) != 1)
        throw InvalidOperationException("OpenSSL failed to update an MD5 digest.");
}

void Md5::Update(std::string_view bytes) {
    Update(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

Md5::Digest Md5::Final() {
    CheckOpen();
    Digest digest{};
    unsigned int length = 0;
    const int finished = EVP_DigestFinal_ex(_context, digest.data(), &length);
    // Freed and cleared before the outcome is checked, so a failed finish leaks nothing and leaves
    // the digest closed too.
    EVP_MD_CTX_free(std::exchange(_context, nullptr));
    if (finished != 1 || length != digest.size()) throw InvalidOperationException("OpenSSL failed to finish an MD5 digest.");
    return digest;
}

std::string Md5::FinalHex() { return ToHex(Final()); }

std::string Md5::ToHex(const Digest& digest) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex(digest.size() * 2, '0');
    for (std::size_t i = 0; i < digest.size(); ++i) {
        // High half first: the byte 0xA7 becomes "a7".
        hex[2 * i] = Digits[digest[i] >> 4];
        hex[2 * i + 1] = Digits[digest[i] & 0x0F];
    }
    return hex;
}

std::string Md5::HexOf(std::string_view bytes) {
    Md5 digest;
    digest.Update(bytes);
    return digest.FinalHex();
}

std::string Md5::HexOfFile(const std::filesystem::path& path) {
    constexpr std::string_view action = "read";
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) ThrowIOError(action, path, errno);
    ::posix_fadvise(file.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    Md5 digest;
    std::vector<std::uint8_t> piece(ReadPieceBytes);
    while (true) {
        ssize_t count = ::read(file.fd, piece.data(), piece.size());
        if (count < 0) {
            // A signal came before any byte was read, so nothing is lost by asking again.
            if (errno == EINTR) continue;
            ThrowIOError(action, path, errno);
        }
        // Zero bytes mean the end of the file. An empty file ends here on the first pass, with the
        // digest of no bytes.
        if (count == 0) return digest.FinalHex();
        // Only count bytes are fresh; after a short read the rest of the piece still holds older
        // data.
        digest.Update(std::span(piece.data(), static_cast<std::size_t>(count)));
    }
}

}  // namespace Platform::IO
