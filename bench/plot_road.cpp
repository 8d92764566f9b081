// The graph run of "Plot" as one process, for whole-process timing beside other plotting
// programs: the description file read by position into the start-up description, the data
// road (read, select, convert, styles, axes), the graph drawn over a picture of the
// description's picture size as the window's repaint draws it, and the picture written in the
// format its name asks for, as the capture writes it.
//   plot_road DESCRIPTION PICTURE
#include <QApplication>
#include <cstdio>

#include "bench/console_service.h"
#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/plot/plot.h"

namespace {

int drawn(const PlotGraph& graph, const std::string& picture) {
    const SizeWH size = graph.pictureSize;
    const Ref<XbpBitmap> bitmap = make<XbpBitmap>();
    const Ref<XbpPresSpace> ps = make<XbpPresSpace>();
    ps->create();
    if (!bitmap->create() || !bitmap->presSpace(ps) ||
        !bitmap->make(static_cast<int>(size.width), static_cast<int>(size.height))) {
        std::fprintf(stderr, "no picture of %g x %g\n", size.width, size.height);
        return 1;
    }
    GraphView view;
    view.graph = graph;
    paintGraph(*ps, size, view);
    ps->endPaint();
    if (!bitmap->saveFile(picture, fPictureFormat(picture))) {
        std::fprintf(stderr, "%s not written\n", picture.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DESCRIPTION PICTURE\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ConsoleService service;
    setGuiService(&service);
    const std::string description = argv[1];
    if (!FILEEXISTS(description)) {
        std::fprintf(stderr, "%s not found\n", description.c_str());
        return 1;
    }
    Array pod = fSuperPlotStartUp();
    fSuperGumbBeriShraniA(description, {}, pod, true);
    std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
    if (!graph) return 1;
    return drawn(*graph, argv[2]);
}
