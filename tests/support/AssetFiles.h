#pragma once
// Files of a bundle or resource folder of assets for tests: an index, small PNG pictures and a JSON
// asset type of the tests' own ("TestBoard": a picture, the next board, a label), written as a zip
// archive or as a folder.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Object.h"
#include "platform/render/Sprite.h"
#include "platform/resources/AssetIndex.h"
#include "support/ZipFiles.h"

namespace Testing {

// {"Picture": sprite name or null, "Next": board name or null, "Label": text}
class TestBoard final : public Platform::Object {
public:
    std::shared_ptr<Platform::Sprite> picture;
    std::shared_ptr<TestBoard> next;
    std::string label;

    // Registers the reader of "TestBoard" (AssetTypes); again is harmless.
    static void Register();
};

struct AssetFiles {
    Platform::AssetIndex index;
    std::vector<ZipEntry> files;

    // A width × height PNG of one colour with a different lower-left pixel.
    static std::string Png(int width, int height);

    AssetFiles& Add(Platform::AssetIndexEntry entry);
    AssetFiles& File(std::string name, std::string bytes);
    AssetFiles& Sprite(std::string name, std::string file, Platform::Rect rect,
                       std::vector<std::vector<Platform::Vector2>> shape = {});
    AssetFiles& Board(std::string name, const std::string& json);

    // The files with the index first.
    std::vector<ZipEntry> Entries() const;
    std::string Zip() const { return ZipBytes(Entries()); }
    void WriteFolder(const std::filesystem::path& folder) const;
};

}  // namespace Testing
