// Drives a dialog that runs its own event loop: looks at it once it stands, then ends it with a
// key as a user would.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "platform/gui/gui.h"

// The top-level dialog titled `title`, the newest of them; empty when none is open.
inline Ref<XbpDialog> topLevelDialog(std::string_view title) {
    Ref<XbpDialog> found;
    for (const Ref<XbpWindow>& child : AppDesktop()->childList()) {
        const auto dialog = refCast<XbpDialog>(child);
        if (dialog && dialog->isCreated() && dialog->title() == title) found = dialog;
    }
    return found;
}

// Presses `key` in the active window's focus widget, or in the window itself.
inline void pressKey(const Ref<XbpDialog>& dialog, Qt::Key key) {
    QApplication::setActiveWindow(dialog->widget());
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : dialog->widget(), key);
}

// Calls `open`, which shows the dialog titled `title` and serves it until it ends; meanwhile,
// as soon as the dialog stands and events are taken, hands it to `look` and then `end`s it.
// Should `end` leave it open, its close box ends it a while later, so that a failing test
// stops; the while is counted from `end`, never from the opening, which a loaded machine may
// take long over.
template <class Open>
auto whileOpen(std::string_view title, Open open, std::function<void(const Ref<XbpDialog>&)> look,
               std::function<void(const Ref<XbpDialog>&)> end) {
    constexpr int kRescueMs = 30000;
    std::function<void()> poll;
    // The timers go with it when the dialog has ended, also when it never stood.
    QObject timers;
    poll = [&] {
        const Ref<XbpDialog> dialog = topLevelDialog(title);
        if (!dialog) {
            QTimer::singleShot(10, &timers, poll);
            return;
        }
        look(dialog);
        end(dialog);
        QTimer::singleShot(kRescueMs, &timers, [&] {
            if (const Ref<XbpDialog> left = topLevelDialog(title))
                PostAppEvent(kEventClose, {}, {}, left);
        });
    };
    QTimer::singleShot(0, &timers, poll);
    return open();
}
