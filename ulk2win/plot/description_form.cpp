// The description form: the plot dialog's labelled fields and check boxes bound to a graph
// description, and the actions of its buttons.
#include <algorithm>
#include <memory>
#include <vector>

#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"
#include "ulk2win/toolkit/toolkit.h"

using plot_detail::FormCells;
using plot_detail::mainDrawingArea;

namespace {

// The last raw table of "Select" or "Min,Max" in any form, shared by every form.
Array& rawTable() {
    static Array table;
    return table;
}

// What one build of the form shares among its buttons' actions; it lives as long as they do.
struct FormBuild {
    Ref<XbpDialog> dialog;
    Array description;
    // The text viewer's size and position, which it keeps up to date while it is open.
    Array viewerSize{700, 500};
    Array viewerPos{Value(), Value()};
    Value descriptionFile;  // the one "Save as" wrote last, NIL until then
    Ref<XbpSLE> dataFileField;
};
using BuildState = std::shared_ptr<FormBuild>;

// The builds whose forms stand, so that a description leads to the form that edits it. A
// build whose controls a rebuild or the dialog's end destroyed is dropped at the next look.
std::vector<std::weak_ptr<FormBuild>>& standingBuilds() {
    static std::vector<std::weak_ptr<FormBuild>> builds;
    std::erase_if(builds, [](const std::weak_ptr<FormBuild>& weak) {
        const BuildState b = weak.lock();
        return !b || !b->dialog->isCreated() || !b->dataFileField || !b->dataFileField->isCreated();
    });
    return builds;
}

std::string advancedTitle(const Ref<XbpDialog>& dialog) {
    return dialog->title() + "/Advanced";
}

// The Advanced dialog is reached by name, so that it can come with its own unit.
void openAdvanced(const Ref<XbpDialog>& dialog, const Array& description) {
    const Binding form("oDlg", Value(Ref<XbpWindow>(dialog)));
    const Binding title("cTitle", advancedTitle(dialog));
    const Binding pod("aPodaO", description);
    evaluate("fSuperPlotAdvanced(oDlg, cTitle, aPodaO)");
}

// A data file's path may be as long as the system allows, not only as the field is wide.
constexpr double kPathLength = 4096;

// An entry field holds at least the text it is given, so that it never cuts it and then
// writes the cut text back.
double fieldLength(double length, const Value& text) {
    return std::max(length, static_cast<double>(LEN(text)));
}

// Writes the description as a description file, through a temporary file that replaces the
// old one only when it was written whole; told in the status line, a failure in red and in a
// box that says why, as a picture that cannot be written is told.
bool saveDescription(const std::string& file, const Array& description) {
    if (writeSettingsArrayFile(file, description)) {
        fxMsg("Graph description saved to " + file);
        return true;
    }
    fxMsg(" Error, not possible to write file! " + file, "R");
    fConfirm("Graph description not written! " + whyNotWritten(file), " Warning! ", kIconStop,
             kButtonsOk);
    return false;
}

// The status line would otherwise still tell of the last description read or saved.
void tellNothingRead(const std::string& file) {
    fxMsg(" Error, nothing read from file! " + file, "R");
}

// ---- Button actions

void selectDataFile(const BuildState& b) {
    Array pod = b->description;
    const std::string answer = fxSuperOpen({}, plot_detail::fileNameAt(pod, kPlotDataFile), "*.DAT",
                                           "Data file, select:", false);
    if (!answer.empty()) pod[kPlotDataFile] = answer;
    const Value& file = pod[kPlotDataFile];
    if (!EMPTY(file)) {
        b->dataFileField->bufferLength = static_cast<int>(fieldLength(kPathLength, file));
        b->dataFileField->configure();
        b->dataFileField->setData(file);
    }
    if (!answer.empty()) fSuperPlotIzberi(b->dialog, pod, rawTable(), true);
}

// The data file in the text viewer, read-only: the file the field names at this moment. What
// the status line told belongs to the last reading, not to this file.
void viewDataFile(const BuildState& b) {
    fxMsg("");
    const Value file = writtenFileName(b->dataFileField->getData().strOr(""));
    fxDialogMle(b->viewerSize, b->viewerPos, file, file, true, {}, false, mainDrawingArea(),
                b->dialog, true);
}

void findRanges(const BuildState& b) {
    fSuperPlotIzberi(b->dialog, b->description, rawTable(), false);
}

void advanced(const BuildState& b) {
    openAdvanced(b->dialog, b->description);
}

// An open Advanced dialog shows what the description held when it was made: after the
// description changed as a whole, a new one takes its place, bound to what it holds now.
void renewAdvanced(const BuildState& b) {
    const int closed = fDestroyClassW(mainDrawingArea(), "XbpDialog", advancedTitle(b->dialog));
    if (closed != 0) openAdvanced(b->dialog, b->description);
}

// What the status line told belongs to the description as it was.
void clearDescription(const BuildState& b) {
    fxMsg("");
    fSuperPlotClear(b->description);
    plot_detail::rebuildForm(b->dialog, b->description);
    renewAdvanced(b);
}

// A file of another shape (a data file picked by mistake) would fill every field with its
// lines and clear every check box: it is told, and the form keeps what it holds.
bool isDescription(const std::string& file, const Array& description) {
    const std::optional<std::string> why = whyNoDescription(file, description);
    if (!why) return true;
    fConfirm("No graph description! " + *why + "; the form keeps what it holds.", " Warning! ",
             kIconStop, kButtonsOk);
    return false;
}

void openDescription(const BuildState& b) {
    const std::string answer =
        fxSuperOpen({}, b->descriptionFile, "*.ini", "Read data from file", false);
    if (answer.empty()) return;
    const bool there = fFileExist(answer);
    if (there && !isDescription(answer, b->description)) return tellNothingRead(answer);
    if (!there || !readDescriptionFile(answer, b->description, true)) tellNothingRead(answer);
    plot_detail::rebuildForm(b->dialog, b->description);
    renewAdvanced(b);
}

void saveDescriptionAs(const BuildState& b) {
    const Value answer =
        fxSuperSave("description", b->descriptionFile, "*.ini", "Save data from window", false);
    if (!answer.isText() || EMPTY(answer)) return;
    if (saveDescription(answer.str(), b->description)) b->descriptionFile = answer;
}

void plotGraph(const BuildState& b) {
    fSuperPlotPlot(b->description, rawTable());
}

void printGraph(const BuildState& b) {
    fSuperPlotPrint(b->description, rawTable());
}

void closeForm(const BuildState& b) {
    PostAppEvent(kEventClose, {}, {}, b->dialog);
}

// ---- Controls

using Action = void (*)(const BuildState&);

Ref<XbpPushButton> button(const Ref<XbpWindow>& parent, const Value& pos, const Value& size,
                          std::string_view caption, const BuildState& b, Action action) {
    const auto made = fxButtonA(parent, parent, pos, size, caption);
    if (made) {
        made->activate = [b, action](const Value&, const Value&, const Ref<XbpWindow>&) {
            action(b);
        };
    }
    return made;
}

void areaButton(const Ref<XbpWindow>& dA, const Array& areas, std::size_t area,
                std::string_view caption, const BuildState& b, Action action) {
    const Array rect = areas[area].array();
    button(dA, rect[kRectPos], rect[kRectSize], caption, b, action);
}

Ref<XbpStatic> box(const Ref<XbpWindow>& dA, const Array& areas, std::size_t area,
                   std::string_view caption) {
    const Array rect = areas[area].array();
    return fxBox(dA, rect[kRectPos], rect[kRectSize], caption);
}

// The controls of one box, placed in the cells of its current grid.
class BoxFiller {
  public:
    explicit BoxFiller(Ref<XbpStatic> box) : box_(std::move(box)) {}

