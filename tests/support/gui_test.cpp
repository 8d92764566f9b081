/*
 * Swaps the scripted service in around each test and pumps queued events to their windows by hand.
 * Handlers run only when a test dispatches, so it can look at the state between two events.
 */
#include "tests/support/gui_test.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

void GuiTest::SetUp() {
    previous_ = setGuiService(&service);
}

void GuiTest::TearDown() {
    // Comes first, so that the scripted service is still in place while the windows go.
    resetGui();
    setGuiService(previous_);
}

int GuiTest::dispatchOne() {
    if (pendingAppEvents() == 0) return kEventNone;
    Value mp1, mp2;
    Ref<XbpWindow> window;
    const int code = AppEvent(mp1, mp2, window, 1);
    // An event without a window is dropped but still counted.
    if (window) window->handleEvent(code, mp1, mp2);
    return code;
}

int GuiTest::dispatchAll() {
    int handed = 0;
    while (dispatchOne() != kEventNone)
        ++handed;
    return handed;
}

void GuiTest::typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}
