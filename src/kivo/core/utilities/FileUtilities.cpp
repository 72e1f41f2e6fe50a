#include "kivo/core/utilities/FileUtilities.h"

#include <fmt/format.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <source_location>
#include <string>
#include <system_error>
#include <vector>

#include "kivo/core/logging/KivoLogger.h"
#include "platform/app/Debug.h"
#include "platform/object/Exceptions.h"
#include "platform/task/SwitchToMainThreadAwaiter.h"
#include "platform/task/SwitchToThreadPoolAwaiter.h"

namespace Kivo::Core::Utilities {

namespace {

constexpr int TryDeleteLine = 106;
constexpr std::size_t ChunkSize = 64 * 1024;

struct GzCloser {
    void operator()(gzFile file) const { gzclose(file); }
};
using GzFile = std::unique_ptr<std::remove_pointer_t<gzFile>, GzCloser>;

struct ZipDiscarder {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipDiscarder>;

void GzipInto(std::ifstream& in, const std::filesystem::path& target) {
    GzFile out(gzopen(target.c_str(), "wb1"));
    if (!out) throw Platform::IOException(fmt::format("Could not create '{}'.", target.string()));
    std::array<char, ChunkSize> buffer;
    while (in) {
        in.read(buffer.data(), buffer.size());
        auto count = static_cast<unsigned>(in.gcount());
        if (count > 0 && gzwrite(out.get(), buffer.data(), count) != static_cast<int>(count))
            throw Platform::IOException(fmt::format("Could not write '{}'.", target.string()));
    }
    if (in.bad()) throw Platform::IOException("Could not read the file to compress.");
    if (gzclose(out.release()) != Z_OK)
        throw Platform::IOException(fmt::format("Could not write '{}'.", target.string()));
}

std::string ZipError(zip_t* archive) { return zip_strerror(archive); }

// Every regular file under the folder, as (path, entry name), sorted by entry name.
std::vector<std::pair<std::filesystem::path, std::string>> FilesUnder(const std::filesystem::path& folder) {
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        files.emplace_back(entry.path(), entry.path().lexically_relative(folder).generic_string());
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return files;
}

void AddFile(zip_t* archive, const std::filesystem::path& path, const std::string& name) {
    zip_source_t* source = zip_source_file(archive, path.c_str(), 0, -1);
    if (!source) throw Platform::IOException(fmt::format("Could not read '{}': {}", path.string(), ZipError(archive)));
    zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        throw Platform::IOException(fmt::format("Could not add '{}': {}", name, ZipError(archive)));
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
}

}  // namespace

void FileUtilities::CompressFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::ifstream in(source, std::ios::binary);
    if (!in) throw Platform::IOException(fmt::format("Could not open '{}' for reading.", source.string()));
    try {
        GzipInto(in, target);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(target, ignored);
        throw;
    }
}

void FileUtilities::CompressDirectory(const std::filesystem::path& sourceDirectory,
                                      const std::filesystem::path& targetFilePath) {
    if (!std::filesystem::is_directory(sourceDirectory))
        throw Platform::DirectoryNotFoundException("Source directory does not exist: " + sourceDirectory.string());
    auto files = FilesUnder(sourceDirectory);
    int error = 0;
    ZipArchive archive(zip_open(targetFilePath.c_str(), ZIP_CREATE | ZIP_EXCL, &error));
    if (!archive) {
        zip_error_t details;
        zip_error_init_with_code(&details, error);
        std::string reason = zip_error_strerror(&details);
        zip_error_fini(&details);
        throw Platform::IOException(fmt::format("Could not create '{}': {}", targetFilePath.string(), reason));
    }
    for (const auto& [path, name] : files) AddFile(archive.get(), path, name);
    if (zip_close(archive.get()) != 0)
        throw Platform::IOException(
            fmt::format("Could not write '{}': {}", targetFilePath.string(), ZipError(archive.get())));
    archive.release();  // closed
}

namespace {

// The archive of the files; throws Platform::IOException when the archive itself fails.
void ZipInto(const std::vector<std::string>& filePaths, const std::string& zipFilePath) {
    int error = 0;
    ZipArchive archive(zip_open(zipFilePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error));
    if (!archive) {
        zip_error_t details;
        zip_error_init_with_code(&details, error);
        std::string reason = zip_error_strerror(&details);
        zip_error_fini(&details);
        throw Platform::IOException(fmt::format("Could not create '{}': {}", zipFilePath, reason));
    }
    for (const std::string& path : filePaths) {
        std::error_code missing;
        if (!std::filesystem::is_regular_file(path, missing)) {
            Platform::Debug::LogWarning("File not found: " + path);
            continue;
        }
        try {
            AddFile(archive.get(), path, std::filesystem::path(path).filename().string());
        } catch (const std::exception& e) {
            Platform::Debug::LogError(fmt::format("Failed to add file '{}' to zip: {}", path, e.what()));
        }
    }
    if (zip_close(archive.get()) != 0)
        throw Platform::IOException(fmt::format("Could not write '{}': {}", zipFilePath, ZipError(archive.get())));
    archive.release();  // closed
}

}  // namespace

Platform::Task<Types::Result<std::string>> FileUtilities::ZipFiles(std::vector<std::string> filePaths,
                                                                   std::string zipFilePath) {
    co_await Platform::SwitchToThreadPool();
    std::exception_ptr failure;
    try {
        ZipInto(filePaths, zipFilePath);
    } catch (const std::exception& e) {
        failure = std::current_exception();
        Platform::Debug::LogError(std::string("Error occurred while creating zip file: ") + e.what());
        std::error_code deleteError;
        if (!std::filesystem::exists(zipFilePath, deleteError) || std::filesystem::remove(zipFilePath, deleteError))
            Platform::Debug::Log("Incomplete zip file deleted.");
        else
            Platform::Debug::LogError("Failed to delete incomplete zip file: " + deleteError.message());
    }
    co_await Platform::SwitchToMainThread();
    if (failure) co_return Types::Result<std::string>::Failure(failure);
    co_return Types::Result<std::string>::Success(zipFilePath);
}

bool FileUtilities::TryDelete(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        error = std::make_error_code(std::errc::is_a_directory);
    else
        std::filesystem::remove(path, error);
    if (!error) return true;
    Logging::KivoLogger::Error(
        fmt::format("Failed to delete file '{}': {}", path.string(), error.message()), nullptr, std::nullopt, nullptr,
        Logging::CallerLocation{"TryDelete", std::source_location::current().file_name(), TryDeleteLine});
    return false;
}

}  // namespace Kivo::Core::Utilities
