// Choosing menu entries as a user does: a click on the menu bar's entry, or on the entry of an
// opened menu.
#pragma once

#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/gui/gui.h"

// Clicks entry n (1-based, separators counted) of a menu bar or a menu; a menu is opened
// first. False when the entry is not there.
inline bool clickMenuEntry(const Ref<XbpMenuBase>& menu, int n) {
    QWidget* host = menu ? menu->widget() : nullptr;
    if (!host || n < 1 || n > host->actions().size()) return false;
    QAction* action = host->actions()[n - 1];
    QRect place;
    if (auto* bar = qobject_cast<QMenuBar*>(host)) {
        place = bar->actionGeometry(action);
    } else if (auto* popup = qobject_cast<QMenu*>(host)) {
        popup->popup(QPoint(0, 0));
        if (!QTest::qWaitForWindowExposed(popup)) return false;
        place = popup->actionGeometry(action);
    }
    if (place.isEmpty()) return false;
    QTest::mouseClick(host, Qt::LeftButton, {}, place.center());
    // The headless platform leaves a menu open after the click that chose its entry, where a
    // screen closes it; an open menu would take the keys meant for what the entry opens.
    if (qobject_cast<QMenu*>(host) && host->isVisible()) host->hide();
    return true;
}
