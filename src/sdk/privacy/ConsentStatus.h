#pragma once
// The California consent answer, as stored under "OSP.GDPRStatus".

#include <string_view>

namespace Velmo::Ostrel::Privacy {

enum class ConsentStatus { Denied = -1, Unknown = 0, Consented = 1, TCFHandled = 2 };

std::string_view ToString(ConsentStatus status);

}  // namespace Velmo::Ostrel::Privacy
