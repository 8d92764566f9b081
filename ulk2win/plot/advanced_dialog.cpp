// The Advanced dialog of a description form: curve colours with their legend and the custom
// colour, the picture's geometry and four drawing and printing flags, all bound in place to
// the form's description.
#include <algorithm>
#include <memory>

#include "ulk2win/graphics/graphics.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

constexpr double kDialogWidth = 350;
constexpr double kDialogHeight = 400;
constexpr double kBelowForm = 20;
constexpr std::size_t kCurveColors = 15;
// Position 16 differs in kind from the 15 before it in the description's curve colours: those hold
// a colour number for each curve, while this one holds the custom colour itself.
constexpr std::size_t kCustomColor = 16;
constexpr double kColorNumberLength = 2;
constexpr double kPairLength = 8;

// Starts at 1 because the values index the Array that fOffElementiAdvanced returns; both must keep
// the same order.
enum AdvancedArea { kColorsArea = 1, kPictureArea, kAttributesArea, kCloseArea };

// What the dialog's controls share while it is open.
struct Advanced {
    Ref<XbpDialog> dialog;
    Array colors;           // the colour each colour number 1 to 16 selects
    Value startRgb;         // {R, G, B} of the custom colour as the dialog found it, or NIL
    Array curveColors;      // position 31 of the description
    Ref<XbpStatic> custom;  // the "16." label, drawn in the custom colour
};
using AdvancedState = std::shared_ptr<Advanced>;

// A value that is no number counts as the default colour. The clamp comes before the cast because
// converting a double outside the range of int is undefined.
int colorNumber(const Value& color) {
    return static_cast<int>(std::clamp(color.numOr(kColorDefault), -1e9, 1e9));
}

std::string rowNumber(std::size_t k) {
    return ALLTRIM(STR(static_cast<double>(k))) + ".";
}

// A colour-number field shows its number in the colour it selects; a text that selects none
// leaves the colour it had.
void preview(const Ref<XbpWindow>& field, const Array& colors) {
    const double selected = INT(VAL(field->getData().strOr("")));
    // Checked before the cast to an index. Text without a leading number yields 0 and is turned
    // away here, as is 17 when there are 16 colours.
    if (selected < 1 || selected > static_cast<double>(colors.size())) return;
    field->setColorFG(colorNumber(colors[static_cast<std::size_t>(selected)]));
}

void colorsBox(const Ref<XbpWindow>& area, const Array& rect, const AdvancedState& s) {
    const auto box = fxBox(area, rect[kRectPos], rect[kRectSize], "Colors/Curve");
    Array names;
    s->colors = fColorsPlot(16, 0, &names);
    // Replaces the sixteenth colour with the description's custom one. This has to precede the
    // loop, whose preview calls look up a field holding 16 in this list.
    s->colors[kCustomColor] = s->curveColors[kCustomColor];
    Array off, siz;
    fOffMreza(box, off, siz, Array{16.4, 4}, Array{0.15, 0.5, 0.15, 0.2}, Array{Value(), 25},
              Array{5, 5});
    const auto cell = [&](std::size_t row, std::size_t column) {
        return std::pair{off[row].array()[column], siz[row].array()[column]};
    };
    // Row k carries two unrelated things: columns 1 and 2 are the legend for colour number k,
    // columns 3 and 4 are curve k and the number of the colour it uses.
    for (std::size_t k = 1; k <= kCurveColors; ++k) {
        const int color = colorNumber(s->colors[k]);
        const auto [numberPos, numberSize] = cell(k, 1);
        fxStaticLCR(box, box, numberPos, numberSize, rowNumber(k), "R", "B")->setColorFG(color);
        const auto [namePos, nameSize] = cell(k, 2);
        fxStaticLCR(box, box, namePos, nameSize, names[k], "L", "B")->setColorFG(color);
        const auto [curvePos, curveSize] = cell(k, 3);
        fxStaticLCR(box, box, curvePos, curveSize, rowNumber(k), "R", "B");
        const auto [fieldPos, fieldSize] = cell(k, 4);
        const auto field =
            fxSLE(box, fieldPos, fieldSize, kColorNumberLength, byRef(s->curveColors, k));
        preview(field, s->colors);
        // The handler keeps its own share of the state, so the colours are still there after this
        // function has returned.
        field->keyboard = [s](const Value&, const Value&, const Ref<XbpWindow>& self) {
            preview(self, s->colors);
        };
    }
    const auto [labelPos, labelSize] = cell(16, 1);
    s->custom = fxStaticLCR(box, box, labelPos, labelSize, rowNumber(16), "R", "B");
    s->custom->setColorFG(colorNumber(s->colors[kCustomColor]));
    const auto [buttonPos, buttonSize] = cell(16, 2);
    const auto button = fxButtonA(box, box, buttonPos, buttonSize, "Custom");
    const std::optional<std::array<int, 3>> rgb =
        GraGetRGBIntensity(s->curveColors[kCustomColor].numOr(0));
    // Without RGB parts the start colour stays NIL, and that is what the colour dialog receives.
    if (rgb) s->startRgb = Array{(*rgb)[0], (*rgb)[1], (*rgb)[2]};
    if (!button) return;
    button->activate = [s](const Value&, const Value&, const Ref<XbpWindow>&) {
        bool chosen = false;
        // startRgb is not updated after a choice, so a second visit starts again from the colour
        // found on opening.
        const double color = MxColorDialog(s->startRgb, {}, 1, 2, &chosen);
        // Cancel changes nothing: the description keeps the custom colour it held.
        if (!chosen) return;
        s->curveColors[kCustomColor] = color;
        s->custom->setColorFG(colorNumber(color));
        // Must come before the call below, which reads the new colour from this list to repaint
        // the fields that hold 16.
        s->colors[kCustomColor] = color;
        fAzurPlotoSle16(s->colors, s->dialog->drawingArea());
    };
}

