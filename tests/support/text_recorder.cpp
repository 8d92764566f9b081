/*
 * Records where texts are painted and checks those places against layout rules. A painter on the
 * device hands each text to the engine, which stores it with the box of its outline in device
 * pixels; the recorder puts a presentation space on that device and converts the boxes to page
 * units with y upward. The checks work only on such lists and return one line per fault. They rely
 * on drawing order, since the legend is sought at the end of the list.
 */
#include "tests/support/text_recorder.h"

#include <QPainterPath>
#include <QTextItem>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

// Draws nothing; a text's outline goes through the painter's transform into the record. The
// device's resolution is the one the fonts are made for (96 dpi, as the offscreen screen has),
// so that an outline taken without the device has the size the painter gave its glyphs.
class TextRecordingDevice::Engine : public QPaintEngine {
  public:
    // Claiming every feature makes QPainter pass coordinates untransformed and report the
    // transform through updateState, where it is picked up for the outlines.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        // Other state changes leave the last transform in force.
        if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    // `p` is the start of the baseline in the painter's coordinates. The outline itself is mapped
    // before its box is taken, so a rotated text gets a tight box rather than the box of a rotated
    // box. Texts without ink, such as blanks, leave no record.
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        QPainterPath outline;
        outline.addText(p, item.font(), item.text());
        if (outline.isEmpty()) return;
        drawn.push_back({item.text().toStdString(), transform_.map(outline).boundingRect()});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<Drawn> drawn;

  private:
    QTransform transform_;
};

TextRecordingDevice::TextRecordingDevice(int width, int height, int dpi)
    : width_(width), height_(height), dpi_(dpi), engine_(std::make_unique<Engine>()) {}

// Defined here because the unique_ptr needs the complete Engine to delete it, and the header only
// declares that class.
TextRecordingDevice::~TextRecordingDevice() = default;

// The same engine serves every painter, so texts add up over several paintings until clear() is
// called.
QPaintEngine* TextRecordingDevice::paintEngine() const {
    return engine_.get();
}

const std::vector<TextRecordingDevice::Drawn>& TextRecordingDevice::drawn() const {
    return engine_->drawn;
}

void TextRecordingDevice::clear() {
    engine_->drawn.clear();
}

int TextRecordingDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmWidth:
            return width_;
        case PdmHeight:
            return height_;
        case PdmWidthMM:
            // Integer arithmetic that multiplies first to lose little: 960 pixels at 96 dpi give
            // 960 * 254 / 96 / 10 = 254 mm.
            return width_ * 254 / dpi_ / 10;
        case PdmHeightMM:
            return height_ * 254 / dpi_ / 10;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi_;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
    }
}

namespace {

// Used both to size a paper device in pixels and to turn its boxes back into tenths of a
// millimetre, so the two conversions cancel out.
constexpr int kRecordingDpi = 96;

}  // namespace

TextRecorder::TextRecorder(int width, int height, int units)
    : device_(std::make_unique<TextRecordingDevice>(width, height, kRecordingDpi)),
      ps_(make<XbpPresSpace>()),
      units_(units) {}

// The space is given the device's plain address. As the device lives on the heap, that address
// stays valid when the recorder is moved out to the caller.
TextRecorder TextRecorder::pixels(int width, int height) {
    TextRecorder recorder(width, height, kGraUnitPixel);
    recorder.ps_->create(recorder.device_.get(), {}, kGraUnitPixel);
    return recorder;
}

TextRecorder TextRecorder::paper(double width, double height) {
    // Pixels per tenth of a millimetre, as an inch has 254 of them. A page 2100 wide needs 793.7
    // pixels and gets 794; rounding up keeps the whole page on the device.
    const double perUnit = kRecordingDpi / 254.0;
    TextRecorder recorder(int(std::ceil(width * perUnit)), int(std::ceil(height * perUnit)),
                          kGraUnitTenthMm);
    recorder.ps_->create(recorder.device_.get(), {width, height}, kGraUnitTenthMm);
    return recorder;
}

