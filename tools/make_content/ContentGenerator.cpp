/*
 * Writes two trees from one seed: the files a content server offers and those packaged with the
 * game. Write sets the order: both trees are cleared, then the levels and the patched level are
 * written, and only then the manifests, because they quote the checksums those steps leave in
 * Written. Level designs are not passed between the steps but made again from their number, so the
 * steps agree only as long as Level gives the same design for the same number and seed.
 */
#include "make_content/ContentGenerator.h"
#include "make_content/FigureArt.h"

#include <algorithm>
#include <future>
#include <map>
#include <vector>

#include "make_content/LevelAssets.h"
#include "make_content/SceneArt.h"
#include "make_content/SeasonArt.h"
#include "platform/io/Md5.h"
#include "make_content/SdkBundleSample.h"
#include "platform/vendors/ads/AdView.h"

namespace Spyglade::Tools {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

std::string BundleName(const std::string& id, int version) { return id + "_v" + std::to_string(version); }

// Where an endpoint keeps a bundle of that name under its "levels" or "patches" folder.
fs::path BundlePath(const fs::path& root, const char* folder, const std::string& name) {
    return root / folder / name / "android" / (name + ".bundle");
}

}  // namespace

// What was written, for the manifests: each level's bundle checksums by version.
struct ContentGenerator::Written {
    // Manifest relies on the order of both maps: the levels come out by number, and the last key
    // of the inner map is the newest version.
    std::map<int, std::map<int, std::string>> checksums;  // level number → version → MD5
    std::string patchChecksum;
};

std::string ContentGenerator::ManifestFileName(const std::string& version) {
    std::string name = version;
    std::replace(name.begin(), name.end(), '.', '_');
    return name + ".json";
}

BundleContent ContentGenerator::LevelBundle(const LevelDesign& level) const {
    // The pictures depend only on the seeds in the design.
    return LevelAssets::LevelBundle(level, {SceneArt::Background(level.backgroundSeed), SceneArt::EndPicture(level.endPictureSeed)});
}

void ContentGenerator::Write(const fs::path& out) const {
    const fs::path server = out / "server";
    const fs::path packaged = out / "packaged";
    // Only these two folders are emptied, so that no file of an earlier run stays among the new
    // ones; anything else under out is left alone.
    fs::remove_all(server);
    fs::remove_all(packaged);
    const fs::path prod = server / "bundles_v2" / "prod";
    Written written;
    WriteLevels(prod, packaged, written);
    WritePatchedLevel(prod, written);
    const std::string manifest = ManifestFileName(_options.appVersion);
    // Both manifests have the same file name but differ in content: the server's has the higher
    // build index and offers the second version, the packaged one knows version 1 alone.
    WriteFileBytes(prod / "manifests" / manifest, Manifest(written, 2, true).dump(2) + "\n");
    WriteFileBytes(packaged / "Bundles" / "manifests" / manifest, Manifest(written, 1, false).dump(2) + "\n");
    WriteLevelConfig(packaged / "Resources");
    SdkBundleSample::Write(server);
    // Where the simulated ad vendor looks for its picture among the resources.
    WriteFileBytes(packaged / "Resources" / Platform::Vendors::AdView::PictureResource, SceneArt::AdPicture(_options.seed));
    // The level-success screen's waving figure.
    WriteFileBytes(packaged / "Resources" / FigureArt::PictureResource, FigureArt::Picture());
    WriteFileBytes(packaged / "Resources" / FigureArt::RigResource, FigureArt::Rig());
    for (const SeasonLook& look : SeasonArt::Looks())
        for (std::string_view picture : SeasonArt::Pictures)
            WriteFileBytes(packaged / "Resources" / SeasonArt::Resource(look, picture), SeasonArt::Picture(look, picture));
}

