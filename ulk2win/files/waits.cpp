// Tones, the wait that keeps the windows working, and small helpers for loops and warnings.
#include <optional>

#include "ulk2win/files/detail.h"
#include "ulk2win/files/files.h"

namespace {

constexpr double kSecondsPerDay = 86400;

// The digits of year, month and day read as one number. It grows with the date but is no count of
// days, so it serves for comparing only.
double todayNumber() {
    return VAL(DTOS(DATE()));
}

}  // namespace

namespace detail {

WaitClock::WaitClock(double seconds, double startSeconds, double startDay)
    : seconds_(seconds), start_(startSeconds), day_(startDay) {}

bool WaitClock::passed(double nowSeconds, double today) {
    // A wait of 20 seconds begun at 86390 would end at 86410, which the clock never shows. After
    // the change of day the start becomes -10 and the wait ends at 10. Storing the new day keeps
    // the shift from being made again on the next call.
    if (today > day_) {  // midnight passed: the clock started again from 0
        day_ = today;
        start_ -= kSecondsPerDay;
    }
    return nowSeconds >= start_ + seconds_;
}

}  // namespace detail

void fWaitSec(double nTimeWait) {
    detail::WaitClock clock(nTimeWait, SECONDS(), todayNumber());
    if (nTimeWait <= 0) return;
    // Each wait for an event may last the whole time asked for.
    const int timeout = std::max(1, static_cast<int>(nTimeWait * 100));
    for (;;) {
        Value mp1, mp2;
        Ref<XbpWindow> window;
        // The timeout is counted anew for each event: with 2 seconds asked for, an event handled
        // at 1.9 may be followed by a wait lasting until 3.9.
        const int code = AppEvent(mp1, mp2, window, timeout);
        if (code != kEventMotion && window) window->handleEvent(code, mp1, mp2);
        if (clock.passed(SECONDS(), todayNumber())) return;
    }
}

bool MessBeep() {
    TONE(1000, 1);
    return true;
}

bool ErrorBeep() {
    TONE(920, 1);
    return true;
}

bool ErrorBeep1() {
    TONE(920, 3);
    TONE(920, 1);
    return true;
}

void DoneBeep() {
    for (int i = 0; i < 2; ++i) {
        TONE(300, 1);
        TONE(100, 1);
    }
}

bool fxMMesxyW(std::string_view string, const Value&, const Value&, const Value&, const Value&,
               const Value&) {
    MsgBox(string, "Warning");
    return true;
}

// The stamp is shared by all callers and first set by the first call. With a stamp of 100 and a
// break of 5, the result is true from nTimIn 105 on, and the stamp then moves to the present time.
bool fBreak(double nTimIn, double nTimBreak) {
    static std::optional<double> stamp;
    if (!stamp) stamp = SECONDS();
    if (nTimIn < *stamp + nTimBreak) return false;
    stamp = SECONDS();
    return true;
}

// True means the key did not end the input, and lOk is then left as it was.
bool fKeyHandler(int nKey, const Value&, bool& lOk) {
    if (nKey == kKeyEsc) {
        lOk = false;
        return false;
    }
    if (nKey == kKeyEnter) {
        lOk = true;
        return false;
    }
    return true;
}
