#include "sdk/tools/OstrelJson.h"

#include "sdk/tools/Prettifier.h"
#include "sdk/tools/SafeParser.h"
#include "sdk/tools/Uglifier.h"

namespace Velmo::Ostrel::Tools {

JsonObject OstrelJson::Deserialize(std::string_view json) { return SafeParser().Execute(json); }

std::string OstrelJson::Prettify(std::string_view json) { return Prettifier().Execute(json); }

std::string OstrelJson::Uglify(std::string_view json) { return Uglifier().Execute(json); }

}  // namespace Velmo::Ostrel::Tools
