#include "sdk/core/tools/DeeplinkManager.h"

#include <vector>

#include "sdk/core/Log.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/QuickActionManager.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Tools {

namespace {
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        pieces.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    pieces.push_back(text.substr(from));
    return pieces;
}
}  // namespace

void DeeplinkManager::AddPersistentQuickActionListener(const DataListener& callback) {
    _OnQuickActionWithDataActivatedPersistent.Add(callback);
    if (_LatestQuickActionData) Internal::ListenerControlExtensions::SafeInvoke(callback, *_LatestQuickActionData);
}

DeeplinkManager::LinkData DeeplinkManager::ParseAbsoluteURL(std::string_view absoluteURL) {
    LinkData data;
    if (const std::size_t scheme = absoluteURL.find("://"); scheme != std::string_view::npos)
        absoluteURL.remove_prefix(scheme + 3);
    if (absoluteURL.empty()) return data;
    const std::vector<std::string_view> parts = Split(absoluteURL, '?');
    data["path"] = std::string(parts[0]);
    if (parts.size() < 2) return data;
    for (std::string_view pair : Split(parts[1], '&')) {
        const std::vector<std::string_view> pieces = Split(pair, '=');
        if (pieces.size() >= 2) data[std::string(pieces[0])] = std::string(pieces[1]);
    }
    return data;
}

void DeeplinkManager::OnDeeplinkActivated(const std::string& absoluteURL) {
    _LatestDeeplink = absoluteURL;
    Core::Log::Info(Core::Internal::Tag::DEEPLINK, absoluteURL);
    _LatestDeeplinkData = ParseAbsoluteURL(absoluteURL);
    if (_LatestDeeplinkData->contains(std::string(QuickActionManager::QUICK_ACTION_DEEPLINK_PATH))) {
        _LatestQuickActionData = _LatestDeeplinkData;
        Internal::ListenerControlExtensions::SafeInvoke(_OnQuickActionWithDataActivatedPersistent,
                                                        *_LatestQuickActionData);
    }
    if (_LatestResetRoutine.IsSet()) Core::RoutineManager::Stop(_LatestResetRoutine);
    _LatestResetRoutine = Core::RoutineManager::InvokeAfterSecondsRealtime(
        [] {
            _LatestDeeplink.reset();
            _LatestDeeplinkData.reset();
            _LatestResetRoutine = {};
            _LatestQuickActionData.reset();
        },
        LatestLinkSeconds);
}

void DeeplinkManager::ResetForTests() {
    _OnQuickActionWithDataActivatedPersistent.Clear();
    _LatestDeeplink.reset();
    _LatestDeeplinkData.reset();
    _LatestQuickActionData.reset();
    _LatestResetRoutine = {};
}

}  // namespace Velmo::Ostrel::Tools
