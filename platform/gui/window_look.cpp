// The colours of windows.
#include <QGuiApplication>
#include <QPalette>

#include "platform/gui/gui.h"

// The scheme's text colour number takes the palette's WindowText even when a valid default is
// given; other numbers without a colour prefer that default.
QColor qColorOf(int colorNumber, QColor schemeDefault) {
    if (const std::optional<QColor> color = colorFromNumber(colorNumber)) return *color;
    const QPalette pal = QGuiApplication::palette();
    if (colorNumber == kColorSchemeText) return pal.color(QPalette::WindowText);
    return schemeDefault.isValid() ? schemeDefault : pal.color(QPalette::WindowText);
}