void pictureBox(const Ref<XbpWindow>& area, const Array& rect, const Array& description) {
    const auto box = fxBox(area, rect[kRectPos], rect[kRectSize], "Picture");
    Array off, siz;
    fOffMreza(box, off, siz, Array{5, 3}, Array{0.4, 0.3, 0.3}, Array{Value(), 25}, Array{4, 4});
    const auto at = [&](std::size_t row, std::size_t column) {
        return std::pair{off[row].array()[column], siz[row].array()[column]};
    };
    const auto [xPos, xSize] = at(1, 2);
    fxStaticLCR(box, box, xPos, xSize, "X:", "C", "C");
    const auto [yPos, ySize] = at(1, 3);
    fxStaticLCR(box, box, yPos, ySize, "Y:", "C", "C");
    const struct {
        const char* label;
        PlotDescriptionPos pos;
    } rows[] = {{"Size:", kPlotPictureSize}, {"Offset:", kPlotOffset}, {"Axes:", kPlotAxesOffset}};
    std::size_t row = 2;
    for (const auto& r : rows) {
        const auto [labelPos, labelSize] = at(row, 1);
        fxStaticLCR(box, box, labelPos, labelSize, r.label, "R", "C");
        // pair refers to the Array inside the description, so the two fields bound to it edit the
        // description itself.
        const Array pair = description[r.pos].array();
        for (std::size_t member = 1; member <= 2; ++member) {
            const auto [fieldPos, fieldSize] = at(row, member + 1);
            fxSLE(box, fieldPos, fieldSize, kPairLength, byRef(pair, member), {}, {}, true, false,
                  false);
        }
        ++row;
    }
}

void attributesBox(const Ref<XbpWindow>& area, const Array& rect, const Array& description) {
    const auto box = fxBox(area, rect[kRectPos], rect[kRectSize], "Advanced Graph Attributes");
    Array off, siz;
    fOffMreza(box, off, siz, Array{5.2, 2}, Array{0.8, 0.2}, Array{Value(), 25}, Array{4, 4});
    const struct {
        const char* label;
        PlotDescriptionPos pos;
    } rows[] = {
        {"Thick line", kPlotThickLine},
        {"Use Picture Size for Print", kPlotPrintPictureSize},
        {"Print curves individualy:", kPlotPrintCurvesSeparately},
        {"One connect. line type:", kPlotOneLineType},
    };
    std::size_t row = 1;
    for (const auto& r : rows) {
        const Array rowOff = off[row].array(), rowSiz = siz[row].array();
        fxStaticLCR(box, box, rowOff[1], rowSiz[1], r.label, "R", "C");
        // Bound to the description's own element, unlike the picture's fields, which go through a
        // pair.
        fxCheck(box, rowOff[2], rowSiz[2], "", byRef(description, r.pos));
        ++row;
    }
}

}  // namespace

