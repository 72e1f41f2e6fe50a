/*
 * Lets a test ask in which frame and phase its code is running. Marker steps put into the player
 * loop write to the shared variable current as each phase begins, and Here returns the latest
 * mark. The markers go in after each engine setup or restart. Separately, LogCapture collects log
 * messages for as long as it exists.
 */
#include "TaskTestSupport.h"

#include <array>

#include "platform/app/Application.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/loop/Time.h"

namespace TaskTests {

namespace {
Stop current;

template <Phase P>
void Mark() {
    current = Stop{Platform::Time::FrameCount(), P};
}

Platform::PlayerLoopSystem Step(void (*function)()) {
    Platform::PlayerLoopSystem step;
    step.updateDelegate = function;
    return step;
}
}  // namespace

// GoogleTest finds this by argument-dependent lookup and uses it to print a Stop when a comparison
// fails.
void PrintTo(const Stop& stop, std::ostream* out) {
    *out << "{frame " << stop.frame << ", " << Platform::Loop::PhaseName(stop.phase) << "}";
}

Stop Here() { return current; }

void TaskTest::SetUp() {
    PlatformTest::SetUp();
    InstallMarkers();
}

void TaskTest::Restart() {
    RestartEngine();
    InstallMarkers();
}

void TaskTest::InstallMarkers() {
    current = Stop{};
    // The order must match the loop's top-level phases, since mark i goes into phases[i]; index 6
    // is PostLateUpdate.
    constexpr std::array<void (*)(), 7> marks = {&Mark<Phase::Initialization>, &Mark<Phase::EarlyUpdate>,
                                                 &Mark<Phase::FixedUpdate>,    &Mark<Phase::PreUpdate>,
                                                 &Mark<Phase::Update>,         &Mark<Phase::PreLateUpdate>,
                                                 &Mark<Phase::PostLateUpdate>};
    Platform::PlayerLoopSystem loop = Platform::PlayerLoop::GetCurrentPlayerLoop();
    auto& phases = *loop.subSystemList;
    // Each mark goes to the front so that the phase's other steps already see it; at the back,
    // they would still read the previous mark.
    for (std::size_t i = 0; i < marks.size(); ++i)
        phases[i].subSystemList->insert(phases[i].subSystemList->begin(), Step(marks[i]));
    auto& last = *phases[6].subSystemList;
    const Platform::TypeId endOfFrame = Platform::TypeId::Of<Platform::Loop::PostLateUpdate::EndOfFrame>();
    for (auto it = last.begin(); it != last.end(); ++it) {
        if (it->type == endOfFrame) {
            // EndOfFrame is a step within PostLateUpdate, so its mark goes right before that step.
            // The insert may invalidate the iterator, hence the break.
            last.insert(it, Step(&Mark<Phase::EndOfFrame>));
            break;
        }
    }
    Platform::PlayerLoop::SetPlayerLoop(loop);
}

LogCapture::LogCapture() {
    _token = Platform::Application::LogMessageReceivedThreaded.Add(
        [this](std::string_view text, std::string_view, Platform::LogType type) {
            // Guards _lines against messages from other threads while a test reads it. The text is
            // copied because a string_view owns nothing.
            std::lock_guard lock(_mutex);
            _lines.push_back({std::string(text), type});
        });
}

// The handler holds this, so it must go before the members it writes to are destroyed.
LogCapture::~LogCapture() { Platform::Application::LogMessageReceivedThreaded.Remove(_token); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> texts;
    // Lines returns a copy made under the lock, so none is held while the texts are gathered.
    for (const Line& line : Lines()) texts.push_back(line.text);
    return texts;
}

}  // namespace TaskTests
