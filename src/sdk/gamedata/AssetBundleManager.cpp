/*
 * Downloads asset bundles, keeps them in the platform's bundle cache and hands them out by path. A
 * load tries the bundles in memory, then the version named by the path's table row, then the
 * server, where the manifest gives the hash under which the bundle is requested. The table of rows
 * is stored in PersistentData; the other maps live only in memory. Init has to run first, since it
 * fills the configuration, the server URLs and the table. The static state has no locks, and the
 * download routines interleave only where they yield.
 */
#include "sdk/gamedata/AssetBundleManager.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <regex>
#include <utility>

#include "platform/app/Application.h"
#include "platform/loop/Time.h"
#include "platform/net/BaseUrlRule.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/net/WebRequest.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/BundleCache.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/DeveloperData.h"
#include "sdk/core/Log.h"
#include "sdk/core/PersistentData.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/GeoLocation.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::GameData {

namespace {

using Core::Log;
using Core::PersistentData;
using Core::Internal::Tag;
using Platform::DateTime;
using Platform::Hash128;
using Platform::WebRequest;
using Platform::WebRequestResult;
using Tools::RequestResult;

// Day precision: the time of day does not appear in a row's text.
constexpr const char* DateFormat = "yyyyMMdd";

std::string Lowered(std::string text) {
    // Changes ASCII letters only, independent of the locale: "US" becomes "us".
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// "/" appended when missing, then the platform's folder.
std::string Normalized(std::string url) {
    // The empty check comes first because back() on an empty string is undefined.
    if (url.empty() || url.back() != '/') url += '/';
    return url + (Platform::Application::Platform() == Platform::RuntimePlatform::IPhonePlayer ? "ios/" : "android/");
}

// A base URL from a remote value is used only when it is https:// (or http:// to a loopback host).
bool Acceptable(const std::string& url, std::string_view what) {
    // An empty URL passes without an error line; NormalizeUrls skips empty country entries before
    // it asks.
    if (url.empty() || Platform::BaseUrlRule::IsAcceptablePage(url)) return true;
    Log::Error(Tag::ASSET, std::string(what) + " " + url +
                               " is dropped: a content server must be https:// or http:// to a loopback host.");
    return false;
}

// Matches whole levels only, so a name such as "a..b" is still allowed.
bool IsDotLevel(std::string_view level) { return level == "." || level == ".."; }

// A request started on the main thread; its time-out applied when above 0.
std::optional<WebRequest> Started(WebRequest request, int timeout) {
    if (timeout > 0) request.SetTimeout(timeout);
    request.SendWebRequest();
    return request;
}

double Now() { return Platform::Time::RealtimeSinceStartup(); }

}  // namespace

AssetBundleManager::AssetBundleConfig AssetBundleManager::_Config;
// Keyed by the result of GetPath, like the table and the active downloads. std::map keeps its
// elements in place on insertion, so a reference to one bundle survives the loading of others.
std::map<std::string, AssetBundleManager::Bundle> AssetBundleManager::_LoadedBundles;
AssetBundleManager::Hashtable AssetBundleManager::_BundleHashtable;
// A path has an entry while its download runs, even when nobody waits for it; the value holds the
// callbacks to run on success. The entry is what keeps a second routine from downloading the same
// path.
std::map<std::string, AssetBundleManager::Callbacks> AssetBundleManager::_ActiveDownloads;
// Set when only LastUsage has moved. Such changes wait for the next save or pause, so that a plain
// load does not write to storage; changes to a hash, a flag or the set of rows are saved at once.
bool AssetBundleManager::_HashtableChanged = false;
// Used as a lookup key like any country code: until a location is known, a mapping entry named
// "default" is chosen if there is one, else the general server URL.
std::string AssetBundleManager::_CountryCode = "default";

std::string AssetBundleManager::BundleData::ToString() const {
    return Hash + "|" + LastUsage.ToString(DateFormat) + "|" + LastRefresh.ToString(DateFormat) + "|" +
           (IsPersistent ? "true" : "false");
}

void AssetBundleManager::Init() {
    // When the manager is inactive nothing below happens: no configuration, no stored table and no
    // pause listener.
    if (!Core::DeveloperData::Instance().AssetBundleManagerActive) return;
    GetLocation();
    // Must come before NormalizeUrls, which rewrites _Config in place.
    _Config = RemoteConfigManager::GetJsonClass<AssetBundleConfig>(CONFIG_KEY, AssetBundleConfig{});
    NormalizeUrls();
    MigrateOldPrefsData();
    CheckCacheInvalidate();
    // The table has to be loaded before the refresh routine starts and before pauses are listened
    // to; otherwise a save could replace the stored rows with an empty table.
    LoadHashtable();
    Core::AppPauseTracker::AddPersistentPauseStateChangedListener(
        {"AssetBundleManager.TrySaveHashtableOnPause", &AssetBundleManager::TrySaveHashtableOnPause});
    ClearUnclearedAssetBundleCache();
    Core::RoutineManager::Invoke(RefreshHashtableRoutine(CheckForceRefreshHash(_Config.ForceRefreshHash)));
}

void AssetBundleManager::GetLocation() {
    if (GeoLocation::IsRequesting() || !GeoLocation::IsConfident() || !GeoLocation::IsFresh()) {
        // The answer may arrive after downloads have begun. GetServerURL reads _CountryCode for
        // each fetch, so later fetches pick up the new country while a running one keeps its URL.
        GeoLocation::RequestCountryCodeAsync(
            [](const LocationData& location) { _CountryCode = Lowered(location.CountryCode); }, 4);
        return;
    }
    _CountryCode = Lowered(GeoLocation::GetLocationData().CountryCode);
}

void AssetBundleManager::NormalizeUrls() {
    if (_Config.ServerURL.empty()) _Config.ServerURL = Platform::PeerEndpoints::BaseUrl(PEER);
    // A refused URL becomes empty. An accepted one gets its platform folder: "host/data" turns
    // into "host/data/android/", or "host/data/ios/" on iPhone. Paths can therefore be appended
    // directly.
    _Config.ServerURL = Acceptable(_Config.ServerURL, "The content server") ? Normalized(_Config.ServerURL) : std::string();
    std::map<std::string, std::string> mapping;
    // A country whose URL is empty or refused is left out of the new mapping, so GetServerURL
    // falls back to ServerURL for it.
    for (auto& [country, url] : _Config.CountryServerURLMapping)
        if (!url.empty() && Acceptable(url, "The content server of " + country)) mapping.emplace(country, Normalized(url));
    _Config.CountryServerURLMapping = std::move(mapping);
}

// Builds the key used by the maps and appended to the server URL. Slashes around the folder are
// trimmed: folder "/ui/menus/" with bundle "shop" gives "ui/menus/shop". A folder that is empty or
// only slashes gives the bare bundle name. Names or levels that could climb out of the server
// folder throw InvalidOperationException.
std::string AssetBundleManager::GetPath(const std::string& bundleName, const std::string& folder) {
    if (bundleName.find('/') != std::string::npos)
        throw Platform::InvalidOperationException("Bundle name should not contain '/': " + bundleName);
    if (IsDotLevel(bundleName)) throw Platform::InvalidOperationException("Bundle name should not be '.' or '..': " + bundleName);
    if (folder.empty()) return bundleName;
    std::string_view trimmed = folder;
    while (!trimmed.empty() && trimmed.front() == '/') trimmed.remove_prefix(1);
    while (!trimmed.empty() && trimmed.back() == '/') trimmed.remove_suffix(1);
    if (trimmed.empty()) return bundleName;
    for (std::size_t start = 0; start <= trimmed.size();) {
        // find returns npos on the last level, and min turns that into the end of the text. For
        // "a/../b" the levels read are "a" and then "..", which throws. After the last level start
        // is size + 1, which ends the loop.
        const std::size_t end = std::min(trimmed.find('/', start), trimmed.size());
        if (IsDotLevel(trimmed.substr(start, end - start)))
            throw Platform::InvalidOperationException("Bundle folder should not hold '.' or '..': " + folder);
        start = end + 1;
    }
    return std::string(trimmed) + "/" + bundleName;
}

std::string AssetBundleManager::ManifestHashOf(const std::string& manifest) {
    // Takes the rest of the "Hash: " line that stands directly before the TypeTreeHash line; other
    // Hash lines do not match. Without such a line the result is empty. The pattern is static so
    // that it is compiled once.
    static const std::regex pattern("Hash: (.*)\n  TypeTreeHash:");
    std::smatch match;
    return std::regex_search(manifest, match, pattern) ? match[1].str() : std::string();
}

std::string AssetBundleManager::GetCacheKey(const std::string& path) {
    std::string key;
    // Replaces the path's slashes to give a flat name: "ui/shop" becomes "ui__shop". The key holds
    // no server URL, so a cached version is found again after the country or server changes.
    for (char c : path) key += c == '/' ? std::string("__") : std::string(1, c);
    return key;
}

std::string AssetBundleManager::GetServerURL() {
    // The comparison is exact and _CountryCode is in lower case, so a mapping key must be in lower
    // case to match.
    const auto mapped = _Config.CountryServerURLMapping.find(_CountryCode);
    return mapped != _Config.CountryServerURLMapping.end() ? mapped->second : _Config.ServerURL;
}

bool AssetBundleManager::IsVersionCached(const std::string& path, const Hash128& hash) {
    if (Platform::BundleCache::IsVersionCached(GetCacheKey(path), hash)) return true;
    if (!hash.isValid()) return false;
    // Besides the flat key, a version also counts as cached when it is stored under the full URL
    // of a mapped server or of the general one.
    for (const auto& [country, url] : _Config.CountryServerURLMapping)
        if (Platform::BundleCache::IsVersionCached(url + path, hash)) return true;
    return Platform::BundleCache::IsVersionCached(_Config.ServerURL + path, hash);
}

// A bundle already in memory is handed over before this method returns; otherwise the callback
// runs later from the routine. A bad name or folder throws from GetPath before anything starts.
// The callback is not run when the load finally fails.
void AssetBundleManager::LoadAsync(const std::string& bundleName, const std::string& folder, Callback callback,
                                   int retryCount, int timeout) {
    const std::string path = GetPath(bundleName, folder);
    if (const auto loaded = _LoadedBundles.find(path); loaded != _LoadedBundles.end()) {
        if (auto row = _BundleHashtable.find(path); row != _BundleHashtable.end()) row->second.LastUsage = DateTime::Now();
        _HashtableChanged = true;
        CallBack(Callbacks{std::move(callback)}, loaded->second);
        Log::Info(Tag::ASSET, "Retrieved from cache: " + path);
        return;
    }
    Callbacks callbacks;
    if (callback) callbacks.push_back(std::move(callback));
    Core::RoutineManager::Invoke(FetchAssetBundleAsync(path, retryCount, 0, std::move(callbacks), timeout));
}

void AssetBundleManager::StartDownload(const std::string& path, int retryCount) {
    // No callbacks and a time-out of 0, which leaves the request's own time-out in force. The path
    // is taken as already built, without the checks of GetPath.
    Core::RoutineManager::Invoke(FetchAssetBundleAsync(path, retryCount, 0, {}, 0));
}

void AssetBundleManager::CallBack(const Callbacks& callbacks, const Bundle& bundle) {
    for (const Callback& callback : callbacks) {
        // LoadAsync wraps its callback unchecked when the bundle is in memory, so an empty one can
        // arrive here.
        if (!callback) continue;
        Tools::Internal::ListenerControlExtensions::SafeInvoke(
            Tools::Internal::Listener<const Bundle&>("AssetBundleManager.LoadAsync callback", callback), bundle);
    }
}

// One attempt to load a path: cached version, then manifest, then bundle. The parameters are taken
// by value because the routine outlives its caller's variables; references would dangle after the
// first yield. A retry is a new run of this routine with a higher retryStep, so it looks at the
// cache again.
Platform::Routine AssetBundleManager::FetchAssetBundleAsync(std::string path, int retryCount, int retryStep,
                                                            Callbacks callbacks, int timeout) {
    Log::Info(Tag::ASSET, "Asset bundle started downloading: " + path);
    const double start = Now();
    const std::string targetUrl = GetServerURL() + path;
    const std::string cacheKey = GetCacheKey(path);

    if (const auto row = _BundleHashtable.find(path); row != _BundleHashtable.end()) {
        // Copied out of the row because the hash is still needed after the row is erased below,
        // and the row may change while the routine waits.
        const std::string rowHash = row->second.Hash;
        const Hash128 hash = Hash128::Parse(rowHash);
        Log::Info(Tag::ASSET, "Started fetching bundle from cache: " + path + " hash: " + rowHash);
        if (hash.isValid() && IsVersionCached(path, hash)) {
            Log::Info(Tag::ASSET, "Retrieved async from cache: " + path + " hash: " + rowHash);
            row->second.LastUsage = DateTime::Now();
            _HashtableChanged = true;
            std::optional<WebRequest> cached = Started(WebRequest::GetAssetBundle(targetUrl, {cacheKey, hash}), timeout);
            while (!cached->IsDone()) co_yield nullptr;
            if (cached->Result() == WebRequestResult::Success && cached->Bundle()) {
                // try_emplace keeps a bundle that another load of the same path stored during the
                // wait, so all callers share one object.
                const Bundle& loaded = _LoadedBundles.try_emplace(path, cached->Bundle()).first->second;
                CallBack(callbacks, loaded);
                co_return;
            }
            // A cached version that does not load is no version: it goes, and the server is asked.
            Warn("Couldn't retrieve cached bundle: " + cached->Error());
        }
        // Reached when the row's hash is invalid, its version is not cached or the cached version
        // did not load. The row goes and the download below starts afresh.
        _BundleHashtable.erase(path);
        SaveHashtable();
        ClearCachedBundle(cacheKey, hash);
    }

    if (const auto active = _ActiveDownloads.find(path); active != _ActiveDownloads.end()) {
        // A second load joins the running download: its callbacks are served by the first routine,
        // whose retry count and time-out apply.
        for (Callback& callback : callbacks) active->second.push_back(std::move(callback));
        Warn("Already downloading: " + path);
        co_return;
    }
    // Nothing yields between the lookup above and this line, so two routines cannot both register
    // the same path.
    _ActiveDownloads[path] = std::move(callbacks);

    std::string prefix = "Couldn't download hash for: ";
    // The manifest comes first because its hash is the version under which the bundle is requested
    // and cached.
    std::optional<WebRequest> request = Started(WebRequest::Get(targetUrl + ".manifest"), timeout);
    while (!request->IsDone()) co_yield nullptr;
    double checkpoint = Now();
    LogResponse(path, "hash", "fetch", checkpoint - start, Tools::ToRequestResult(request->Result()), request->ResponseCode(),
                request->Error());
    if (request->Result() == WebRequestResult::Success) {
        const std::string hashText = ManifestHashOf(request->Text());
        const Hash128 hash = Hash128::Parse(hashText);
        if (!hash.isValid()) {
            // The entry must go on every way out, or later loads of this path would join a
            // download that no longer runs. An unreadable hash is not retried, and the waiting
            // callbacks are released without being run.
            _ActiveDownloads.erase(path);
            LogResponse(path, "hash", "fetch", 0, RequestResult::DataProcessingError, INVALID_HASH_CODE, "Invalid hash");
            Log::Error(Tag::ASSET, "Couldn't parse downloaded hash: " + hashText + " for: " + path);
            co_return;
        }
        // The failure code below serves both requests; the prefix tells which one failed.
        prefix = "Couldn't download: ";
        request = Started(WebRequest::GetAssetBundle(targetUrl, {cacheKey, hash}), timeout);
        while (!request->IsDone()) co_yield nullptr;
        LogResponse(path, "bundle", "fetch", Now() - checkpoint, Tools::ToRequestResult(request->Result()),
                    request->ResponseCode(), request->Error());
        if (request->Result() == WebRequestResult::Success) {
            Log::Info(Tag::ASSET, fmt::format("Asset bundle: {} downloaded in {}s", path, Now() - start));
            const Bundle bundle = request->Bundle();
            if (!bundle) {
                _ActiveDownloads.erase(path);
                LogResponse(path, "bundle", "fetch", 0, RequestResult::DataProcessingError, INVALID_BUNDLE_CODE,
                            "Invalid bundle");
                Log::Error(Tag::ASSET, "Asset bundle: " + path + " not found in downloaded content.");
                co_return;
            }
            const DateTime now = DateTime::Now();
            // The row is written and saved before any callback runs, so IsBundleDownloaded is
            // already true inside a callback. It starts non-persistent, whatever an earlier row
            // held.
            _BundleHashtable[path] = BundleData{hashText, now, now, false};
            SaveHashtable();
            const Bundle& loaded = _LoadedBundles.try_emplace(path, bundle).first->second;
            // The list is moved out and the entry erased before the callbacks run, so a callback
            // may call LoadAsync itself: the same path is then answered from memory, and the list
            // being walked does not change.
            Callbacks waiting = std::move(_ActiveDownloads[path]);
            _ActiveDownloads.erase(path);
            CallBack(waiting, loaded);
            co_return;
        }
    }

    Warn(prefix + path + " with error: " + request->Error());
    Callbacks joined;
    if (const auto active = _ActiveDownloads.find(path); active != _ActiveDownloads.end()) {
        // Includes callbacks that joined during the download, so the retry serves them too. With
        // the entry gone, a load arriving during the wait starts its own attempt.
        joined = std::move(active->second);
        _ActiveDownloads.erase(active);
    }
    const long long code = request->ResponseCode();
    // 403 and 404 end the attempts at once. Otherwise retryCount counts the extra attempts: with
    // 2, the waits are 1 and 2 times RETRY_WAIT and the third failure is final.
    if (retryStep >= retryCount || code == 403 || code == 404) co_return;
    ++retryStep;
    co_yield Platform::Routines::WaitForSecondsRealtime{static_cast<float>(retryStep) * RETRY_WAIT};
    Core::RoutineManager::Invoke(FetchAssetBundleAsync(path, retryCount, retryStep, std::move(joined), timeout));
}

AssetBundleManager::Bundle AssetBundleManager::LoadSyncFromCache(const std::string& path) {
    const auto row = _BundleHashtable.find(path);
    // The row is asked for before memory: a path without a row gives null even if its bundle is
    // loaded.
    if (row == _BundleHashtable.end()) return nullptr;
    if (const auto loaded = _LoadedBundles.find(path); loaded != _LoadedBundles.end()) {
        row->second.LastUsage = DateTime::Now();
        _HashtableChanged = true;
        Log::Info(Tag::ASSET, "Retrieved previously loaded bundle: " + path);
        return loaded->second;
    }
    return FetchAssetBundleSyncFromCache(path);
}

AssetBundleManager::Bundle AssetBundleManager::FetchAssetBundleSyncFromCache(const std::string& path) {
    Log::Info(Tag::ASSET, "Started fetching bundle from cache: " + path);
    const std::string targetUrl = GetServerURL() + path;
    const std::string cacheKey = GetCacheKey(path);
    // The row must exist, as it is dereferenced unchecked; LoadSyncFromCache has made sure of
    // that.
    const auto row = _BundleHashtable.find(path);
    const std::string rowHash = row->second.Hash;
    const Hash128 hash = Hash128::Parse(rowHash);
    // Checked before the blocking wait. Only the row is dropped here, as there is no version to
    // clear.
    if (!hash.isValid() || !IsVersionCached(path, hash)) {
        Warn("Cached bundle not found: " + path);
        _BundleHashtable.erase(path);
        SaveHashtable();
        return nullptr;
    }
    // Waited in place without yielding the frame: the engine's clock stands still meanwhile, so
    // the second is counted on the wall clock.
    WebRequest request = WebRequest::GetAssetBundle(targetUrl, {cacheKey, hash});
    request.SendWebRequest();
    if (!request.WaitInPlace(1.0)) request.Abort();
    if (request.Result() == WebRequestResult::Success && request.Bundle()) {
        row->second.LastUsage = DateTime::Now();
        _HashtableChanged = true;
        Log::Info(Tag::ASSET, "Retrieved sync from cache: " + path + " with hash: " + rowHash);
        return _LoadedBundles.try_emplace(path, request.Bundle()).first->second;
    }
    // A time-out is treated like a failed load: the row and the cached version both go, and the
    // path then has to be downloaded again.
    Warn("Couldn't retrieve cached bundle: " + (request.IsDone() ? request.Error() : std::string("Request timeout")));
    _BundleHashtable.erase(path);
    SaveHashtable();
    ClearCachedBundle(cacheKey, hash);
    return nullptr;
}

bool AssetBundleManager::IsBundleDownloaded(const std::string& bundleName, const std::string& folder) {
    // Answers from the table alone; whether the cached version still exists is found out only on
    // loading.
    return _BundleHashtable.contains(GetPath(bundleName, folder));
}

void AssetBundleManager::SetBundlePersistent(const std::string& bundleName, const std::string& folder) {
    const std::string path = GetPath(bundleName, folder);
    const auto row = _BundleHashtable.find(path);
    if (row == _BundleHashtable.end()) return Log::Info(Tag::ASSET, "Bundle not found: " + path);
    if (row->second.IsPersistent) return Log::Info(Tag::ASSET, "Bundle already persistent: " + path);
    row->second.IsPersistent = true;
    // Saved at once rather than on pause, and only when the flag really changes.
    SaveHashtable();
}

void AssetBundleManager::SetBundleNonPersistent(const std::string& bundleName, const std::string& folder) {
    const std::string path = GetPath(bundleName, folder);
    const auto row = _BundleHashtable.find(path);
    if (row == _BundleHashtable.end()) return Log::Info(Tag::ASSET, "Bundle not found: " + path);
    if (!row->second.IsPersistent) return Log::Info(Tag::ASSET, "Bundle already non-persistent: " + path);
    row->second.IsPersistent = false;
    SaveHashtable();
}

void AssetBundleManager::ClearCachedBundle(const std::string& bundleName, const std::string& folder) {
    const std::string path = GetPath(bundleName, folder);
    const auto row = _BundleHashtable.find(path);
    if (row == _BundleHashtable.end()) return;
    // Runs before the erase because the hash comes from the row. A bundle already in memory stays
    // loaded.
    ClearCachedBundle(GetCacheKey(path), Hash128::Parse(row->second.Hash));
    _BundleHashtable.erase(row);
    SaveHashtable();
}

void AssetBundleManager::ClearCachedBundle(const std::string& cacheKey, const Hash128& hash) {
    if (!hash.isValid()) return;
    // A version that could not be cleared is remembered in PersistentData, so the wish to remove
    // it outlives this run.
    if (!Platform::BundleCache::ClearCachedVersion(cacheKey, hash)) AddUnclearedAssetBundleCache(cacheKey, hash.ToString());
}

void AssetBundleManager::AddUnclearedAssetBundleCache(const std::string& cacheKey, const std::string& hash) {
    // The stored map is read, extended and written back whole, which keeps the entries of other
    // keys.
    std::map<std::string, std::string> uncleared = GetUnclearedAssetBundleCache();
    uncleared[cacheKey] = hash;
    PersistentData::Set(UNCLEARED_KEY, uncleared, DOMAIN);
}

std::map<std::string, std::string> AssetBundleManager::GetUnclearedAssetBundleCache() {
    return PersistentData::Get(UNCLEARED_KEY, std::map<std::string, std::string>(), DOMAIN);
}

void AssetBundleManager::SaveHashtable() {
    _HashtableChanged = false;
    PersistentData::Set(HASHTABLE_KEY, _BundleHashtable, DOMAIN);
}

void AssetBundleManager::LoadHashtable() {
    // Read into a separate table, so that _BundleHashtable stays as it was when nothing is stored.
    Hashtable stored;
    if (PersistentData::TryGet(HASHTABLE_KEY, stored, DOMAIN)) _BundleHashtable = std::move(stored);
}

void AssetBundleManager::TrySaveHashtableOnPause(bool paused) {
    if (paused && _HashtableChanged) SaveHashtable();
}

void AssetBundleManager::LogResponse(const std::string& path, const std::string& type, const std::string& reason,
                                     double duration, RequestResult result, long long code, const std::string& message) {
    const LogAssetBundleResult level = Core::DeveloperData::Instance().LogAssetBundleResult;
    // None sends nothing, and Error sends failures only: a Success is dropped there while a
    // DataProcessingError goes out.
    if (level == LogAssetBundleResult::None || (level == LogAssetBundleResult::Error && result == RequestResult::Success))
        return;
    Analytics::EventParams parameters{{"name", path}, {"type", type}};
    // 0 means that no time was measured, as for an invalid hash or bundle, and the parameter is
    // left out.
    if (duration != 0) parameters.emplace_back("dur", duration);
    parameters.emplace_back("code", static_cast<std::int64_t>(code));
    parameters.emplace_back("result", Tools::RequestResultName(result));
    if (!message.empty()) parameters.emplace_back("message", message);
    parameters.emplace_back("reason", reason);
    Analytics::LogEvent(RESPONSE_EVENT, parameters);
}

void AssetBundleManager::Warn(const std::string& message) { Log::Warning(Tag::ASSET, message); }

std::string AssetBundleManager::GetServiceLog() {
    std::vector<std::string> active;
    for (const auto& [path, waiting] : _ActiveDownloads) active.push_back(path);
    std::vector<std::string> loaded;
    for (const auto& [path, bundle] : _LoadedBundles) loaded.push_back(path);
    // Shows the stored table, not the one in memory, so LastUsage changes still waiting for a save
    // do not appear.
    return "Hashtable: " + PersistentData::Get<std::string>(HASHTABLE_KEY, std::string(), DOMAIN) +
           "\nActive downloads: " + Tools::OstrelJson::Serialize(active) +
           "\nLoaded bundles: " + Tools::OstrelJson::Serialize(loaded) + "\n";
}

// Resets memory only; the table in PersistentData stays, and a later Init loads it again.
void AssetBundleManager::ResetForTests() {
    _Config = {};
    _LoadedBundles.clear();
    _BundleHashtable.clear();
    _ActiveDownloads.clear();
    _HashtableChanged = false;
    _CountryCode = "default";
}

}  // namespace Velmo::Ostrel::GameData
