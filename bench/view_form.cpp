// The description form's "View" in the program itself, timed, with the memory it takes: the
// application started as the program starts, the data file named in the current description,
// the form opened as the "Plot" menu opens it, "View" clicked through Qt's input events and the
// program's events handed on as its event loop hands them; then keys pressed in the viewer as a
// user presses them, and the viewer closed with Esc.
//   - "View": from the click until the viewer is built and painted;
//   - each key: from the press until the program is done with it and the viewer painted again,
//     and how far the text then stands scrolled sideways; first Right, Left, End and Home at
//     the text's top, where a long first line scrolls sideways;
//   - the resident memory before the click, with the viewer shown, at its peak, and once the
//     viewer is closed.
//   view_form DATAFILE
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/app.h"
#include "bench/console_service.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A figure of /proc/self/status in MiB: "VmRSS" now, "VmHWM" the peak.
double memoryMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return -1;
}

void dispatchAll() {
    while (pendingAppEvents() > 0) {
        Value mp1, mp2;
        Ref<XbpWindow> window;
        const int code = AppEvent(mp1, mp2, window, 1);
        if (window) window->handleEvent(code, mp1, mp2);
    }
}

// Qt's own work that a key or a click left behind (the repaint), then the program's events.
void settle() {
    QCoreApplication::processEvents();
    dispatchAll();
    QCoreApplication::processEvents();
}

Ref<XbpDialog> viewerOf(const std::string& file) {
    return refCast<XbpDialog>(fGetChildA(AppDesktop(), "XbpDialog", file));
}

double press(QWidget* editor, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    const Clock::time_point start = Clock::now();
    QTest::keyClick(editor, key, modifiers);
    settle();
    return secondsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATAFILE\n", argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ConsoleService service;
    setGuiService(&service);
    AppSys();
    const std::string file = argv[1];
    global("aPodPlot").array()[kPlotDataFile] = file;
    fTestFunctions();
    fxPlMenu1(1);
    settle();
    const auto form = refCast<XbpDialog>(fGetChildA(AppDesktop(), "XbpDialog", "Plot:"));
    const Ref<XbpWindow> view = form ? fGetChildA(form, "XbpPushButton", "View") : nullptr;
    if (!view) {
        std::fprintf(stderr, "no form\n");
        return 1;
    }

    std::printf("before View: %.0f MiB resident\n", memoryMiB("VmRSS"));
    const Clock::time_point start = Clock::now();
    QTest::mouseClick(view->widget(), Qt::LeftButton, {}, view->widget()->rect().center());
    settle();
    const Ref<XbpDialog> viewer = viewerOf(file);
    if (!viewer) {
        std::fprintf(stderr, "no viewer\n");
        return 1;
    }
    viewer->widget()->repaint();
    std::printf("View, click to viewer shown: %.3f s\n", secondsSince(start));
    std::printf("viewer shown: %.0f MiB resident\n", memoryMiB("VmRSS"));

    // The editor is the third control in the viewer's box, under the two rulers.
    QWidget* editor = viewer->drawingArea()->childList().at(0)->childList().at(2)->widget();
    editor->setFocus();
    settle();
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Right", Qt::Key_Right, {}},
                {"Right", Qt::Key_Right, {}},
                {"Left", Qt::Key_Left, {}},
                {"Left", Qt::Key_Left, {}},
                {"End at the top line", Qt::Key_End, {}},
                {"Home", Qt::Key_Home, {}},
                {"Down", Qt::Key_Down, {}},
                {"Page Down", Qt::Key_PageDown, {}},
                {"End", Qt::Key_End, {}},
                {"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
                {"a letter", Qt::Key_A, {}},
                {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier}};
    const QScrollBar* sideways = static_cast<QPlainTextEdit*>(editor)->horizontalScrollBar();
    for (const auto& k : keys) {
        const double seconds = press(editor, k.key, k.modifiers);
        std::printf("key %s: %.3f s, the text %d pixels sideways\n", k.name, seconds,
                    sideways->value());
    }
    std::printf("key Esc, the viewer closed: %.3f s\n", press(editor, Qt::Key_Escape));
    if (viewerOf(file)) std::fprintf(stderr, "the viewer is still open\n");
    settle();
    std::printf("viewer closed: %.0f MiB resident\n", memoryMiB("VmRSS"));
    std::printf("peak: %.0f MiB resident\n", memoryMiB("VmHWM"));
    return 0;
}
