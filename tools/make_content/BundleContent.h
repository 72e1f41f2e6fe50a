#pragma once
// The files of one generated bundle with their index (assets.json first), written as a zip
// archive (a level or patch bundle) or as a folder (an embedded level in the packaged resources).

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "make_content/ItemArt.h"
#include "make_content/ZipWriter.h"
#include "platform/resources/AssetIndex.h"

namespace Spyglade::Tools {

class BundleContent {
public:
    // A sprite of the whole picture, pivot in the middle.
    void AddSprite(const std::string& name, const std::string& file, const SpriteArt& art, float pixelsPerUnit);
    // A JSON asset of a registered type ("LevelData").
    void AddJson(const std::string& name, const std::string& type, const std::string& file, const nlohmann::ordered_json& json);

    const Platform::AssetIndex& Index() const { return _index; }
    // The index first, then the files in the order added.
    std::vector<ZipFileEntry> Files() const;

    void WriteZip(const std::filesystem::path& path) const;
    void WriteFolder(const std::filesystem::path& folder) const;

private:
    void AddFile(const std::string& file, std::string bytes, bool stored);

    Platform::AssetIndex _index;
    std::vector<ZipFileEntry> _files;
};

// Writes the bytes to the file, making its folder; throws std::runtime_error on failure.
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace Spyglade::Tools
