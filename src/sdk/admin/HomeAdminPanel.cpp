/*
 * Fills the home page's texts and runs its actions. Awake writes the values that are read once and
 * ties the buttons to static actions; each OnEnable rereads the values that may change and
 * attaches the connection listener, which OnDisable takes off again. The clear action copies the
 * catalogued preferences into three maps by value type, wipes the storage and writes the maps
 * back. A preference that is missing from the catalogue below is therefore lost by a clear, so
 * every new SDK key that has to survive one must be added there.
 */
#include "sdk/admin/HomeAdminPanel.h"

#include <array>
#include <exception>

#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/lang/InvariantText.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/admin/RootAdminPanel.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/Log.h"
#include "sdk/core/PersistentData.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/NativeData.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/AssetBundleManager.h"
#include "sdk/gamedata/FPSTracker.h"
#include "sdk/gamedata/FacebookSDK.h"
#include "sdk/gamedata/GeoLocation.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/gamedata/RevenueTracker.h"
#include "sdk/gamedata/UserClassification.h"
#include "sdk/gamedata/internal/SessionSummarizer.h"
#include "sdk/monetization/PenaltyManager.h"
#include "sdk/privacy/ConsentStatus.h"
#include "sdk/privacy/GdprManager.h"
#include "sdk/privacy/PrivacyManager.h"
#include "sdk/support/MailSender.h"

