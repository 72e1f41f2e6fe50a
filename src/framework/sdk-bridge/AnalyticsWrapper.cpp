/*
 * Passes the exception pointer on to the SDK's analytics unchanged and keeps no state.
 */
#include "framework/sdk-bridge/AnalyticsWrapper.h"

#include "sdk/gamedata/Analytics.h"

namespace Velmo::Tamber::Ostrel {

void AnalyticsWrapper::LogException(std::exception_ptr exception) {
    ::Velmo::Ostrel::GameData::Analytics::LogException(exception);
}

}  // namespace Velmo::Tamber::Ostrel
