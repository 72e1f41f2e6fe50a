/*
 * Opens a zip archive as a bundle, checks it in full before handing it out, and serves its files
 * and indexed assets under one mutex. Both ways of opening end in Finish, which reads the
 * directory into _entries and _byName and then builds the asset store from the index, if there is
 * one. File reads go from a name through _byName to an Entry and on to ReadEntry; typed loads go
 * to the store, which calls back into ReadFileLocked. A null _archive marks a closed bundle, and
 * Close brings every bundle to that state. Refusals while opening travel as text, later read
 * failures as exceptions.
 */
#include "platform/resources/AssetBundle.h"

#include <zip.h>

#include <system_error>

#include <fmt/format.h>

#include "platform/io/ByteOrderMark.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/AssetStore.h"
#include "platform/resources/ResourceCache.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

std::string ZipErrorText(zip_error_t* error) { return zip_error_strerror(error); }

// The text is copied into a string before zip_error_fini, because libzip's message belongs to the
// error object.
std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = ZipErrorText(&error);
    zip_error_fini(&error);
    return text;
}

// The leading space belongs to the result, so a nameless bundle leaves no gap: "The asset bundle
// 'a.zip' cannot be opened" against "The asset bundle cannot be opened".
std::string Quoted(const std::string& name) { return name.empty() ? std::string() : " '" + name + "'"; }

std::shared_ptr<AssetBundle> Refuse(std::string* error, const std::string& name, const std::string& reason) {
    if (error) *error = "The asset bundle" + Quoted(name) + " cannot be opened: " + reason;
    return nullptr;
}

// Closes a file of the archive on every way out of a read.
struct EntryFile {
    // Null when the open failed; the destructor then has nothing to close.
    zip_file_t* file;
    ~EntryFile() {
        if (file) zip_fclose(file);
    }
};

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const fs::path& path, std::string* error, const Limits& limits) {
    std::string name = path.filename().string();
    std::error_code failure;
    // The error_code overloads report a missing or unreadable path through failure instead of
    // throwing.
    if (!fs::is_regular_file(path, failure)) return Refuse(error, name, "there is no file '" + path.string() + "'");
    // libzip reads an empty file as an empty archive; no bundle file is empty.
    if (fs::file_size(path, failure) == 0 || failure) return Refuse(error, name, "the file is empty");
    int code = 0;
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) return Refuse(error, name, ZipErrorText(code));
    return Finish(std::shared_ptr<AssetBundle>(new AssetBundle(std::move(name), limits)), archive, error);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, std::string* error, const Limits& limits,
                                                         std::string name) {
    if (bytes.empty()) return Refuse(error, name, "no bytes");
    // Compares the archive's own size, before libzip sees it; ReadDirectory holds the uncompressed
    // sum against the same limit.
    if (bytes.size() > limits.maxTotalBytes)
        return Refuse(error, name, std::to_string(bytes.size()) + " bytes, more than the limit of " +
                                       std::to_string(limits.maxTotalBytes));
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(name), limits));
    // The bytes must reach their final place before the source is made: with a free flag of 0
    // libzip neither copies nor owns the buffer, so it has to stay unmoved until the archive is
    // discarded.
    bundle->_bytes = std::move(bytes);
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source = zip_source_buffer_create(bundle->_bytes.data(), bundle->_bytes.size(), 0, &zipError);
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError) : nullptr;
    if (!archive) {
        // zip_open_from_source takes over the source only when it succeeds; after a failure it is
        // still ours to free.
        if (source) zip_source_free(source);
        std::string reason = ZipErrorText(&zipError);
        zip_error_fini(&zipError);
        return Refuse(error, bundle->Name(), reason);
    }
    zip_error_fini(&zipError);
    return Finish(std::move(bundle), archive, error);
}

// Path and limits are taken by value because the coroutine reads them on a pool thread, after the
// caller's own arguments may be gone.
Task<LoadedBundle> AssetBundle::LoadFromFileAsync(fs::path path, Limits limits) {
    co_await SwitchToThreadPool();
    LoadedBundle loaded;
    loaded.bundle = LoadFromFile(path, &loaded.error, limits);
    co_await SwitchToMainThread();
    co_return loaded;
}

std::shared_ptr<AssetBundle> AssetBundle::Finish(std::shared_ptr<AssetBundle> bundle, zip* archive, std::string* error) {
    // The bundle owns the archive from here on, so Close discards it on failure too.
    bundle->_archive = archive;
    // The directory comes first: ReadIndex finds its files through _byName, which ReadDirectory
    // fills. Neither takes the lock, as nobody else has the bundle yet.
    std::optional<std::string> problem = bundle->ReadDirectory();
    if (!problem) problem = bundle->ReadIndex();
    if (problem) {
        bundle->Close();
        return Refuse(error, bundle->Name(), *problem);
    }
    Detail::ResourceCache::Current().Track(bundle);
    return bundle;
}

