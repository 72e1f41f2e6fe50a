#include "framework/core/ostrel/Log.h"

#include "framework/core/ostrel/ILogWrapper.h"
#include "framework/core/ostrel/LogPlaceholder.h"
#include "framework/core/ostrel/WrapperBinding.h"

namespace Velmo::Tamber::Ostrel {

namespace {
WrapperBinding<ILogWrapper, LogPlaceholder>& Binding() {
    static WrapperBinding<ILogWrapper, LogPlaceholder> binding(Log::WrapperTypeName);
    return binding;
}
}  // namespace

void Log::Error(std::string_view tag, std::string_view message) { Binding().Wrapper().Error(tag, message); }

void Log::ResetForTests() { Binding().ResetForTests(); }

}  // namespace Velmo::Tamber::Ostrel
