// Drawing runs: many lines and markers drawn on one presentation space in a row, of which the
// repeats are left out. A graph of a large data file draws a marker and a line for every row,
// and most of them land on pixels that the same marker or line has set already.
#pragma once

#include <memory>

class XbpPresSpace;

namespace detail {
class DrawnRepeats;
}

// While a run lives, a line or marker that a pixel device would draw straight into its image
// (thin solid lines, markers without clipping) is left out when the run has drawn the same
// line between the same two pixels, or the same marker on the same pixel, and has set no pixel
// in another colour since: the pixels it would set hold its colour already. Anything else drawn
// on the space (through the painter: text, areas, splines, wide or patterned lines, clipped
// markers) makes the run forget what it drew before. The picture is the same as without the
// run; the caller promises that nothing else draws on the device while the run lives. A run
// opened while another is open on the space leaves it to that one.
class GraDrawingRun {
  public:
    explicit GraDrawingRun(XbpPresSpace& ps);
    ~GraDrawingRun();
    GraDrawingRun(const GraDrawingRun&) = delete;
    GraDrawingRun& operator=(const GraDrawingRun&) = delete;

  private:
    XbpPresSpace& ps_;
    std::unique_ptr<detail::DrawnRepeats> repeats_;
};
