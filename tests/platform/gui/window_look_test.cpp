/*
 * Checks how font names and colour numbers of windows turn into Qt fonts and colours.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "platform/gui/gui.h"

namespace {

TEST(WindowFonts, CompoundNamesGiveSizesAtNinetySixDpi) {
    const QFont small = qFontOf("8.Arial");
    EXPECT_EQ(small.family(), "Liberation Sans");
    // 8 x 96 / 72 = 10.67, rounded to 11 pixels.
    EXPECT_EQ(small.pixelSize(), 11);  // 8 points at 96 dpi
    const QFont bold = qFontOf("12.Arial Bold");
    EXPECT_EQ(bold.pixelSize(), 16);
    EXPECT_TRUE(bold.bold());
    EXPECT_EQ(qFontOf("Tahoma").pixelSize(), 11);  // no size: 8 points
}

TEST(WindowColors, WindowsKnowTheSchemesColoursBesideTheColourNumbers) {
    EXPECT_EQ(qColorOf(kColorPaleGray), QColor(192, 192, 192));
    // The second argument is used only where the number names no colour of its own; the scheme's
    // text colour below ignores it.
    EXPECT_EQ(qColorOf(kColorDefault, Qt::red), QColor(Qt::red));
    EXPECT_EQ(qColorOf(kColorSchemeText, Qt::red),
              QGuiApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(qColorOf(kColorDialogBackground), QGuiApplication::palette().color(QPalette::Window));
}

}  // namespace
