// The picture a mouse tool's click leaves in the capture file.
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

void plot_detail::captureAfterClick(const Ref<XbpWindow>& dA, const Array& aPoda) {
    if (!flagAt(aPoda, kPlotCapturePicture)) return;
    fSuperPlotBmp(refCast<XbpDialog>(dA->parent()), fileNameAt(aPoda, kPlotCaptureFile));
}
