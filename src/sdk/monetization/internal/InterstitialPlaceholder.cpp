#include "sdk/monetization/internal/InterstitialPlaceholder.h"

#include "platform/loop/Time.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Monetization::Internal {

namespace {
constexpr const char* Message = "Component is not initialized";

void Note(const char* message = Message) { Core::Log::Info(Core::Internal::Tag::INT, message); }
}  // namespace

void InterstitialPlaceholder::Activate() { Note("Component can not be activated"); }
void InterstitialPlaceholder::Deactivate() { Note("Component is already inactive"); }

void InterstitialPlaceholder::Show(const GameData::ScreenInternal&, const std::string&, Callback callback,
                                   const AdConditionModifier*) {
    Note();
    Tools::Internal::ListenerControlExtensions::SafeInvoke(callback, AdAttemptResult::NotReady);
}

void InterstitialPlaceholder::SkipNextBgInter(bool) { Note(); }
void InterstitialPlaceholder::SetBGInterScreenActive(bool) { Note(); }

float InterstitialPlaceholder::TimeSinceLastImpression() const {
    return static_cast<float>(Platform::Time::RealtimeSinceStartup());
}

}  // namespace Velmo::Ostrel::Monetization::Internal
