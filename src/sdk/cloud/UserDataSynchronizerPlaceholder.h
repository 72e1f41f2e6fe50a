#pragma once
// Cloud save's storage where the platform has none: nothing is stored and no callback ever runs;
// a stamp or data read only ends the request, so a start-up leaves the synchronizer idle without
// an outcome.

#include "sdk/cloud/BaseUserDataSynchronizer.h"

namespace Velmo::Ostrel::Tools::Cloud {

class UserDataSynchronizerPlaceholder final : public BaseUserDataSynchronizer {
public:
    void GetLastCloudUpdateTimestamp(TextCallback, Callback) override { SetIsRequesting(false); }
    void SetLastCloudUpdateTimestamp(const std::string&, Callback, Callback) override {}
    void GetCloudData(TextCallback, Callback, Callback) override { SetIsRequesting(false); }
    void SetCloudData(const std::string&, Callback, Callback) override {}
    void GetSpecificCloudData(const std::string&, TextCallback, Callback, Callback) override {}
    void SetSpecificCloudData(const std::string&, const std::string&, Callback, Callback) override {}
};

}  // namespace Velmo::Ostrel::Tools::Cloud
