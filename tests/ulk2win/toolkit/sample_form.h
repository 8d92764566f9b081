// A form made with every control builder and laid out on grids, as the graph description form
// lays out its own; the builder tests drive it and the form demo shows it.
#pragma once

#include <algorithm>

#include "ulk2win/toolkit/toolkit.h"

// Positions in the record the sample form edits.
enum SampleRecordPos {
    kSampleFile = 1,
    kSampleFrom,
    kSampleTo,
    kSampleLog,
    kSampleDraw,
    kSampleNotes
};

// A record for the sample form: a file name, scale pairs {X, Y} of texts, a flag, an entry
// number and a note.
inline Array sampleRecord() {
    return Array{"data.dat", Array{"0", "1"}, Array{"10", "100"}, false, 2, "first"};
}

struct SampleForm {
    Ref<XbpSLE> file, fromX, fromY, toX, toY;
    Ref<XbpCheckBox> log;
    Ref<XbpStatic> draw;
    Ref<XbpMLE> notes;
    Ref<XbpPushButton> select, plot, close;
};

// Cells of one grid over a box, row 1 at the top.
class SampleCells {
  public:
    SampleCells(const Ref<XbpWindow>& box, double rows, const Array& fractions) {
        fOffMreza(box, off_, siz_, Array{rows, static_cast<double>(fractions.size())}, fractions,
                  Array{Value(), kRowHeightCap}, Array{4, 4});
    }
    Value pos(std::size_t row, std::size_t column) const { return off_[row].array()[column]; }
    Value size(std::size_t row, std::size_t column) const { return siz_[row].array()[column]; }

  private:
    Array off_, siz_;
};

// A grid rectangle of the form's drawing area whose height is kept to a row's at most.
inline Array sampleRow(const Ref<XbpWindow>& area, const Array& from, const Array& to) {
    Array r = fOffS(area, Array{160, 150}, from, to);
    Array size = r[kRectSize].array();
    size[kSizeHeight] = std::min(size[kSizeHeight].num(), kRowHeightCap);
    return r;
}

// Builds the form on `area`, bound to `record` (sampleRecord's layout); "Plot" runs `plotAction`.
inline SampleForm buildSampleForm(const Ref<XbpWindow>& area, const Array& record,
                                  const Value& plotAction) {
    SampleForm form;
    const Array grid{160, 150};

    Array r = fOffS(area, grid, Array{0, 124}, Array{160, 150});
    const auto fileBox = fxBox(area, r[kRectPos], r[kRectSize], "Data file");
    const SampleCells file(fileBox, 1.4, Array{0.15, 0.6, 0.25});
    fxStaticLCR(fileBox, fileBox, file.pos(1, 1), file.size(1, 1), "File:", "R", "C", false);
    form.file = fxSLE(fileBox, file.pos(1, 2), file.size(1, 2), 80, byRef(record, kSampleFile), {},
                      {}, true, false, false);
    form.select = fxButtonA(fileBox, fileBox, file.pos(1, 3), file.size(1, 3), "Select");

    r = fOffS(area, grid, Array{0, 58}, Array{100, 122});
    const auto scaleBox = fxBox(area, r[kRectPos], r[kRectSize], "Scale");
    const SampleCells scale(scaleBox, 4.4, Array{0.3, 0.35, 0.35});
    fxStaticLCR(scaleBox, scaleBox, scale.pos(1, 2), scale.size(1, 2), "X:", "C", "C", false);
    fxStaticLCR(scaleBox, scaleBox, scale.pos(1, 3), scale.size(1, 3), "Y:", "C", "C", false);
    const Array from = record[kSampleFrom].array(), to = record[kSampleTo].array();
    fxStaticLCR(scaleBox, scaleBox, scale.pos(2, 1), scale.size(2, 1), "From:", "R", "C", false);
    form.fromX = fxSLE(scaleBox, scale.pos(2, 2), scale.size(2, 2), 10, byRef(from, 1), {}, {},
                       true, false, false);
    form.fromY = fxSLE(scaleBox, scale.pos(2, 3), scale.size(2, 3), 10, byRef(from, 2), {}, {},
                       true, false, false);
    fxStaticLCR(scaleBox, scaleBox, scale.pos(3, 1), scale.size(3, 1), "To:", "R", "C", false);
    form.toX = fxSLE(scaleBox, scale.pos(3, 2), scale.size(3, 2), 10, byRef(to, 1), {}, {}, true,
                     false, false);
    form.toY = fxSLE(scaleBox, scale.pos(3, 3), scale.size(3, 3), 10, byRef(to, 2), {}, {}, true,
                     false, false);
    fxStaticLCR(scaleBox, scaleBox, scale.pos(4, 1), scale.size(4, 1), "Log10:", "R", "C", false);
    form.log = fxCheck(scaleBox, scale.pos(4, 2), scale.size(4, 2), "", byRef(record, kSampleLog));

    r = fOffS(area, grid, Array{102, 58}, Array{160, 122});
    form.draw = fxRadio(area, r[kRectPos], r[kRectSize], "Draw", Array{"Lines", "Markers", "Both"},
                        byRef(record, kSampleDraw));

    r = fOffS(area, grid, Array{0, 14}, Array{160, 56});
    form.notes = fxMLE(area, r[kRectPos], r[kRectSize], byRef(record, kSampleNotes), false, true,
                       true, true);

    r = sampleRow(area, Array{0, 0}, Array{25, 12});
    form.plot = fxButtonA(area, area, r[kRectPos], r[kRectSize], "Plot", plotAction);
    r = sampleRow(area, Array{27, 0}, Array{52, 12});
    form.close = fxButtonA(area, area, r[kRectPos], r[kRectSize], "Close");
    return form;
}