std::optional<std::string> AssetBundle::ReadIndex() {
    std::optional<std::string> text;
    try {
        text = ReadFileLocked(AssetIndex::FileName, _limits.maxIndexBytes);
    } catch (const IOException& damaged) {
        return std::string(damaged.what());
    }
    // No index is no error: _store stays null and the bundle serves plain files only.
    if (!text) return std::nullopt;
    AssetIndex index;
    try {
        index = AssetIndex::Parse(IO::ByteOrderMark::DecodeText(*text), _limits.index);
    } catch (const FormatException& broken) {
        return std::string(broken.what());
    }
    for (const AssetIndexEntry& entry : index.Entries())
        if (_byName.find(entry.file) == _byName.end())
            return fmt::format("its index names the file '{0}' for the asset '{1}', which it does not hold", entry.file,
                               entry.name);
    // The store reads through the bundle while the bundle's lock is held by the load that asks.
    auto readFile = [this](const std::string& file, std::uint64_t maxBytes) { return ReadFileLocked(file, maxBytes); };
    _store = std::make_unique<AssetStore>("the asset bundle" + Quoted(Name()), std::move(index), readFile, _limits);
    return std::nullopt;
}

std::optional<std::string> AssetBundle::ReadDirectory() {
    zip_int64_t count = zip_get_num_entries(_archive, 0);
    if (count < 0) return std::string("its directory cannot be read");
    // Folders count towards this limit, though they are skipped below.
    if (static_cast<std::uint64_t>(count) > _limits.maxEntries)
        return std::to_string(count) + " entries, more than the limit of " + std::to_string(_limits.maxEntries);
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(_archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0)
            return "entry " + std::to_string(i) + ": " + zip_strerror(_archive);
        // libzip flags the fields it could fill in; a size or method without its flag must not be
        // relied on.
        constexpr zip_uint64_t needed = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
        if ((stat.valid & needed) != needed) return "entry " + std::to_string(i) + " is incomplete";
        std::string name = stat.name;
        if (name.empty() || name.back() == '/') continue;  // a folder
        if (stat.encryption_method != ZIP_EM_NONE) return "the entry '" + name + "' is encrypted";
        if (!zip_compression_method_supported(stat.comp_method, 0))
            return "the entry '" + name + "' uses an unknown compression";
        if (stat.size > _limits.maxEntryBytes)
            return "the entry '" + name + "' holds " + std::to_string(stat.size) + " bytes, more than the limit of " +
                   std::to_string(_limits.maxEntryBytes);
        // The sum cannot wrap under the default limits, as it is checked after each entry. Four
        // entries of 256 MiB make exactly 1 GiB and pass; one more byte is refused.
        total += stat.size;
        if (total > _limits.maxTotalBytes)
            return "its entries hold more than the limit of " + std::to_string(_limits.maxTotalBytes) + " bytes";
        // Keeps the archive's index, not the position in _entries: with a folder at 0 and a file
        // at 1, _entries[0].index is 1. A repeated name is listed again here, but lookups reach
        // the first.
        _entries.push_back({name, static_cast<std::uint64_t>(i), stat.size});
        _byName.emplace(std::move(name), _entries.size() - 1);  // the first of a repeated name wins
    }
    return std::nullopt;
}

AssetBundle::AssetBundle(std::string name, Limits limits) : Object(std::move(name)), _limits(limits) {}

AssetBundle::~AssetBundle() { Close(); }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const Entry& entry : _entries) names.push_back(entry.name);
    return names;
}

// Does not throw on an unloaded bundle: the emptied map simply answers false.
bool AssetBundle::Contains(std::string_view name) const {
    std::lock_guard lock(_mutex);
    return _byName.find(name) != _byName.end();
}

std::optional<std::string> AssetBundle::LoadBytes(std::string_view name) const {
    std::lock_guard lock(_mutex);
    CheckLoaded();
    auto found = _byName.find(name);
    if (found == _byName.end()) return std::nullopt;
    return ReadEntry(_entries[found->second]);
}

// Takes no lock itself, because LoadBytes does and std::mutex cannot be locked twice by one
// thread.
std::optional<std::string> AssetBundle::LoadText(std::string_view name) const {
    std::optional<std::string> bytes = LoadBytes(name);
    if (!bytes) return std::nullopt;
    return IO::ByteOrderMark::DecodeText(*bytes);
}

