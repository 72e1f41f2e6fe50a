/*
 * Builds rotations from Euler angles, from an axis and an angle, or by blending, and checks each
 * against a second way of reaching the same result. Because q and -q turn vectors alike, results
 * are compared as rotations or by the vectors they produce, not component by component. Angles are
 * in degrees except where radians are named.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/math/Quaternion.h"
#include "support/VectorAssertions.h"

namespace {

using Platform::Quaternion;
using Platform::Vector3;
using Testing::SameRotation;
using Testing::VectorNear;

constexpr Vector3 Right{1, 0, 0};
constexpr Vector3 Up{0, 1, 0};
constexpr Vector3 Forward{0, 0, 1};

// Angles equal modulo 360, so 359.9999 matches 0.
::testing::AssertionResult AnglesNear(const Vector3& actual, const Vector3& expected) {
    // fmod leaves a difference from 0 up to 360, and the smaller of d and 360 - d is the distance
    // round the circle: 350 against 10 gives d = 340 and then 20.
    auto near = [](float a, float b) {
        float d = std::fmod(std::fabs(a - b), 360.0f);
        return std::fmin(d, 360.0f - d) < 1e-3f;
    };
    if (near(actual.x, expected.x) && near(actual.y, expected.y) && near(actual.z, expected.z))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not "
                                         << ::testing::PrintToString(expected);
}

// readBack differs from given where the same rotation has another set of angles within the range
// that EulerAngles returns.
struct EulerCase {
    const char* name;
    Vector3 given;
    Vector3 readBack;
};

TEST(QuaternionTest, EulerAnglesReadBackInTheirRangeAsTheSameRotation) {
    // With x at 90 the y and z turns share one axis, so only their difference survives: 30 - 20
    // reads back as y 10, z 0. At -90 it is their sum, 50, and x reads as 270. An x of 120 lies
    // past the pole and comes back as 60 with y and z each turned by 180.
    const std::vector<EulerCase> cases{
        {"none", {0, 0, 0}, {0, 0, 0}},
        {"all three", {30, 45, 60}, {30, 45, 60}},
        {"negative angles wrap", {-30, -90, -1}, {330, 270, 359}},
        {"whole turns drop", {10, 370, -380}, {10, 10, 340}},
        {"close to the pole", {89, 10, 20}, {89, 10, 20}},
        {"x past 90 turns y and z over", {120, 0, 0}, {60, 180, 180}},
        {"x at 90 keeps y minus z", {90, 30, 20}, {90, 10, 0}},
        {"x at -90 keeps y plus z", {-90, 30, 20}, {270, 50, 0}},
    };
    for (const EulerCase& c : cases) {
        Quaternion q = Quaternion::Euler(c.given);
        Vector3 angles = q.EulerAngles();
        EXPECT_TRUE(AnglesNear(angles, c.readBack)) << c.name;
        for (float a : {angles.x, angles.y, angles.z}) {
            // AnglesNear accepts values a whole turn apart, so the range is checked separately.
            // 360 itself must not appear, and it easily could: a tiny negative angle plus 360
            // rounds to 360 in a float.
            EXPECT_GE(a, 0.0f) << c.name;
            EXPECT_LT(a, 360.0f) << c.name;
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q)) << c.name;
    }
}

TEST(QuaternionTest, EulerTurnsAboutZThenXThenY) {
    const std::vector<Vector3> angles{{30, 0, 0}, {0, 40, 0}, {0, 0, 50}, {30, 40, 50}, {-70, 200, 15}, {90, 10, 80}};
    // Lies along no axis, so a wrong order or sign in any of the three turns changes the result.
    const Vector3 probe{0.3f, -1.2f, 2.0f};
    for (const Vector3& e : angles) {
        // The rightmost factor acts first, so this product turns about z, then x, then y. The
        // stepwise form below applies the same turns to the vector one at a time, which also ties
        // the quaternion product to the rotation of vectors.
        Quaternion composed = Quaternion::AngleAxis(e.y, Up) * Quaternion::AngleAxis(e.x, Right) *
                              Quaternion::AngleAxis(e.z, Forward);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed)) << ::testing::PrintToString(e);
        Vector3 stepwise = Quaternion::AngleAxis(e.y, Up) *
                           (Quaternion::AngleAxis(e.x, Right) * (Quaternion::AngleAxis(e.z, Forward) * probe));
        EXPECT_TRUE(VectorNear(Quaternion::Euler(e) * probe, stepwise)) << ::testing::PrintToString(e);
    }
}

TEST(QuaternionTest, FromEulerRadiansMatchesDegrees) {
    constexpr float Deg2Rad = 0.017453292f;
    Vector3 degrees{25, -140, 75};
    EXPECT_TRUE(SameRotation(Quaternion::FromEulerRadians(degrees * Deg2Rad), Quaternion::Euler(degrees)));
}

struct TurnCase {
    const char* name;
    Quaternion rotation;
    Vector3 from;
    Vector3 to;
};

TEST(QuaternionTest, RotatesVectorsByTheRightHandRule) {
    // The axis (2, 2, 2) is not of unit length, so AngleAxis has to normalise it. A third of a
    // turn about that diagonal carries x to y, y to z and z to x.
    const std::vector<TurnCase> cases{
        {"about z, x goes to y", Quaternion::AngleAxis(90, Forward), Right, Up},
        {"about y, z goes to x", Quaternion::Euler(0, 90, 0), Forward, Right},
        {"about x, z goes to -y", Quaternion::Euler(90, 0, 0), Forward, {0, -1, 0}},
        {"about z, y goes to -x", Quaternion::Euler(0, 0, 90), Up, {-1, 0, 0}},
        {"an axis of any length", Quaternion::AngleAxis(120, {2, 2, 2}), Right, Up},
        {"the identity", Quaternion::Identity(), {1, 2, 3}, {1, 2, 3}},
        {"length is kept", Quaternion::AngleAxis(180, Up), {3, 0, 4}, {-3, 0, -4}},
    };
    for (const TurnCase& c : cases) EXPECT_TRUE(VectorNear(c.rotation * c.from, c.to)) << c.name;
}

TEST(QuaternionTest, AProductRotatesByTheRightFactorFirst) {
    Quaternion a = Quaternion::Euler(90, 0, 0);
    Quaternion b = Quaternion::Euler(0, 90, 0);
    const Vector3 v{0.5f, 1, -2};
    EXPECT_TRUE(VectorNear((a * b) * v, a * (b * v)));
    // Guards the check above: if these two turns happened to commute, a product in the wrong order
    // would pass it as well.
    EXPECT_FALSE(VectorNear((a * b) * v, (b * a) * v)) << "rotations do not commute";
}

TEST(QuaternionTest, TheInverseUndoesARotation) {
    Quaternion q = Quaternion::Euler(20, 130, -60);
    const Vector3 v{1, -2, 3};
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
    EXPECT_TRUE(VectorNear(Quaternion::Inverse(q) * (q * v), v));
    // A zero quaternion has a squared length of 0, which an inverse cannot divide by, so the
    // identity is expected in its place.
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(Quaternion{0, 0, 0, 0}), Quaternion::Identity()));
}

struct BlendCase {
    const char* name;
    // The function under test, so that clamped and unclamped blends share one table and one loop.
    Quaternion (*blend)(const Quaternion&, const Quaternion&, float);
    float endDegrees;  // about z, from the identity
    float t;
    float expectedDegrees;
};

TEST(QuaternionTest, BlendsTurnAboutTheSharedAxisAndTheUnclampedOnesGoPastTheEnds) {
    // 270 degrees about z is the same rotation as -90, so the shorter arc ends at -90 and its
    // middle is -45. Lerp mixes components instead of angles: past the end at 1.5 the parts are
    // 1.0607 and 0.5607, a half angle of 62.14 degrees, which gives 124.28 where slerp gives 135.
    // For nearly equal rotations the sine that slerp divides by is close to 0, hence the case that
    // ends at 0.5 degrees.
    const std::vector<BlendCase> cases{
        {"slerp halfway", Quaternion::Slerp, 90, 0.5f, 45},
        {"slerp keeps an even angular speed", Quaternion::Slerp, 120, 0.25f, 30},
        {"slerp clamps above 1", Quaternion::Slerp, 90, 1.5f, 90},
        {"slerp clamps below 0", Quaternion::Slerp, 90, -0.5f, 0},
        {"unclamped slerp goes on past the end", Quaternion::SlerpUnclamped, 90, 1.5f, 135},
        {"unclamped slerp goes back past the start", Quaternion::SlerpUnclamped, 90, -0.5f, -45},
        {"slerp takes the shorter arc", Quaternion::Slerp, 270, 0.5f, -45},
        {"unclamped slerp of nearly equal rotations", Quaternion::SlerpUnclamped, 0.5f, 3.0f, 1.5f},
        {"lerp halfway", Quaternion::Lerp, 90, 0.5f, 45},
        {"lerp clamps above 1", Quaternion::Lerp, 90, 1.5f, 90},
        // The blend (0, 0, 1.5 sin 45, 1.5 cos 45 - 0.5), normalised.
        {"unclamped lerp goes on past the end", Quaternion::LerpUnclamped, 90, 1.5f, 124.2846f},
        {"lerp takes the shorter arc", Quaternion::Lerp, 270, 1.0f, -90},
    };
    for (const BlendCase& c : cases) {
        Quaternion result = c.blend(Quaternion::Identity(), Quaternion::AngleAxis(c.endDegrees, Forward), c.t);
        EXPECT_TRUE(SameRotation(result, Quaternion::AngleAxis(c.expectedDegrees, Forward))) << c.name;
        // Mixing components shortens the quaternion between the ends and lengthens it beyond them;
        // a dot product of 1 with itself shows that the length was restored.
        EXPECT_NEAR(Quaternion::Dot(result, result), 1.0f, 1e-5f) << c.name << ": normalised";
    }
}

TEST(QuaternionTest, AngleIsTheTurnBetweenTwoRotations) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(90, Forward)), 90.0f, 1e-3f);
    // The shorter way from 10 to 350 passes through 0, so the answer is 20 and not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 0, 10), Quaternion::Euler(0, 0, 350)), 20.0f, 1e-3f);
    Quaternion q = Quaternion::Euler(10, 20, 30);
    // Negating all four parts keeps the rotation. The exact 0 leaves no room for rounding: a dot
    // product one float step below 1, taken through acos, would already read as about 0.04
    // degrees.
    EXPECT_EQ(Quaternion::Angle(q, Quaternion{-q.x, -q.y, -q.z, -q.w}), 0.0f);
}

TEST(QuaternionTest, EqualityMeansTheSameRotationWithinRounding) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(q == (Quaternion{-q.x, -q.y, -q.z, -q.w}));
    // Against the identity the dot product is just w, which is about 1e-7 below 1 for a turn of
    // 0.05 degrees and about 4e-5 below for 1 degree. The limit of equality lies between the two,
    // so == cannot be used to detect very small turns.
    EXPECT_TRUE(Quaternion::AngleAxis(0.05f, Up) == Quaternion::Identity());
    EXPECT_FALSE(Quaternion::AngleAxis(1, Up) == Quaternion::Identity());
}

TEST(QuaternionTest, DegenerateInputsGiveTheIdentity) {
    // A zero axis names no direction to turn about, so the 45 degrees are dropped.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, {0, 0, 0}), Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(Quaternion{0, 0, 0, 0}.Normalized(), Quaternion::Identity()));
    // Unlike the all-zero quaternion above, this one has a length, and dividing by it gives the
    // identity in the ordinary way.
    EXPECT_TRUE(SameRotation(Quaternion{0, 0, 0, 2}.Normalized(), Quaternion::Identity()));
}

}  // namespace
