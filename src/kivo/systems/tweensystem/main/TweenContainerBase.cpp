/*
 * Composes the text describing an exception met while a pool handled one tween.
 */
#include "kivo/systems/tweensystem/main/TweenContainerBase.h"

#include <fmt/format.h>

#include "platform/app/Debug.h"

namespace Kivo::Systems::TweenSystem::Main {

std::string TweenContainerBase::FailureMessage(std::string_view action, std::string_view typeName, int index,
                                               const TweenDebugInformation& debugInformation,
                                               std::exception_ptr error) {
    // The debug text is appended rather than used as a format string, so braces in a path or
    // member name stay literal.
    return fmt::format("Exception while {0} {1} at index {2}. ", action, typeName, index) +
           debugInformation.ToString() + "\n\nException:" +
           fmt::format("\n{0}", Platform::DescribeException(std::move(error)));
}

}  // namespace Kivo::Systems::TweenSystem::Main
