#pragma once
// An asset bundle: a zip archive of files, opened from a file or from bytes in memory, whose index
// "assets.json" (AssetIndex.h) names typed assets: textures, sprites, text assets and assets read
// from JSON by their registered readers (AssetTypes.h).
//
//   std::string error;
//   auto bundle = AssetBundle::LoadFromFile(path, &error);
//   auto level = bundle->LoadAsset<LevelData>("level01", &error);     // or co_await LoadAssetAsync
//   auto sprites = bundle->LoadAllAssets<Sprite>();
//   bundle->Unload();                                                 // level's Refs read empty
//
// Files are reached by their paths in the archive (GetAllAssetNames, LoadBytes); assets by their
// names in the index (LoadAsset). A bundle without an index holds files only.
//
// Bundle files come from outside (downloads), so nothing in them is trusted: the archive's
// directory is checked when it opens (libzip's consistency checks), every entry's size is held
// against a limit, and so is their sum; the index is read and checked when the bundle opens (every
// file it names must be in the archive); an entry is read only up to the size the directory gives,
// and its checksum is tested as it is read; assets are read as AssetStore.h says. A file that is not
// a zip archive, is damaged, has a broken index or breaks a limit gives no bundle and an error text;
// an asset that cannot be read gives no asset and an error text.
//
// A bundle is an engine object: Unload destroys every asset loaded from it (their Refs read empty),
// closes the archive, frees what it holds and marks the bundle destroyed, so every Ref to it reads
// empty from then on. Thread-safe: a bundle opened on a worker may be read on the main thread;
// reads and loads of one bundle run one at a time. The asynchronous loads read and decode on the
// thread pool and resume on the main thread at the next Update (SwitchToMainThread).

#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Object.h"
#include "platform/object/TypeName.h"
#include "platform/resources/AssetBundleLimits.h"
#include "platform/resources/LoadedAsset.h"
#include "platform/task/SwitchToMainThreadAwaiter.h"
#include "platform/task/SwitchToThreadPoolAwaiter.h"
#include "platform/task/Task.h"

struct zip;

namespace Platform {

class AssetStore;
class AssetBundle;

// What an asynchronous open gives: the bundle, or none with the reason.
struct LoadedBundle {
    std::shared_ptr<AssetBundle> bundle;
    std::string error;
};

class AssetBundle final : public Object, public std::enable_shared_from_this<AssetBundle> {
public:
    using Limits = AssetBundleLimits;

