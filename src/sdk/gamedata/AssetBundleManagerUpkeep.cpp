// The start-up upkeep of AssetBundleManager's table: old preference keys migrated, the forced
// wipe, failed clears replayed, and the refresh of used bundles with the eviction of stale ones.

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/lang/InvariantText.h"
#include "platform/loop/Time.h"
#include "platform/net/WebRequest.h"
#include "platform/resources/BundleCache.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/DeveloperData.h"
#include "sdk/core/Log.h"
#include "sdk/core/PersistentData.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/gamedata/AssetBundleManager.h"
#include "sdk/tools/JsonDictionary.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::GameData {

namespace {

using Core::Log;
using Core::PersistentData;
using Core::Internal::Tag;
using Platform::DateTime;
using Platform::Hash128;
using Platform::PlayerPrefs;
using Platform::WebRequest;
using Platform::WebRequestResult;
using Tools::RequestResult;

constexpr const char* OldHashtableKey = "OST.AssetBundle.Hashtable";
constexpr const char* OldUnclearedKey = "OST.AssetBundle.Uncleared";
constexpr const char* OldRefreshKey = "OST.AssetBundle.RefreshHash";
constexpr const char* OldInvalidateKey = "OST.AssetBundle.InvalidateHash";

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return std::string(text);
}

// One old record, "folder|hash|yyyyMMdd|yyyyMMdd[|true|false]"; none when it cannot be read.
std::optional<std::pair<std::string, AssetBundleManager::BundleData>> OldRow(const std::string& name,
                                                                             const std::string& record) {
    const std::vector<std::string> parts = Split(record, '|');
    if (parts.size() < 4) return std::nullopt;
    const auto lastUsage = DateTime::TryParseExact(parts[2], "yyyyMMdd");
    const auto lastRefresh = DateTime::TryParseExact(parts[3], "yyyyMMdd");
    if (!lastUsage || !lastRefresh) return std::nullopt;
    bool persistent = false;
    if (parts.size() > 4) {
        const std::string flag = Platform::InvariantText::ToLower(parts[4]);
        if (flag != "true" && flag != "false") return std::nullopt;
        persistent = flag == "true";
    }
    const std::string folder = Trimmed(parts[0]);
    AssetBundleManager::BundleData row{parts[1],
                                       DateTime(lastUsage->Ticks(), Platform::DateTimeKind::Local),
                                       DateTime(lastRefresh->Ticks(), Platform::DateTimeKind::Local), persistent};
    return std::pair{folder.empty() ? name : folder + "/" + name, std::move(row)};
}

double DaysBetween(const DateTime& later, const DateTime& earlier) {
    return static_cast<double>((later - earlier).Ticks()) / static_cast<double>(DateTime::TicksPerDay);
}

}  // namespace

void AssetBundleManager::MigrateOldPrefsData() {
    if (PlayerPrefs::HasKey(OldHashtableKey)) {
        const std::string text = PlayerPrefs::GetString(OldHashtableKey);
        if (!text.empty()) {
            try {
                const Tools::JsonObject tree = Tools::OstrelJson::Deserialize(text);
                for (const auto& [name, value] : tree.DictValue())
                    if (auto row = OldRow(name, value.StringValue())) _BundleHashtable[row->first] = std::move(row->second);
                PersistentData::Set(HASHTABLE_KEY, _BundleHashtable, DOMAIN);
            } catch (const std::exception& e) {
                Log::Warning(Tag::ASSET, std::string("The old bundle table could not be read: ") + e.what());
            }
        }
        PlayerPrefs::DeleteKey(OldHashtableKey);
    }
    if (PlayerPrefs::HasKey(OldUnclearedKey)) {
        const std::string text = PlayerPrefs::GetString(OldUnclearedKey);
        if (!text.empty()) {
            std::map<std::string, std::string> uncleared;
            for (const std::string& line : Split(text, '\n')) {
                const std::vector<std::string> parts = Split(line, '|');
                if (parts.size() == 2 && !parts[0].empty() && !parts[1].empty()) uncleared.try_emplace(parts[0], parts[1]);
            }
            PersistentData::Set(UNCLEARED_KEY, uncleared, DOMAIN);
        }
        // An empty text holds nothing to replay: the key goes all the same.
        PlayerPrefs::DeleteKey(OldUnclearedKey);
    }
    if (PlayerPrefs::HasKey(OldRefreshKey)) {
        const int number = PlayerPrefs::GetInt(OldRefreshKey);
        if (number != 0) PersistentData::Set(FORCE_REFRESH_KEY, number, DOMAIN);
        PlayerPrefs::DeleteKey(OldRefreshKey);
    }
    if (PlayerPrefs::HasKey(OldInvalidateKey)) {
        const std::string text = PlayerPrefs::GetString(OldInvalidateKey);
        if (!text.empty()) PersistentData::Set(FORCE_INVALIDATE_KEY, text, DOMAIN);
        PlayerPrefs::DeleteKey(OldInvalidateKey);
    }
}

void AssetBundleManager::CheckCacheInvalidate() {
    if (!CheckForceInvalidateHash(Core::DeveloperData::Instance().AssetBundleHash)) return;
    Platform::BundleCache::ClearCache();
    PersistentData::Delete(HASHTABLE_KEY, DOMAIN);
    PersistentData::Delete(UNCLEARED_KEY, DOMAIN);
    _BundleHashtable.clear();
    Log::Info(Tag::ASSET, "All cache invalidated forcibly");
}

