#include "game/assetbundles/AssetBundleAdmin.h"

#include <fmt/format.h>

#include "game/assetbundles/BundlePaths.h"
#include "platform/lang/InvariantText.h"

namespace ZuvodoRazidav::AssetBundles {

namespace {
std::string NormalizedId(std::string_view levelId) { return Platform::InvariantText::ToLower(levelId); }

// <root>/<name>/android
std::string Folder(const std::string& root, const std::string& name) {
    return root + "/" + name + "/" + std::string(BundlePaths::STREAMING_PLATFORM_FOLDER);
}

std::string File(const std::string& root, const std::string& name) {
    return Folder(root, name) + "/" + name + std::string(AssetBundleAdmin::BUNDLE_EXTENSION);
}
}  // namespace

std::string AssetBundleAdmin::GetVersionedBundleName(std::string_view levelId, int version) {
    return fmt::format("{0}_v{1}", NormalizedId(levelId), version);
}

std::string AssetBundleAdmin::GetPatchBundleName(std::string_view levelId, int from, int to) {
    return fmt::format("{0}_v{1}_to_v{2}", NormalizedId(levelId), from, to);
}

std::string AssetBundleAdmin::GetPersistentBundleFolderPath(std::string_view levelId, int version) {
    return Folder(BundlePaths::PersistentBundlesRoot(), GetVersionedBundleName(levelId, version));
}

std::string AssetBundleAdmin::GetPersistentBundleFilePath(std::string_view levelId, int version) {
    return File(BundlePaths::PersistentBundlesRoot(), GetVersionedBundleName(levelId, version));
}

std::string AssetBundleAdmin::GetPersistentPatchFolderPath(std::string_view levelId, int from, int to) {
    return Folder(BundlePaths::PersistentPatchesRoot(), GetPatchBundleName(levelId, from, to));
}

std::string AssetBundleAdmin::GetPersistentPatchFilePath(std::string_view levelId, int from, int to) {
    return File(BundlePaths::PersistentPatchesRoot(), GetPatchBundleName(levelId, from, to));
}

std::string AssetBundleAdmin::GetStagingBundleFilePath(std::string_view levelId) {
    return File(BundlePaths::StreamingStagingRoot(), NormalizedId(levelId));
}

std::string AssetBundleAdmin::GetStagingPatchFilePath(std::string_view levelId, int from, int to) {
    return File(BundlePaths::StreamingStagingRoot(), GetPatchBundleName(levelId, from, to));
}

AssetBundleAdmin::BundleInfo AssetBundleAdmin::GetLevelBundleInfo(std::string_view levelId, int version) {
    return {GetPersistentBundleFilePath(levelId, version), GetVersionedBundleName(levelId, version)};
}

AssetBundleAdmin::BundleInfo AssetBundleAdmin::GetPatchBundleInfo(std::string_view levelId, int from, int to) {
    return {GetPersistentPatchFilePath(levelId, from, to), GetPatchBundleName(levelId, from, to)};
}

AssetBundleAdmin::BundleInfo AssetBundleAdmin::GetStagingBundleInfo(std::string_view levelId) {
    return {GetStagingBundleFilePath(levelId), NormalizedId(levelId)};
}

AssetBundleAdmin::BundleInfo AssetBundleAdmin::GetStagingPatchBundleInfo(std::string_view levelId, int from, int to) {
    return {GetStagingPatchFilePath(levelId, from, to), GetPatchBundleName(levelId, from, to)};
}

}  // namespace ZuvodoRazidav::AssetBundles
