/*
 * Runs the game's start-up wait as one coroutine that shares a heap-allocated Call with its
 * cloud-data callbacks. Run yields a frame at a time and lets Call::Progress move the clock and
 * the bar, while the callbacks write cloudDataStatus, which the waiting loop polls. The order
 * matters: the loader hold comes first, then the cloud data, then the first-run flag, then the
 * minimum duration, and the completion callback last.
 */
#include "kivo/systems/ostrel/OstrelInitializer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kivo/core/tools/OrderedDictionary.h"
#include "kivo/core/utilities/DebugUtilities.h"
#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"
#include "sdk/cloud/UserDataSynchronizer.h"
#include "sdk/core/internal/Initializer.h"
#include "platform/lang/AsciiText.h"

namespace Kivo::Systems::Ostrel {

namespace {
using Core::Tools::PersistentData::Containers::PrefContainer;
using Velmo::Ostrel::Core::Internal::Initializer;
using Velmo::Ostrel::Tools::CloudFetchStatus;
using Velmo::Ostrel::Tools::Cloud::UserDataSynchronizer;

// Writes the two spellings that ParseBool reads back; the pair must stay in step, or a stored flag
// could no longer be read.
std::string BoolText(const bool& value) { return value ? "True" : "False"; }

// The standard Boolean parse: "True" or "False" in any case, blanks around allowed.
bool ParseBool(const std::string& text) {
    // Trims a view, so the text is not copied. The casts to unsigned char are needed because
    // std::isspace is undefined for negative char values.
    std::string_view trimmed(text);
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.front()))) trimmed.remove_prefix(1);
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back()))) trimmed.remove_suffix(1);
    // For example, " TRUE " is trimmed to "TRUE" and gives true, while "1" or an empty text
    // matches neither word and throws.
    if (Platform::AsciiText::EqualsIgnoringCase(trimmed, "true")) return true;
    if (Platform::AsciiText::EqualsIgnoringCase(trimmed, "false")) return false;
    throw Platform::FormatException("String '" + text + "' was not recognized as a valid Boolean.");
}

// The cloud data's values as "{key: value, ...}" in their own order; nothing when they are absent.
std::string Describe(const UserDataSynchronizer::ChangeMap* values) {
    if (!values) return {};
    Core::Tools::OrderedDictionary<std::string, std::string> texts;
    for (const auto& [key, value] : *values) texts.Add(key, value.ToString());
    return Core::Utilities::DebugUtilities::DebugDescription(texts, false, ", ");
}
}  // namespace

// What one call of InitializeOstrel keeps; shared with its cloud-data listener, which outlives it.
struct OstrelInitializer::Call {
    float minDuration = 0;
    std::function<void()> callback;
    std::function<void(float)> progressCallback;
    float elapsedTime = 0;
    // Empty until an answer arrives. Only its presence ends the wait, so a status that reports a
    // failure ends it too.
    std::optional<CloudFetchStatus> cloudDataStatus;
    // Realtime at which the wait for the manual fetch began; unlike elapsedTime it does not depend
    // on scaled frame deltas.
    double time = 0;

    // The progress step's work after its frame: allocates nothing.
    void Progress() {
        elapsedTime += static_cast<float>(Platform::Time::DeltaTime());
        // With a limit of 10, an elapsed time of 2.5 reports 0.25 and one of 12 reports 1. An
        // empty callback is skipped, but the time still counts.
        if (progressCallback) progressCallback(std::clamp(elapsedTime / LOADING_MAX_DURATION, 0.0f, 1.0f));
    }

    // An elapsed time of 1.5 ends the line with "1.50 seconds".
    void TimedLog(std::string_view message) const {
        Logger.Info(fmt::format("{0} - {1:.2f} seconds", message, elapsedTime));
    }
};

const Core::Logging::DomainLogger OstrelInitializer::Logger("OstrelInitializer", {0.33f, 0.68f, 0.62f, 1});

PrefContainer<bool>& OstrelInitializer::IsFirstRun() {
    // Built at the first call and kept for the whole process, so later callers share one
    // container.
    static PrefContainer<bool> isFirstRun("isFirstRun", true, &ParseBool, &BoolText);
    return isFirstRun;
}

