/*
 * Holds the logger binding that the message templates in the header reach through Log::Wrapper.
 */
#include "framework/core/ostrel/Log.h"

#include "framework/core/ostrel/LogPlaceholder.h"
#include "framework/core/ostrel/WrapperBinding.h"

namespace Velmo::Tamber::Ostrel {

namespace {
WrapperBinding<ILogWrapper, LogPlaceholder>& Binding() {
    static WrapperBinding<ILogWrapper, LogPlaceholder> binding(Log::WrapperTypeName);
    return binding;
}
}  // namespace

// Defined here so that code including the header needs neither WrapperBinding nor the placeholder.
ILogWrapper& Log::Wrapper() { return Binding().Wrapper(); }

void Log::Exception(std::string_view tag, std::exception_ptr exception) { Wrapper().Exception(tag, exception); }

void Log::ResetForTests() { Binding().ResetForTests(); }

}  // namespace Velmo::Tamber::Ostrel
