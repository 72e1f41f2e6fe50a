/*
 * Reads the bot settings' curve lists into shared, read-only curves, one slot per JSON entry.
 */
#include "game/meta/leaderboardbot/CurveJson.h"

#include <nlohmann/json.hpp>

#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "kivo/systems/tweensystem/tweens/custom/ValueCurve.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::LeaderboardBot {

std::vector<std::shared_ptr<const Platform::AnimationCurve>> CurveJson::ReadList(const nlohmann::json& json) {
    std::vector<std::shared_ptr<const Platform::AnimationCurve>> curves;
    if (json.is_null()) return curves;
    if (!json.is_array()) throw Platform::FormatException("A curve list must be an array of keyframe arrays.");
    for (const nlohmann::json& entry : json) {
        if (entry.is_null()) {
            // The null keeps its slot: [a, null, b] gives three elements with b still at index 2,
            // so whoever uses the list must test each pointer.
            curves.push_back(nullptr);
            continue;
        }
        Kivo::Systems::TweenSystem::Tweens::Custom::ValueCurve curve;
        Kivo::Systems::TweenSystem::Helpers::TweenAssetJson::Read(entry, curve);
        // Only the shared curve outlives this pass; the ValueCurve around it is a reading aid.
        curves.push_back(curve.Curve);
    }
    return curves;
}

}  // namespace ZuvodoRazidav::LeaderboardBot
