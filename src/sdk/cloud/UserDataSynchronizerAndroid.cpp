/*
 * Turns each storage request into one call to NativeServicesAndroid and its answer into exactly
 * one of the caller's callbacks. A request sets its slot's busy flag, stores the callbacks in
 * static fields and passes a static answer function; that function takes the callbacks out again
 * and picks one by status and, for data reads, by whether the text is empty. Reads and saves have
 * separate slots, so a read and a save of the same kind can overlap. The state is static because
 * the answer functions get no object.
 */
#include "sdk/cloud/UserDataSynchronizerAndroid.h"

#include <utility>

#include "sdk/android/CloudSaveResult.h"
#include "sdk/android/NativeServicesAndroid.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"

namespace Velmo::Ostrel::Tools::Cloud {

namespace {

using Android::NativeServicesAndroid;
using Core::Log;
using Core::Internal::Tag;
using Internal::ListenerControlExtensions;

// The answers carry the status as a plain int, so the enumeration's value is converted once for
// the comparisons below.
constexpr int Success = static_cast<int>(Android::CloudSaveResult::Success);

// An empty callback is skipped, so a caller may pass nullptr for an outcome it does not care
// about. The name travels with the callback into SafeInvoke.
void Call(const BaseUserDataSynchronizer::Callback& callback, const char* name) {
    if (callback) ListenerControlExtensions::SafeInvoke(Internal::Action(name, callback));
}

void Call(const BaseUserDataSynchronizer::TextCallback& callback, const char* name, const std::string& text) {
    if (callback) ListenerControlExtensions::SafeInvoke(Internal::Listener<const std::string&>(name, callback), text);
}

// Clears a slot's busy flag when the answer's handling ends, also when a callback's failure is
// rethrown (development builds): the slot would otherwise drop every later call.
class Idle {
public:
    // Holds a reference to the static flag and does not set it: the request has already done so.
    // The flag stays true while the callback runs, so a request of the same kind made inside that
    // callback is dropped; it has to wait until the callback has returned.
    explicit Idle(bool& busy) : _busy(busy) {}
    ~Idle() { _busy = false; }
    // A copy would clear the flag when it is destroyed, while the first object's answer is still
    // being handled.
    Idle(const Idle&) = delete;
    Idle& operator=(const Idle&) = delete;

private:
    bool& _busy;
};

}  // namespace

void UserDataSynchronizerAndroid::GetLastCloudUpdateTimestamp(TextCallback onSuccess, Callback onFail) {
    // Returning before the fields are touched keeps the callbacks of the running request; storing
    // first would replace them and the earlier caller would lose its answer.
    if (_IsRetrievingTimestamp) return;
    _IsRetrievingTimestamp = true;
    _OnLastCloudUpdateRetrieveCompleted = std::move(onSuccess);
    _OnLastCloudUpdateRetrieveFailed = std::move(onFail);
    // The flag and callbacks are set before this call, so even an answer given within it finds
    // them. A flag set afterwards would stay true with no answer left to clear it.
    NativeServicesAndroid::RetrieveStringFromCloud(
        DEVICE_TIMESTAMPS_KEY, {"OnCloudLastDeviceRetrieveCompleted", &OnCloudLastDeviceRetrieveCompleted});
}

void UserDataSynchronizerAndroid::SetLastCloudUpdateTimestamp(const std::string& lastCloudUpdateTimestamp,
                                                              Callback onSuccess, Callback onFail) {
    // This flag belongs to saving alone: a stamp read in flight does not block the save.
    if (_IsSavingTimestamp) return;
    _IsSavingTimestamp = true;
    _OnLastCloudUpdateSaveCompleted = std::move(onSuccess);
    _OnLastCloudUpdateSaveFailed = std::move(onFail);
    NativeServicesAndroid::SaveStringToCloud(DEVICE_TIMESTAMPS_KEY, lastCloudUpdateTimestamp,
                                             {"OnCloudLastDeviceSaveCompleted", &OnCloudLastDeviceSaveCompleted});
}

void UserDataSynchronizerAndroid::GetCloudData(TextCallback onSuccess, Callback onEmpty, Callback onFail) {
    // A caller that is dropped here gets no sign of it, so it must not count on one of its three
    // callbacks to carry on.
    if (_IsRetrievingCloudData) return;
    _IsRetrievingCloudData = true;
    _OnGetCloudDataSuccessCallback = std::move(onSuccess);
    _OnGetCloudDataEmptyCallback = std::move(onEmpty);
    _OnGetCloudDataFailCallback = std::move(onFail);
    NativeServicesAndroid::RetrieveStringFromCloud(cloudDataKey,
                                                   {"OnCloudDataRetrieveCompleted", &OnCloudDataRetrieveCompleted});
}

void UserDataSynchronizerAndroid::SetCloudData(const std::string& data, Callback onSuccess, Callback onFail) {
    if (_IsSavingCloudData) return;
    _IsSavingCloudData = true;
    _OnSetCloudDataSuccessCallback = std::move(onSuccess);
    _OnSetCloudDataFailCallback = std::move(onFail);
    // The answer holds only a status, so a save has two outcomes where a read has three.
    NativeServicesAndroid::SaveStringToCloud(cloudDataKey, data, {"OnCloudDataSaveCompleted", &OnCloudDataSaveCompleted});
}

void UserDataSynchronizerAndroid::GetSpecificCloudData(const std::string& key, TextCallback onSuccess, Callback onEmpty,
                                                       Callback onFail) {
    // There is one flag for all keys, not one per key: while key "a" is being read, a read of key
    // "b" is dropped too.
    if (_IsRetrievingSpecificCloudData) return;
    _IsRetrievingSpecificCloudData = true;
    _SpecificCloudDataKey = key;
    _OnGetSpecificCloudDataSuccessCallback = std::move(onSuccess);
    _OnGetSpecificCloudDataEmptyCallback = std::move(onEmpty);
    _OnGetSpecificCloudDataFailCallback = std::move(onFail);
    NativeServicesAndroid::RetrieveStringFromCloud(
        key, {"OnSpecificCloudDataRetrieveCompleted", &OnSpecificCloudDataRetrieveCompleted});
}

void UserDataSynchronizerAndroid::SetSpecificCloudData(const std::string& key, const std::string& data,
                                                       Callback onSuccess, Callback onFail) {
    // A delete through the facade is a save of "{}" and takes this same slot, so it is dropped
    // while another key is being saved.
    if (_IsSavingSpecificCloudData) return;
    _IsSavingSpecificCloudData = true;
    _SpecificCloudDataSaveKey = key;
    _OnSetSpecificCloudDataSuccessCallback = std::move(onSuccess);
    _OnSetSpecificCloudDataFailCallback = std::move(onFail);
    NativeServicesAndroid::SaveStringToCloud(key, data,
                                             {"OnSpecificCloudDataSaveCompleted", &OnSpecificCloudDataSaveCompleted});
}

void UserDataSynchronizerAndroid::OnCloudLastDeviceRetrieveCompleted(std::string value, int result) {
    // The slot is freed before a callback runs, unlike in the data answers, so a stamp callback
    // may start the next stamp read itself.
    _IsRetrievingTimestamp = false;
    // Moved into locals because a callback that starts a new read fills these fields again;
    // emptying them afterwards would wipe the new request's callbacks.
    const TextCallback success = std::exchange(_OnLastCloudUpdateRetrieveCompleted, nullptr);
    const Callback fail = std::exchange(_OnLastCloudUpdateRetrieveFailed, nullptr);
    Log::Info("Cloud Last Device Retrieve Completed", "value: " + value + ", result: " + std::to_string(result));
    // An empty text counts as success here: this request has no callback for empty, so the
    // receiver of the stamps has to handle it.
    if (result == Success) return Call(success, "OnLastCloudUpdateRetrieveCompleted", value);
    Log::Error(Tag::CLOUD, "Failed to retrieve last device timestamp. Result: " + Android::CloudSaveResultName(result));
    Call(fail, "OnLastCloudUpdateRetrieveFailed");
}

void UserDataSynchronizerAndroid::OnCloudLastDeviceSaveCompleted(int result) {
    // As in the stamp read, the slot is free and its fields are empty before a callback can ask
    // for another save.
    _IsSavingTimestamp = false;
    const Callback success = std::exchange(_OnLastCloudUpdateSaveCompleted, nullptr);
    const Callback fail = std::exchange(_OnLastCloudUpdateSaveFailed, nullptr);
    Log::Info("Cloud Last Device Save Completed", "result: " + std::to_string(result));
    if (result == Success) return Call(success, "OnLastCloudUpdateSaveCompleted");
    Log::Error(Tag::CLOUD, "Failed to save last device timestamp. Result: " + Android::CloudSaveResultName(result));
    Call(fail, "OnLastCloudUpdateSaveFailed");
}

void UserDataSynchronizerAndroid::OnCloudDataRetrieveCompleted(std::string value, int result) {
    // Declared first and so destroyed last: the flag clears after the callback has returned and
    // the local callbacks are gone, on each return below.
    Idle idle(_IsRetrievingCloudData);
    const TextCallback success = std::exchange(_OnGetCloudDataSuccessCallback, nullptr);
    const Callback empty = std::exchange(_OnGetCloudDataEmptyCallback, nullptr);
    const Callback fail = std::exchange(_OnGetCloudDataFailCallback, nullptr);
    // Logged before the callbacks, so the attempt is counted for each status, even when a
    // callback's failure is rethrown.
    GameData::Analytics::LogUserDataAttemptEvent(result, "retrieve");
    // The status is tested before the text. A failed read that brings an empty text must end in
    // fail; taken as empty, it would look like a player without cloud data.
    if (result != Success) return Call(fail, "OnGetCloudDataFailCallback");
    if (value.empty()) return Call(empty, "OnGetCloudDataEmptyCallback");
    Call(success, "OnGetCloudDataSuccessCallback", value);
}

void UserDataSynchronizerAndroid::OnCloudDataSaveCompleted(int result) {
    Idle idle(_IsSavingCloudData);
    const Callback success = std::exchange(_OnSetCloudDataSuccessCallback, nullptr);
    const Callback fail = std::exchange(_OnSetCloudDataFailCallback, nullptr);
    GameData::Analytics::LogUserDataAttemptEvent(result, "save");
    // The same test picks the callback and its name, so the two must change together.
    Call(result == Success ? success : fail, result == Success ? "OnSetCloudDataSuccessCallback" : "OnSetCloudDataFailCallback");
}

void UserDataSynchronizerAndroid::OnSpecificCloudDataRetrieveCompleted(std::string value, int result) {
    Idle idle(_IsRetrievingSpecificCloudData);
    const TextCallback success = std::exchange(_OnGetSpecificCloudDataSuccessCallback, nullptr);
    const Callback empty = std::exchange(_OnGetSpecificCloudDataEmptyCallback, nullptr);
    const Callback fail = std::exchange(_OnGetSpecificCloudDataFailCallback, nullptr);
    // Reads and saves of a single key are written to the log and send no analytics event, unlike
    // those of the main data.
    Log::Info("Specific Cloud Data Retrieve Completed", "value: " + value + ", result: " + std::to_string(result));
    if (result != Success) return Call(fail, "OnGetSpecificCloudDataFailCallback");
    // The "{}" that a delete writes is not an empty text, so reading a deleted key ends in success
    // with "{}".
    if (value.empty()) return Call(empty, "OnGetSpecificCloudDataEmptyCallback");
    Call(success, "OnGetSpecificCloudDataSuccessCallback", value);
}

void UserDataSynchronizerAndroid::OnSpecificCloudDataSaveCompleted(int result) {
    Idle idle(_IsSavingSpecificCloudData);
    const Callback success = std::exchange(_OnSetSpecificCloudDataSuccessCallback, nullptr);
    const Callback fail = std::exchange(_OnSetSpecificCloudDataFailCallback, nullptr);
    Log::Info("Specific Cloud Data Save Completed", "result: " + std::to_string(result));
    // A failure is reported through the callback alone; the status itself reaches only the log
    // line above.
    Call(result == Success ? success : fail,
         result == Success ? "OnSetSpecificCloudDataSuccessCallback" : "OnSetSpecificCloudDataFailCallback");
}

// Drops the stored callbacks without calling them. An answer that arrives later finds the fields
// empty and calls nothing, unless a new request has filled the slot by then.
void UserDataSynchronizerAndroid::ResetForTests() {
    _IsRetrievingTimestamp = _IsSavingTimestamp = _IsRetrievingCloudData = _IsSavingCloudData = false;
    _IsRetrievingSpecificCloudData = _IsSavingSpecificCloudData = false;
    // The text callbacks are assigned on their own because their type differs from the plain
    // callbacks chained together.
    _OnLastCloudUpdateRetrieveCompleted = nullptr;
    _OnLastCloudUpdateRetrieveFailed = _OnLastCloudUpdateSaveCompleted = _OnLastCloudUpdateSaveFailed = nullptr;
    _OnGetCloudDataSuccessCallback = nullptr;
    _OnGetCloudDataEmptyCallback = _OnGetCloudDataFailCallback = nullptr;
    _OnSetCloudDataSuccessCallback = _OnSetCloudDataFailCallback = nullptr;
    _OnGetSpecificCloudDataSuccessCallback = nullptr;
    _OnGetSpecificCloudDataEmptyCallback = _OnGetSpecificCloudDataFailCallback = nullptr;
    _OnSetSpecificCloudDataSuccessCallback = _OnSetSpecificCloudDataFailCallback = nullptr;
    _SpecificCloudDataKey.clear();
    _SpecificCloudDataSaveKey.clear();
}

}  // namespace Velmo::Ostrel::Tools::Cloud
