/*
 * Builds the bundle names first and derives every local path and endpoint URL from them, so a
 * file's folder and its file name always agree. The name builders lower-case the id themselves,
 * which lets callers pass either spelling. The path and URL builders do no id check, while the
 * staging checks and the version search test the id before they touch a file. The only state is
 * the lazily made endpoint provider. Initialize sets that provider up before it awaits the
 * manifest.
 */
#include "game/assetbundles/AssetBundleAdmin.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "game/assetbundles/BundlePaths.h"
#include "game/assetbundles/cdn/CdnProvider.h"
#include "game/assetbundles/manifest/BundleManifestManager.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/StreamingAssetsHelper.h"
#include "platform/io/File.h"
#include "platform/lang/InvariantText.h"

namespace ZuvodoRazidav::AssetBundles {

using Kivo::Core::Tools::StreamingAssetsHelper;

namespace {
std::string NormalizedId(std::string_view levelId) { return Platform::InvariantText::ToLower(levelId); }

// The pointer lives in a function-local static, so CdnProvider and ResetForTests work on the same
// one. After a reset, references handed out earlier dangle.
std::unique_ptr<Cdn::CdnProvider>& ProviderHolder() {
    static std::unique_ptr<Cdn::CdnProvider> provider;
    return provider;
}

// The whole text as a decimal int (sign allowed); none otherwise.
std::optional<int> ParseInt(std::string_view text) {
    // std::from_chars accepts a leading minus but not a plus, so the plus is skipped by hand.
    // Parsing must reach the end of the text: "12" gives 12, while "12a", a lone "+" and a number
    // too large for int give none.
    int value = 0;
    if (text.empty()) return std::nullopt;
    const char* begin = text.data();
    if (*begin == '+') ++begin;
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// <root>/<name>/android
std::string Folder(const std::string& root, const std::string& name) {
    return root + "/" + name + "/" + std::string(BundlePaths::STREAMING_PLATFORM_FOLDER);
}

// The name appears twice, as folder and as file: "beach01_v3" becomes
// <root>/beach01_v3/android/beach01_v3.bundle.
std::string File(const std::string& root, const std::string& name) {
    return Folder(root, name) + "/" + name + std::string(AssetBundleAdmin::BUNDLE_EXTENSION);
}
}  // namespace

Cdn::CdnProvider& AssetBundleAdmin::CdnProvider() {
    std::unique_ptr<Cdn::CdnProvider>& provider = ProviderHolder();
    // Check and creation are not locked, which relies on the main-thread rule.
    if (!provider) provider = std::make_unique<Cdn::CdnProvider>();
    return *provider;
}

void AssetBundleAdmin::ResetForTests() { ProviderHolder().reset(); }

Platform::Task<> AssetBundleAdmin::Initialize() {
    CdnProvider().Initialize();
    co_await Manifest::BundleManifestManager::Initialize();
}

std::string AssetBundleAdmin::NormalizeLevelId(std::string_view levelId) { return NormalizedId(levelId); }

// Expects an id that is already lower case: "beach01" passes and "Beach01" fails. Dots and slashes
// are refused too, so a valid id always stays a single path segment.
bool AssetBundleAdmin::IsValidLevelId(std::string_view normalizedId) {
    if (normalizedId.empty() || normalizedId.size() > MaxLevelIdLength) return false;
    return std::all_of(normalizedId.begin(), normalizedId.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

bool AssetBundleAdmin::CheckLevelId(std::string_view levelId, std::string_view what) {
    if (IsValidLevelId(NormalizedId(levelId))) return true;
    Kivo::Core::Logging::KivoLogger::Error(
        fmt::format("Level id '{0}' is not a valid level id (1 to 64 of a-z, 0-9, _ and -); {1} refused", levelId, what));
    return false;
}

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

// Staging patches share the root of the staging levels, unlike downloaded patches, which have a
// root of their own. FindStagingPatch lists that shared root and has to tell the two apart by
// name.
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

namespace {
// Mirrors the local folder layout under the endpoint's root; a change to File's layout has to be
// matched here if the two are to stay alike.
std::string CdnPath(const Cdn::CdnEndpoint& endpoint, std::string_view folder, const std::string& name) {
    return Cdn::CdnProvider::GetEnvironmentRoot(endpoint) + "/" + std::string(folder) + "/" + name + "/" +
           std::string(BundlePaths::STREAMING_PLATFORM_FOLDER) + "/" + name + std::string(AssetBundleAdmin::BUNDLE_EXTENSION);
}
}  // namespace

std::string AssetBundleAdmin::GetCdnUrl(std::string_view levelId, int version, const Cdn::CdnEndpoint& endpoint) {
    return CdnPath(endpoint, BundlePaths::LEVELS_FOLDER, GetVersionedBundleName(levelId, version));
}

std::string AssetBundleAdmin::GetCdnPatchUrl(std::string_view levelId, int from, int to, const Cdn::CdnEndpoint& endpoint) {
    return CdnPath(endpoint, BundlePaths::PATCHES_FOLDER, GetPatchBundleName(levelId, from, to));
}

// The manifest name is used exactly as given: no lower-casing, no platform folder and no added
// extension.
std::string AssetBundleAdmin::GetCdnManifestUrl(std::string_view manifestFileName, const Cdn::CdnEndpoint& endpoint) {
    return Cdn::CdnProvider::GetEnvironmentRoot(endpoint) + "/" + std::string(BundlePaths::MANIFESTS_FOLDER) + "/" +
           std::string(manifestFileName);
}

bool AssetBundleAdmin::IsAvailableInStaging(std::string_view levelId) {
    // The id test comes first, so a refused id never reaches the file lookup.
    return IsValidLevelId(NormalizedId(levelId)) && StreamingAssetsHelper::FileExists(GetStagingBundleFilePath(levelId));
}

bool AssetBundleAdmin::IsPatchAvailableInStaging(std::string_view levelId, int from, int to) {
    return IsValidLevelId(NormalizedId(levelId)) &&
           StreamingAssetsHelper::FileExists(GetStagingPatchFilePath(levelId, from, to));
}

std::optional<std::pair<int, int>> AssetBundleAdmin::FindStagingPatch(std::string_view levelId) {
    // The "_v" belongs to the prefix so that beach01 does not pick up entries of beach010. For
    // "beach01_v3_to_v5" the rest is "3_to_v5": the separator sits at 1, the base is 3, and the
    // target starts at 1 + 5 = 6 and is 5.
    const std::string prefix = NormalizedId(levelId) + "_v";
    constexpr std::string_view separator = "_to_v";
    for (const std::string& name : StreamingAssetsHelper::ListDirectoryEntries(BundlePaths::StreamingStagingRoot())) {
        if (name.rfind(prefix, 0) != 0 || name.find(separator) == std::string::npos) continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const auto at = rest.find(separator);
        // A second separator makes the split ambiguous, so "beach01_v1_to_v2_to_v3" is passed
        // over.
        if (at == std::string_view::npos || rest.find(separator, at + 1) != std::string_view::npos) continue;
        const std::optional<int> base = ParseInt(rest.substr(0, at));
        const std::optional<int> target = ParseInt(rest.substr(at + separator.size()));
        // Numeric parsing also weeds out other levels: for id beach, the entry "beach_v2_v1_to_v2"
        // leaves the base "2_v1", which is no number. The path is rebuilt from the parsed numbers,
        // so the file must exist under the canonical name. The first match in listing order wins,
        // not the highest version.
        if (base && target && IsPatchAvailableInStaging(levelId, *base, *target)) return std::pair{*base, *target};
    }
    return std::nullopt;
}

std::optional<int> AssetBundleAdmin::FindCompatibleLevel(std::string_view levelId, int minVersion, int maxVersion) {
    if (!IsValidLevelId(NormalizedId(levelId))) return std::nullopt;
    // Counting down makes the first hit the newest: with versions 4 and 6 on disk and a range of 3
    // to 7, the result is 6. Each step costs one file check, and a minimum above the maximum gives
    // none.
    for (int version = maxVersion; version >= minVersion; --version)
        if (Platform::IO::File::Exists(GetPersistentBundleFilePath(levelId, version))) return version;
    return std::nullopt;
}

std::optional<int> AssetBundleAdmin::GetVersionOfBundleName(std::string_view bundleName) {
    // Searching from the end copes with ids that contain "_v" themselves: "beach_v2_v7" gives 7. A
    // patch name gives its target version, so "beach01_v3_to_v5" gives 5.
    const auto at = bundleName.rfind("_v");
    if (at == std::string_view::npos || at + 2 == bundleName.size()) {
        Kivo::Core::Logging::KivoLogger::Error(
            fmt::format("Bundle name '{0}' is not in expected format '<levelname>_v<version>'", bundleName));
        return std::nullopt;
    }
    // A tail that is not a whole number, as in "beach01_vx", gives none without logging; only a
    // missing "_v" or an empty tail is logged.
    return ParseInt(bundleName.substr(at + 2));
}

}  // namespace ZuvodoRazidav::AssetBundles
