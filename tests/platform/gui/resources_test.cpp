/*
 * Checks the size, transparency and colours of the pictures that resourceImage gives for the icon
 * and the about logo, and that other numbers give a null image.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/gui/gui.h"

namespace {

TEST(ResourceImage, PaintsTheIconAndTheAboutLogo) {
    const QImage icon = resourceImage(kResourceIcon);
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_TRUE(icon.hasAlphaChannel());

    const QImage logo = resourceImage(kResourceAboutLogo);
    ASSERT_EQ(logo.size(), QSize(32, 31));
    // A set keeps each colour once, so its size is the number of different colours.
    std::set<QRgb> colors;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            colors.insert(logo.pixel(x, y));
    EXPECT_LE(colors.size(), 16u);
    EXPECT_EQ(logo.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_TRUE(colors.count(qRgb(0, 0, 255)));

    EXPECT_TRUE(resourceImage(0).isNull());
    EXPECT_TRUE(resourceImage(300).isNull());
}

}  // namespace