    void grid(double rows, double gaps, const Array& fractions) {
        cells_ = FormCells(box_, rows, gaps, fractions);
    }
    void label(std::size_t row, std::size_t column, std::string_view text,
               std::string_view align = "R") {
        fxStaticLCR(box_, box_, cells_.pos(row, column), cells_.size(row, column), text, align, "C",
                    false);
    }
    Ref<XbpSLE> field(std::size_t row, std::size_t column, double length, const Array& record,
                      std::size_t n) {
        return fxSLE(box_, cells_.pos(row, column), cells_.size(row, column),
                     fieldLength(length, record[n]), byRef(record, n), {}, {}, true, false, false);
    }
    Ref<XbpCheckBox> check(std::size_t row, std::size_t column, const Array& record,
                           std::size_t n) {
        return fxCheck(box_, cells_.pos(row, column), cells_.size(row, column), "",
                       byRef(record, n));
    }
    // A field that shows its element through `shown` and writes what the user types through
    // `typed`, so that a text that cannot be seen or typed as it is stored can be read and
    // edited.
    void shownField(std::size_t row, std::size_t column, double length, const Array& record,
                    std::size_t n, std::string (*shown)(std::string_view),
                    std::string (*typed)(std::string_view)) {
        const Ref<XbpSLE> made = field(row, column, length, record, n);
        const BoundValue bound = byRef(record, n);
        made->dataLink = [bound, shown, typed](const Value& v) -> Value {
            if (v.isText()) bound.set(typed(v.text()));
            const Value stored = bound.get();
            return stored.isText() ? Value(shown(stored.text())) : stored;
        };
        made->setData({});
    }
    // A label in the first column given and its field or check box in the next one.
    void labelledField(std::size_t row, std::size_t column, std::string_view text, double length,
                       const Array& record, std::size_t n) {
        label(row, column, text);
        field(row, column + 1, length, record, n);
    }
    Ref<XbpCheckBox> labelledCheck(std::size_t row, std::size_t column, std::string_view text,
                                   const Array& record, std::size_t n) {
        label(row, column, text);
        return check(row, column + 1, record, n);
    }
    void button(std::size_t row, std::size_t column, std::string_view caption, const BuildState& b,
                Action action) {
        ::button(box_, cells_.pos(row, column), cells_.size(row, column), caption, b, action);
    }
    const Ref<XbpStatic>& box() const { return box_; }

