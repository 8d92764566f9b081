/*
 * Opens the window that the fixture's helpers use.
 */
#include "tests/ulk2win/plot/graph_tools_support.h"

// A null window ends only plot(), not the calling test.
void GraphTools::plot() {
    window = fSuperPlotPlot(pod);
    ASSERT_TRUE(window);
    dispatchAll();
}
