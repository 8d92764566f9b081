// A paint device that draws nothing and records every text painted on it with the box of its
// ink, taken from the glyphs' outlines as they were placed (rotation included), so that tests
// can check where a graph's texts went without reading pixels.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/gui.h"

// One text as it was drawn: its ink's box in page units of the presentation space the test
// reads it in (origin at the lower left, y upward).
struct RecordedText {
    std::string text;  // as UTF-8
    QRectF ink;        // left, bottom as x(), y(); width and height upward
    double left() const { return ink.left(); }
    double right() const { return ink.right(); }
    double bottom() const { return ink.top(); }
    double top() const { return ink.bottom(); }
};

class TextRecordingDevice : public QPaintDevice {
  public:
    // A device of `width` x `height` pixels at `dpi` dots per inch.
    TextRecordingDevice(int width, int height, int dpi = 96);
    ~TextRecordingDevice() override;

    QPaintEngine* paintEngine() const override;
    int devType() const override { return QInternal::CustomRaster; }

    // The texts drawn so far, their ink in device pixels (y downward).
    struct Drawn {
        std::string text;
        QRectF ink;
    };
    const std::vector<Drawn>& drawn() const;
    void clear();

    int widthPixels() const { return width_; }
    int heightPixels() const { return height_; }
    int dotsPerInch() const { return dpi_; }

  protected:
    int metric(PaintDeviceMetric metric) const override;

  private:
    class Engine;
    int width_;
    int height_;
    int dpi_;
    std::unique_ptr<Engine> engine_;
};

// A presentation space on a recording device, in pixels or in 0.1 mm, that hands the texts
// back in its own page units.
class TextRecorder {
  public:
    // A window's drawing area of `width` x `height` pixels.
    static TextRecorder pixels(int width, int height);
    // A page of `width` x `height` tenths of a millimetre.
    static TextRecorder paper(double width, double height);

    XbpPresSpace& space() { return *ps_; }
    const Ref<XbpPresSpace>& spaceRef() const { return ps_; }
    std::vector<RecordedText> texts() const;
    void clear() { device_->clear(); }

  private:
    TextRecorder(int width, int height, int units);
    std::unique_ptr<TextRecordingDevice> device_;
    Ref<XbpPresSpace> ps_;
    int units_;
};

// The plot's frame, in page units.
struct PlotEdges {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};

// Where a graph's texts must stay: inside `area` (page units) by `margin`, and apart. The
// legend is the run of texts at the end whose texts are among `legendLabels` (or "...", an
// entry standing for those left out); its box reaches `legendReach` left of their ink for the
// line samples and markers. The texts beside the left or bottom edge of a plot's frame, the axes'
// labels and titles, keep `frameClearance` from it (the markers of points on the frame reach
// half their box beyond it, and a text keeps its gap from them) and `labelGap` from each other.
struct TextRules {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
    double margin = 1;
    std::vector<std::string> legendLabels;
    double legendReach = 0;
    std::vector<PlotEdges> frames{};
    double frameClearance = 0;
    double labelGap = 0;
};

// What is wrong with the texts of one drawing, one line per fault: a text whose ink lies
// closer than the margin to an edge of the area, two texts whose ink overlaps, a text that
// is not the legend's over the legend's box, and a text beside the frame nearer to it than the
// clearance or nearer to another one than the label gap. Empty when all is well.
std::vector<std::string> textFaults(const std::vector<RecordedText>& texts, const TextRules& rules);

// The first X label and the lowest Y label, which meet at the plot's lower-left corner: the
// lowest text `xText` (the X labels stand below everything else of a graph), and the lowest text
// `yText` beside it, standing higher than its top and ending no further right. What is wrong
// with them, one line a fault: one of them not drawn, or the two nearer to each other than
// `gap` (the gap that the labels of one axis keep).
std::vector<std::string> originFaults(const std::vector<RecordedText>& texts,
                                      std::string_view xText, std::string_view yText, double gap);
