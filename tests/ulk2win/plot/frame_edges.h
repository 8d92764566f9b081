// A graph whose points lie on all four edges of the frame, for the tests of printing: a file
// whose rows fill its Min,Max scales from end to end, drawn with markers and without lines, a
// spline or a legend, the first curve in dark red and the second in dark green.
#pragma once

#include <QImage>
#include <QPointF>
#include <vector>

#include "tests/support/colour_spots.h"
#include "tests/support/temp_folder.h"
#include "ulk2win/plot/plot.h"

// The description of the graph, its data file written into `folder` and its scales filled by
// Min,Max, which writes its work log into the current folder.
inline Array frameEdgesDescription(const TempFolder& folder) {
    folder.write("edges.dat", "x,a,b\r\n1,1,2\r\n2,2,3\r\n3,3,5\r\n4,4,9\r\n");
    Array pod = fSuperPlotFillUp(fSuperPlotStartUp());
    pod[kPlotDataFile] = folder / "edges.dat";
    pod[kPlotSkipLines] = "1";
    pod[kPlotDelimiter] = ",";
    pod[kPlotYColumns] = "2,3";
    pod[kPlotReadFromFile] = Array{false, false};
    pod[kPlotConnectPoints] = false;
    pod[kPlotSpline] = false;
    pod[kPlotMarkers] = true;
    pod[kPlotCurveLabels] = "";
    pod[kPlotGraphTitle] = "";
    pod[kPlotPrintPictureSize] = false;
    Array colors = pod[kPlotCurveColors].array();
    colors[1] = "3";
    colors[2] = "2";
    Array table;
    fSuperPlotIzberi({}, pod, table, false);
    return pod;
}

// The markers on a picture of the graph: the first curve's, then the second's.
inline std::vector<QPointF> frameEdgesMarkers(const QImage& picture) {
    std::vector<QPointF> spots = colourSpots(picture, qRgb(128, 0, 0));
    const std::vector<QPointF> second = colourSpots(picture, qRgb(0, 128, 0));
    spots.insert(spots.end(), second.begin(), second.end());
    return spots;
}