    // The bundle, or nullptr with the reason in *error (when given). The bundle's name is the
    // file's name.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path, std::string* error = nullptr,
                                                     const Limits& limits = {});
    // The same for the bytes of a bundle file; the bundle keeps them while it is loaded.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string bytes, std::string* error = nullptr,
                                                       const Limits& limits = {}, std::string name = {});
    // LoadFromFile on the thread pool; resumes on the main thread.
    static Task<LoadedBundle> LoadFromFileAsync(std::filesystem::path path, Limits limits = {});

    ~AssetBundle() override;
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // The files' names (the archive's entry paths, folders left out) in archive order; none once
    // unloaded.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view name) const;

    // The asset's bytes, or none when the bundle holds no asset of that name. Throws
    // MissingReferenceException once unloaded and IOException when the entry is damaged.
    std::optional<std::string> LoadBytes(std::string_view name) const;
    // The asset as UTF-8 text (a byte-order mark selects the encoding and is dropped).
    std::optional<std::string> LoadText(std::string_view name) const;

    // The asset of that name and type T, or nullptr with the reason in *error (when given): no such
    // asset, or one that cannot be read. Loading it again gives the same object. Throws
    // MissingReferenceException once unloaded.
    template <typename T>
    std::shared_ptr<T> LoadAsset(std::string_view name, std::string* error = nullptr) const {
        return As<T>(LoadAny(name, TypeNameOf<T>(), error), error);
    }
    // Every asset of type T, in index order; the reason of the first that failed in *error.
    template <typename T>
    std::vector<std::shared_ptr<T>> LoadAllAssets(std::string* error = nullptr) const {
        std::vector<std::shared_ptr<T>> typed;
        for (std::shared_ptr<Object>& asset : LoadAllAny(TypeNameOf<T>(), error))
            if (auto cast = As<T>(std::move(asset), error)) typed.push_back(std::move(cast));
        return typed;
    }
    template <typename T>
    Task<LoadedAsset<T>> LoadAssetAsync(std::string name) const {
        std::shared_ptr<const AssetBundle> self = shared_from_this();
        co_await SwitchToThreadPool();
        LoadedAsset<T> loaded;
        std::exception_ptr failure;
        try {
            loaded.asset = self->LoadAsset<T>(name, &loaded.error);
        } catch (...) {
            failure = std::current_exception();
        }
        co_await SwitchToMainThread();
        if (failure) std::rethrow_exception(failure);
        co_return loaded;
    }
    template <typename T>
    Task<LoadedAssets<T>> LoadAllAssetsAsync() const {
        std::shared_ptr<const AssetBundle> self = shared_from_this();
        co_await SwitchToThreadPool();
        LoadedAssets<T> loaded;
        std::exception_ptr failure;
        try {
            loaded.assets = self->LoadAllAssets<T>(&loaded.error);
        } catch (...) {
            failure = std::current_exception();
        }
        co_await SwitchToMainThread();
        if (failure) std::rethrow_exception(failure);
        co_return loaded;
    }
    // Whether the index names an asset of that name and type.
    bool ContainsAsset(std::string_view name, std::string_view type) const;

    // Destroys every asset loaded from the bundle, closes the archive and frees it; the bundle is
    // destroyed. Unloading twice does nothing.
    void Unload();
    bool IsLoaded() const { return IsAlive(); }
    // Destroys the loaded assets that nothing outside the bundle holds (Resources::
    // UnloadUnusedAssets); they load anew when asked again. Returns how many.
    std::size_t ReleaseUnusedAssets();

private:
    struct Entry {
        std::string name;
        std::uint64_t index = 0;
        std::uint64_t size = 0;
    };

    AssetBundle(std::string name, Limits limits);

    static std::shared_ptr<AssetBundle> Finish(std::shared_ptr<AssetBundle> bundle, zip* archive, std::string* error);
    // Reads the archive's directory; the reason when it breaks a rule.
    std::optional<std::string> ReadDirectory();
    // Reads and checks the index, when there is one; the reason when it breaks a rule.
    std::optional<std::string> ReadIndex();
    std::string ReadEntry(const Entry& entry) const;
    // The file's bytes when the bundle holds it; throws IOException when it is larger than maxBytes
    // or damaged. The caller holds the lock.
    std::optional<std::string> ReadFileLocked(std::string_view name, std::uint64_t maxBytes) const;
    void Close() noexcept;

    std::shared_ptr<Object> LoadAny(std::string_view name, const std::string& type, std::string* error) const;
    std::vector<std::shared_ptr<Object>> LoadAllAny(const std::string& type, std::string* error) const;
    void CheckLoaded() const;
    // The asset as a T; nullptr with the reason when it is of another C++ type of the same name.
    template <typename T>
    static std::shared_ptr<T> As(std::shared_ptr<Object> asset, std::string* error) {
        if (!asset) return nullptr;
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed && error) *error = NotOfType(*asset, TypeNameOf<T>());
        return typed;
    }
    static std::string NotOfType(const Object& asset, const std::string& type);

    Limits _limits;
    std::string _bytes;  // the archive, for a bundle opened from memory
    zip* _archive = nullptr;
    std::vector<Entry> _entries;
    std::map<std::string, std::size_t, std::less<>> _byName;  // name to position in _entries
    std::unique_ptr<AssetStore> _store;  // when the bundle has an index
    mutable std::mutex _mutex;
};

}  // namespace Platform
