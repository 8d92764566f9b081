// The spots of one colour on a picture, as the markers of a graph drawn without lines leave
// them: so that tests of printed and previewed pages can tell which markers a page shows.
#pragma once

#include <QImage>
#include <QPointF>
#include <algorithm>
#include <vector>

// Whether a pixel is of the hue of `rgb`, a dark curve colour of one or two primaries (dark red,
// dark green, dark blue ...), also where smoothing has mixed it with the white paper: the
// primaries of the colour stand out from the others by more than a little.
inline bool ofHue(QRgb pixel, QRgb rgb) {
    const int channels[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    const int wanted[3] = {qRed(rgb), qGreen(rgb), qBlue(rgb)};
    int lowestKept = 255;
    int highestOther = 0;
    for (int c = 0; c < 3; ++c) {
        if (wanted[c] > 0)
            lowestKept = std::min(lowestKept, channels[c]);
        else
            highestOther = std::max(highestOther, channels[c]);
    }
    return lowestKept - highestOther > 50;
}

// The centres of the spots of the hue of `rgb`, in pixels from the picture's top left: pixels of
// that hue no more than `gap` pixels apart across and up belong to one spot.
inline std::vector<QPointF> colourSpots(const QImage& picture, QRgb rgb, int gap = 3) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    std::vector<char> seen(std::size_t(width) * std::size_t(height), 0);
    const auto index = [width](int x, int y) { return std::size_t(y) * std::size_t(width) + x; };
    std::vector<QPointF> spots;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (seen[index(x, y)] || !ofHue(image.pixel(x, y), rgb)) continue;
            std::vector<QPoint> todo{{x, y}};
            seen[index(x, y)] = 1;
            double sumX = 0, sumY = 0;
            int count = 0;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                sumX += p.x();
                sumY += p.y();
                ++count;
                for (int ny = std::max(0, p.y() - gap); ny <= std::min(height - 1, p.y() + gap);
                     ++ny) {
                    for (int nx = std::max(0, p.x() - gap); nx <= std::min(width - 1, p.x() + gap);
                         ++nx) {
                        if (seen[index(nx, ny)] || !ofHue(image.pixel(nx, ny), rgb)) continue;
                        seen[index(nx, ny)] = 1;
                        todo.push_back({nx, ny});
                    }
                }
            }
            spots.push_back({sumX / count + 0.5, sumY / count + 0.5});
        }
    }
    return spots;
}