std::vector<RecordedText> TextRecorder::texts() const {
    // Device pixels (y downward) back into page units (y upward).
    const double k = units_ == kGraUnitTenthMm ? 254.0 / kRecordingDpi : 1.0;
    const double height = device_->heightPixels();
    std::vector<RecordedText> texts;
    for (const TextRecordingDevice::Drawn& d : device_->drawn()) {
        const QRectF& r = d.ink;
        // The lower edge in device pixels becomes the bottom in page units. On a device 200 pixels
        // high, ink from y 30 to 50 gets bottom 150 and height 20, thus top 170.
        texts.push_back({d.text, QRectF(r.left() * k, (height - r.bottom()) * k, r.width() * k,
                                        r.height() * k)});
    }
    return texts;
}

namespace {

std::string describe(const RecordedText& t) {
    char box[96];
    std::snprintf(box, sizeof box, " [%.1f..%.1f x %.1f..%.1f]", t.left(), t.right(), t.bottom(),
                  t.top());
    return "\"" + t.text + "\"" + box;
}

// Boxes that merely touch do not overlap: 0..10 and 10..20 are apart.
bool overlap(const QRectF& a, const QRectF& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() &&
           b.top() < a.bottom();
}

// Where the legend's run of texts at the end begins.
std::size_t legendStart(const std::vector<RecordedText>& texts, const TextRules& rules) {
    // Walks back from the end and stops at the first text that is no entry. With labels "Sales"
    // and "Costs", the texts "0", "10", "Sales", "Costs", "..." give 2. Without a legend the
    // result is texts.size().
    std::size_t start = texts.size();
    const auto isEntry = [&rules](const std::string& text) {
        return text == "..." ||
               std::ranges::find(rules.legendLabels, text) != rules.legendLabels.end();
    };
    while (!rules.legendLabels.empty() && start > 0 && isEntry(texts[start - 1].text))
        --start;
    return start;
}

// How far a text left of the frame or below it stands from the frame, across or down, whichever
// is further: a marker's box on the frame reaches as far each way. None for a text elsewhere.
std::optional<double> besideFrame(const RecordedText& t, const PlotEdges& frame) {
    // Each distance is negative when the text reaches past that edge. With the frame's left at 50
    // and bottom at 40, a text ending at 45 with its top at 60 gives 5 across and -20 down, so it
    // stands 5 away. A text to the right of the frame and above its bottom edge has both negative
    // and is not beside it.
    const double across = frame.left - t.right();
    const double down = frame.bottom - t.top();
    if (across < 0 && down < 0) return std::nullopt;
    return std::max(across, down);
}

// A hundredth of a distance absorbs the rounding of the glyphs' outlines.
constexpr double kRounding = 0.99;

std::string nearer(const std::string& what, double apart, double least) {
    char text[80];
    std::snprintf(text, sizeof text, " %.2f apart, less than %.2f", apart, least);
    return what + text;
}

// The texts before the legend's that stand beside a frame: too near to it, or to each other.
std::vector<std::string> besideFrameFaults(const std::vector<RecordedText>& texts,
                                           std::size_t legend, const TextRules& rules) {
    std::vector<std::string> faults;
    std::vector<const RecordedText*> beside;
    for (std::size_t i = 0; i < legend; ++i) {
        // A text is measured against each frame but collected once, so several frames do not make
        // its pairs appear twice below.
        bool besideOne = false;
        for (const PlotEdges& frame : rules.frames) {
            const std::optional<double> apart = besideFrame(texts[i], frame);
            if (!apart) continue;
            besideOne = true;
            // With a clearance of 10, a distance of 9.95 still passes and 9.8 is a fault.
            if (*apart < rules.frameClearance * kRounding) {
                faults.push_back(nearer(describe(texts[i]) + " and the frame are", *apart,
                                        rules.frameClearance));
            }
        }
        if (besideOne) beside.push_back(&texts[i]);
    }
    for (std::size_t i = 0; i < beside.size(); ++i) {
        for (std::size_t j = i + 1; j < beside.size(); ++j) {
            const RecordedText& a = *beside[i];
            const RecordedText& b = *beside[j];
            // The gap in each direction, negative where the two share some extent. Spans 0..10 and
            // 14..20 across give 4; if they share their height, `upward` is negative and 4 is the
            // distance. For texts set diagonally the larger gap counts.
            const double across = std::max(a.left() - b.right(), b.left() - a.right());
            const double upward = std::max(a.bottom() - b.top(), b.bottom() - a.top());
            const double apart = std::max(across, upward);
            // Overlapping texts are told once, as overlapping.
            if (apart > 0 && apart < rules.labelGap * kRounding) {
                faults.push_back(
                    nearer(describe(a) + " and " + describe(b) + " are", apart, rules.labelGap));
            }
        }
    }
    return faults;
}

}  // namespace

