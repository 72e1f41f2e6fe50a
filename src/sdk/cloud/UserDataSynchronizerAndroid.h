#pragma once
// Cloud save's storage on Android (BaseUserDataSynchronizer.h): the app's games manager's cloud
// strings (NativeServicesAndroid), the stamp map under "OST.LastDeviceTimestamps", the data under
// the app's id + ".cloudData", one key's text under its key. Each kind of request has one slot:
// a call while its slot is busy is dropped (none of its callbacks ever run), and a slot is busy
// from the call until the games manager answers. A data read or write sends "user_data_attempt"
// with the games manager's status and "retrieve" or "save"; a successful read of the empty text is
// no data. Failed stamp requests are logged with the status's name. Main thread.

#include <string>

#include "sdk/cloud/BaseUserDataSynchronizer.h"

namespace Velmo::Ostrel::Tools::Cloud {

class UserDataSynchronizerAndroid final : public BaseUserDataSynchronizer {
public:
    UserDataSynchronizerAndroid() = default;

    void GetLastCloudUpdateTimestamp(TextCallback onSuccess, Callback onFail) override;
    void SetLastCloudUpdateTimestamp(const std::string& lastCloudUpdateTimestamp, Callback onSuccess,
                                     Callback onFail) override;
    void GetCloudData(TextCallback onSuccess, Callback onEmpty, Callback onFail) override;
    void SetCloudData(const std::string& data, Callback onSuccess, Callback onFail) override;
    void GetSpecificCloudData(const std::string& key, TextCallback onSuccess, Callback onEmpty,
                              Callback onFail) override;
    void SetSpecificCloudData(const std::string& key, const std::string& data, Callback onSuccess,
                              Callback onFail) override;

    // The games manager's answers.
    static void OnCloudLastDeviceRetrieveCompleted(std::string value, int result);
    static void OnCloudLastDeviceSaveCompleted(int result);
    static void OnCloudDataRetrieveCompleted(std::string value, int result);
    static void OnCloudDataSaveCompleted(int result);
    static void OnSpecificCloudDataRetrieveCompleted(std::string value, int result);
    static void OnSpecificCloudDataSaveCompleted(int result);

    // Every slot idle (tests run many in one process).
    static void ResetForTests();

private:
    static inline bool _IsRetrievingTimestamp = false;
    static inline TextCallback _OnLastCloudUpdateRetrieveCompleted;
    static inline Callback _OnLastCloudUpdateRetrieveFailed;
    static inline bool _IsSavingTimestamp = false;
    static inline Callback _OnLastCloudUpdateSaveCompleted;
    static inline Callback _OnLastCloudUpdateSaveFailed;
    static inline bool _IsRetrievingCloudData = false;
    static inline TextCallback _OnGetCloudDataSuccessCallback;
    static inline Callback _OnGetCloudDataEmptyCallback;
    static inline Callback _OnGetCloudDataFailCallback;
    static inline bool _IsSavingCloudData = false;
    static inline Callback _OnSetCloudDataSuccessCallback;
    static inline Callback _OnSetCloudDataFailCallback;
    static inline std::string _SpecificCloudDataKey;
    static inline bool _IsRetrievingSpecificCloudData = false;
    static inline TextCallback _OnGetSpecificCloudDataSuccessCallback;
    static inline Callback _OnGetSpecificCloudDataEmptyCallback;
    static inline Callback _OnGetSpecificCloudDataFailCallback;
    static inline std::string _SpecificCloudDataSaveKey;
    static inline bool _IsSavingSpecificCloudData = false;
    static inline Callback _OnSetSpecificCloudDataSuccessCallback;
    static inline Callback _OnSetSpecificCloudDataFailCallback;
};

}  // namespace Velmo::Ostrel::Tools::Cloud