namespace Velmo::Ostrel::Admin {

namespace {

using Platform::PlayerPrefs;

// The SDK's own preferences, by the kind of value they hold, in catalogue order. The per-ad-type
// totals are kept under the numbered names and under the ad types' names the services store them by.
constexpr std::array TextKeys{
    "OST.AssetBundle.Hashtable", "OST.AssetBundle.Uncleared", "OST.AssetBundle.InvalidateHash",
    "OST.AssetBundle.PersistentBundles", "OST.LatestConfidentGeoLocation", "OST.LatestConfidentGeoLocationRegion",
    "OST.GeoLocationRefresh", "OST.UserId", "GameVersion", "OST.MissedInterstitialData", "OST.WatchedInterstitialData",
    "IABConsent_SubjectToGDPR", "IABConsent_ConsentString", "OST.ConsentedIDFA", "OST.LastIDFA", "IABUSPrivacy_String",
    "OST.LatestMediation", "OST.FlowECPM.Banner", "OST.FlowECPM.Inter", "OST.FlowECPM.Rewarded", "OST.FlowTime.Banner",
    "OST.FlowTime.Inter", "OST.FlowTime.Rewarded", "OST.FlowFillData.Banner", "OST.FlowFillData.Inter",
    "OST.FlowFillData.Rewarded", "OST.Subscriptions", "OST.IAP.LastPurchase", "OST.IAP.SessionVelocity",
    "OST.ExpiredSubscriptions", "OST.UserProperties", "OST.ExtraProperties", "OST.SKAdNetworkTotalRevenue",
    "OST.RemoteConfig.LastFetched", "OST.LastSuccessfulFetchVersion", "OST.UserClass.Days", "OST.UserClass.Revenue",
    "OST.SessionLength.0", "OST.SessionLength.1", "OST.SessionLength.2", "OST.SessionLength.3", "OST.SessionLength.4",
    "OST.SessionLength.5", "OST.SessionLength.6", "OST.AvgSessionStart.0", "OST.AvgSessionStart.1",
    "OST.AvgSessionStart.2", "OST.AvgSessionStart.3", "OST.AvgSessionStart.4", "OST.AvgSessionStart.5",
    "OST.AvgSessionStart.6", "OST.OlderSessionDateTime", "OST.LastSessionDateTime", "OST.AppKillDateTime",
    "OST.FirstOpen", "OST.Session.LastScene", "OST.ScreenResolution", "OST.Version.First", "OST.TempNoAds", "OST.TmpPro",
    "OST.FBID", "OST.Admin", "OST.FullyErasedAdmin", "Ostrel.Admin.RemoteConfig", "Ostrel.Admin.ForceMediation",
    "OST.Version.Last", "OST.UserIdentification.ID", "OST.SuperUser.ButtonPosition", "OST.Appsflyer.Conversion",
    "OST.Localization.Language", "OST.Banner.MaxWaterfallTest", "OST.Inter.MaxWaterfallTest",
    "OST.Rewarded.MaxWaterfallTest", "OST.ChangedUserData", "OST.LastDataChange", "OST.LastDeviceChange"};

// A key has to stand in the array of the type it is stored as: these are read with GetInt and
// written back with SetInt. The array's length follows from the list, so adding a key needs no
// other change.
constexpr std::array IntKeys{
    "OST.AssetBundle.RefreshHash", "OSP.GDPRStatus", "OST.IAP.PurchaseCount", "OST.ImpressionCount.0",
    "OST.ImpressionCount.1", "OST.ImpressionCount.2", "OST.ImpressionCount.Banner", "OST.ImpressionCount.Inter",
    "OST.ImpressionCount.Rewarded", "OST.SKAdNetworkProgress", "OST.SKAdConversionValue", "OST.Session.FirstLevel",
    "OST.Session.SpikeCount", "OST.UserClass.Class", "OST.UserClass.EarlyClass", "OST.SessionCount",
    "OST.ActiveDayCount", "OST.LastUserDay", "OST.Group", "OST.Progress", "OST.NoAds", "OST.Pro", "Ostrel.Admin.ForcedAds",
    "OST.UserIdentification.Verified", "OST.Appsflyer.IdSet", "OST.Performance.SpikeCount", "OST.Privacy.InfoPopupSeen",
    "OST.TCF.ShowCount"};

// Read with GetFloat and written back with SetFloat, under the same rule as the arrays above.
constexpr std::array FloatKeys{
    "OST.SKAdNetworkIAPRevenue", "OST.TotalMoneySpent", "OST.TotalMoneySpent_Eq0", "OST.TotalMoneySpent_Eq3",
    "OST.AdRevenue.0", "OST.AdRevenue.1", "OST.AdRevenue.2", "OST.AdRevenue.Banner", "OST.AdRevenue.Inter",
    "OST.AdRevenue.Rewarded", "OST.AdRevenue.Banner_Eq0", "OST.AdRevenue.Inter_Eq0", "OST.AdRevenue.Rewarded_Eq0",
    "OST.AdRevenue.Banner_Eq3", "OST.AdRevenue.Inter_Eq3", "OST.AdRevenue.Rewarded_Eq3", "OST.Session.AdRevenue",
    "OST.Session.IAPRevenue", "OST.Session.InterDuration", "Ost.Session.RewardedDuration", "OST.Session.LevelDuration",
    "OST.Session.AverageFPS", "OST.Session.UnstableDuration", "OST.UserClass.FirstRwdRevenue",
    "OST.UserClass.FirstIntRevenue", "OST.KilledSessionLength", "OST.OlderSessionLength", "OST.DailyTimeSpent",
    "OST.TotalTimeSpent", "OST.Performance.AverageFPS", "OST.Performance.TotalUnstableDuration"};

// This list is itself a text key of the catalogue; GetAllPrefs also reads its content, because the
// ids in it complete the prefix below to further keys that no fixed array could name.
constexpr const char* SubscriptionsKey = "OST.Subscriptions";
constexpr const char* SubscriptionIdPrefix = "OST.Subscription.Id.";

// An unset reference is skipped, so a template may leave out any of the texts.
void SetText(const Platform::Ref<Platform::UI::Text>& text, std::string value) {
    if (Platform::UI::Text* shown = text.GetOrNull()) shown->SetText(std::move(value));
}

// Takes a plain function pointer, so only actions that need no panel object fit here; an unset
// button is skipped.
void Bind(const Platform::Ref<Platform::UI::Button>& button, void (*action)()) {
    if (Platform::UI::Button* b = button.GetOrNull()) b->onClick.Add(action);
}

}  // namespace

void HomeAdminPanel::Awake() {
    // Built once and kept in the member, because OnEnable and OnDisable have to pass the same
    // listener for the removal to match the addition.
    _connectionListener = Tools::Internal::Listener<bool>("HomeAdminPanel.CheckConnectionStatus", this,
                                                          &HomeAdminPanel::CheckConnectionStatus);
    // Group 30 is shown as 70.
    SetText(_userGroupText, std::to_string(100 - Core::UserData::GetGroup()));
    SetText(_regionText, GameData::GeoLocation::GetLocationData().CountryCode);
    const Core::ResourceData& resources = Core::ResourceData::Instance();
    // Version 12 with edition 3 is shown as "12 (3)".
    SetText(_ostrelVersionText, std::to_string(resources.OstrelVersion) + " (" + std::to_string(resources.OstrelEdition) + ")");
    SetText(_versionText, Platform::Application::Version() + " - " + Tools::NativeData::VersionCode());
    Bind(_logStatusButton, &LogServiceStatus);
    Bind(_clickBaitButton, &DisableAdminForever);
    Bind(_clearPrefsButton, &ClearPrefsExclOstrel);
    Bind(_idfaButton, &SendIDFAMail);
    // An exception from the store lookup ends here in a log line: the store text then keeps what
    // it had, and nothing escapes from Awake.
    try {
        const std::string store = Core::StoreName(Core::ResourceData::GetStore());
        SetText(_storeInfoText, store);
        Core::Log::Info(Core::Internal::Tag::DATA, "Built for store: " + store);
    } catch (...) {
        // The description has to be made inside the handler, as current_exception is empty once
        // the handler has been left.
        Platform::Debug::Log("Store Data Exception: " + Platform::DescribeException(std::current_exception()));
    }
}

void HomeAdminPanel::OnEnable() {
    SetAdminInfo();
    // The present state is shown directly, so the text is right before the listener has reported
    // any change.
    CheckConnectionStatus(Core::ConnectionListener::Reachable());
    Core::ConnectionListener::AddPersistentListener(_connectionListener);
}

void HomeAdminPanel::OnDisable() { Core::ConnectionListener::RemovePersistentListener(_connectionListener); }

void HomeAdminPanel::SetAdminInfo() {
    SetText(_levelText, std::to_string(Core::UserData::GetProgress()));
    SetText(_fbIdText, GameData::FacebookSDK::IsLoggedIn() ? Core::UserData::GetFBID() : "not logged in");
    // Taken from the stored preference and not asked from the device. A missing key and a stored
    // empty text both read as empty and give "not available"; an id such as "ab12" is shown as
    // "AB12".
    const std::string idfa = PlayerPrefs::GetString(Privacy::PrivacyManager::LAST_IDFA_KEY, "");
    SetText(_idfaText, idfa.empty() ? "not available" : Platform::InvariantText::ToUpper(idfa));
    SetText(_consentStatusText, std::string(Privacy::ToString(Privacy::GdprManager::GetStatus())));
}

void HomeAdminPanel::CheckConnectionStatus(bool reachable) { SetText(_networkStatusText, reachable ? "OK" : "FAIL"); }

void HomeAdminPanel::LogServiceStatus() {
    // Each service becomes one log entry at error level, with the heading on the first line and
    // the status from the second line on.
    const auto block = [](const char* heading, const std::string& status) {
        Core::Log::Error(Core::Internal::Tag::DATA, std::string(heading) + "\n" + status);
    };
    block("FIREBASE ANALYTICS", GameData::Analytics::GetServiceLog());
    block("REMOTE CONFIG", GameData::RemoteConfigManager::GetServiceLog());
    block("SESSION TRACKER", Core::SessionTracker::GetServiceLog());
    block("SESSION SUMMARIZER", GameData::Internal::SessionSummarizer::GetServiceLog());
    block("REVENUE TRACKER", GameData::RevenueTracker::GetServiceLog());
    block("USER CLASSIFICATION", GameData::UserClassification::GetServiceLog());
    block("APP PAUSE TRACKER", Core::AppPauseTracker::GetServiceLog());
    block("FPS TRACKER", GameData::FPSTracker::GetServiceLog());
    block("ASSET BUNDLE MANAGER", GameData::AssetBundleManager::GetServiceLog());
    // Opened last, when all the blocks above have been logged.
    RootAdminPanel::OpenDebugConsole();
}

void HomeAdminPanel::SendIDFAMail() { Tools::Support::MailSender::ContactUs("Copy the IDFA from here", ""); }

void HomeAdminPanel::DisableAdminForever() {
    // The event is logged first, before Deactivate changes the admin state.
    GameData::Analytics::LogEvent("admin_bait_clicked");
    SuperUser::Deactivate();
}

// The number is cast to the enum without a range check, so the caller must pass a value that
// Penalty defines.
void HomeAdminPanel::SetPenaltyValue(int value) {
    Monetization::PenaltyManager::ForcePenaltyStatus(static_cast<Monetization::Penalty>(value));
}

// The HasKey test keeps an absent key out of the map. Without it the default would be saved as a
// value, and SetAllPrefs would create a key that never existed. The int and float versions below
// follow the same rule.
void HomeAdminPanel::SaveStringPref(const std::string& key, TextMap& map) {
    if (PlayerPrefs::HasKey(key)) map[key] = PlayerPrefs::GetString(key, "");
}

void HomeAdminPanel::SaveIntPref(const std::string& key, IntMap& map) {
    if (PlayerPrefs::HasKey(key)) map[key] = PlayerPrefs::GetInt(key, 0);
}

void HomeAdminPanel::SaveFloatPref(const std::string& key, FloatMap& map) {
    if (PlayerPrefs::HasKey(key)) map[key] = PlayerPrefs::GetFloat(key, 0.0f);
}

// Adds to the maps it is given and does not empty them first, so a caller that wants a pure
// snapshot passes empty ones.
void HomeAdminPanel::GetAllPrefs(IntMap& ints, TextMap& texts, FloatMap& floats) {
    for (const char* key : TextKeys) SaveStringPref(key, texts);
    const std::string subscriptions = PlayerPrefs::GetString(SubscriptionsKey, "");
    // Cuts the list at its commas. For "a,b" the first pass takes "a" from 0 to 1 and moves start
    // to 2; the second finds no comma, so min gives the size 3, "b" is taken and start becomes 4,
    // which ends the loop. An empty list is skipped altogether. A trailing comma yields an empty
    // id, whose bare prefix is saved only if such a key exists.
    for (std::size_t start = 0; !subscriptions.empty() && start <= subscriptions.size();) {
        const std::size_t comma = std::min(subscriptions.find(',', start), subscriptions.size());
        SaveStringPref(SubscriptionIdPrefix + subscriptions.substr(start, comma - start), texts);
        start = comma + 1;
    }
    for (const char* key : IntKeys) SaveIntPref(key, ints);
    for (const char* key : FloatKeys) SaveFloatPref(key, floats);
}

// Only writes and deletes nothing, so keys outside the maps stay as they are. The order of the
// three loops has no effect on a catalogue snapshot, since the catalogue gives each key a single
// type.
void HomeAdminPanel::SetAllPrefs(const IntMap& ints, const TextMap& texts, const FloatMap& floats) {
    for (const auto& [key, value] : texts) PlayerPrefs::SetString(key, value);
    for (const auto& [key, value] : floats) PlayerPrefs::SetFloat(key, value);
    for (const auto& [key, value] : ints) PlayerPrefs::SetInt(key, value);
}

void HomeAdminPanel::ClearPrefsExclOstrel() {
    IntMap ints;
    TextMap texts;
    FloatMap floats;
    // The snapshot must come before DeleteAll: afterwards these three local maps are the only
    // source for the values to restore.
    GetAllPrefs(ints, texts, floats);
    PlayerPrefs::DeleteAll();
    // The maps hold preferences only, so nothing of PersistentData is put back.
    Core::PersistentData::DeleteAll();
    // Comes after both deletions, so that neither can remove what has just been restored.
    SetAllPrefs(ints, texts, floats);
}

}  // namespace Velmo::Ostrel::Admin