// The checks run one after another over the same list, so one text can appear in several faults.
std::vector<std::string> textFaults(const std::vector<RecordedText>& texts,
                                    const TextRules& rules) {
    std::vector<std::string> faults;
    for (const RecordedText& t : texts) {
        if (t.left() < rules.left + rules.margin || t.right() > rules.right - rules.margin ||
            t.bottom() < rules.bottom + rules.margin || t.top() > rules.top - rules.margin) {
            faults.push_back(describe(t) + " is not inside the area");
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (overlap(texts[i].ink, texts[j].ink))
                faults.push_back(describe(texts[i]) + " overlaps " + describe(texts[j]));
        }
    }
    const std::size_t legend = legendStart(texts, rules);
    for (std::string& fault : besideFrameFaults(texts, legend, rules))
        faults.push_back(std::move(fault));
    // Without a legend there is no box left to check.
    if (legend == texts.size()) return faults;
    // The entry "..." has no sample or marker before it; the others' reach sets the box's left.
    QRectF box = texts[legend].ink;
    double left = box.left();
    for (std::size_t i = legend; i < texts.size(); ++i) {
        box = box.united(texts[i].ink);
        if (texts[i].text != "...") left = std::min(left, texts[i].left());
    }
    // Replaces the left edge of the united box, moving it out over the samples: entries starting
    // at 120 with a reach of 30 give a box from 90, its right edge unchanged.
    box.setLeft(left - rules.legendReach);
    for (std::size_t i = 0; i < legend; ++i) {
        if (overlap(texts[i].ink, box))
            faults.push_back(describe(texts[i]) + " is over the legend");
    }
    return faults;
}

std::vector<std::string> originFaults(const std::vector<RecordedText>& texts,
                                      std::string_view xText, std::string_view yText, double gap) {
    // The text may occur several times in a drawing; the one with the lowest top is taken, and the
    // first drawn of equals.
    const RecordedText* x = nullptr;
    for (const RecordedText& t : texts) {
        if (t.text == xText && (!x || t.top() < x->top())) x = &t;
    }
    if (!x) return {"the first X label \"" + std::string(xText) + "\" is not drawn"};
    const RecordedText* y = nullptr;
    for (const RecordedText& t : texts) {
        // Excluding `x` itself matters when both labels have the same text, such as "0". The Y
        // label's centre must lie above the X label's top, which keeps out other texts in the row
        // of X labels.
        const bool beside = &t != x && t.ink.center().y() > x->top() && t.right() <= x->right();
        if (t.text == yText && beside && (!y || t.bottom() < y->bottom())) y = &t;
    }
    if (!y) return {"the lowest Y label \"" + std::string(yText) + "\" is not drawn"};
    // Measured as between labels beside a frame, but here an overlap counts as a fault too: its
    // negative distance is below any positive gap. With a gap of 4, 3.97 passes and 3.9 does not.
    const double across = std::max(x->left() - y->right(), y->left() - x->right());
    const double upward = std::max(x->bottom() - y->top(), y->bottom() - x->top());
    // A hundredth of the gap absorbs the rounding of the glyphs' outlines.
    if (std::max(across, upward) >= gap * 0.99) return {};
    char apart[64];
    std::snprintf(apart, sizeof apart, " are %.2f apart, less than %.2f", std::max(across, upward),
                  gap);
    return {describe(*x) + " and " + describe(*y) + apart};
}