// The size is compared before ReadEntry allocates anything. Locking here would deadlock, as store
// loads arrive with the mutex held.
std::optional<std::string> AssetBundle::ReadFileLocked(std::string_view name, std::uint64_t maxBytes) const {
    auto found = _byName.find(name);
    if (found == _byName.end()) return std::nullopt;
    const Entry& entry = _entries[found->second];
    if (entry.size > maxBytes)
        throw IOException(fmt::format("The file '{0}' of the asset bundle{1} holds {2} bytes, more than the limit of {3}.",
                                      entry.name, Quoted(Name()), entry.size, maxBytes));
    return ReadEntry(entry);
}

void AssetBundle::CheckLoaded() const {
    if (!_archive) throw MissingReferenceException("The asset bundle" + Quoted(Name()) + " has been unloaded.");
}

// The lock is held for the whole load, so an Unload on another thread waits until it ends.
std::shared_ptr<Object> AssetBundle::LoadAny(std::string_view name, const std::string& type, std::string* error) const {
    std::lock_guard lock(_mutex);
    CheckLoaded();
    if (!_store) {
        if (error) *error = fmt::format("The asset bundle{0} has no index of assets.", Quoted(Name()));
        return nullptr;
    }
    return _store->Load(name, type, error);
}

std::vector<std::shared_ptr<Object>> AssetBundle::LoadAllAny(const std::string& type, std::string* error) const {
    std::lock_guard lock(_mutex);
    CheckLoaded();
    // Cleared up front, so text left from an earlier call is not taken for a failure of this one.
    // A bundle without an index gives an empty list and no error.
    if (error) error->clear();
    return _store ? _store->LoadAll(type, error) : std::vector<std::shared_ptr<Object>>{};
}

bool AssetBundle::ContainsAsset(std::string_view name, std::string_view type) const {
    std::lock_guard lock(_mutex);
    return _store && _store->Index().Find(name, type) != nullptr;
}

std::string AssetBundle::NotOfType(const Object& asset, const std::string& type) {
    // typeid of the reference gives the object's dynamic type, not Object.
    return fmt::format("The asset '{0}' is a {1}, not the {2} asked for.", asset.Name(), RuntimeFullTypeName(typeid(asset)),
                       type);
}

std::size_t AssetBundle::ReleaseUnusedAssets() {
    std::lock_guard lock(_mutex);
    return _store ? _store->ReleaseUnused() : 0;
}

std::string AssetBundle::ReadEntry(const Entry& entry) const {
    auto damaged = [&](const std::string& reason) {
        return IOException("The entry '" + entry.name + "' of the asset bundle" + Quoted(Name()) +
                           " cannot be read: " + reason);
    };
    EntryFile file{zip_fopen_index(_archive, entry.index, 0)};
    if (!file.file) throw damaged(zip_strerror(_archive));
    // Allocates the directory's size in one go; ReadDirectory has already held it to
    // maxEntryBytes.
    std::string bytes(static_cast<std::size_t>(entry.size), '\0');
    std::size_t read = 0;
    // zip_fread may return less than asked, so reading goes on until the buffer is full. An empty
    // entry skips the loop and goes straight to the end test.
    while (read < bytes.size()) {
        zip_int64_t count = zip_fread(file.file, bytes.data() + read, bytes.size() - read);
        if (count < 0) throw damaged(zip_file_strerror(file.file));
        if (count == 0) throw damaged("it is shorter than the bundle's directory says");
        read += static_cast<std::size_t>(count);
    }
    // Reading on to the end is what makes libzip test the entry's checksum.
    char extra;
    zip_int64_t more = zip_fread(file.file, &extra, 1);
    if (more < 0) throw damaged(zip_file_strerror(file.file));
    if (more > 0) throw damaged("it is longer than the bundle's directory says");
    return bytes;
}

void AssetBundle::Unload() {
    std::lock_guard lock(_mutex);
    // Must precede Close, which drops the store and with it the way to reach the loaded assets. A
    // second call finds no store and nothing left to close.
    if (_store) _store->DestroyAll();
    Close();
    MarkDestroyed();
}

// Takes no lock: Unload already holds it, and the destructor and Finish run when nobody else uses
// the bundle. Repeating it is harmless, as each step accepts what is already empty.
void AssetBundle::Close() noexcept {
    // The assets loaded so far stay with whoever holds them: only Unload destroys them.
    _store.reset();
    if (_archive) zip_discard(_archive);
    _archive = nullptr;
    _entries.clear();
    _byName.clear();
    // Comes after zip_discard, since an archive opened from memory reads from these bytes.
    // Swapping with an empty string gives the storage back, where clear would keep the capacity.
    std::string().swap(_bytes);
}

}  // namespace Platform
