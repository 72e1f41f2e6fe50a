#pragma once
// Keeps the response body in memory: the default of every request. At most `limit` bytes are
// kept; a longer body stops the transfer as a data-processing error.

#include <cstdint>
#include <limits>
#include <string>

#include "platform/net/DownloadHandler.h"

namespace Platform::Detail {

class MemoryDownload : public DownloadHandler {
public:
    explicit MemoryDownload(std::uint64_t limit = std::numeric_limits<std::uint64_t>::max()) : _limit(limit) {}

    bool Begin(std::uint64_t expectedBytes) override;
    bool Write(std::string_view bytes) override;
    bool Complete() override { return true; }
    const std::string& Data() const override { return _data; }

protected:
    std::string& Buffer() { return _data; }

private:
    bool TooLong(std::uint64_t bytes);

    std::uint64_t _limit;
    std::string _data;
};

}  // namespace Platform::Detail
