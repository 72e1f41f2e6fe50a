#pragma once
// An asset bundle: a zip archive of named assets, opened from a file or from bytes in memory. What
// the assets are (sprites, level data) is up to the code that reads them; the bundle gives their
// names and bytes.
//
// Bundle files come from outside (downloads), so nothing in them is trusted: the archive's
// directory is checked when it opens (libzip's consistency checks), every entry's size is held
// against a limit, and so is their sum; an entry is read only up to the size the directory gives,
// and its checksum is tested as it is read. A file that is not a zip archive, is damaged or breaks a
// limit gives no bundle and an error text.
//
// A bundle is an engine object: Unload closes it, frees what it holds and marks it destroyed, so
// every Ref to it reads empty from then on. Thread-safe: a bundle opened on a worker may be read on
// the main thread; reads of one bundle run one at a time.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <map>
#include <vector>

#include "platform/object/Object.h"

struct zip;

namespace Platform {

// What one bundle may hold.
struct AssetBundleLimits {
    // The largest asset, uncompressed.
    std::uint64_t maxEntryBytes = 256ull << 20;
    // All assets together, uncompressed; also the largest bundle file read into memory.
    std::uint64_t maxTotalBytes = 1ull << 30;
    std::uint64_t maxEntries = 65536;
};

class AssetBundle final : public Object {
public:
    using Limits = AssetBundleLimits;

    // The bundle, or nullptr with the reason in *error (when given). The bundle's name is the
    // file's name.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path, std::string* error = nullptr,
                                                     const Limits& limits = {});
    // The same for the bytes of a bundle file; the bundle keeps them while it is loaded.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string bytes, std::string* error = nullptr,
                                                       const Limits& limits = {}, std::string name = {});

    ~AssetBundle() override;
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // The assets' names (the archive's entry paths, folders left out) in archive order; none once
    // unloaded.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view name) const;

    // The asset's bytes, or none when the bundle holds no asset of that name. Throws
    // MissingReferenceException once unloaded and IOException when the entry is damaged.
    std::optional<std::string> LoadBytes(std::string_view name) const;
    // The asset as UTF-8 text (a byte-order mark selects the encoding and is dropped).
    std::optional<std::string> LoadText(std::string_view name) const;

    // Closes the archive and frees it; the bundle is destroyed. Unloading twice does nothing.
    void Unload();
    bool IsLoaded() const { return IsAlive(); }

private:
    struct Entry {
        std::string name;
        std::uint64_t index = 0;
        std::uint64_t size = 0;
    };

    AssetBundle(std::string name, Limits limits) : Object(std::move(name)), _limits(limits) {}

    static std::shared_ptr<AssetBundle> Finish(std::shared_ptr<AssetBundle> bundle, zip* archive, std::string* error);
    // Reads the archive's directory; the reason when it breaks a rule.
    std::optional<std::string> ReadDirectory();
    std::string ReadEntry(const Entry& entry) const;
    void Close() noexcept;

    Limits _limits;
    std::string _bytes;  // the archive, for a bundle opened from memory
    zip* _archive = nullptr;
    std::vector<Entry> _entries;
    std::map<std::string, std::size_t, std::less<>> _byName;  // name to position in _entries
    mutable std::mutex _mutex;
};

}  // namespace Platform
