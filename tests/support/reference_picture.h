// Pictures compared with reference pictures kept beside the tests, so that any change in what
// is drawn shows up. After a deliberate change, look at the new pictures and keep them:
// VANTOR_UPDATE_REFERENCE_GRAPHS=1 writes them into the source tree.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/gui/gui.h"

inline bool updatingReferencePictures() {
    const char* v = std::getenv("VANTOR_UPDATE_REFERENCE_GRAPHS");
    return v && std::string_view(v) == "1";
}

// Pixels that differ clearly; edges may shift a little with the rasteriser.
inline int clearlyDifferentPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            n += d > 64;
        }
    return n;
}

// Pixels whose red, green and blue differ from `rgb` by at most `within` together: 0 counts the
// colour itself, the default also the shades that smoothing gives it.
inline int countNear(const QImage& image, QRgb rgb, int within = 39) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            n += std::abs(qRed(c) - qRed(rgb)) + std::abs(qGreen(c) - qGreen(rgb)) +
                     std::abs(qBlue(c) - qBlue(rgb)) <=
                 within;
        }
    return n;
}

// Compares the bitmap's picture with the reference picture `path`, allowing `tolerance`
// clearly different pixels; writes it there instead when updating.
inline void compareWithReferencePicture(const XbpBitmap& bitmap, const std::string& path,
                                        int tolerance) {
    if (updatingReferencePictures()) {
        ASSERT_TRUE(bitmap.saveFile(path, kBitmapFormatPng)) << path;
        return;
    }
    QImage reference;
    ASSERT_TRUE(reference.load(QString::fromStdString(path)))
        << path << " is missing; VANTOR_UPDATE_REFERENCE_GRAPHS=1 makes it";
    const QImage drawn = bitmap.image().convertToFormat(QImage::Format_RGB32);
    reference = reference.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), reference.size());
    EXPECT_LE(clearlyDifferentPixels(drawn, reference), tolerance) << path;
}