  private:
    Ref<XbpStatic> box_;
    FormCells cells_;
};

constexpr double kThird = 1.0 / 3.0;

void dataFileBox(BoxFiller f, const BuildState& b) {
    const Array& pod = b->description;
    f.grid(6.4, 3, Array{kThird, kThird, kThird});
    f.button(1, 1, "Select", b, selectDataFile);
    f.button(1, 2, "View", b, viewDataFile);
    f.grid(6.4, 1, Array{1.0, 0.0});
    b->dataFileField = f.field(2, 1, kPathLength, pod, kPlotDataFile);
    f.grid(7.2, 4, Array{0.5, 0.5, 0.0, 0.0});
    // A list written for a TAB file shows its TABs as commas, which mean the same in a list;
    // the Delimiter field names a TAB and a blank.
    const auto asTyped = [](std::string_view typed) { return std::string(typed); };
    f.label(4, 1, "X column:");
    f.shownField(4, 2, 8, pod, kPlotXColumns, plot_detail::shownColumns, asTyped);
    f.label(5, 1, "Y column:");
    f.shownField(5, 2, 80, pod, kPlotYColumns, plot_detail::shownColumns, asTyped);
    f.labelledField(6, 1, "Skip lines:", 8, pod, kPlotSkipLines);
    f.label(7, 1, "Delimiter:");
    f.shownField(7, 2, 8, pod, kPlotDelimiter, plot_detail::shownDelimiter,
                 plot_detail::typedDelimiter);
}

void scaleBox(BoxFiller f, const Array& pod) {
    const Array fractions{0.3, 0.35, 0.35};
    f.grid(9.1, 3, fractions);
    f.label(1, 2, "X:", "C");
    f.label(1, 3, "Y:", "C");
    f.grid(6.0, 3, fractions);
    const struct {
        std::size_t row;
        std::string_view text;
        PlotDescriptionPos pos;
        double length;  // 0 for check boxes
    } rows[] = {
        {2, "From:", kPlotScaleFrom, 20},        {3, "To:", kPlotScaleTo, 20},
        {4, "Increment:", kPlotScaleStep, 20},   {5, "Log:", kPlotLog, 0},
        {6, "Axes Title:", kPlotAxisTitles, 80},
    };
    for (const auto& r : rows) {
        f.label(r.row, 1, r.text);
        const Array pair = pod[r.pos].array();
        for (std::size_t member = 1; member <= 2; ++member) {
            if (r.length == 0) {
                f.check(r.row, member + 1, pair, member);
            } else {
                f.field(r.row, member + 1, r.length, pair, member);
            }
        }
    }
}

void graphBox(BoxFiller f, const Array& pod) {
    const Array g1{0.25, 0.4, 0.25, 0.1};
    f.grid(8.2, 4, g1);
    f.labelledField(1, 1, "Graph Title:", 1024, pod, kPlotGraphTitle);
    f.labelledField(2, 1, "Curve Label(s):", 1024, pod, kPlotCurveLabels);
    const Array readFromFile = pod[kPlotReadFromFile].array();
    f.labelledCheck(1, 3, "Read from file:", readFromFile, 1);
    f.labelledCheck(2, 3, "Read from file:", readFromFile, 2);
    f.labelledField(8, 1, "Font(Title;Numer.):", 255, pod, kPlotFonts);
    f.labelledField(7, 1, "Capture file:", 255, pod, kPlotCaptureFile);
    f.labelledCheck(3, 1, "Connect points:", pod, kPlotConnectPoints);
    f.labelledCheck(5, 1, "Markers:", pod, kPlotMarkers);
    f.labelledCheck(6, 1, "Grid Lines:", pod, kPlotGridLines);
    f.labelledCheck(4, 1, "X as string:", pod, kPlotXAsString);
    f.labelledCheck(3, 3, "Histogram:", pod, kPlotHistogram);
    // Shown, not changed here: a sample or a description file sets them.
    f.labelledCheck(5, 3, "Uncertainity:", pod, kPlotUncertainty)->disable();
    f.labelledCheck(4, 3, "Spline:", pod, kPlotSpline);
    f.labelledCheck(8, 3, "Clipboard:", pod, kPlotClipboard)->disable();
    f.labelledCheck(6, 3, "Double graph:", pod, kPlotDoubleGraph);
    f.grid(8.2, 6, Array{0.25, 0.1, 0.25, 0.1, 0.25, 0.1});
    f.labelledCheck(6, 3, "Linear interpolation:", pod, kPlotLinearInterpolation);
    f.labelledCheck(5, 3, "Select points:", pod, kPlotSelectPoints);
    f.labelledCheck(3, 3, "X,Y in pairs:", pod, kPlotXYPairs);
    f.grid(8.2, 4, g1);
    f.labelledCheck(7, 3, "Capture picture:", pod, kPlotCapturePicture);
}

}  // namespace

