#pragma once
// The help-centre SDK's start-up status as the FAQ reports it.

namespace Velmo::Ostrel::Tools::Support {

enum class FAQStatus { NotInitialised = 0, InProgress = 1, Initialised = 2, Failed = 3 };

}  // namespace Velmo::Ostrel::Tools::Support
