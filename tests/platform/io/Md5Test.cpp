/*
 * Compares MD5 digests with published values, then shows that feeding data in pieces or reading it
 * from a file gives the same digest as hashing it in one call. It also fixes the life of a digest
 * object: updates come first, one final call ends it, and later use throws, even after a move.
 */
#include "platform/io/Md5.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/object/Exceptions.h"
#include "support/PlatformTest.h"

namespace {

namespace fs = std::filesystem;
using Platform::IO::Md5;

class Md5Test : public Testing::PlatformTest {
protected:
    fs::path WriteFile(const std::string& name, const std::string& bytes) {
        fs::path path = TempDir() / name;
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

// Bytes that differ from piece to piece, so a piece fed twice or dropped changes the digest.
std::string Varied(std::size_t size) {
    std::string bytes(size, '\0');
    // i * 131 alone would repeat every 256 bytes and make blocks of 4096 identical. Adding i /
    // 4096 shifts each block: byte 0 is 0 while byte 4096 is 1.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 4096) & 0xFF);
    return bytes;
}

TEST_F(Md5Test, GivesTheKnownDigestsInLowerCaseHex) {
    struct Case {
        std::string bytes;
        std::string hex;
    };
    const std::vector<Case> cases{
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 20));
        EXPECT_EQ(Md5::HexOf(c.bytes), c.hex);
    }
}

TEST_F(Md5Test, PiecesOfAnySizeGiveTheDigestOfTheWhole) {
    const std::string bytes = Varied(200003);
    const std::string whole = Md5::HexOf(bytes);
    // MD5 works on 64-byte blocks, so 63 and 65 make pieces straddle the block edges and 64 meets
    // them. As 200003 is three more than a multiple of 64, a partial block is left for the end.
    for (std::size_t piece : {std::size_t{1}, std::size_t{63}, std::size_t{64}, std::size_t{65}, std::size_t{4096},
                              std::size_t{100000}}) {
        SCOPED_TRACE(piece);
        Md5 digest;
        // substr shortens the last piece, for example to 3 bytes when the pieces are 100000 long.
        for (std::size_t at = 0; at < bytes.size(); at += piece) digest.Update(std::string_view(bytes).substr(at, piece));
        EXPECT_EQ(digest.FinalHex(), whole);
    }
}

TEST_F(Md5Test, AFileIsReadInPiecesToTheDigestOfItsBytes) {
    // Larger than one read piece, and not a multiple of it.
    for (std::size_t size : {std::size_t{0}, std::size_t{17}, (std::size_t{3} << 20) + 17}) {
        SCOPED_TRACE(size);
        const std::string bytes = Varied(size);
        EXPECT_EQ(Md5::HexOfFile(WriteFile("file_" + std::to_string(size), bytes)), Md5::HexOf(bytes));
    }
}

TEST_F(Md5Test, AFileThatCannotBeReadThrowsAnIOException) {
    EXPECT_THROW(Md5::HexOfFile(TempDir() / "missing.bundle"), Platform::IOException);
    // On Linux a folder can be opened for reading and fails at the read itself, so checking the
    // opening alone would yield the digest of no bytes.
    fs::create_directories(TempDir() / "folder.bundle");
    EXPECT_THROW(Md5::HexOfFile(TempDir() / "folder.bundle"), Platform::IOException);
}

TEST_F(Md5Test, AFinishedDigestRefusesMoreBytes) {
    Md5 digest;
    digest.Update("abc");
    EXPECT_EQ(Md5::ToHex(digest.Final()), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THROW(digest.Update("d"), Platform::InvalidOperationException);
    EXPECT_THROW(digest.Final(), Platform::InvalidOperationException);
    // The finished state must move along with the object, or the new one would give out a digest a
    // second time.
    Md5 moved = std::move(digest);
    EXPECT_THROW(moved.FinalHex(), Platform::InvalidOperationException);
}

}  // namespace