Ref<XbpDialog> fSuperPlot(const Ref<XbpDialog>& oDlg, Array aPodaO, bool lVnesi) {
    fSuperPlotFillUp(aPodaO);
    // The one reading whose texts the fields show: it comes before they are made.
    if (lVnesi && !EMPTY(aPodaO[kPlotDataFile])) {
        ReadingNote note;
        fSuperPlotVnesi(aPodaO, rawTable(), &note);
        fileTextsInto(aPodaO, note);
    }
    const Ref<XbpWindow> dA = oDlg->drawingArea();
    const Array areas = fOffElementiSuperPlot(dA);
    const auto b = std::make_shared<FormBuild>();
    b->dialog = oDlg;
    b->description = aPodaO;
    standingBuilds().push_back(b);

    dataFileBox(BoxFiller(box(dA, areas, 1, "Data file")), b);
    scaleBox(BoxFiller(box(dA, areas, 2, "Scale")), aPodaO);
    areaButton(dA, areas, 12, "Min,Max", b, findRanges);
    areaButton(dA, areas, 13, "Advanced", b, advanced);
    graphBox(BoxFiller(box(dA, areas, 3, "Graph Attributes")), aPodaO);
    areaButton(dA, areas, 4, "Clear", b, clearDescription);
    areaButton(dA, areas, 6, "Open", b, openDescription);
    areaButton(dA, areas, 5, "Save as", b, saveDescriptionAs);
    areaButton(dA, areas, 8, "Plot", b, plotGraph);
    areaButton(dA, areas, 9, "Print", b, printGraph);
    areaButton(dA, areas, 11, "Close", b, closeForm);
    oDlg->show();
    return oDlg;
}

Ref<XbpDialog> formDialogOf(const Array& aPoda) {
    for (const std::weak_ptr<FormBuild>& weak : standingBuilds()) {
        const BuildState b = weak.lock();
        if (b && b->description.sameAs(aPoda)) return b->dialog;
    }
    return {};
}

namespace plot_detail {

Ref<XbpWindow> mainDrawingArea() {
    const auto main = refCast<XbpDialog>(AppDesktop()->childFromName(kIdMainWindow));
    return main ? Ref<XbpWindow>(main->drawingArea()) : Ref<XbpWindow>();
}

void rebuildForm(const Ref<XbpDialog>& oDlg, const Array& aPoda) {
    if (!oDlg || !oDlg->isCreated()) return;
    fDestroyCh(oDlg->drawingArea(), 1);
    fSuperPlot(oDlg, aPoda, false);
}

}  // namespace plot_detail
