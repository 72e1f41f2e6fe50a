#pragma once
// The SDK's loader of remote content packages (asset bundles), for SDK clients that want remote
// content (the game's levels use their own bundles). A bundle is addressed by a path, an optional
// folder and a bundle name; it is fetched from a content server chosen by the player's country,
// through the platform's bundle cache (platform/resources/BundleCache.h), and versioned by the
// 128-bit hash its manifest (the bundle's URL + ".manifest") announces between "Hash: " and
// "\n  TypeTreeHash:". A table, stored in the SDK store's domain "OST.AssetBundle" under
// "Hashtable", records every bundle downloaded: its hash, the days it was last used and last
// refreshed, and whether it is persistent. Start-up upkeep of that table (migration of old
// preference keys, a forced wipe, failed clears replayed, the refresh of used bundles and the
// eviction of stale ones) runs in Init (AssetBundleManagerUpkeep.cpp).
//
// Nothing happens unless the developer setting AssetBundleManagerActive is on. The remote value
// "OST_asset_bundle" sets the servers and the upkeep's days; the server's default is the
// deployment setting "bundles" of Config/PeerEndpoints. Base URLs get "/" and then "android/"
// ("ios/" on an iPhone build).
//
// Downloads retry only when asked (retry step x 10 s of realtime between tries) and never after
// an answer 403 or 404; a final failure calls no callback. A retry keeps every caller that joined
// the download. A cached version whose load fails drops its row and version and is downloaded
// anew.
//
// Safe forms: base URLs and the country map come from remote values, so only https:// ones (or
// http:// to a loopback host) are kept, the others dropped with an error; a bundle name holding
// "/" or being "." or "..", and a folder with a "." or ".." level, are refused; cache names are
// encoded by the cache, never file names; bundles are data only.
//
// Main thread only; the routines run on the SDK's routine manager, one step a frame.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/object/TypeName.h"
#include "platform/resources/AssetBundle.h"
#include "platform/resources/Hash128.h"
#include "platform/task/Routine.h"
#include "sdk/tools/JsonSerializable.h"
#include "sdk/tools/RequestResult.h"

namespace Velmo::Ostrel::GameData {

class AssetBundleManager {
public:
    AssetBundleManager() = delete;

    // None: no response events; Error: only for results other than success; Verbose: every one.
    enum class LogAssetBundleResult { None = 0, Error = 1, Verbose = 2 };

    struct AssetBundleConfig {
        std::string ServerURL;
        int RefreshInterval = 7;
        int RefreshLimit = 14;
        int ExpirationTime = 30;
        int ForceRefreshHash = 0;
        std::map<std::string, std::string> CountryServerURLMapping;

        OSTREL_JSON_RECORD(AssetBundleConfig) {
            using Tools::JsonAlias;
            record.Field("ServerURL", &AssetBundleConfig::ServerURL, JsonAlias("server_url"));
            record.Field("RefreshInterval", &AssetBundleConfig::RefreshInterval, JsonAlias("refresh_interval"));
            record.Field("RefreshLimit", &AssetBundleConfig::RefreshLimit, JsonAlias("refresh_limit"));
            record.Field("ExpirationTime", &AssetBundleConfig::ExpirationTime, JsonAlias("expiration_time"));
            record.Field("ForceRefreshHash", &AssetBundleConfig::ForceRefreshHash, JsonAlias("force_refresh_hash"));
            record.Field("CountryServerURLMapping", &AssetBundleConfig::CountryServerURLMapping,
                         JsonAlias("country_server_url_map"));
        }
    };

    // One row of the table; the dates keep the day only ("yyyyMMdd").
    struct BundleData {
        std::string Hash;
        Platform::DateTime LastUsage;
        Platform::DateTime LastRefresh;
        bool IsPersistent = false;

        // Hash|yyyyMMdd|yyyyMMdd|true
        std::string ToString() const;

        OSTREL_JSON_RECORD(BundleData) {
            using namespace Tools;
            record.Field("Hash", &BundleData::Hash, JsonAlias("h"));
            record.Field("LastUsage", &BundleData::LastUsage, JsonAlias("u"), JsonDate("yyyyMMdd"));
            record.Field("LastRefresh", &BundleData::LastRefresh, JsonAlias("r"), JsonDate("yyyyMMdd"));
            record.Field("IsPersistent", &BundleData::IsPersistent, JsonAlias("p"), JsonIgnoreIfDefaultValue(false));
        }
    };

    using Bundle = std::shared_ptr<Platform::AssetBundle>;
    using Callback = std::function<void(const Bundle&)>;
    using Hashtable = std::map<std::string, BundleData>;

