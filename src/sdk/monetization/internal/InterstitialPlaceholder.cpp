/*
 * Answers interstitial calls without any ad behind them. Show takes its code, log line and extra
 * step from virtual methods, so a derived placeholder changes only those and keeps the order of
 * log, event and callback. The remaining calls just write a log line or return a fixed kind of
 * answer, and no state is kept.
 */
#include "sdk/monetization/internal/InterstitialPlaceholder.h"

#include "platform/loop/Time.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"

namespace Velmo::Ostrel::Monetization::Internal {

namespace {
void Note(const char* message) { Core::Log::Info(Core::Internal::Tag::INT, message); }
}  // namespace

void InterstitialPlaceholder::Activate() { Note("Component can not be activated"); }
void InterstitialPlaceholder::Deactivate() { Note("Component is already inactive"); }

// The callback comes last: a reload it causes may replace (and destroy) this placeholder.
void InterstitialPlaceholder::Show(const GameData::ScreenInternal& screen, const std::string& reason, Callback callback,
                                   const AdConditionModifier*) {
    // Held in a local so the event and the callback get the same code, and no member is needed
    // once the callback runs.
    const AdAttemptResult code = Code();
    Core::Log::Info(Core::Internal::Tag::INT, [this] { return ShowMessage(); });
    OnShow();
    GameData::Analytics::LogInterAdAttemptEvent(AdType::Inter, screen, reason, code);
    Tools::Internal::ListenerControlExtensions::SafeInvoke(callback, code);
}

// The argument is dropped: nothing is remembered for a real controller that may come later.
void InterstitialPlaceholder::SkipNextBgInter(bool) {
    Core::Log::Info(Core::Internal::Tag::INT, [this] { return Message(); });
}

void InterstitialPlaceholder::SetBGInterScreenActive(bool) {
    Core::Log::Info(Core::Internal::Tag::INT, [this] { return Message(); });
}

float InterstitialPlaceholder::TimeSinceLastImpression() const {
    return static_cast<float>(Platform::Time::RealtimeSinceStartup());
}

}  // namespace Velmo::Ostrel::Monetization::Internal