// Divides the area into 140 x 150 units: colours at the left over the full height, picture and
// attributes one above the other at the right, two units apart from the colours, and the Close
// button beneath them.
Array fOffElementiAdvanced(const Ref<XbpWindow>& dA) {
    const Array grid{140, 150};
    Array close = fOffS(dA, grid, Array{105, 1}, Array{140, 20});
    Array closeSize = close[kRectSize].array();
    // Writes through to close, which shares this Array, so the button stays at most kRowHeightCap
    // high however large the dialog is.
    closeSize[kSizeHeight] = std::min(closeSize[kSizeHeight].num(), kRowHeightCap);
    return Array{fOffS(dA, grid, Array{0, 0}, Array{69, 150}),
                 fOffS(dA, grid, Array{71, 100}, Array{140, 150}),
                 fOffS(dA, grid, Array{71, 50}, Array{140, 100}), close};
}

void fAzurPlotoSle16(const Array& aColors, const Ref<XbpWindow>& dA) {
    const auto children = dA->childList();
    if (children.empty()) return;
    // Looks in the first child alone, which is the colours box as long as colorsBox runs before
    // the other two builders. The labels in that box are passed over by class name.
    for (const auto& field : children.front()->childList()) {
        if (field->className() != "XbpSLE") continue;
        if (VAL(field->getData().strOr("")) == static_cast<double>(kCustomColor))
            field->setColorFG(colorNumber(aColors[kCustomColor]));
    }
}

Ref<XbpDialog> fSuperPlotAdvanced(const Ref<XbpWindow>& oOw, std::string_view cTitle,
                                  Array aPodaO) {
    const Ref<XbpWindow> mainArea = plot_detail::mainDrawingArea();
    // A dialog that is already open under this title is brought to the front and returned. aPodaO
    // is not looked at then, so the controls stay bound to the description they were opened with.
    if (const auto open = refCast<XbpDialog>(fGetChildA(mainArea, "XbpDialog", cTitle))) {
        SetAppFocus(open);
        return open;
    }
    // Placed afresh from its form, five eighths of the way across and just below it; centred
    // without one.
    Array pos{Value(), Value()};
    if (oOw) {
        const PosXY formPos = oOw->currentPos();
        const SizeWH formSize = oOw->currentSize();
        // A form at x 100, y 200 and 800 wide puts the dialog at x 100 + 500 = 600 and y 180.
        pos = Array{formPos.x + formSize.width * 5 / 8, formPos.y - kBelowForm};
    }
    const auto s = std::make_shared<Advanced>();
    // Set before colorsBox runs, since that function reads the custom colour from it and binds its
    // fields to it.
    s->curveColors = aPodaO[kPlotCurveColors].array();
    s->dialog = fxSuperDlg(mainArea, oOw, cTitle, pos, Array{kDialogWidth, kDialogHeight}, {},
                           false, true, false);
    const Ref<XbpWindow> area = s->dialog->drawingArea();
    const Array areas = fOffElementiAdvanced(area);
    colorsBox(area, areas[kColorsArea].array(), s);
    pictureBox(area, areas[kPictureArea].array(), aPodaO);
    attributesBox(area, areas[kAttributesArea].array(), aPodaO);
    const Array closeRect = areas[kCloseArea].array();
    if (const auto close =
            fxButtonA(area, area, closeRect[kRectPos], closeRect[kRectSize], "Close")) {
        close->activate = [dialog = s->dialog](const Value&, const Value&, const Ref<XbpWindow>&) {
            // Posts the close event instead of closing directly, so the button's own handler has
            // finished before the dialog goes.
            PostAppEvent(kEventClose, {}, {}, dialog);
        };
    }
    return s->dialog;
}

void registerAdvancedDialog() {
    registerFunction("fSuperPlotAdvanced", [](std::span<const Value> args) -> Value {
        const Value& description = argAt(args, 3);
        // Refuses anything but an Array up front, because the controls edit the caller's
        // description in place and need one to bind to.
        if (!description.isArray()) throw RuntimeError("fSuperPlotAdvanced: no description");
        return Value(fSuperPlotAdvanced(argAt(args, 1).as<XbpWindow>(), argAt(args, 2).strOr(""),
                                        description.array()));
    });
}
