#pragma once
// Lists of authored curves in the bot settings: each a keyframe array (as tween assets write
// them), or null for a missing curve.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

#include "platform/math/AnimationCurve.h"

namespace ZuvodoRazidav::LeaderboardBot {

class CurveJson {
public:
    CurveJson() = delete;
    // A list of curves; null for the list gives none. A malformed entry throws.
    static std::vector<std::shared_ptr<const Platform::AnimationCurve>> ReadList(const nlohmann::json& json);
};

}  // namespace ZuvodoRazidav::LeaderboardBot