    static constexpr const char* DOMAIN = "OST.AssetBundle";
    static constexpr const char* HASHTABLE_KEY = "Hashtable";
    static constexpr const char* UNCLEARED_KEY = "UnclearedCache";
    static constexpr const char* FORCE_REFRESH_KEY = "ForceRefresh";
    static constexpr const char* FORCE_INVALIDATE_KEY = "ForceInvalidate";
    static constexpr const char* CONFIG_KEY = "OST_asset_bundle";
    static constexpr const char* RESPONSE_EVENT = "asset_bundle_download_response";
    static constexpr long long INVALID_HASH_CODE = 990;
    static constexpr long long INVALID_BUNDLE_CODE = 991;
    static constexpr float RETRY_WAIT = 10.0f;
    // The peer's name in the endpoint setting.
    static constexpr std::string_view PEER = "bundles";

    static void Init();

    // From memory at once, else the download routine; the callback hears only a success.
    static void LoadAsync(const std::string& bundleName, const std::string& folder = {}, Callback callback = {},
                          int retryCount = 0, int timeout = 0);
    // The named asset of a bundle available without the network, or null (a warning says why);
    // a bundle not available starts a download without callback unless onlyFromCache.
    template <typename T>
    static std::shared_ptr<T> GetAsset(const std::string& assetName, const std::string& bundleName,
                                       const std::string& folder = {}, bool onlyFromCache = false, int retryCount = 0);
    static bool IsBundleDownloaded(const std::string& bundleName, const std::string& folder = {});
    static void SetBundlePersistent(const std::string& bundleName, const std::string& folder = {});
    static void SetBundleNonPersistent(const std::string& bundleName, const std::string& folder = {});
    // The row and its cached version; a loaded bundle stays loaded.
    static void ClearCachedBundle(const std::string& bundleName, const std::string& folder = {});
    static std::string GetServiceLog();

    // Throws InvalidOperationException for a bundle name holding "/" or being "." or "..", and
    // for a folder with a "." or ".." level.
    static std::string GetPath(const std::string& bundleName, const std::string& folder = {});
    static std::string GetCacheKey(const std::string& path);
    // The first text between "Hash: " and "\n  TypeTreeHash:"; empty when there is none.
    static std::string ManifestHashOf(const std::string& manifest);
    static std::string GetServerURL();
    static bool IsVersionCached(const std::string& path, const Platform::Hash128& hash);
    // A valid hash's version; a refusal remembered in "UnclearedCache".
    static void ClearCachedBundle(const std::string& cacheKey, const Platform::Hash128& hash);
    static const Hashtable& BundleHashtable() { return _BundleHashtable; }
    static const AssetBundleConfig& Config() { return _Config; }
    static const std::string& CountryCode() { return _CountryCode; }
    static void SaveHashtable();

    // Start-up upkeep (AssetBundleManagerUpkeep.cpp).
    static void MigrateOldPrefsData();
    static void CheckCacheInvalidate();
    static bool CheckForceInvalidateHash(const std::string& hash);
    static void ClearUnclearedAssetBundleCache();
    static bool CheckForceRefreshHash(int number);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    using Callbacks = std::vector<Callback>;

    static Bundle LoadSyncFromCache(const std::string& path);
    static void StartDownload(const std::string& path, int retryCount);
    static Bundle FetchAssetBundleSyncFromCache(const std::string& path);
    static Platform::Routine FetchAssetBundleAsync(std::string path, int retryCount, int retryStep, Callbacks callbacks,
                                                   int timeout);
    static Platform::Routine RefreshHashtableRoutine(bool forced);
    static void GetLocation();
    static void NormalizeUrls();
    static void LoadHashtable();
    static void TrySaveHashtableOnPause(bool paused);
    static void AddUnclearedAssetBundleCache(const std::string& cacheKey, const std::string& hash);
    static std::map<std::string, std::string> GetUnclearedAssetBundleCache();
    static void LogResponse(const std::string& path, const std::string& type, const std::string& reason, double duration,
                            Tools::RequestResult result, long long code, const std::string& message);
    static void Warn(const std::string& message);
    static void CallBack(const Callbacks& callbacks, const Bundle& bundle);

    // Defined in the source: the nested records are complete only after the class.
    static AssetBundleConfig _Config;
    static std::map<std::string, Bundle> _LoadedBundles;
    static Hashtable _BundleHashtable;
    static std::map<std::string, Callbacks> _ActiveDownloads;
    static bool _HashtableChanged;
    static std::string _CountryCode;
};

template <typename T>
std::shared_ptr<T> AssetBundleManager::GetAsset(const std::string& assetName, const std::string& bundleName,
                                                const std::string& folder, bool onlyFromCache, int retryCount) {
    const std::string path = GetPath(bundleName, folder);
    const std::string warning =
        "Couldn't find: " + assetName + " (" + Platform::TypeNameOf<T>() + ") in bundle: " + path;
    Bundle bundle;
    try {
        bundle = LoadSyncFromCache(path);
        if (bundle) {
            std::shared_ptr<T> asset = bundle->LoadAsset<T>(assetName);
            if (asset) return asset;
            Warn(warning);
            return nullptr;
        }
    } catch (const std::exception&) {
        Warn(warning);
        return nullptr;
    }
    if (!onlyFromCache) StartDownload(path, retryCount);
    return nullptr;
}

}  // namespace Velmo::Ostrel::GameData
