#pragma once
// Where a web request's response body goes: kept in memory, streamed to a file, or opened as an
// asset bundle. The request's transfer calls Begin, then Write for each piece of the body in order,
// then one of Complete and Fail; never two calls at once, and none after the request has ended.
// A handler may throw: the request turns the exception into its data-processing error.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {
class AssetBundle;
}

namespace Platform::Detail {

class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    // Before the first Write; expectedBytes is the length the response announces, 0 when unknown.
    // False refuses the body (Error says why).
    virtual bool Begin(std::uint64_t expectedBytes) {
        (void)expectedBytes;
        return true;
    }
    // The next piece of the body. False stops the transfer (Error says why).
    virtual bool Write(std::string_view bytes) = 0;
    // The body is whole. False makes the request a data-processing error (Error says why).
    virtual bool Complete() = 0;
    // The transfer ended without the whole body, or with an error status.
    virtual void Fail() noexcept {}

    // A handler that opens a local file itself (a bundle) takes the file's path in place of its
    // bytes: CompleteFromFile stands for Begin, Write and Complete.
    virtual bool OpensLocalFiles() const { return false; }
    virtual bool CompleteFromFile(const std::filesystem::path& path) {
        (void)path;
        return false;
    }

    const std::string& Error() const { return _error; }
    void SetError(std::string error) { _error = std::move(error); }
    // The body kept in memory; empty for a handler that keeps none.
    virtual const std::string& Data() const;
    // The bundle a bundle request opened; none for other handlers.
    virtual std::shared_ptr<AssetBundle> Bundle() const { return nullptr; }

protected:
    bool Refuse(std::string error) {
        _error = std::move(error);
        return false;
    }

private:
    std::string _error;
};

}  // namespace Platform::Detail
