#pragma once
// The fail taps of one level session (taps on the level that hit no item): how many, where, and
// how many came before each item the player found. The session feeds it and, at its flush points,
// turns what it holds into the click summary. At most MaxPositions positions are kept between two
// flushes, so the text stays bounded; the counts go on past that. Main thread.

#include <string>

#include "game/analytics/Tracker.h"
#include "platform/math/Vector3.h"

namespace ZuvodoRazidav::Analytics {

class ClickRecorder {
public:
    static constexpr int MaxPositions = 500;
    // Fail taps needed before a flush sends anything.
    static constexpr int MinFlushThreshold = 5;

    struct Summary {
        int failCount = 0;
        std::string positions;
        Tracker::ClickCounts clicksPerItem;
    };

    // One fail tap at a world position (z is ignored): "x,y" rounded to integers, halves to even,
    // positions joined by "|".
    void OnFail(Platform::Vector3 worldPosition);
    // The item with this id was collected: it gets the fail taps counted since the last one.
    void OnItem(const std::string& itemId);
    bool ShouldFlush() const { return _totalFailCount >= MinFlushThreshold; }
    // What the recorder holds; it starts empty again.
    Summary Flush();

private:
    int _positionCount = 0;
    std::string _positionsSb;
    Tracker::ClickCounts _clicksPerItem;
    int _clicksSinceLastItem = 0;
    int _totalFailCount = 0;
};

}  // namespace ZuvodoRazidav::Analytics
