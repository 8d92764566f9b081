// The picture a mouse tool's click leaves in the capture file.
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

void plot_detail::captureAfterClick(const Ref<XbpWindow>& dA, const Array& aPoda) {
    if (!flagAt(aPoda, kPlotCapturePicture)) return;
    const Ref<XbpDialog> window = refCast<XbpDialog>(dA->parent());
    if (!window) return;
    fSaveScr2BmpSuper(window->parent(), window, aPoda.get(kPlotCaptureFile));
}
