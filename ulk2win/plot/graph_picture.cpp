// A graph window's picture in the capture file: after "Plot" and after a mouse tool's click.
#include <memory>
#include <utility>
#include <vector>

#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

namespace {

// Time for a new window to paint before its picture is taken.
constexpr double kPaintSeconds = 2;

// Whether the capture of a graph in its window has failed and been told. A box over the
// window is application-modal: at every click of a mouse tool it stood where the user went on
// clicking, and took the clicks meant for the graph.
struct CaptureTold {
    WeakWindow window;
    bool told = false;
};

std::vector<std::shared_ptr<CaptureTold>>& toldWindows() {
    static std::vector<std::shared_ptr<CaptureTold>> windows;
    return windows;
}

// The record of the window, made at its first capture; the records of windows gone are
// dropped. Shared: a capture's wait may close the window and build others.
std::shared_ptr<CaptureTold> toldOf(const Ref<XbpDialog>& window) {
    auto& windows = toldWindows();
    std::erase_if(windows, [](const auto& w) { return !w->window.lock(); });
    for (const auto& w : windows) {
        if (w->window.lock().get() == window.get()) return w;
    }
    auto made = std::make_shared<CaptureTold>(CaptureTold{WeakWindow(window)});
    windows.push_back(made);
    return made;
}

// A capture that failed is told in a box the first time in a graph window, and not again
// while the window shows that graph: the user knows then that the capture file cannot be
// written. The status line is left to what the action tells there (a slope, a selection).
bool failed(CaptureTold& told, const std::string& why) {
    if (!std::exchange(told.told, true)) pictureNotWritten(why);
    return false;
}

// Why the capture file cannot be written, found before the picture is taken: Capture picture
// ticked with nothing but blanks in Capture file (where a name of blanks was written as a
// file), a name of a format that is not written, a file that cannot be made there now (a
// writer that would replace it is made and let go). Nothing when it may be written.
std::optional<std::string> captureRefusal(const Value& cFileBmp) {
    if (!cFileBmp.isText()) return std::nullopt;
    const std::string name = cFileBmp.str();
    if (EMPTY(std::string_view(name))) {
        return "Capture file names no file: name one there, such as Graf.JPG, or untick "
               "Capture picture.";
    }
    if (std::optional<std::string> refused = pictureFormatRefusal(name)) return refused;
    if (ReplacingWriter(name).handle() < 0) return whyNotWritten(name);
    return std::nullopt;
}

}  // namespace

bool fSuperPlotBmp(const Ref<XbpDialog>& oDlg, const Value& cFileBmp) {
    const Ref<XbpWindow> area = oDlg ? Ref<XbpWindow>(oDlg->drawingArea()) : Ref<XbpWindow>();
    if (!area) return false;
    const std::shared_ptr<CaptureTold> told = toldOf(oDlg);
    // Said before the wait, while the user still looks at the graph just drawn or the click
    // just made, and before the next click.
    std::optional<std::string> why = captureRefusal(cFileBmp);
    if (why) return failed(*told, *why);
    const SizeWH size = area->currentSize();
    // The user may close the window during the wait: its picture is then what it showed
    // before.
    Ref<XbpBitmap> picture = windowPicture(area, {0, 0}, size);
    fWaitSec(kPaintSeconds);
    if (area->isCreated()) picture = windowPicture(area, {0, 0}, size);
    why = writePictureFile(picture, cFileBmp);
    return !why || failed(*told, *why);
}

void plot_detail::tellCaptureAgain(const Ref<XbpDialog>& window) {
    toldOf(window)->told = false;
}

void plot_detail::captureAfterClick(const Ref<XbpWindow>& dA, const Array& aPoda) {
    if (!flagAt(aPoda, kPlotCapturePicture)) return;
    fSuperPlotBmp(refCast<XbpDialog>(dA->parent()), fileNameAt(aPoda, kPlotCaptureFile));
}
