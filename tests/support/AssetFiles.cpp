#include "support/AssetFiles.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "platform/render/PngCodec.h"
#include "platform/resources/AssetReader.h"
#include "platform/resources/AssetTypes.h"

namespace Testing {

void TestBoard::Register() {
    Platform::AssetTypes::Register<TestBoard>([](const nlohmann::json& json, Platform::AssetReader& assets) {
        auto board = std::make_shared<TestBoard>();
        board->picture = assets.Reference<Platform::Sprite>(json.at("Picture"));
        board->next = assets.Reference<TestBoard>(json.at("Next"));
        board->label = json.at("Label").get<std::string>();
        return board;
    });
}

std::string AssetFiles::Png(int width, int height) {
    std::vector<Platform::Color32> pixels(static_cast<std::size_t>(width * height), Platform::Color32{10, 200, 30, 255});
    pixels[0] = Platform::Color32{255, 0, 0, 128};
    std::vector<std::uint8_t> bytes = Platform::PngCodec::Encode(pixels, width, height);
    return {bytes.begin(), bytes.end()};
}

AssetFiles& AssetFiles::Add(Platform::AssetIndexEntry entry) {
    index.Add(std::move(entry));
    return *this;
}

AssetFiles& AssetFiles::File(std::string name, std::string bytes) {
    files.push_back({std::move(name), std::move(bytes)});
    return *this;
}

AssetFiles& AssetFiles::Sprite(std::string name, std::string file, Platform::Rect rect,
                               std::vector<std::vector<Platform::Vector2>> shape) {
    return Add({std::move(name), "Sprite", std::move(file),
                Platform::AssetIndexEntry::SpriteData{rect, {0.5f, 0.5f}, 16, std::move(shape)}});
}

AssetFiles& AssetFiles::Board(std::string name, const std::string& json) {
    std::string file = "boards/" + name + ".json";
    Add({name, "TestBoard", file, std::nullopt});
    return File(file, json);
}

std::vector<ZipEntry> AssetFiles::Entries() const {
    std::vector<ZipEntry> entries{{"assets.json", index.ToJson()}};
    entries.insert(entries.end(), files.begin(), files.end());
    return entries;
}

void AssetFiles::WriteFolder(const std::filesystem::path& folder) const {
    for (const ZipEntry& entry : Entries()) {
        std::filesystem::path path = folder / entry.name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << entry.bytes;
    }
}

}  // namespace Testing
