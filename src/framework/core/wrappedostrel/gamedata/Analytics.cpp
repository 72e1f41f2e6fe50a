/*
 * Keeps one binding to an analytics wrapper for the whole process and sends exceptions through it.
 * Both methods go through Binding(), so a reset acts on the same object that later reports use.
 */
#include "framework/core/wrappedostrel/gamedata/Analytics.h"

#include "framework/core/ostrel/AnalyticsPlaceholder.h"
#include "framework/core/ostrel/WrapperBinding.h"

namespace Tamber::Runtime::WrappedOstrel::GameData {

namespace {
using Velmo::Tamber::Ostrel::AnalyticsPlaceholder;
using Velmo::Tamber::Ostrel::IAnalyticsWrapper;
using Velmo::Tamber::Ostrel::WrapperBinding;

WrapperBinding<IAnalyticsWrapper, AnalyticsPlaceholder>& Binding() {
    // A function-local static is built on the first call, and C++ makes that construction
    // thread-safe. It therefore does not depend on static initialization order.
    static WrapperBinding<IAnalyticsWrapper, AnalyticsPlaceholder> binding(Analytics::WrapperTypeName);
    return binding;
}
}  // namespace

void Analytics::LogException(std::exception_ptr exception) { Binding().Wrapper().LogException(exception); }

void Analytics::ResetForTests() { Binding().ResetForTests(); }

}  // namespace Tamber::Runtime::WrappedOstrel::GameData
