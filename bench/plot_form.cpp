// The description form's "Plot" and "Min,Max" in the program itself, timed: the application
// started as the program starts (its main window and menus), the description file read into
// the current description, the form opened as the "Plot" menu opens it, and each button clicked
// through Qt's input events, as a user clicks it, while the program's events are handed on as
// its event loop hands them.
//   - "Plot", without the picture's capture: from the click until the graph window has painted
//     the graph (its paint writes "Paint!" into the status line);
//   - "Plot" as the description asks, when it asks for the capture: the whole click less the
//     two seconds that the capture waits for the window to paint (the paint, the capture's own
//     drawing and the picture file are in it);
//   - "Min,Max": the whole click, the reading, the range finder with its work log "MinMax.LOG"
//     and the form built anew;
//   - "Select", its file dialog answered with the description's data file: the whole click, the
//     proposal from the file's first lines, then what "Min,Max" does.
//   plot_form DESCRIPTION
// Run it in a folder of its own: Min,Max writes its work log into the current folder.
#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>

#include "app/app.h"
#include "bench/console_service.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string statusText() {
    const Ref<XbpWindow> main = AppDesktop()->childFromName(1);
    return main ? main->childList().back()->caption().strOr("") : std::string();
}

// The boxes to standard error, and the file dialog answered with the file it proposes.
class PickingService : public ConsoleService {
  public:
    std::string fileDialog(const FileDialogRequest& request) override {
        return request.proposedName;
    }
};

// The wait of the capture for the window to paint, before it takes the picture.
constexpr double kCaptureWait = 2;
// A graph not drawn after this long is not drawn at all (a box told why).
constexpr double kGiveUp = 60;

// Hands the program's next event to its window, as its event loop does.
void dispatchOne() {
    Value mp1, mp2;
    Ref<XbpWindow> window;
    const int code = AppEvent(mp1, mp2, window, 1);
    if (window) window->handleEvent(code, mp1, mp2);
}

void dispatchAll() {
    while (pendingAppEvents() > 0)
        dispatchOne();
}

// The click, as the mouse gives it to the button; the time until the program is done with it.
double click(const Ref<XbpDialog>& form, const char* caption) {
    const Ref<XbpWindow> button = fGetChildA(form, "XbpPushButton", caption);
    if (!button) {
        std::fprintf(stderr, "no button %s\n", caption);
        return -1;
    }
    const Clock::time_point start = Clock::now();
    QTest::mouseClick(button->widget(), Qt::LeftButton, {}, button->widget()->rect().center());
    dispatchAll();
    return secondsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DESCRIPTION\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PickingService service;
    setGuiService(&service);
    if (!FILEEXISTS(argv[1])) {
        std::fprintf(stderr, "%s not found\n", argv[1]);
        return 1;
    }
    AppSys();
    Array pod = global("aPodPlot").array();
    fSuperGumbBeriShraniA(argv[1], {}, pod, true);
    const bool capture = pod.get(kPlotCapturePicture).logicalOr(false);
    fTestFunctions();
    fxPlMenu1(1);
    dispatchAll();
    const auto form = refCast<XbpDialog>(fGetChildA(AppDesktop(), "XbpDialog", "Plot:"));
    if (!form) {
        std::fprintf(stderr, "no form\n");
        return 1;
    }

    const auto plot = [&](bool withCapture) {
        pod[kPlotCapturePicture] = withCapture;
        // Every paint of the graph writes "Paint!" and what it read; the status line is emptied
        // first, so that the first paint of this click shows.
        fxMsg("");
        const Ref<XbpWindow> button = fGetChildA(form, "XbpPushButton", "Plot");
        const Clock::time_point start = Clock::now();
        QTest::mouseClick(button->widget(), Qt::LeftButton, {}, button->widget()->rect().center());
        double drawn = -1;
        while ((drawn < 0 && secondsSince(start) < kGiveUp) || pendingAppEvents() > 0) {
            dispatchOne();
            if (drawn < 0 && statusText().starts_with("Paint!")) drawn = secondsSince(start);
        }
        const std::pair times(drawn, secondsSince(start));
        // The graph window is modal: it is closed, as its close box closes it, before the form
        // takes another click. Its title may be one read from the data file: it is the dialog on
        // the desktop beside the main window.
        for (const Ref<XbpWindow>& graph : AppDesktop()->childList()) {
            if (graph->className() == "XbpDialog" && graph != AppDesktop()->childFromName(1))
                PostAppEvent(kEventClose, {}, {}, graph);
        }
        dispatchAll();
        return times;
    };
    std::printf("Plot, click to graph drawn: %.3f s\n", plot(false).first);
    if (capture) {
        std::printf("Plot with the capture, less its wait of %.0f s: %.3f s\n", kCaptureWait,
                    plot(true).second - kCaptureWait);
    }
    std::printf("Min,Max: %.3f s\n", click(form, "Min,Max"));
    std::printf("Select: %.3f s\n", click(form, "Select"));
    return 0;
}
