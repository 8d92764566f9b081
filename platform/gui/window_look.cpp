// The colours and fonts of windows.
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/gui/gui.h"

QColor qColorOf(int colorNumber, QColor schemeDefault) {
    if (const std::optional<QColor> color = colorFromNumber(colorNumber)) return *color;
    const QPalette pal = QGuiApplication::palette();
    if (colorNumber == kColorSchemeText) return pal.color(QPalette::WindowText);
    return schemeDefault.isValid() ? schemeDefault : pal.color(QPalette::WindowText);
}

QFont qFontOf(std::string_view compoundName) {
    double points = 8;
    std::string_view face = compoundName;
    if (const auto dot = compoundName.find('.'); dot != std::string_view::npos) {
        const std::string_view size = compoundName.substr(0, dot);
        double parsed = 0;
        const auto [end, ec] = std::from_chars(size.data(), size.data() + size.size(), parsed);
        if (ec == std::errc() && parsed > 0) points = parsed;
        face = compoundName.substr(dot + 1);
    }
    const FontFace mapped = mapFontFace(face);
    QFont font(mapped.family);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    font.setBold(mapped.bold);
    font.setItalic(mapped.italic);
    return font;
}
