/*
 * Moves a manual wall clock and refreshes a TimerBus by hand to check when timers fire, tick,
 * pause and leave the bus. A test sets up a timer with its end time, starts it on the bus, lets
 * time pass with Pass and calls Refresh, which is where due timers reach their listeners. Plain
 * timers fire once at their end, and their calls are collected in fired. Updating timers also tick
 * on the way there, and the second fixture collects the rounded time left of each tick in ticks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/servicelocator/Timer.h"
#include "framework/core/servicelocator/TimerBus.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "framework/core/servicelocator/UpdatingTimer.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/TimeSpan.h"
#include "platform/loop/WallClock.h"
#include "platform/object/Exceptions.h"
#include "platform/object/Listener.h"
#include "support/ScopedTimeZone.h"

namespace Platform {
// Lives in TimeSpan's own namespace, where GoogleTest finds it by argument-dependent lookup, so a
// failed comparison shows readable spans.
inline void PrintTo(const TimeSpan& span, std::ostream* out) { *out << span.ToString(); }
}  // namespace Platform

namespace FrameworkTests {
namespace {

using namespace Velmo::Tamber::ServiceLocator;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;

class IReminder : public virtual ITimer {};
struct Reminder : Timer, IReminder {
    static TypeDescriptor Descriptor() { return TypeDescriptor::For<Reminder>("Tests.Framework").Interface<IReminder>(); }
};
struct Bonus : Timer {};
struct Countdown : UpdatingTimer {};

// The wall clock stands at 2026-03-29 00:00 UTC and moves only when the test moves it; hours pass
// between two refreshes.
class TimerBusTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Now() reads this clock, so end times computed from it are the same in every run.
        Platform::WallClock::SetManualStart(Start());
        TypeInfoExtensions::RegisterType(Reminder::Descriptor());
        bus.Register<Reminder>(true);
        bus.Register<Bonus>(false);
        bus.Register<Countdown>(false);
    }

    static DateTime Start() { return DateTime(2026, 3, 29, 0, 0, 0, 0, DateTimeKind::Utc); }
    static DateTime Now() { return DateTime::UtcNow(); }
    // Advances the clock without refreshing the bus: a due timer stays silent until the test calls
    // Refresh.
    void Pass(double seconds) { Engine().Manual()->Advance(seconds); }

    template <typename T>
    void Listen(const std::string& name) {
        // Captures the fixture by pointer, which holds because the bus storing the listener is a
        // member of that same fixture.
        bus.Follow<T>(Platform::Action(name, [this, name] { fired.push_back(name); }), 0);
    }

    TimerBus bus;
    std::vector<std::string> fired;
};

TEST_F(TimerBusTest, APlainTimerFiresOnceAtOrAfterItsEndAndItsTypeMayStartAgain) {
    Listen<Reminder>("reminder");
    auto reminder = std::make_shared<Reminder>();
    reminder->Setup(Now() + TimeSpan::FromSeconds(5));
    bus.Start(reminder);
    Pass(4.5);
    bus.Refresh();
    EXPECT_TRUE(fired.empty());
    // Brings the total to exactly 5 seconds, so the end itself already counts as due.
    Pass(0.5);
    bus.Refresh();
    // A second refresh at the same moment shows that a completed timer does not fire again.
    bus.Refresh();
    EXPECT_EQ(fired, (std::vector<std::string>{"reminder"}));
    EXPECT_TRUE(reminder->IsCompleted());
    EXPECT_EQ(bus.GetActiveTimer(TypeId::Of<Reminder>()), nullptr);
    EXPECT_NO_THROW(bus.Start(std::make_shared<Reminder>()));
}

TEST_F(TimerBusTest, ATimerWithoutSetupFiresAtTheFirstRefreshAndTwoDueTimersFireInOne) {
    Listen<Reminder>("reminder");
    Listen<Bonus>("bonus");
    // No Setup was called, so the timer is due at once.
    bus.Start(std::make_shared<Reminder>());
    auto bonus = std::make_shared<Bonus>();
    bonus->Setup(Now() - TimeSpan::FromHours(1));
    bus.Start(bonus);
    bus.Refresh();
    // Only the number is checked; the order in which two due timers of different types fire is
    // left open.
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(TimerBusTest, StartingATypeTwiceAndSettingUpTwiceAreRefusedAndChangeNothing) {
    auto reminder = std::make_shared<Reminder>();
    const DateTime end = Now() + TimeSpan::FromMinutes(1);
    reminder->Setup(end);
    try {
        // The second Setup asks for an end one hour later, so an end that had been overwritten
        // would show in the EndTime check below.
        reminder->Setup(end + TimeSpan::FromHours(1));
        FAIL() << "set up twice";
    } catch (const Platform::InvalidOperationException& exception) {
        EXPECT_STREQ(exception.what(), "This timer has already completed setting up.");
    }
    EXPECT_EQ(reminder->EndTime(), end);
    bus.Start(reminder);
    EXPECT_THROW(bus.Start(std::make_shared<Reminder>()), TimerAlreadyStartedException);
    // The refused Start must not replace the timer that is already active.
    EXPECT_EQ(bus.GetActiveTimer(TypeId::Of<Reminder>()), reminder);
}

TEST_F(TimerBusTest, APauseMovesTheEndByThePausedSpanAndAnUnpauseWithoutPauseDoesNothing) {
    Listen<Reminder>("reminder");
    auto reminder = std::make_shared<Reminder>();
    reminder->Setup(Now() + TimeSpan::FromSeconds(10));
    bus.Start(reminder);
    bus.Unpause(TypeId::Of<Reminder>());
    EXPECT_EQ(reminder->TimeLeftExact(), TimeSpan::FromSeconds(10));
    const DateTime end = reminder->EndTime();
    bus.Pause(TypeId::Of<Reminder>());
    Pass(3);
    // Pausing does not move the end by itself: with 3 of 10 seconds gone, 7 are left. The end
    // moves by those 3 seconds on Unpause, which brings the time left back to 10.
    EXPECT_EQ(reminder->TimeLeftExact(), TimeSpan::FromSeconds(7)) << "measured against the end while paused";
    bus.Unpause(TypeId::Of<Reminder>());
    EXPECT_EQ(reminder->EndTime(), end + TimeSpan::FromSeconds(3));
    bus.Pause(TypeId::Of<Reminder>());
    // The clock now stands at 23 seconds, past the end at 13, yet nothing fires. Unpause adds the
    // 20 paused seconds, so the end becomes 33 and the last Pass(10) reaches it exactly.
    Pass(20);
    bus.Refresh();
    EXPECT_TRUE(fired.empty()) << "a paused timer does not fire";
    bus.Unpause(TypeId::Of<Reminder>());
    EXPECT_EQ(reminder->TimeLeftExact(), TimeSpan::FromSeconds(10));
    Pass(10);
    bus.Refresh();
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerBusTest, ATimerStartedAnewByAListenerOfItsTypeStaysActive) {
    auto next = std::make_shared<Reminder>();
    next->Setup(Now() + TimeSpan::FromHours(1));
    bus.Follow<Reminder>(Platform::Action("Restart", [&] {
                             // Stop comes first because Start refuses a type that still has an
                             // active timer.
                             bus.Stop(TypeId::Of<Reminder>());
                             bus.Start(next);
                         }),
                         0);
    bus.Start(std::make_shared<Reminder>());
    // The fired timer is cleaned up in the same refresh in which its listener starts next. The
    // cleanup must not drop next merely because it has the same type.
    bus.Refresh();
    EXPECT_EQ(bus.GetActiveTimer(TypeId::Of<Reminder>()), next);
}

TEST_F(TimerBusTest, EndsAndPausesCountInRealTimeAcrossADaylightSavingChange) {
    // Berlin's clocks go from 02:00 to 03:00 local time at 01:00 UTC this night.
    Testing::ScopedTimeZone berlin("Europe/Berlin");
    auto reminder = std::make_shared<Reminder>();
    // The end is 02:00 UTC, which is 04:00 in Berlin after the change, while the clock now shows
    // 01:00 there. Subtracting local times would give 3 hours; 2 really pass.
    reminder->Setup((Now() + TimeSpan::FromHours(2)).ToLocalTime());
    EXPECT_EQ(reminder->TimeLeftExact(), TimeSpan::FromHours(2));
    bus.Start(reminder);
    bus.Pause(TypeId::Of<Reminder>());
    // The pause spans the change. The end has to move by the 2 hours that passed, not by the 3 the
    // local clock jumps, to leave 2 hours again.
    Pass(2 * 3600);
    bus.Unpause(TypeId::Of<Reminder>());
    EXPECT_EQ(reminder->TimeLeftExact(), TimeSpan::FromHours(2));
}

TEST_F(TimerBusTest, AStoppedTimerIsNotCalledAndAThrowingListenerLeavesTheOthersAndTheTimer) {
    // Key -1 puts this listener before "after" at key 0, so the test sees whether the exception
    // keeps later listeners from being called.
    bus.Follow<Reminder>(Platform::Action("Throws", [] { throw std::runtime_error("listener failed"); }), -1);
    Listen<Reminder>("after");
    bus.Start(std::make_shared<Reminder>());
    bus.Stop(TypeId::Of<Reminder>());
    bus.Refresh();
    EXPECT_TRUE(fired.empty());
    // The listeners outlive the Stop, so the second timer needs no new Follow. It has no Setup and
    // is due at the next refresh.
    bus.Start(std::make_shared<Reminder>());
    bus.Refresh();
    EXPECT_EQ(fired, (std::vector<std::string>{"after"}));
}

TEST_F(TimerBusTest, ATimerStartedUnderALinkedInterfaceFiresToNobodyAndTheRefreshGoesOn) {
    Listen<Bonus>("bonus");
    // Reminder was registered together with its linked interface, so the bus knows IReminder as a
    // type of its own.
    ASSERT_TRUE(bus.HasType<IReminder>());
    auto reminder = std::make_shared<Reminder>();
    bus.Start(TypeId::Of<IReminder>(), reminder);
    bus.Start(std::make_shared<Bonus>());
    bus.Refresh();
    // The timer completes although no listener was called for it, and the Bonus timer is still
    // served in the same refresh.
    EXPECT_TRUE(reminder->IsCompleted());
    EXPECT_EQ(fired, (std::vector<std::string>{"bonus"}));
}

// ---- updating timers

class UpdatingTimerTest : public TimerBusTest {
protected:
    // Starts a countdown ending after `left`, set up with the arguments, with a listener that notes
    // each tick's rounded time left.
    template <typename... Args>
    std::shared_ptr<Countdown> Started(TimeSpan left, Args... arguments) {
        // The arguments after the end time are an update type or an interval in milliseconds,
        // followed by whether missed steps are skipped. Each call adds one more listener, so a
        // test that calls this repeatedly must remove the earlier ones or every tick is noted
        // twice.
        auto countdown = std::make_shared<Countdown>();
        countdown->Setup(Now() + left, arguments...);
        bus.Follow<Countdown>(Platform::Listener<Countdown&>("Tick", [this](Countdown& timer) {
                                  ticks.push_back(timer.TimeLeftRounded());
                              }),
                              0);
        bus.Start(countdown);
        return countdown;
    }
    // Refreshes once every `frame` seconds for `seconds`.
    void Run(double seconds, double frame) {
        // The tolerance absorbs rounding in the summed frames. Eleven additions of 0.1 give
        // slightly less than 1.1, and without it a twelfth refresh would run.
        for (double passed = 0; passed < seconds - 1e-9; passed += frame) {
            Pass(frame);
            bus.Refresh();
        }
    }

    std::vector<TimeSpan> ticks;
};

TEST_F(UpdatingTimerTest, SkippingTicksOncePerStepWithTheTimeLeftRoundedDownWhateverTheFrames) {
    struct Case {
        double left, frame, seconds;
    };
    // Refreshes between the steps' moments, on them, and late after them.
    for (const Case& c : {Case{3.5, 0.25, 4}, Case{3, 0.5, 3.5}, Case{3, 0.3, 3.6}}) {
        SCOPED_TRACE(c.frame);
        bus.Stop(TypeId::Of<Countdown>());
        bus.RemoveAllListeners<Countdown>();
        ticks.clear();
        auto countdown = Started(TimeSpan(static_cast<std::int64_t>(c.left * TimeSpan::TicksPerSecond)),
                                 UpdateType::Secondly, true);
        // Refreshes before time passes, which gives the first tick at the full time left: 3.5
        // seconds are noted as 3.
        bus.Refresh();
        Run(c.seconds, c.frame);
        // Zero stands twice because less than one second rounds down to 0, just as the end itself
        // does.
        EXPECT_EQ(ticks, (std::vector<TimeSpan>{TimeSpan::FromSeconds(3), TimeSpan::FromSeconds(2),
                                                TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(0),
                                                TimeSpan::FromSeconds(0)}));
        EXPECT_TRUE(countdown->IsCompleted());
        EXPECT_EQ(bus.GetActiveTimer(TypeId::Of<Countdown>()), nullptr);
    }
}

TEST_F(UpdatingTimerTest, TheRoundingAndTheStepFollowTheUpdateTypeAndTheTimeLeft) {
    struct Case {
        const char* name;
        UpdateType type;
        TimeSpan left;
        TimeSpan rounded;  // of the first tick
        double step;       // seconds until the next tick
    };
    // The first tick rounds down to the unit in use, and the next step comes when that rounded
    // value is reached. With 5:30 left, minutely notes 5:00 and steps 30 seconds later. Day-capped
    // counts hours above a day, so 30:30 becomes 30:00 with a step after 1800 seconds, and seconds
    // below it. With 1:30:30 left, two most significant notes 1:30:00; below an hour it goes down
    // to seconds.
    const Case cases[] = {
        {"minutely", UpdateType::Minutely, TimeSpan(0, 0, 5, 30), TimeSpan(0, 0, 5, 0), 30},
        {"day-capped above a day", UpdateType::DayCappedSecondly, TimeSpan(1, 6, 30, 0), TimeSpan(1, 6, 0, 0), 1800},
        {"day-capped below a day", UpdateType::DayCappedSecondly, TimeSpan(0, 23, 59, 59, 500),
         TimeSpan(0, 23, 59, 59), 0.5},
        {"two most significant, 30 hours", UpdateType::TwoMostSignificant, TimeSpan(1, 6, 0, 30),
         TimeSpan(1, 6, 0, 0), 30},
        {"two most significant, 90 minutes", UpdateType::TwoMostSignificant, TimeSpan(0, 1, 30, 30),
         TimeSpan(0, 1, 30, 0), 30},
        {"two most significant, below an hour", UpdateType::TwoMostSignificant, TimeSpan(0, 0, 59, 30, 500),
         TimeSpan(0, 0, 59, 30), 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's countdown is still active here, and starting another of its type
        // would throw.
        bus.Stop(TypeId::Of<Countdown>());
        bus.RemoveAllListeners<Countdown>();
        ticks.clear();
        Started(c.left, c.type, true);
        bus.Refresh();
        ASSERT_EQ(ticks.size(), 1u);
        EXPECT_EQ(ticks[0], c.rounded);
        // The two refreshes lie one millisecond before and one after the expected step, so a step
        // of 30 seconds is tried at 29.999 and 30.001.
        Pass(c.step - 0.001);
        bus.Refresh();
        EXPECT_EQ(ticks.size(), 1u) << "ticked before the step";
        Pass(0.002);
        bus.Refresh();
        EXPECT_EQ(ticks.size(), 2u) << "no tick after the step";
    }
}

TEST_F(UpdatingTimerTest, WithoutSkippingEveryDueStepSinceTheSetupTicks) {
    auto countdown = Started(TimeSpan::FromHours(30), UpdateType::DayCappedSecondly, false);
    // Hours pass before the first refresh: one tick per hour since the setup, none before it.
    Pass(3 * 3600);
    bus.Refresh();
    // One refresh delivers all four ticks. Each reports the time left at its own step, so the
    // first still says 30 hours although only 27 remain.
    EXPECT_EQ(ticks, (std::vector<TimeSpan>{TimeSpan::FromHours(30), TimeSpan::FromHours(29),
                                            TimeSpan::FromHours(28), TimeSpan::FromHours(27)}));
    // From 24 hours left, not above a day, the steps are seconds: 24:00:00, 23:59:59 and so on.
    ticks.clear();
    Pass(3 * 3600 + 2);
    bus.Refresh();
    // Hourly steps give 26, 25 and 24 hours, then two steps of a second follow for the 2 extra
    // seconds.
    ASSERT_EQ(ticks.size(), 5u);
    EXPECT_EQ(ticks[2], TimeSpan::FromHours(24));
    EXPECT_EQ(ticks[3], TimeSpan(0, 23, 59, 59));
    EXPECT_EQ(ticks[4], TimeSpan(0, 23, 59, 58));
    EXPECT_FALSE(countdown->IsCompleted());
}

TEST_F(UpdatingTimerTest, ACustomIntervalTicksEveryIntervalAndMustBePositive) {
    for (std::int64_t interval : {0LL, -5LL}) {
        auto refused = std::make_shared<Countdown>();
        EXPECT_THROW(refused->Setup(Now() + TimeSpan::FromSeconds(1), interval, true), Platform::ArgumentException);
        // A second Setup on a timer that is already set up would throw, so this passes only if the
        // refused one left the timer unset.
        EXPECT_NO_THROW(refused->Setup(Now() + TimeSpan::FromSeconds(1))) << "a refused setup sets nothing";
    }
    Started(TimeSpan::FromSeconds(1), std::int64_t{250}, false);
    // Frames of 100 ms do not line up with steps of 250 ms. The 750 ms tick is due at 0.25 seconds
    // but comes with the refresh at about 0.3, still reporting 750.
    Run(1.1, 0.1);
    EXPECT_EQ(ticks, (std::vector<TimeSpan>{TimeSpan::FromMilliseconds(1000), TimeSpan::FromMilliseconds(750),
                                            TimeSpan::FromMilliseconds(500), TimeSpan::FromMilliseconds(250),
                                            TimeSpan::FromMilliseconds(0)}));
}

TEST_F(UpdatingTimerTest, ATimerFirstDueAfterItsEndTicksOnceWithNothingLeftAndIsDropped) {
    auto countdown = Started(TimeSpan::FromSeconds(2), UpdateType::Secondly, true);
    // The first refresh comes 3 seconds after the end. With skipping on, the missed steps at 2 and
    // 1 seconds are left out, and a single tick with nothing left completes the timer.
    Pass(5);
    bus.Refresh();
    EXPECT_EQ(ticks, (std::vector<TimeSpan>{TimeSpan()}));
    EXPECT_TRUE(countdown->IsCompleted());
    EXPECT_EQ(bus.GetActiveTimer(TypeId::Of<Countdown>()), nullptr);
}

}  // namespace
}  // namespace FrameworkTests
