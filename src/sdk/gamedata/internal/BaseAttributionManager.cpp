/*
 * Answers conversion listeners and replays early events for the attribution services from state
 * shared by the process. Whether the preference holds a record decides if a listener waits in the
 * list or is called at once with ConversionRecord. That record is parsed once and then held in
 * memory, while SetConversionData writes the preference alone, so replacing the stored text does
 * not refresh a record already cached.
 */
#include "sdk/gamedata/internal/BaseAttributionManager.h"

#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::GameData::Internal {

namespace {
using Platform::PlayerPrefs;
}  // namespace

// An empty record is cached too, so a missing or unreadable text is not parsed again. The
// reference points into the shared optional and dangles after ResetForTests.
const ConversionData& BaseAttributionManager::ConversionRecord() {
    if (_ConversionData) return *_ConversionData;
    ConversionData record;
    if (HasConversionData()) {
        try {
            record = Tools::OstrelJson::Deserialize<ConversionData>(GetConversionData());
        } catch (const std::exception& error) {
            // A stored record that does not read is as good as none: the next accepted one replaces it.
            Core::Log::Warning(Core::Internal::Tag::DATA,
                               std::string("The stored conversion data does not read: ") + error.what());
        }
    }
    return _ConversionData.emplace(std::move(record));
}

void BaseAttributionManager::AddConversionDataListener(const ConversionListener& listener) {
    if (!HasConversionData()) {
        _OnConversionDataReceived.Add(listener);
        return;
    }
    Tools::Internal::ListenerControlExtensions::SafeInvoke(listener, ConversionRecord());
}

void BaseAttributionManager::RemoveConversionListener(const ConversionListener& listener) {
    if (!HasConversionData()) _OnConversionDataReceived.Remove(listener);
}

void BaseAttributionManager::LogEvent(const QueuedEvent& event) {
    // An empty parameter list still takes the overload with parameters.
    if (event.second)
        LogEvent(event.first, *event.second);
    else
        LogEvent(event.first);
}

void BaseAttributionManager::SubmitQueuedObjects() {
    while (!_EventQueue.empty()) {
        // The event leaves the queue before it is logged, so one that throws is not replayed.
        // LogEvent must no longer queue by now, or this loop would not end.
        const QueuedEvent event = std::move(_EventQueue.front());
        _EventQueue.pop_front();
        LogEvent(event);
    }
}

void BaseAttributionManager::SetConversionData(const std::string& json) {
    PlayerPrefs::SetString(OST_CONVERSION_DATA, json);
}

std::string BaseAttributionManager::GetConversionData() { return PlayerPrefs::GetString(OST_CONVERSION_DATA, ""); }

bool BaseAttributionManager::HasConversionData() { return PlayerPrefs::HasKey(OST_CONVERSION_DATA); }

void BaseAttributionManager::ResetForTests() {
    _isInitializedInternal = false;
    _EventQueue.clear();
    _OnConversionDataReceived.Clear();
    _ConversionData.reset();
}

}  // namespace Velmo::Ostrel::GameData::Internal
