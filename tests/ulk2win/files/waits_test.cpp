/*
 * Checks waiting, tones, the warning box, the time gate and the key handler. The wait clock is fed
 * times and days as plain numbers, so midnight can be tested without waiting for it. The event
 * tests post events to recording windows, let fWaitSec hand them out, and compare what the windows
 * noted with what is left in the queue. The gate remembers when it last opened, so the order of
 * the calls to it matters.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>

#include "tests/support/gui_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/files/detail.h"
#include "ulk2win/files/files.h"

namespace {

using Kind = ShownInteraction::Kind;

TEST(WaitClock, EndsAfterTheTimeAcrossMidnight) {
    struct Case {
        std::string name;
        double seconds, start, day, now, today;
        bool passed;
    };
    // Times are seconds since midnight and days are written as year, month and day digits. In the
    // last row the day number jumps by 71 although one day has passed, so the clock cannot simply
    // subtract days: 86400 - 86399.5 + 1.5 = 2 seconds.
    const Case cases[] = {
        {"not yet", 2, 100, 20051123, 101.99, 20051123, false},
        {"reached", 2, 100, 20051123, 102, 20051123, true},
        {"over midnight, not yet", 2, 86399, 20051123, 0.5, 20051124, false},
        {"over midnight, reached", 2, 86399, 20051123, 1, 20051124, true},
        {"over midnight into a new month", 2, 86399.5, 20051130, 1.5, 20051201, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        detail::WaitClock clock(c.seconds, c.start, c.day);
        EXPECT_EQ(clock.passed(c.now, c.today), c.passed);
    }
    // One clock is asked three times after midnight, at 1.5, 1.9 and 2 seconds. If the day were
    // added again at the second call, that call would already say true.
    detail::WaitClock clock(2, 86399, 20051123);
    EXPECT_FALSE(clock.passed(0.5, 20051124));
    EXPECT_FALSE(clock.passed(0.9, 20051124));  // the day is counted once
    EXPECT_TRUE(clock.passed(1.0, 20051124));
}

class Waits : public GuiTest {
  protected:
    // A top-level dialog that records the events handed to it.
    Ref<XbpDialog> recordingWindow(std::vector<int>& codes) {
        Ref<XbpDialog> window = make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{10, 10},
                                                SizeWH{200, 100}, false);
        window->create();
        // codes is held by reference, so the vector must outlive the window's use of it. code is
        // copied, because it is a parameter that is gone once this outer lambda has returned.
        const auto record = [&codes](int code) {
            return [&codes, code](const Value&, const Value&, const Ref<XbpWindow>&) {
                codes.push_back(code);
            };
        };
        window->keyboard = record(kEventKeyboard);
        window->motion = record(kEventMotion);
        window->lbClick = record(kEventLbClick);
        return window;
    }
    // Waits as the program does, a moment at a time, until no event is left: how many events
    // one moment hands out depends on how busy the machine is. False when some are left after a
    // whole minute.
    static bool waitUntilAllHandedOut() {
        const QDeadlineTimer limit(60000);
        while (pendingAppEvents() > 0) {
            if (limit.hasExpired()) return false;
            fWaitSec(0.05);
        }
        return true;
    }
};

TEST_F(Waits, NoWaitTakesNoEvent) {
    std::vector<int> codes;
    const Ref<XbpDialog> window = recordingWindow(codes);
    // Clears the queue of what is already there, so that the count at the end covers the posted
    // event alone.
    dispatchAll();
    PostAppEvent(kEventKeyboard, 65, Value(), window);
    // Zero, no argument and a negative time return without looking at the queue, so the posted key
    // is still pending.
    fWaitSec(0);
    fWaitSec();
    fWaitSec(-1);
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(pendingAppEvents(), 1u);
}

TEST_F(Waits, EventsAreHandedOutExceptMouseMotion) {
    std::vector<int> codes;
    const Ref<XbpDialog> window = recordingWindow(codes);
    dispatchAll();
    PostAppEvent(kEventMotion, Array{1, 1}, Value(), window);
    PostAppEvent(kEventKeyboard, 65, Value(), window);
    PostAppEvent(kEventMotion, Array{2, 2}, Value(), window);
    PostAppEvent(kEventLbClick, Array{3, 3}, Value(), window);
    ASSERT_TRUE(waitUntilAllHandedOut());
    // The two motion events reach no handler, yet the queue ends up empty: they are taken out and
    // dropped, not left waiting.
    EXPECT_EQ(codes, (std::vector<int>{kEventKeyboard, kEventLbClick}));
    EXPECT_EQ(pendingAppEvents(), 0u);
}

TEST_F(Waits, WindowDestroyedDuringTheWaitDoesNoHarm) {
    std::vector<int> codes;
    const Ref<XbpDialog> other = recordingWindow(codes);
    const Ref<XbpDialog> closer = recordingWindow(codes);
    // Replaces the recording handler. It destroys both windows, including the one whose handler is
    // running, while three more events for them are still queued.
    closer->keyboard = [&](const Value&, const Value&, const Ref<XbpWindow>& self) {
        codes.push_back(-1);
        other->destroy();
        self->destroy();
    };
    dispatchAll();
    PostAppEvent(kEventKeyboard, 65, Value(), closer);
    PostAppEvent(kEventKeyboard, 66, Value(), other);
    PostAppEvent(kEventKeyboard, 67, Value(), closer);
    PostAppEvent(kEventLbClick, Array{1, 1}, Value(), other);
    ASSERT_TRUE(waitUntilAllHandedOut());
    // A second -1 would mean that the destroyed closer was called again, and any other code that
    // the destroyed window got its key or click.
    EXPECT_EQ(codes, std::vector<int>{-1});
    EXPECT_TRUE(other->isDestroyed());
    EXPECT_TRUE(closer->isDestroyed());
    EXPECT_EQ(pendingAppEvents(), 0u);
}

TEST_F(Waits, Tones) {
    MessBeep();
    ErrorBeep();
    ErrorBeep1();
    DoneBeep();
    std::vector<std::pair<double, double>> tones;
    for (const ShownInteraction& s : service.shown) {
        // The tones of all four calls are collected in the order they came, each with its
        // frequency and duration, and compared as one list of eight.
        ASSERT_EQ(s.kind, Kind::Tone);
        tones.emplace_back(s.frequency, s.duration);
    }
    EXPECT_EQ(
        tones,
        (std::vector<std::pair<double, double>>{
            {1000, 1}, {920, 1}, {920, 3}, {920, 1}, {300, 1}, {100, 1}, {300, 1}, {100, 1}}));
    EXPECT_TRUE(MessBeep());
    EXPECT_TRUE(ErrorBeep());
    EXPECT_TRUE(ErrorBeep1());
}

TEST_F(Waits, WarningBox) {
    EXPECT_TRUE(fxMMesxyW("Careful", 10, 20));
    ASSERT_EQ(service.shown.size(), 1u);
    EXPECT_EQ(service.shown[0].kind, Kind::Message);
    EXPECT_EQ(service.shown[0].text, "Careful");
    EXPECT_EQ(service.shown[0].title, "Warning");
}

TEST(TimeGate, OpensAfterItsTime) {
    const double now = SECONDS();
    // A wait of 0 opens the gate whatever earlier calls left behind, which gives the next lines a
    // known start. Ten seconds later is too soon for a wait of 3600, and 7200 seconds later is
    // enough.
    EXPECT_TRUE(fBreak(now + 10, 0));
    EXPECT_FALSE(fBreak(now + 10, 3600));
    EXPECT_TRUE(fBreak(now + 7200, 3600));
    EXPECT_FALSE(fBreak(SECONDS() + 1, 3600));  // the gate opened at the current time
}

TEST(KeyHandler, EnterAndEscEndTheLoop) {
    struct Case {
        int key;
        bool before, result, after;
    };
    // A false result ends the caller's loop. Esc sets the flag to false and Enter to true, while
    // other keys return true and leave the flag as it was.
    const Case cases[] = {
        {kKeyEsc, true, false, false}, {kKeyEnter, false, false, true}, {'a', true, true, true},
        {'a', false, true, false},     {kKeyLeft, false, true, false},
    };
    for (const Case& c : cases) {
        bool ok = c.before;
        EXPECT_EQ(fKeyHandler(c.key, Value(), ok), c.result) << c.key;
        EXPECT_EQ(ok, c.after) << c.key;
    }
}

}  // namespace
