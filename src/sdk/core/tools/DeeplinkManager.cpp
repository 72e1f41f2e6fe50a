#include "sdk/core/tools/DeeplinkManager.h"

#include "platform/app/Application.h"
#include "platform/scene/SceneManager.h"
#include "sdk/core/Log.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/QuickActionManager.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/AppsFlyer.h"

namespace Velmo::Ostrel::Tools {

namespace {
using Internal::ListenerControlExtensions;

}  // namespace

void DeeplinkManager::Init() {
    if (_initialized) return;
    _initialized = true;
    _linkSubscription = Platform::Application::DeepLinkActivated.Add(&OnDeeplinkActivated);
    if (const std::string launch = Platform::Application::AbsoluteURL(); !launch.empty()) OnDeeplinkActivated(launch);
    Platform::SceneManager::Current().SceneUnloaded.Add([](Platform::Scene&) {
        _OnDeeplinkActivated.Clear();
        _OnDeeplinkWithDataActivated.Clear();
    });
}

template <typename Value>
void DeeplinkManager::AddAndReplay(Internal::ListenerList<const Value&>& list,
                                   const Internal::Listener<const Value&>& callback, const std::optional<Value>& latest) {
    list.Add(callback);
    // A copy: the listener may bring a new link, which replaces the held one.
    if (callback && latest) ListenerControlExtensions::SafeInvoke(callback, Value(*latest));
}

void DeeplinkManager::AddListener(const DataListener& callback) {
    AddAndReplay(_OnDeeplinkWithDataActivated, callback, _LatestDeeplinkData);
}

void DeeplinkManager::AddPersistentListener(const DataListener& callback) {
    AddAndReplay(_OnDeeplinkWithDataActivatedPersistent, callback, _LatestDeeplinkData);
}

void DeeplinkManager::AddListener(const TextListener& callback) {
    AddAndReplay(_OnDeeplinkActivated, callback, _LatestDeeplink);
}

void DeeplinkManager::AddPersistentListener(const TextListener& callback) {
    AddAndReplay(_OnDeeplinkActivatedPersistent, callback, _LatestDeeplink);
}

void DeeplinkManager::AddPersistentQuickActionListener(const DataListener& callback) {
    AddAndReplay(_OnQuickActionWithDataActivatedPersistent, callback, _LatestQuickActionData);
}

DeeplinkManager::LinkData DeeplinkManager::ParseAbsoluteURL(std::string_view absoluteURL) {
    LinkData data;
    if (const std::size_t scheme = absoluteURL.find("://"); scheme != std::string_view::npos)
        absoluteURL.remove_prefix(scheme + 3);
    if (absoluteURL.empty()) return data;
    const std::size_t question = absoluteURL.find('?');
    data["path"] = std::string(absoluteURL.substr(0, question));
    if (question == std::string_view::npos) return data;
    std::string_view query = absoluteURL.substr(question + 1);
    query = query.substr(0, query.find('?'));
    while (true) {
        const std::size_t ampersand = query.find('&');
        const std::string_view pair = query.substr(0, ampersand);
        if (const std::size_t equals = pair.find('='); equals != std::string_view::npos) {
            const std::string_view value = pair.substr(equals + 1);
            data.insert_or_assign(std::string(pair.substr(0, equals)), std::string(value.substr(0, value.find('='))));
        }
        if (ampersand == std::string_view::npos) break;
        query.remove_prefix(ampersand + 1);
    }
    return data;
}

void DeeplinkManager::CheckStoreEvent(const LinkData& latestDeeplinkData) {
    const auto path = latestDeeplinkData.find("path");
    if (path == latestDeeplinkData.end() || path->second != STORE_EVENT_PATH) return;
    const auto found = latestDeeplinkData.find("name");
    const std::string name = found == latestDeeplinkData.end() ? "unknown" : found->second;
    Core::Log::Info(Core::Internal::Tag::DEEPLINK, "Store event install: " + name);
    GameData::Analytics::LogEvent(STORE_EVENT_NAME, {GameData::EventParam("name", name)});
    GameData::AppsFlyer::LogEvent(STORE_EVENT_NAME, {GameData::EventParam("name", name)});
}

void DeeplinkManager::OnDeeplinkActivated(const std::string& absoluteURL) {
    _LatestDeeplink = absoluteURL;
    Core::Log::Info(Core::Internal::Tag::DEEPLINK, absoluteURL);
    _LatestDeeplinkData = ParseAbsoluteURL(absoluteURL);
    // Copies: a listener may bring a newer link.
    const std::string link = absoluteURL;
    const LinkData data = *_LatestDeeplinkData;
    // The window starts now, so a listener's new link restarts it after this one.
    if (_LatestResetRoutine.IsSet()) Core::RoutineManager::Stop(_LatestResetRoutine);
    _LatestResetRoutine = Core::RoutineManager::InvokeAfterSecondsRealtime(&ForgetLatest, LatestLinkSeconds);
    if (data.contains(std::string(QuickActionManager::QUICK_ACTION_DEEPLINK_PATH))) {
        _LatestQuickActionData = data;
        ListenerControlExtensions::SafeInvoke(_OnQuickActionWithDataActivatedPersistent, data);
        return;
    }
    CheckStoreEvent(data);
    ListenerControlExtensions::SafeInvoke(_OnDeeplinkActivated, link);
    ListenerControlExtensions::SafeInvoke(_OnDeeplinkActivatedPersistent, link);
    ListenerControlExtensions::SafeInvoke(_OnDeeplinkWithDataActivated, data);
    ListenerControlExtensions::SafeInvoke(_OnDeeplinkWithDataActivatedPersistent, data);
}

void DeeplinkManager::ForgetLatest() {
    _LatestDeeplink.reset();
    _LatestDeeplinkData.reset();
    _LatestResetRoutine = {};
    _LatestQuickActionData.reset();
}

void DeeplinkManager::ResetForTests() {
    if (_linkSubscription) Platform::Application::DeepLinkActivated.Remove(_linkSubscription);
    _linkSubscription = {};
    _initialized = false;
    _OnDeeplinkWithDataActivated.Clear();
    _OnDeeplinkWithDataActivatedPersistent.Clear();
    _OnQuickActionWithDataActivatedPersistent.Clear();
    _OnDeeplinkActivated.Clear();
    _OnDeeplinkActivatedPersistent.Clear();
    _LatestDeeplink.reset();
    _LatestDeeplinkData.reset();
    _LatestQuickActionData.reset();
    _LatestResetRoutine = {};
}

}  // namespace Velmo::Ostrel::Tools
