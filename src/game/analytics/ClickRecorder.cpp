#include "game/analytics/ClickRecorder.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

namespace ZuvodoRazidav::Analytics {

namespace {
// Nearest integer, halves to even; out of range and NaN clamp rather than overflow (NaN to the
// smallest integer, as the engine's conversion gives).
int RoundToInt(float value) {
    const double rounded = std::nearbyint(static_cast<double>(value));
    if (!(rounded >= std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (rounded > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}
}  // namespace

void ClickRecorder::OnFail(Platform::Vector3 worldPosition) {
    if (_positionCount < MaxPositions) {
        ++_positionCount;
        if (!_positionsSb.empty()) _positionsSb += '|';
        fmt::format_to(std::back_inserter(_positionsSb), "{0},{1}", RoundToInt(worldPosition.x),
                       RoundToInt(worldPosition.y));
    }
    ++_clicksSinceLastItem;
    ++_totalFailCount;
}

void ClickRecorder::OnItem(const std::string& itemId) {
    _clicksPerItem.Set(itemId, _clicksSinceLastItem);
    _clicksSinceLastItem = 0;
}

ClickRecorder::Summary ClickRecorder::Flush() {
    Summary summary{_totalFailCount, std::exchange(_positionsSb, {}), std::exchange(_clicksPerItem, {})};
    _positionCount = 0;
    _clicksSinceLastItem = 0;
    _totalFailCount = 0;
    return summary;
}

}  // namespace ZuvodoRazidav::Analytics
