#pragma once
// Streams the response body to a file as it arrives; nothing of it stays in memory. The file is
// made (or emptied) when the first bytes arrive, or at the end for an empty body, and is on the
// disk (fsync) before the request reports success. After a failure the file keeps what was
// written; the caller decides whether to delete it. The folder must exist.

#include <filesystem>

#include "platform/net/DownloadHandler.h"

namespace Platform::Detail {

class FileDownload final : public DownloadHandler {
public:
    explicit FileDownload(std::filesystem::path path) : _path(std::move(path)) {}
    ~FileDownload() override;

    bool Write(std::string_view bytes) override;
    bool Complete() override;
    void Fail() noexcept override;

private:
    void Open();
    void Close() noexcept;

    std::filesystem::path _path;
    int _fd = -1;
};

}  // namespace Platform::Detail
