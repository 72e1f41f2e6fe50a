// The compass arrow's angle and spring.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/ui/viewcontrollers/gameplay/CompassView.h"

namespace {

using ZuvodoRazidav::UI::ViewControllers::Gameplay::CompassView;

// Angles grow counterclockwise: right reads -90, left reads 90, and straight down comes out as
// -180, not 180. The length of the direction plays no part, which (0, -2) shows.
TEST(CompassViewTest, AnAngleIsMeasuredFromStraightUp) {
    struct Case {
        Platform::Vector2 direction;
        float angle;
    };
    for (const Case& c : {Case{{0, 1}, 0}, Case{{1, 0}, -90}, Case{{-1, 0}, 90}, Case{{0, -2}, -180}})
        EXPECT_NEAR(CompassView::DirectionToAngle(c.direction), c.angle, 1e-4) << c.direction.x << "," << c.direction.y;
    // These two inputs bracket the tolerance: it lies somewhere from 1e-6 up to 1e-4.
    EXPECT_TRUE(CompassView::IsZero({1e-6f, 0}));
    EXPECT_FALSE(CompassView::IsZero({1e-4f, 0}));
}

// One step from rest: the velocity's sign shows which way the spring turns.
TEST(CompassViewTest, TheSpringTurnsTheShortWayAndAHalfTurnThePositiveWay) {
    struct Case {
        float from;
        float to;
        float sign;
    };
    // From 350 to 10 the short way is +20 through 360, not -340. From 720 to 30 the raw difference
    // is -690, and two whole turns added make it +30.
    for (const Case& c : {Case{350, 10, 1}, Case{10, 350, -1}, Case{0, 180, 1}, Case{0, -180, 1}, Case{720, 30, 1}}) {
        float angle = c.from, velocity = 0;
        CompassView::SpringStep(angle, velocity, c.to, 45, 6, 1.0f / 60);
        EXPECT_GT(velocity * c.sign, 0) << c.from << " -> " << c.to;
    }
}

// Settling time: the last frame more than a degree away; overshoot: the farthest past the target.
TEST(CompassViewTest, TheArrowSettlesFasterAndOvershootsLessThanTheInnerArrow) {
    const auto settle = [](float strength, float damping, int& lastFarFrame, float& overshoot) {
        float angle = 0, velocity = 0;
        lastFarFrame = 0;
        overshoot = 0;
        // 600 steps are ten seconds. The far frame is overwritten on every swing beyond a degree,
        // so merely crossing the target early does not count as settled.
        for (int frame = 1; frame <= 600; ++frame) {
            CompassView::SpringStep(angle, velocity, 90, strength, damping, 1.0f / 60);
            if (std::abs(angle - 90) > 1) lastFarFrame = frame;
            overshoot = std::max(overshoot, angle - 90);
        }
        EXPECT_NEAR(angle, 90, 0.5f);
    };
    int arrowFrames = 0, innerFrames = 0;
    float arrowOvershoot = 0, innerOvershoot = 0;
    settle(45, 6, arrowFrames, arrowOvershoot);
    settle(20, 3, innerFrames, innerOvershoot);
    EXPECT_LT(arrowFrames, innerFrames);
    EXPECT_LT(arrowOvershoot, innerOvershoot);
}

}  // namespace
