/*
 * Gathers assets in two records, the index entries and the bytes of the files, and writes both as
 * one archive or one folder. AddSprite and AddJson feed the two together. Both writers go through
 * Files, which turns the index to JSON at each call, so a write holds just what was added before
 * it.
 */
#include "make_content/BundleContent.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace Spyglade::Tools {

// The first bytes under a name win: a later call with that name is dropped even if its bytes
// differ, though its asset has its own index entry by then.
void BundleContent::AddFile(const std::string& file, std::string bytes, bool stored) {
    // Two assets may share a file (a texture and its sprites): it is kept once.
    if (std::any_of(_files.begin(), _files.end(), [&](const ZipFileEntry& entry) { return entry.name == file; })) return;
    _files.push_back({file, std::move(bytes), stored});
}

void BundleContent::AddSprite(const std::string& name, const std::string& file, const SpriteArt& art, float pixelsPerUnit) {
    Platform::AssetIndexEntry::SpriteData sprite;
    sprite.rect = {0, 0, static_cast<float>(art.width), static_cast<float>(art.height)};
    sprite.pivot = {0.5f, 0.5f};
    sprite.pixelsPerUnit = pixelsPerUnit;
    sprite.physicsShape = art.physicsShape;
    _index.Add({name, std::string(Platform::AssetIndex::SpriteType), file, sprite});
    // PNG is compressed already: stored, it reads faster and deflates to no less.
    AddFile(file, art.png, true);
}

void BundleContent::AddJson(const std::string& name, const std::string& type, const std::string& file,
                            const nlohmann::ordered_json& json) {
    _index.Add({name, type, file, std::nullopt});
    AddFile(file, json.dump(2) + "\n", false);
}

std::vector<ZipFileEntry> BundleContent::Files() const {
    std::vector<ZipFileEntry> files{{std::string(Platform::AssetIndex::FileName), _index.ToJson(), false}};
    files.insert(files.end(), _files.begin(), _files.end());
    return files;
}

void BundleContent::WriteZip(const std::filesystem::path& path) const {
    std::filesystem::create_directories(path.parent_path());
    ZipWriter::Write(path, Files());
}

void BundleContent::WriteFolder(const std::filesystem::path& folder) const {
    for (const ZipFileEntry& file : Files()) WriteFileBytes(folder / file.name, file.bytes);
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows in the stream state before the
    // test below. A failed open leaves that state set as well.
    out.close();
    if (!out) throw std::runtime_error("Cannot write '" + path.string() + "'.");
}

}  // namespace Spyglade::Tools
