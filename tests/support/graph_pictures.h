// Graphs drawn by the graph road into pictures, and pictures compared pixel for pixel with the
// pictures kept of an earlier road: a change made only to go faster must leave every pixel as
// it was. VANTOR_UPDATE_REFERENCE_GRAPHS=1 writes the pictures into the source tree instead.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "tests/support/reference_picture.h"
#include "ulk2win/plot/plot.h"

// The graph drawn as the graph window's repaint draws it, over a white picture of the graph's
// picture size.
inline Ref<XbpBitmap> paintedGraph(PlotGraph graph) {
    const Ref<XbpBitmap> bitmap = make<XbpBitmap>();
    const Ref<XbpPresSpace> ps = make<XbpPresSpace>();
    ps->create();
    bitmap->make(int(graph.pictureSize.width), int(graph.pictureSize.height));
    bitmap->presSpace(ps);
    GraphView view;
    view.graph = std::move(graph);
    paintGraph(*ps, view.graph.pictureSize, view);
    ps->endPaint();
    return bitmap;
}

// Expects every pixel of the bitmap to be that of the picture kept at `path`.
inline void expectKeptPicture(const XbpBitmap& bitmap, const std::string& path) {
    if (updatingReferencePictures()) {
        ASSERT_TRUE(bitmap.saveFile(path, kBitmapFormatPng)) << path;
        return;
    }
    QImage kept;
    ASSERT_TRUE(kept.load(QString::fromStdString(path))) << path << " is missing";
    kept = kept.convertToFormat(QImage::Format_RGB32);
    const QImage now = bitmap.image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(now.size(), kept.size()) << path;
    int differing = 0;
    QPoint first;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x) {
            if (now.pixel(x, y) == kept.pixel(x, y)) continue;
            if (differing++ == 0) first = {x, y};
        }
    EXPECT_EQ(differing, 0) << path << ": the first at " << first.x() << ", " << first.y();
}