void ContentGenerator::WriteLevels(const fs::path& server, const fs::path& packaged, Written& written) const {
    // Levels are independent of each other: drawn side by side, written in order.
    std::vector<std::future<BundleContent>> bundles;
    // Each task only reads this object and returns its own bundle, so no lock is needed.
    for (int number = 1; number <= LevelCount; ++number)
        bundles.push_back(std::async(std::launch::async, [this, number] { return LevelBundle(Level(number)); }));
    for (int number = 1; number <= LevelCount; ++number) {
        // Levels count from 1, the futures from 0. An exception thrown while drawing comes out of
        // get here, on the calling thread.
        const BundleContent bundle = bundles[static_cast<std::size_t>(number - 1)].get();
        const LevelDesign level = Level(number);
        const fs::path file = BundlePath(server, "levels", BundleName(level.id, 1));
        bundle.WriteZip(file);
        // The checksum is taken from the finished file, so it has to follow WriteZip.
        written.checksums[number][1] = Platform::IO::Md5::HexOfFile(file);
        // The embedded copy comes from the same bundle object, so its files match those in the
        // archive.
        if (number <= EmbeddedLevelCount) bundle.WriteFolder(packaged / "Resources" / "EmbeddedLevels" / level.name);
    }
}

void ContentGenerator::WritePatchedLevel(const fs::path& server, Written& written) const {
    const LevelDesign base = Level(PatchedLevel);
    // The patch is used twice: applied to the base design it gives the full second version, and on
    // its own it gives the smaller patch bundle.
    const PatchDesign patch = PatchDesign::Make(base, _options.seed);
    const LevelDesign second = patch.Apply(base);
    // Drawn once for both bundles, so the full version and the patch carry the same background.
    const std::string background = SceneArt::Background(patch.backgroundSeed);
    const LevelPictures pictures{background, SceneArt::EndPicture(second.endPictureSeed)};

    const fs::path full = BundlePath(server, "levels", BundleName(second.id, 2));
    LevelAssets::LevelBundle(second, pictures).WriteZip(full);
    written.checksums[PatchedLevel][2] = Platform::IO::Md5::HexOfFile(full);

    // For level 5 this gives "level05_v1_to_v2", which names the folder as well as the file.
    const std::string patchName = BundleName(base.id, 1) + "_to_v2";
    const fs::path patchFile = BundlePath(server, "patches", patchName);
    LevelAssets::PatchBundle(base, patch, patchName, background).WriteZip(patchFile);
    written.patchChecksum = Platform::IO::Md5::HexOfFile(patchFile);
}

Json ContentGenerator::Manifest(const Written& written, int buildIndex, bool withSecondVersions) const {
    Json bundles = Json::array();
    std::string order;
    for (const auto& [number, versions] : written.checksums) {
        const LevelDesign level = Level(number);
        // Level 5 has versions 1 and 2: it is listed at 2 with a patch entry when second versions
        // are wanted, otherwise at 1 without one. The other levels have only version 1 and come
        // out the same either way.
        const int version = withSecondVersions ? versions.rbegin()->first : 1;
        Json entry{{"name", level.id}, {"version", version}, {"min_version", 1}, {"android_checksum", versions.at(version)}};
        // There is one patch checksum for the whole run, which fits as long as PatchedLevel is the
        // only level with a second version.
        if (version > 1) entry["patch"] = Json{{"from_version", 1}, {"android_checksum", written.patchChecksum}};
        bundles.push_back(std::move(entry));
        // Built in the same loop as the bundles, so both follow the level numbers:
        // "level01,level02" and so on.
        order += (order.empty() ? "" : ",") + level.id;
    }
    return Json{{"version", _options.appVersion}, {"build_index", buildIndex}, {"bundles", std::move(bundles)}, {"level_order", order}};
}

void ContentGenerator::WriteLevelConfig(const fs::path& resources) const {
    // A folder of assets: the level references, then the configuration naming them.
    BundleContent folder;
    Json levels = Json::array(), embedded = Json::array(), unflippable = Json::array();
    for (int number = 1; number <= LevelCount; ++number) {
        const LevelDesign level = Level(number);
        // The asset is indexed under the level's name, the same text the lists of the
        // configuration hold, so the two must change together.
        folder.AddJson(level.name, "LevelReference", "Levels/" + level.name + ".json",
                       Json{{"LevelName", level.name}, {"NotIncluded", false}});
        levels.push_back(level.name);
        if (number <= EmbeddedLevelCount) embedded.push_back(level.name);
        if (level.unflippable) unflippable.push_back(level.name);
    }
    folder.AddJson("LevelConfig", "LevelConfig", "LevelConfig.json",
                   Json{{"Levels", std::move(levels)}, {"EmbeddedLevels", std::move(embedded)},
                        {"UnFlippableLevels", std::move(unflippable)}});
    // Nothing reaches the disk before this call; the index is written with the files.
    folder.WriteFolder(resources / LevelConfigFolder);
}

}  // namespace Spyglade::Tools
