// Painting while long work holds the program's one thread.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

#include "platform/gui/gui_internal.h"
#include "platform/gui/long_work.h"

namespace {

// Calls between two looks at the clock: a look costs far more than a count, and even the
// quickest loop takes longer than this many turns between two paints.
constexpr int kCallsPerClockRead = 4096;
// How often the windows are painted while the work runs, in milliseconds.
constexpr qint64 kPaintInterval = 100;
// How long a window just shown is waited for to be mapped, in milliseconds.
constexpr qint64 kMapWait = 1000;

// Qt's own events but the user's: paints, exposures, moves and what the window manager says.
// The user's input stays queued for the program's event loop.
constexpr auto kNoInput = QEventLoop::ExcludeUserInputEvents;

bool withWindows() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

namespace long_work_detail {

int callsBeforeClock = kCallsPerClockRead;

void paintWhenDue() {
    callsBeforeClock = kCallsPerClockRead;
    static QElapsedTimer sincePaint;
    if (sincePaint.isValid() && sincePaint.elapsed() < kPaintInterval) return;
    sincePaint.start();
    if (withWindows()) QCoreApplication::processEvents(kNoInput);
}

}  // namespace long_work_detail

WaitCursor::WaitCursor() {
    if (!withWindows()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The work holds the thread: the screen hears of the cursor now or only after it.
    QCoreApplication::processEvents(kNoInput);
}

WaitCursor::~WaitCursor() {
    if (withWindows()) QApplication::restoreOverrideCursor();
}

void tellOfWork(const Ref<XbpDialog>& dialog) {
    if (!dialog || !dialog->isCreated() || !dialog->widget()) return;
    dialog->widget()->setProperty(kTellsOfWorkProperty, true);
}

void paintShownWindowNow(const Ref<XbpWindow>& window) {
    if (!withWindows() || !window || !window->widget()) return;
    QWidget* top = window->widget()->window();
    if (!top->isVisible()) return;
    QElapsedTimer waited;
    waited.start();
    const auto mapped = [top] { return top->windowHandle() && top->windowHandle()->isExposed(); };
    while (!mapped() && waited.elapsed() < kMapWait) {
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(static_cast<int>(kMapWait - waited.elapsed()));
        QCoreApplication::processEvents(kNoInput | QEventLoop::WaitForMoreEvents);
    }
    top->repaint();
    QCoreApplication::processEvents(kNoInput);
}
