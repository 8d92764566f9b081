// Plot engine records: what the engine builds and hands to the renderer with every graph
// drawn. They are arrays addressed by position, as forms and readers address them; the
// constants below name the positions. This header holds no code, so the renderer, below the
// engine, reads the records without linking it; the engine's own header includes it.
#pragma once

#include <cstddef>

// PlotValueTable: an array of rows in data-file order, each row an array. Element 1 of a row
// is the X value (a number, a text category or NIL), the rest are Y values (numbers or NIL);
// with X-Y pairs the row holds (X, Y) pairs instead. A value beyond a row's end counts as NIL.
// On a logarithmic axis the table holds the base-10 logarithms.
// With uncertainty data the Y columns come in triples {value, upper bound, lower bound} from
// column 2 on.
inline constexpr std::size_t kTableX = 1;

// AxisDescription: one axis, four or five elements. Minimum, maximum and step are in axis
// units (exponents on a logarithmic axis). The label factor multiplies every printed Y tick
// value; it is read only when the Y description has exactly five elements.
enum AxisDescriptionPos {
    kAxisTitle = 1,
    kAxisMin,
    kAxisMax,
    kAxisStep,
    kAxisLabelFactor,
};
inline constexpr std::size_t kAxisWithLabelFactor = 5;

// PaperRect: the drawable area in device units (pixels, or 0.1 mm on paper), every edge
// measured from the lower-left corner of the page. The graph window's and the print
// painter's rectangles carry the area's width and height once more at 7 and 8.
enum PaperRectPos {
    kPaperWidth = 1,
    kPaperHeight,
    kPaperLeft,
    kPaperBottom,
    kPaperRight,
    kPaperTop,
    kPaperAreaWidth,
    kPaperAreaHeight,
};

// PlotDescription: everything about one graph, 36 positions. Numbers the user types are held
// as texts; the flags are logicals; positions 6 to 13 and 23 are pairs {X, Y}; position 31
// holds the curves' palette entries "1" to "16" and, as its 16th member, a custom ColorNumber.
enum PlotDescriptionPos {
    kPlotDataFile = 1,
    kPlotXColumns,
    kPlotYColumns,
    kPlotSkipLines,
    kPlotDelimiter,
    kPlotPictureSize,
    kPlotOffset,
    kPlotAxesOffset,
    kPlotScaleFrom,
    kPlotScaleTo,
    kPlotScaleStep,
    kPlotLog,
    kPlotAxisTitles,
    kPlotGraphTitle,
    kPlotCurveLabels,
    kPlotFonts,
    kPlotCaptureFile,
    kPlotConnectPoints,
    kPlotCapturePicture,
    kPlotMarkers,
    kPlotXAsString,
    kPlotGridLines,
    kPlotReadFromFile,
    kPlotPrintCurvesSeparately,
    kPlotSpline,
    kPlotClipboard,
    kPlotHistogram,
    kPlotUncertainty,
    kPlotDoubleGraph,
    kPlotLinearInterpolation,
    kPlotCurveColors,
    kPlotThickLine,
    kPlotPrintPictureSize,
    kPlotOneLineType,
    kPlotSelectPoints,
    kPlotXYPairs,
};
inline constexpr std::size_t kPlotDescriptionSize = kPlotXYPairs;