bool AssetBundleManager::CheckForceInvalidateHash(const std::string& hash) {
    if (hash == PersistentData::Get<std::string>(FORCE_INVALIDATE_KEY, std::string(), DOMAIN)) return false;
    PersistentData::Set(FORCE_INVALIDATE_KEY, hash, DOMAIN);
    return true;
}

void AssetBundleManager::ClearUnclearedAssetBundleCache() {
    if (!PersistentData::Has(UNCLEARED_KEY, DOMAIN)) return;
    for (const auto& [cacheKey, hashText] : GetUnclearedAssetBundleCache()) {
        const Hash128 hash = Hash128::Parse(hashText);
        if (hash.isValid()) Platform::BundleCache::ClearCachedVersion(cacheKey, hash);
    }
    PersistentData::Delete(UNCLEARED_KEY, DOMAIN);
}

bool AssetBundleManager::CheckForceRefreshHash(int number) {
    if (number == PersistentData::Get(FORCE_REFRESH_KEY, 0, DOMAIN)) return false;
    PersistentData::Set(FORCE_REFRESH_KEY, number, DOMAIN);
    return true;
}

Platform::Routine AssetBundleManager::RefreshHashtableRoutine(bool forced) {
    const DateTime routineTime = DateTime::Now();
    std::vector<std::string> deleteList;
    std::vector<std::string> paths;
    for (const auto& [path, row] : _BundleHashtable) paths.push_back(path);

    for (const std::string& path : paths) {
        const double rowStart = Platform::Time::RealtimeSinceStartup();
        auto row = _BundleHashtable.find(path);
        if (row == _BundleHashtable.end()) continue;
        const std::string cacheKey = GetCacheKey(path);
        const double sinceUse = DaysBetween(routineTime, row->second.LastUsage);
        const double sinceRefresh = DaysBetween(routineTime, row->second.LastRefresh);
        if (sinceUse > _Config.RefreshLimit) {
            if (sinceUse > _Config.ExpirationTime && !row->second.IsPersistent) {
                ClearCachedBundle(cacheKey, Hash128::Parse(row->second.Hash));
                deleteList.push_back(path);
                continue;
            }
            if (!forced) continue;
        } else if (!forced && sinceRefresh < _Config.RefreshInterval) {
            continue;
        }

        const std::string targetUrl = GetServerURL() + path;
        WebRequest manifest = WebRequest::Get(targetUrl + ".manifest");
        manifest.SendWebRequest();
        while (!manifest.IsDone()) co_yield nullptr;
        const double checkpoint = Platform::Time::RealtimeSinceStartup();
        LogResponse(path, "hash", "refresh", checkpoint - rowStart, Tools::ToRequestResult(manifest.Result()),
                    manifest.ResponseCode(), manifest.Error());
        if (manifest.Result() == WebRequestResult::ConnectionError) {
            Warn("Couldn't re-download hash for: " + path + ", Connection error");
            continue;
        }
        if (manifest.ResponseCode() == 403 || manifest.ResponseCode() == 404) {
            Warn("Couldn't fetch manifest file. It does not exist in server! Path: " + path);
            deleteList.push_back(path);
            continue;
        }
        if (manifest.Result() != WebRequestResult::Success) {
            Warn("Couldn't re-download hash for: " + path + " with error: " + manifest.Error());
            continue;
        }
        row = _BundleHashtable.find(path);
        if (row == _BundleHashtable.end()) continue;
        const std::string hashText = ManifestHashOf(manifest.Text());
        if (hashText == row->second.Hash) {
            row->second.LastRefresh = routineTime;
            _HashtableChanged = true;
            continue;
        }
        const Hash128 hash = Hash128::Parse(hashText);
        if (!hash.isValid()) {
            LogResponse(path, "hash", "refresh", 0, RequestResult::DataProcessingError, INVALID_HASH_CODE, "Invalid hash");
            Log::Error(Tag::ASSET, "Couldn't parse re-downloaded hash: " + hashText + " for: " + path);
            continue;
        }
        WebRequest download = WebRequest::GetAssetBundle(targetUrl, {cacheKey, hash});
        download.SendWebRequest();
        while (!download.IsDone()) co_yield nullptr;
        LogResponse(path, "bundle", "refresh", Platform::Time::RealtimeSinceStartup() - checkpoint,
                    Tools::ToRequestResult(download.Result()), download.ResponseCode(), download.Error());
        if (download.Result() != WebRequestResult::Success) {
            Warn("Couldn't re-download: " + path + " with error: " + download.Error());
            continue;
        }
        const Bundle bundle = download.Bundle();
        if (!bundle) {
            LogResponse(path, "bundle", "refresh", 0, RequestResult::DataProcessingError, INVALID_BUNDLE_CODE,
                        "Invalid bundle");
            Log::Error(Tag::ASSET, "Asset bundle: " + path + " not found in downloaded content.");
            continue;
        }
        // The download only fills the cache.
        bundle->Unload();
        row = _BundleHashtable.find(path);
        if (row == _BundleHashtable.end()) {
            Warn("Bundle was removed during refresh: " + path);
            ClearCachedBundle(cacheKey, hash);
            continue;
        }
        ClearCachedBundle(cacheKey, Hash128::Parse(row->second.Hash));
        row->second.LastRefresh = routineTime;
        row->second.Hash = hashText;
        SaveHashtable();
    }

    for (const std::string& path : deleteList) _BundleHashtable.erase(path);
    if (!deleteList.empty()) SaveHashtable();
}

}  // namespace Velmo::Ostrel::GameData
