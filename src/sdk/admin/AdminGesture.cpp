/*
 * Turns a key text into a flat list of point conditions, then follows the pointer until the whole
 * list has been met in order. MouseDownPhase and MouseUpPhase hand over to each other through
 * Advance, which starts the next phase as a new routine and gives its handle to SuperUser. The
 * condition list and the index travel from phase to phase as arguments, so the class itself holds
 * no state.
 */
#include "sdk/admin/AdminGesture.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/lang/DecimalDigit.h"
#include "platform/lang/Utf16.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/RoutineManager.h"

namespace Velmo::Ostrel::Admin {

namespace {

using Condition = AdminGesture::Condition;

constexpr std::int8_t Below = -1;
constexpr std::int8_t Above = 1;

bool Half(float value, std::int8_t side) {
    if (side == 0) return true;
    return side < 0 ? value < 0.5f : value > 0.5f;
}

// Each entry reads digit, x side, y side, and entries alternate press and release: here a press in
// the left half, then a release in the right.
std::vector<Condition> MinusPattern() { return {{0, Below, 0}, {0, Above, 0}}; }
std::vector<Condition> EqualPattern() {
    return {{0, Below, Above}, {0, Above, Above}, {0, Below, Below}, {0, Above, Below}};
}
std::vector<Condition> ExclamationPattern() { return {{0, 0, Above}, {0, 0, Below}, {0, 0, Below}, {0, 0, Below}}; }
std::vector<Condition> PlusPattern() { return {{0, 0, Above}, {0, 0, Below}, {0, Below, 0}, {0, Above, 0}}; }

void Append(std::vector<Condition>& to, const std::vector<Condition>& more) { to.insert(to.end(), more.begin(), more.end()); }

// The key's UTF-16 code units, as the gesture reads them.
template <typename F>
void ForEachCodeUnit(std::string_view key, F f) {
    for (std::size_t pos = 0; pos < key.size();) {
        const Platform::Utf16::Character c = Platform::Utf16::DecodeAt(key, pos);
        // Both halves end up in Pattern's default case, so such a character adds two pluses, eight
        // conditions in all.
        if (c.Units() == 2) {
            // A surrogate pair: two units, neither a digit nor a pattern's character.
            f(char32_t{0xD800});
            f(char32_t{0xDC00});
        } else {
            f(c.codePoint);
        }
        pos += c.bytes;
    }
}

}  // namespace

bool Condition::Test(Platform::Vector2 point) const {
    if (digit != 0) {
        const int column = static_cast<int>(std::trunc(3 * point.x));
        const int row = static_cast<int>(std::trunc(3 * point.y));
        // The point (0.5, 0.9) has column 1 and row 2, which gives 55 + 1 - 6 = 50, the code of
        // '2'.
        return static_cast<long>(digit) == 55L + column - 3L * row;
    }
    return Half(point.x, x) && Half(point.y, y);
}

std::vector<Condition> AdminGesture::DigitTap(char32_t digit) { return {{digit, 0, 0}, {digit, 0, 0}}; }

std::vector<Condition> AdminGesture::CrossPattern() {
    return {{0, Below, Above}, {0, Above, Below}, {0, Above, Above}, {0, Below, Below}};
}

std::vector<Condition> AdminGesture::Pattern(char32_t character) {
    switch (character) {
        case U'-': return MinusPattern();
        case U'=': return EqualPattern();
        case U'!': return ExclamationPattern();
        case U'x': return CrossPattern();
        default: return PlusPattern();
    }
}

AdminGesture::Conditions AdminGesture::Build(std::string_view key) {
    auto conditions = std::make_shared<std::vector<Condition>>();
    ForEachCodeUnit(key, [&](char32_t unit) {
        // A character adds two or four conditions, an even number, so presses stay on even
        // positions; a pattern of odd length would swap press and release for everything after it.
        Append(*conditions, Platform::IsDecimalDigit(unit) ? DigitTap(unit) : Pattern(unit));
    });
    Append(*conditions, CrossPattern());
    return conditions;
}

Platform::Vector2 AdminGesture::GetScreenViewPoint(Platform::Vector2 pixel) {
    const Platform::Vector2 size = SuperUser::ScreenSize();
    return {pixel.x / size.x, pixel.y / size.y};
}

void AdminGesture::Advance(int index, const Conditions& conditions, bool fromPress) {
    const int count = static_cast<int>(conditions->size());
    // The closing cross is four conditions long, so count - 5 is the key's last one. For the key
    // "1" there are 2 + 4 conditions: index 1 activates and index 5 ends the gesture.
    if (index == count - 5) SuperUser::Activate();
    if (index == count - 1) {
        SuperUser::SetLogLevel(Core::LogLevel::Verbose);
        SuperUser::SetAdminPatternRoutine({});
        return;
    }
    SuperUser::SetAdminPatternRoutine(
        Core::RoutineManager::Invoke(fromPress ? MouseUpPhase(index + 1, conditions) : MouseDownPhase(index + 1, conditions)));
}

// The list is taken by value because the coroutine outlives the call: its frame must own a share
// across the yields.
Platform::Routine AdminGesture::MouseDownPhase(int index, Conditions conditions) {
    // From the next frame: the press of a release seen in this frame is the previous step's.
    co_yield nullptr;
    while (true) {
        if (Platform::Input::GetMouseButtonDown(0)) {
            if ((*conditions)[static_cast<std::size_t>(index)].Test(GetScreenViewPoint(Platform::Input::MousePosition()))) {
                Advance(index, conditions, true);
                co_return;
            }
            index = 0;
        }
        co_yield nullptr;
    }
}

// Unlike the press phase this looks before its first yield, so a release in the same frame as its
// press is not passed over.
Platform::Routine AdminGesture::MouseUpPhase(int index, Conditions conditions) {
    while (!Platform::Input::GetMouseButtonUp(0)) co_yield nullptr;
    if ((*conditions)[static_cast<std::size_t>(index)].Test(GetScreenViewPoint(Platform::Input::MousePosition()))) {
        Advance(index, conditions, false);
        co_return;
    }
    SuperUser::SetAdminPatternRoutine(Core::RoutineManager::Invoke(MouseDownPhase(0, conditions)));
}

}  // namespace Velmo::Ostrel::Admin