Platform::Routine OstrelInitializer::InitializeOstrel(float minDuration, std::function<void()> callback,
                                                      std::function<void(float)> progressCallback) {
    return Run(minDuration, std::move(callback), std::move(progressCallback));
}

// The parameters are taken by value because a coroutine outlives the call that made it; references
// could dangle after the first yield.
Platform::Routine OstrelInitializer::Run(float minDuration, std::function<void()> callback,
                                         std::function<void(float)> progressCallback) {
    auto call = std::make_shared<Call>();
    call->minDuration = minDuration;
    call->callback = std::move(callback);
    call->progressCallback = std::move(progressCallback);

    // Subscribed before the first wait, so an answer that comes during the loader hold is already
    // recorded. The lambda's copy of the shared pointer keeps the Call, and the callbacks stored
    // in it, alive after the routine ends.
    UserDataSynchronizer::AddPersistentChangeListener(
        {"OnCloudDataChanged", [call](const UserDataSynchronizer::ChangeMap* values, CloudFetchStatus status) {
             call->TimedLog("[CLOUDDATA] Auto cloud data fetch result: dict: " + Describe(values));
             call->cloudDataStatus = status;
         }});

    call->TimedLog("Waiting for Loader Hold.");
    while (Initializer::LoaderHoldRequired()) {
        co_yield nullptr;
        call->Progress();
    }
    call->TimedLog("Loader Hold completed.");
    co_yield nullptr;
    call->Progress();

    call->TimedLog("[CLOUDDATA] Cloud save status, status: " +
                   (call->cloudDataStatus ? CloudFetchStatusName(*call->cloudDataStatus) : std::string("Not Complete")));
    // Skipped when a status is already known or a request is running; in the second case the
    // routine goes on without waiting for that request.
    if (!call->cloudDataStatus && !UserDataSynchronizer::IsRequesting()) {
        call->TimedLog("[CLOUDDATA] Not requesting and not fetched. Fetching manually.");
        UserDataSynchronizer::FetchUserData({"OnManualFetch", [call](CloudFetchStatus status) {
                                                 call->cloudDataStatus = status;
                                                 call->TimedLog("[CLOUDDATA] Manual fetch completed: " +
                                                                CloudFetchStatusName(status));
                                             }});
        // The clock starts after the fetch is issued. If the answer came inside that call, the
        // loop below does not yield at all.
        call->time = Platform::Time::RealtimeSinceStartup();
        while (!call->cloudDataStatus &&
               Platform::Time::RealtimeSinceStartup() - call->time <= LOADING_MAX_DURATION) {
            co_yield nullptr;
            call->Progress();
        }
        // An answer coming after this would be merged under values the game has read by then and
        // writes back over it.
        if (!call->cloudDataStatus) UserDataSynchronizer::LockUserData();
        call->TimedLog("[CLOUDDATA] Cloud save check completed.");
    }

    if (IsFirstRun().Value()) {
        Logger.Info("First run detected.");
        // Stored only after the cloud-data step, so a routine dropped before this point leaves the
        // flag true for the next start.
        IsFirstRun().SetValue(false);
    }

    // The elapsed time must exceed the minimum, not just reach it: with a minimum of 3, an elapsed
    // time of exactly 3 takes one more frame. Time spent in the earlier waits counts too.
    while (!(call->elapsedTime > call->minDuration)) {
        co_yield nullptr;
        call->Progress();
    }

    // The bar may be well short of full here, since progress is measured against 10 seconds: a
    // minimum of 3 leaves it near 0.3.
    if (call->progressCallback) call->progressCallback(1.0f);
    call->TimedLog("InitializeOstrel completed.");
    // Lets the frame that reported full progress finish before the game's callback runs.
    co_yield Platform::Routines::WaitForEndOfFrame{};
    if (call->callback) call->callback();
}

void OstrelInitializer::ResetForTests() {
    // Assigns into the existing static, so references handed out earlier stay valid and see the
    // new container.
    IsFirstRun() = PrefContainer<bool>("isFirstRun", true, &ParseBool, &BoolText);
}

}  // namespace Kivo::Systems::Ostrel
