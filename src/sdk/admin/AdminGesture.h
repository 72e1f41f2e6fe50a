#pragma once
// The hidden gesture that spells the admin key: a list of point conditions, tested alternately on
// presses (even positions) and releases (odd ones) of the primary pointer, each on the pointer's
// position divided by the screen size read at start-up (x from the left, y from the bottom; a
// coordinate of exactly 0.5 lies in neither half).
//
// Per character of the key: a decimal digit is a tap in its keypad cell (two conditions: the
// screen is a 3 by 3 keypad, 1 2 3 on top, a point matching the digit whose code is 55 + c - 3r for
// column c = trunc(3x) and row r = trunc(3y), so 0 cannot be drawn); "-" a stroke left to right;
// "=" two such strokes, upper then lower half; "!" a stroke down, then a tap in the lower half;
// a lower-case "x" a cross (top-left to bottom-right, then top-right to bottom-left); anything
// else a plus (down, then left to right). The list ends with a cross.
//
// The steps: the last condition of the key activates admin mode and goes on; the last of the
// cross sets verbose logging and ends the listener; a press phase looks from the frame after it
// starts (a tap pressed and released in one frame counts once); a wrong press starts over (that press is not
// the first step), a wrong release starts over at the next press. No time limit. Each step is a
// routine on the SDK's routine manager whose handle SuperUser keeps; waiting allocates nothing.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/task/Routine.h"

namespace Velmo::Ostrel::Admin {

class AdminGesture {
public:
    struct Condition {
        // The keypad cell's digit code (a code unit; 0: none).
        char32_t digit = 0;
        // -1: below 0.5, +1: above 0.5, 0: any.
        std::int8_t x = 0;
        std::int8_t y = 0;
        bool Test(Platform::Vector2 point) const;
    };
    using Conditions = std::shared_ptr<const std::vector<Condition>>;

    AdminGesture() = delete;

    static std::vector<Condition> DigitTap(char32_t digit);
    static std::vector<Condition> Pattern(char32_t character);
    static std::vector<Condition> CrossPattern();
    // The key's conditions and the trailing cross.
    static Conditions Build(std::string_view key);

    static Platform::Routine MouseDownPhase(int index, Conditions conditions);
    static Platform::Routine MouseUpPhase(int index, Conditions conditions);
    static Platform::Vector2 GetScreenViewPoint(Platform::Vector2 pixel);

private:
    // A condition met at `index`: the activation or verbose step, then the next phase (of the other
    // kind) unless the cross is complete.
    static void Advance(int index, const Conditions& conditions, bool fromPress);
};

}  // namespace Velmo::Ostrel::Admin
