#pragma once

#include "framework/core/ostrel/ILogWrapper.h"

namespace Velmo::Tamber::Ostrel {

// Without the SDK nothing is written anywhere.
class LogPlaceholder : public ILogWrapper {
public:
    void Error(std::string_view, std::string_view) override {}
};

}  // namespace Velmo::Tamber::Ostrel
