#include <QPlainTextEdit>
#include <filesystem>

#include "tests/support/text_recorder.h"
#include "tests/ulk2win/plot/form_fixture.h"
#include "ulk2win/files/files.h"
#include "ulk2win/print/print.h"

namespace {

// A description of 36 positions holding the Clear set.
Array clearedDescription() {
    return fSuperPlotClear(fSuperPlotFillUp(fSuperPlotStartUp()));
}

// The description file of the start-up description: 60 lines, one value each.
const char* const kStartUpFile =
    "\r\n1\r\n2\r\n0\r\n,\r\n"
    "600\r\n500\r\n0\r\n0\r\n30\r\n30\r\n \r\n \r\n  \r\n   \r\n \r\n  \r\n"
    ".F.       \r\n.F.       \r\n   \r\n    \r\n"
    "\r\n\r\n6.Tahoma;10.Tahoma\r\nGraf.JPG\r\n"
    ".T.       \r\n.T.       \r\n.T.       \r\n.F.       \r\n.T.       \r\n"
    ".F.       \r\n.T.       \r\n"
    ".F.       \r\n.T.       \r\n.T.       \r\n.F.       \r\n.F.       \r\n.F.       \r\n"
    ".F.       \r\n"
    "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n"
    "         0\r\n"
    ".F.       \r\n.F.       \r\n.F.       \r\n.F.       \r\n.F.       \r\n";

class DescriptionForm : public PlotFormTest {
  protected:
    // Calls of the Advanced dialog's entry: the title and whether the form and the
    // description were the form's.
    struct AdvancedCall {
        std::string title;
        bool form = false;
        bool description = false;
    };
    std::vector<AdvancedCall> advancedCalls;

    // Stands in for the Advanced dialog: records the call and opens a dialog of the title.
    void registerAdvanced() {
        registerFunction("fSuperPlotAdvanced", [this](std::span<const Value> args) -> Value {
            const Ref<XbpWindow> form = argAt(args, 1).as<XbpWindow>();
            const std::string title = argAt(args, 2).strOr("");
            advancedCalls.push_back(
                {title, form == Ref<XbpWindow>(dialog),
                 argAt(args, 3).isArray() && argAt(args, 3).array().sameAs(pod)});
            return Value(advancedDialog(title));
        });
    }
    Ref<XbpDialog> advancedDialog(const std::string& title) {
        return fxSuperDlg(mainWindow()->drawingArea(), dialog, title, Array{Value(), Value()},
                          Array{300, 200}, {}, false, true, false);
    }
    void TearDown() override {
        registerFunction("fSuperPlotAdvanced", {});
        PlotFormTest::TearDown();
    }
};

// Every field and check box of the form, by the label beside it: the position (and pair
// member) it is bound to.
struct Bound {
    std::string label;
    int k;    // the first or second control right of the label
    int nth;  // which label of that text
    PlotDescriptionPos pos;
    int member;  // 0 for a whole position
};
const Bound kFields[] = {
    {"X column:", 1, 1, kPlotXColumns, 0},
    {"Y column:", 1, 1, kPlotYColumns, 0},
    {"Skip lines:", 1, 1, kPlotSkipLines, 0},
    {"Delimiter:", 1, 1, kPlotDelimiter, 0},
    {"From:", 1, 1, kPlotScaleFrom, 1},
    {"From:", 2, 1, kPlotScaleFrom, 2},
    {"To:", 1, 1, kPlotScaleTo, 1},
    {"To:", 2, 1, kPlotScaleTo, 2},
    {"Increment:", 1, 1, kPlotScaleStep, 1},
    {"Increment:", 2, 1, kPlotScaleStep, 2},
    {"Axes Title:", 1, 1, kPlotAxisTitles, 1},
    {"Axes Title:", 2, 1, kPlotAxisTitles, 2},
    {"Graph Title:", 1, 1, kPlotGraphTitle, 0},
    {"Curve Label(s):", 1, 1, kPlotCurveLabels, 0},
    {"Font(Title;Numer.):", 1, 1, kPlotFonts, 0},
    {"Capture file:", 1, 1, kPlotCaptureFile, 0},
};
const Bound kChecks[] = {
    {"Log:", 1, 1, kPlotLog, 1},
    {"Log:", 2, 1, kPlotLog, 2},
    {"Read from file:", 1, 1, kPlotReadFromFile, 1},
    {"Read from file:", 1, 2, kPlotReadFromFile, 2},
    {"Connect points:", 1, 1, kPlotConnectPoints, 0},
    {"Markers:", 1, 1, kPlotMarkers, 0},
    {"Grid Lines:", 1, 1, kPlotGridLines, 0},
    {"X as string:", 1, 1, kPlotXAsString, 0},
    {"Histogram:", 1, 1, kPlotHistogram, 0},
    {"Spline:", 1, 1, kPlotSpline, 0},
    {"Double graph:", 1, 1, kPlotDoubleGraph, 0},
    {"Linear interpolation:", 1, 1, kPlotLinearInterpolation, 0},
    {"Select points:", 1, 1, kPlotSelectPoints, 0},
    {"X,Y in pairs:", 1, 1, kPlotXYPairs, 0},
    {"Capture picture:", 1, 1, kPlotCapturePicture, 0},
};

Value& element(Array& pod, const Bound& b) {
    return b.member == 0 ? pod[b.pos] : pod[b.pos].array()[b.member];
}

// The captions of the windows of a class below `parent`, in the order they were made.
void collectCaptions(const Ref<XbpWindow>& parent, std::string_view className,
                     std::vector<std::string>& captions) {
    for (const auto& child : parent->childList()) {
        if (child->className() == className) captions.push_back(child->caption().strOr(""));
        collectCaptions(child, className, captions);
    }
}
std::vector<std::string> captionsOf(const Ref<XbpWindow>& parent, std::string_view className) {
    std::vector<std::string> captions;
    collectCaptions(parent, className, captions);
    return captions;
}

TEST_F(DescriptionForm, EveryFieldAndCheckBoxEditsItsPositionAsTheUserTypesAndClicks) {
    pod[kPlotScaleFrom] = Array{"0", "-1"};
    pod[kPlotAxisTitles] = Array{"Time", "Speed"};
    pod[kPlotGraphTitle] = "Run";
    openForm();
    for (const Bound& b : kFields) {
        const Ref<XbpWindow> field = beside(b.label, b.k, b.nth);
        ASSERT_TRUE(field) << b.label << " " << b.k;
        EXPECT_EQ(field->className(), "XbpSLE") << b.label;
        EXPECT_EQ(text(field), element(pod, b).str()) << b.label << " " << b.k;
        type(field, "7");
        EXPECT_EQ(show(element(pod, b)), show(text(field))) << b.label << " " << b.k;
        EXPECT_EQ(element(pod, b).str().back(), '7') << b.label << " " << b.k;
    }
    for (const Bound& b : kChecks) {
        const Ref<XbpWindow> check = beside(b.label, b.k, b.nth);
        ASSERT_TRUE(check) << b.label << " " << b.nth;
        EXPECT_EQ(check->className(), "XbpCheckBox") << b.label;
        EXPECT_EQ(checked(check), element(pod, b).logical()) << b.label;
        const bool before = element(pod, b).logical();
        click(check);
        EXPECT_EQ(element(pod, b).logical(), !before) << b.label << " " << b.nth;
    }
    // The data file's field, on a row of its own.
    type(dataFileField(), "x.dat");
    EXPECT_EQ(show(pod[kPlotDataFile]), R"("x.dat")");
    // A path typed whole, however deep its folders, is not cut at the field's width.
    const std::string deep = "/data/" + std::string(150, 'd') + "/x.dat";
    retype(dataFileField(), deep);
    EXPECT_EQ(pod[kPlotDataFile].str(), deep);
}

// A TAB and a blank cannot be told apart or typed in an entry field: the Delimiter field names
// them and reads the names back, while the description (and the file saved from it) keeps the
// one character. Column lists written with TABs show them as commas, which mean the same.
TEST_F(DescriptionForm, TheDelimiterFieldNamesATabAndABlankAndListsShowNoTabs) {
    pod[kPlotDelimiter] = "\t";
    pod[kPlotXColumns] = "1\t";
    pod[kPlotYColumns] = "2\t3\t4\t";
    openForm();
    EXPECT_EQ(text(beside("Delimiter:")), "TAB");
    EXPECT_EQ(text(beside("X column:")), "1,");
    EXPECT_EQ(text(beside("Y column:")), "2,3,4,");
    const struct {
        const char* typed;
        const char* stored;
    } typings[] = {
        {"Blank", " "}, {"space", " "}, {" ", " "}, {"tab", "\t"},    {" TAB ", "\t"},
        {";", ";"},     {"", ""},       {"x", "x"}, {"TABS", "TABS"}, {"Blank", " "},
    };
    for (const auto& t : typings) {
        retype(beside("Delimiter:"), t.typed);
        EXPECT_EQ(show(pod[kPlotDelimiter]), show(t.stored)) << '"' << t.typed << '"';
        EXPECT_EQ(text(beside("Delimiter:")), t.typed) << "the field keeps what the user typed";
    }
    retype(beside("Delimiter:"), "TAB");
    const std::string file = folder / "graph.ini";
    service.files = {file};
    click(button("Save as"));
    const std::string saved = folder.read("graph.ini");
    std::size_t line5 = 0;
    for (int line = 1; line < 5; ++line)
        line5 = saved.find("\r\n", line5) + 2;
    EXPECT_EQ(saved.substr(line5, 3), "\t\r\n") << "the fifth line holds the delimiter";
    // A blank read back from a description file is shown by its name.
    pod[kPlotDelimiter] = " ";
    folder.write("blank.ini", fArray2StrN(pod));
    pod[kPlotDelimiter] = ",";
    service.files = {folder / "blank.ini"};
    click(button("Open"));
    EXPECT_EQ(show(pod[kPlotDelimiter]), R"(" ")");
    EXPECT_EQ(text(beside("Delimiter:")), "Blank");
    EXPECT_TRUE(service.boxes().empty());
}

TEST_F(DescriptionForm, UncertaintyAndClipboardAreShownButNotChanged) {
    pod[kPlotUncertainty] = true;
    pod[kPlotClipboard] = false;
    openForm();
    const struct {
        const char* label;
        PlotDescriptionPos pos;
        bool shown;
    } cases[] = {{"Uncertainity:", kPlotUncertainty, true}, {"Clipboard:", kPlotClipboard, false}};
    for (const auto& c : cases) {
        const Ref<XbpWindow> check = beside(c.label);
        ASSERT_TRUE(check) << c.label;
        EXPECT_FALSE(check->isEnabled()) << c.label;
        EXPECT_EQ(checked(check), c.shown) << c.label;
        click(check);
        EXPECT_EQ(pod[c.pos].logical(), c.shown) << c.label;
    }
}

TEST_F(DescriptionForm, TheFormHoldsItsControlsCaptionedAsTheUserReadsThem) {
    openForm();
    EXPECT_EQ(captionsOf(area(), "XbpPushButton"),
              (std::vector<std::string>{"Select", "View", "Min,Max", "Advanced", "Clear", "Open",
                                        "Save as", "Plot", "Print", "Close"}));
    EXPECT_EQ(captionsOf(area(), "XbpStatic").size(), 33u) << "3 boxes and 30 labels";
    std::vector<std::string> boxes;
    for (const auto& child : area()->childList()) {
        if (child->className() == "XbpStatic") boxes.push_back(child->caption().strOr(""));
    }
    EXPECT_EQ(boxes, (std::vector<std::string>{"Data file", "Scale", "Graph Attributes"}));
    EXPECT_EQ(captionsOf(area(), "XbpSLE").size(), 17u);
    const std::vector<std::string> checks = captionsOf(area(), "XbpCheckBox");
    EXPECT_EQ(checks, std::vector<std::string>(17, "")) << "the labels name the check boxes";
    for (const char* head : {"X:", "Y:"})
        EXPECT_TRUE(label(head)) << head;
}

TEST_F(DescriptionForm, AShortDescriptionIsFilledUpBeforeItIsShown) {
    pod.resize(28);
    openForm();
    ASSERT_EQ(pod.size(), 36u);
    EXPECT_EQ(show(pod[29]), ".F.");
    EXPECT_EQ(
        show(pod[31]),
        R"({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", 0})");
    EXPECT_EQ(show(pod[33]), ".T.");
    EXPECT_FALSE(checked(beside("X,Y in pairs:")));
    click(beside("X,Y in pairs:"));
    EXPECT_EQ(show(pod[kPlotXYPairs]), ".T.");
}

TEST_F(DescriptionForm, APreReadShowsTheTitleAndLabelsOfTheDataFile) {
    folder.write("data.dat", "Rain in May\r\nday,rain,snow\r\n1,4,0\r\n2,12,1\r\n");
    pod[kPlotDataFile] = folder / "data.dat";
    pod[kPlotYColumns] = "2,3";
    pod[kPlotReadFromFile] = Array{true, true};
    dialog = fxSuperDlg(mainWindow()->drawingArea(), mainWindow(), "Plot:data.dat", dialogPos,
                        dialogSize, {}, false, true, false);
    fSuperPlot(dialog, pod, true);
    EXPECT_EQ(text(beside("Graph Title:")), "Rain in May");
    EXPECT_EQ(text(beside("Curve Label(s):")), "rain,snow,");
    EXPECT_TRUE(service.boxes().empty());
}

// The areas of the drawing area on the grid of 160 x 150 units, for the program's start size
// of 600 x 500 (a drawing area of 592 x 468) and for a drawing area of 580 x 450.
TEST_F(DescriptionForm, TheAreasLieOnTheFormsGrid) {
    struct Area {
        std::size_t n;
        double x, y, width, height;
    };
    const struct {
        SizeWH outer;
        SizeWH inner;
        std::vector<Area> areas;
    } cases[] = {
        {{600, 500},
         {592, 468},
         {{1, 5, 264.53333333, 327.375, 198.46666667},
          {2, 339.65, 295.06666667, 247.35, 167.93333333},
          {3, 5, 38.58666667, 582, 225.94666667},
          {4, 5, 8.05333333, 72.75, 25},
          {5, 77.75, 8.05333333, 72.75, 25},
          {7, 223.25, 8.05333333, 72.75, 25},
          {11, 514.25, 8.05333333, 72.75, 25},
          {12, 339.65, 264.53333333, 72.75, 25},
          {13, 441.5, 264.53333333, 72.75, 25}}},
        {{588, 482},
         {580, 450},
         {{1, 5, 254.33333333, 320.625, 190.66666667},
          {2, 332.75, 283.66666667, 242.25, 161.33333333},
          {3, 5, 37.26666667, 570, 217.06666667},
          {4, 5, 7.93333333, 71.25, 25},
          {10, 432.5, 7.93333333, 71.25, 25},
          {12, 332.75, 254.33333333, 71.25, 25}}},
    };
    for (const auto& c : cases) {
        dialogSize = c.outer.toArray();
        openForm("Plot:" + std::to_string(int(c.inner.width)));
        ASSERT_EQ(area()->currentSize().width, c.inner.width);
        ASSERT_EQ(area()->currentSize().height, c.inner.height);
        const Array areas = fOffElementiSuperPlot(area());
        ASSERT_EQ(areas.size(), 13u);
        for (const Area& a : c.areas) {
            const Array pos = areas[a.n].array()[kRectPos].array();
            const Array size = areas[a.n].array()[kRectSize].array();
            EXPECT_NEAR(pos[kPosX].num(), a.x, 1e-6) << c.inner.width << " area " << a.n;
            EXPECT_NEAR(pos[kPosY].num(), a.y, 1e-6) << c.inner.width << " area " << a.n;
            EXPECT_NEAR(size[kSizeWidth].num(), a.width, 1e-6) << c.inner.width << " " << a.n;
            EXPECT_NEAR(size[kSizeHeight].num(), a.height, 1e-6) << c.inner.width << " " << a.n;
        }
    }
}

// Where the controls of the start size stand, in whole pixels: the boxes in their areas, and
// cells of the boxes' grids (the boxes are 327 x 198, 247 x 168 and 582 x 226).
TEST_F(DescriptionForm, TheControlsStandInTheirCells) {
    openForm();
    const struct {
        const char* what;
        Ref<XbpWindow> control;
        int x, y, width, height;
    } cases[] = {
        {"Data file box", box("Data file"), 5, 265, 327, 198},
        {"Scale box", box("Scale"), 340, 295, 247, 168},
        {"Graph Attributes box", box("Graph Attributes"), 5, 39, 582, 226},
        // D1: rows of (198 - 37) / 6.4 cut to 25, columns of (327 - 16) / 3.
        {"Select", button("Select"), 4, 150, 104, 25},
        {"View", button("View"), 112, 150, 104, 25},
        // D2, row 2: the whole width less two gaps.
        {"data file field", dataFileField(), 4, 121, 319, 25},
        // D3, 7.2 rows: rows of (198 - 41) / 7.2, row 7 at the bottom; columns of
        // (327 - 20) / 2.
        {"Delimiter:", label("Delimiter:"), 4, 4, 154, 22},
        {"X column:", label("X column:"), 4, 81, 154, 22},
        // S1, 9.1 rows of (168 - 50.5) / 9.1, the heads in columns 2 and 3.
        {"X:", label("X:"), 77, 139, 81, 13},
        {"Y:", label("Y:"), 162, 139, 81, 13},
        // G1 and G2, 8.2 rows of (226 - 46) / 8.2; G2's third column, after a quarter and a
        // tenth of (582 - 28), in the middle of the box.
        {"X,Y in pairs:", label("X,Y in pairs:"), 206, 134, 139, 22},
        {"Connect points:", label("Connect points:"), 4, 134, 141, 22},
        {"Min,Max", button("Min,Max"), 340, 265, 73, 25},
        {"Advanced", button("Advanced"), 442, 265, 73, 25},
        {"Clear", button("Clear"), 5, 8, 73, 25},
        {"Plot", button("Plot"), 296, 8, 73, 25},
        {"Close", button("Close"), 514, 8, 73, 25},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.control) << c.what;
        EXPECT_EQ(c.control->currentPos().x, c.x) << c.what;
        EXPECT_EQ(c.control->currentPos().y, c.y) << c.what;
        EXPECT_EQ(c.control->currentSize().width, c.width) << c.what;
        EXPECT_EQ(c.control->currentSize().height, c.height) << c.what;
    }
}

// What a control shows, in Qt's coordinates of its parent: a label its text where its
// alignment puts it, a check box (which has no caption) its indicator, anything else its whole
// rectangle. A check box's cell may reach under its neighbours: only its indicator takes a
// click.
QRect shownRect(const Ref<XbpWindow>& control) {
    QWidget* w = control->widget();
    const QRect whole = w->geometry();
    if (qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton option;
        option.initFrom(w);
        return w->style()
            ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, w)
            .translated(whole.topLeft());
    }
    if (control->className() != "XbpStatic" || control->childList().size() > 0) return whole;
    const std::string caption = control->caption().strOr("");
    const int align =
        caption == "X:" || caption == "Y:" ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter;
    return w->fontMetrics().boundingRect(whole, align, QString::fromStdString(caption));
}

TEST_F(DescriptionForm, WhatTheControlsShowNeitherOverlapsNorIsCutOff) {
    openForm();
    std::vector<Ref<XbpWindow>> parents{area()};
    for (std::size_t p = 0; p < parents.size(); ++p) {
        const auto children = parents[p]->childList();
        const QRect room(QPoint(), parents[p]->widget()->size());
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Ref<XbpWindow>& child = children[i];
            const std::string name = child->className() + " " + child->caption().strOr("");
            const QRect shown = shownRect(child);
            EXPECT_TRUE(room.contains(child->widget()->geometry())) << name;
            EXPECT_TRUE(child->widget()->geometry().contains(shown)) << name << " is cut off";
            if (child->className() == "XbpPushButton") {
                const QString caption = QString::fromStdString(child->caption().strOr(""));
                EXPECT_LT(child->widget()->fontMetrics().horizontalAdvance(caption),
                          shown.width() - 8)
                    << name << " is cut off";
            }
            for (std::size_t j = i + 1; j < children.size(); ++j)
                EXPECT_FALSE(shown.intersects(shownRect(children[j])))
                    << name << " and " << children[j]->caption().strOr("");
            if (child->className() == "XbpStatic" && child->childList().size() > 0)
                parents.push_back(child);
        }
    }
    EXPECT_EQ(parents.size(), 4u) << "the drawing area and three boxes";
}

TEST_F(DescriptionForm, ClearWritesTheClearSetAndTheNewFormShowsIt) {
    pod[kPlotGraphTitle] = "Old";
    openForm();
    const Array readFromFile = pod[kPlotReadFromFile].array();
    const Ref<XbpWindow> oldClear = button("Clear");
    type(beside("X column:"), "3");
    click(oldClear);
    EXPECT_EQ(show(pod), show(clearedDescription()));
    EXPECT_FALSE(pod[kPlotReadFromFile].array().sameAs(readFromFile)) << "pairs are new arrays";
    EXPECT_TRUE(oldClear->isDestroyed());
    EXPECT_EQ(text(beside("X column:")), "");
    EXPECT_EQ(text(beside("Graph Title:")), "");
    EXPECT_TRUE(checked(beside("Read from file:", 1, 1)));
    EXPECT_FALSE(checked(beside("Markers:")));
    // The new fields are bound to the new pairs.
    type(beside("From:", 2), "5");
    EXPECT_EQ(show(pod[kPlotScaleFrom]), R"({" ", " 5"})");
    click(beside("Read from file:", 1, 2));
    EXPECT_EQ(show(pod[kPlotReadFromFile]), "{.T., .F.}");
    EXPECT_TRUE(service.boxes().empty());
}

TEST_F(DescriptionForm, ClearMakesAnOpenAdvancedDialogAnewAndAdvancedOpensIt) {
    registerAdvanced();
    openForm();
    click(button("Clear"));
    EXPECT_TRUE(advancedCalls.empty()) << "none was open";

    click(button("Advanced"));
    ASSERT_EQ(advancedCalls.size(), 1u);
    EXPECT_EQ(advancedCalls[0].title, "Plot:data.dat/Advanced");
    EXPECT_TRUE(advancedCalls[0].form);
    EXPECT_TRUE(advancedCalls[0].description);
    const Ref<XbpWindow> first =
        fGetDlgChildE(mainWindow()->drawingArea(), "Plot:data.dat/Advanced");
    ASSERT_TRUE(first);

    click(button("Clear"));
    ASSERT_EQ(advancedCalls.size(), 2u);
    EXPECT_EQ(advancedCalls[1].title, "Plot:data.dat/Advanced");
    EXPECT_TRUE(advancedCalls[1].description);
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_TRUE(fGetDlgChildE(mainWindow()->drawingArea(), "Plot:data.dat/Advanced"));
}

TEST_F(DescriptionForm, SaveAsWritesTheDescriptionFileAndOpenStartsFromIt) {
    openForm();
    const std::string file = folder / "graph.ini";
    service.files = {file};
    click(button("Save as"));
    EXPECT_EQ(folder.read("graph.ini"), kStartUpFile);
    ASSERT_EQ(fileDialogs().size(), 1u);
    EXPECT_EQ(fileDialogs()[0].kind, FileDialogRequest::Save);
    EXPECT_EQ(fileDialogs()[0].title, "Save data from window");
    EXPECT_EQ(fileDialogs()[0].proposedName, "*.ini");

    // The next dialogs start from the file saved; cancelling "Open" keeps it.
    click(button("Open"));
    click(button("Save as"));
    ASSERT_EQ(fileDialogs().size(), 3u);
    EXPECT_EQ(fileDialogs()[1].title, "Read data from file");
    EXPECT_EQ(fileDialogs()[1].proposedName, file);
    EXPECT_EQ(fileDialogs()[2].proposedName, file);
    EXPECT_EQ(fileDialogs()[2].filters.back().second, "*.ini") << "the file's own extension";
    EXPECT_TRUE(service.boxes().empty());
}

// "Save as" and "Open" say in the status line what they wrote or read, and where, over what
// it told before; what fails is told in red.
TEST_F(DescriptionForm, SaveAsAndOpenTellWhatTheyWroteAndRead) {
    folder.write("data.dat", "1,2\r\n");
    openForm();
    const std::string file = folder / "graph.ini";
    const struct {
        const char* button;
        std::string file;
        std::string status;
        int colour;
    } cases[] = {
        {"Save as", file, "Graph description saved to " + file, kColorDarkBlue},
        {"Open", file, "Graph description read from " + file, kColorDarkBlue},
        {"Save as", folder / "none/graph.ini",
         " Error, not possible to write file! " + folder / "none/graph.ini", kColorDarkRed},
        {"Open", folder / "missing.ini",
         " Error, nothing read from file! " + folder / "missing.ini", kColorDarkRed},
        {"Open", folder / "data.dat", " Error, nothing read from file! " + folder / "data.dat",
         kColorDarkRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.file);
        fxMsg("7 rows read from week.dat");
        service.files = {c.file};
        click(button(c.button));
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(statusColour(), c.colour);
    }
    EXPECT_EQ(folder.read("graph.ini"), kStartUpFile);
}

TEST_F(DescriptionForm, OpenReadsADescriptionFileIntoTheDescriptionAndTheForm) {
    Array saved = fSuperPlotFillUp(fSuperPlotStartUp());
    saved[kPlotDataFile] = "other.dat";
    saved[kPlotScaleTo] = Array{"9", "99"};
    saved[kPlotGridLines] = false;
    saved[kPlotUncertainty] = true;
    folder.write("saved.ini", fArray2StrN(saved));
    openForm();
    const Array scaleTo = pod[kPlotScaleTo].array();
    service.files = {folder / "saved.ini"};
    click(button("Open"));
    EXPECT_EQ(show(pod), show(saved));
    EXPECT_TRUE(pod[kPlotScaleTo].array().sameAs(scaleTo)) << "the pairs keep their identity";
    EXPECT_EQ(text(dataFileField()), "other.dat");
    EXPECT_EQ(text(beside("To:", 2)), "99");
    EXPECT_FALSE(checked(beside("Grid Lines:")));
    EXPECT_TRUE(checked(beside("Uncertainity:")));
    // A rebuilt form remembers no description file.
    click(button("Save as"));
    EXPECT_EQ(fileDialogs().back().proposedName, "*.ini");
}

// Two forms open over each other: the one the user works in stays in front and keeps the
// focus while its buttons build it anew, also when the main window comes back from a dialog
// (and Qt gives the focus back to whatever control the window last held).
TEST_F(DescriptionForm, AFormBuiltAnewStaysInFrontOfAnotherOpenForm) {
    folder.write("saved.ini", fArray2StrN(fSuperPlotFillUp(fSuperPlotStartUp())));
    Array otherPod = fSuperPlotFillUp(fSuperPlotStartUp());
    const Ref<XbpDialog> other =
        fxSuperDlg(mainWindow()->drawingArea(), mainWindow(), "Plot:other.dat", dialogPos,
                   dialogSize, {}, false, true, false);
    fSuperPlot(other, otherPod, false);
    openForm();
    QApplication::setActiveWindow(mainWindow()->widget());
    dispatchAll();
    QWidget* area = mainWindow()->drawingArea()->widget();
    const QPoint overlap = dialog->widget()->geometry().center();
    ASSERT_TRUE(other->widget()->geometry().contains(overlap));
    const auto inFront = [&] { return dialog->widget()->isAncestorOf(area->childAt(overlap)); };
    const auto focused = [&] {
        return dialog->widget()->isAncestorOf(QApplication::focusWidget());
    };

    for (const char* action : {"Clear", "Open"}) {
        SCOPED_TRACE(action);
        service.files = {folder / "saved.ini"};
        click(button(action));
        EXPECT_TRUE(inFront());
        EXPECT_TRUE(focused());
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(mainWindow()->widget());
        dispatchAll();
        EXPECT_TRUE(inFront());
        EXPECT_TRUE(focused());
    }
}

// "Save as" and "Open" through names beyond ASCII as the file dialog gives them; the file is
// in one encoding (here UTF-8, for each case holds a letter the code page lacks or bytes of
// it that would read as UTF-8), the names the description holds come back byte for byte, and
// the form shows them as they were typed.
TEST_F(DescriptionForm, SaveAsAndOpenThroughNamesBeyondAscii) {
    const struct {
        std::string description;  // on disk, in the test's folder
        std::u16string dataFile;  // as typed into the form
    } cases[] = {
        {"čšž ü/描述 čšž.ini", u"my data čšž ü.dat"},
        {"čšž.ini", u"čšž.dat"},
        {"数据.ini", u"数据/数据.dat"},
    };
    for (const auto& c : cases) {
        const QString dataFile = QString::fromStdU16String(c.dataFile);
        SCOPED_TRACE(dataFile.toStdString());
        std::filesystem::create_directories(
            std::filesystem::path(folder / c.description).parent_path());
        openForm();
        retype(dataFileField(), dataFile.toStdString());
        retype(beside("Capture file:"), "graf čšž.JPG");
        const Array saved = ACLONE(pod);
        service.files = {fromQString(QString::fromStdString(folder / c.description))};
        click(button("Save as"));
        EXPECT_TRUE(isValidUtf8(folder.read(c.description)));
        EXPECT_TRUE(service.boxes().empty());

        click(button("Clear"));
        EXPECT_EQ(text(dataFileField()), "");
        service.files = {fromQString(QString::fromStdString(folder / c.description))};
        click(button("Open"));
        EXPECT_EQ(show(pod), show(saved));
        EXPECT_EQ(QString::fromStdString(text(dataFileField())), dataFile);
        EXPECT_EQ(text(beside("Capture file:")), "graf čšž.JPG");
        EXPECT_TRUE(service.boxes().empty());
        dialog->destroy();
    }
}

// A title read from a UTF-8 data file beside a data file name typed in code page 1250: the
// description file holds both in one encoding, and Open gives the same letters back.
TEST_F(DescriptionForm, SaveAsWritesOneEncodingForTextsThatCameInTwo) {
    const struct {
        const char* name;
        std::string title;  // as read from a UTF-8 data file
        std::string file;   // the two lines as the description file holds them
    } cases[] = {
        {"every letter in the code page", "Měření č ü",
         "\xe8\x9a\x9e \xfc.dat\r\nM\xec\xf8"
         "en\xed \xe8 \xfc\r\n"},
        {"a letter beyond it", "数据 č ü", "čšž ü.dat\r\n数据 č ü\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openForm();
        retype(dataFileField(), "čšž ü.dat");
        pod[kPlotGraphTitle] = c.title;
        service.files = {folder / "mixed.ini"};
        click(button("Save as"));
        // The graph title is the 22nd line: five texts and eight pairs stand before it.
        const Array lines = fCrLfStr2Array(folder.read("mixed.ini"), "\r\n");
        EXPECT_EQ(lines[1].str() + "\r\n" + lines[22].str() + "\r\n", c.file);

        click(button("Clear"));
        service.files = {folder / "mixed.ini"};
        click(button("Open"));
        EXPECT_EQ(toUtf8(pod[kPlotDataFile].text()), "čšž ü.dat");
        EXPECT_EQ(toUtf8(pod[kPlotGraphTitle].text()), toUtf8(c.title));
        EXPECT_EQ(text(beside("Graph Title:")), c.title);
        EXPECT_TRUE(service.boxes().empty());
        dialog->destroy();
    }
}

// A description file cut short is read as far as it goes; the positions it does not reach take
// their start-up values, not what the form held, and the status line says so in red.
TEST_F(DescriptionForm, OpenOfADescriptionCutShortTakesTheDefaultsAndSaysSo) {
    Array whole = fSuperPlotFillUp(fSuperPlotStartUp());
    whole[kPlotDataFile] = "cut.dat";
    whole[kPlotAxisTitles] = Array{"time", "level"};
    const std::string file = fArray2StrN(whole);
    std::size_t end = 0;
    for (int line = 1; line <= 20; ++line)
        end = file.find("\r\n", end) + 2;
    folder.write("cut.ini", file.substr(0, end));
    openForm();
    retype(beside("Graph Title:"), "from the form");
    click(beside("X,Y in pairs:"));
    service.files = {folder / "cut.ini"};
    click(button("Open"));
    Array expected = fSuperPlotFillUp(fSuperPlotStartUp());
    expected[kPlotDataFile] = "cut.dat";
    expected[kPlotAxisTitles] = Array{"time", "    "};
    EXPECT_EQ(show(pod), show(expected));
    EXPECT_EQ(text(beside("Graph Title:")), "");
    EXPECT_EQ(status(), " Warning, " + folder / "cut.ini" +
                            " holds 20 of the 60 lines of a graph description, the other 40 "
                            "take their defaults! ");
    EXPECT_EQ(statusColour(), kColorDarkRed);
    EXPECT_TRUE(service.boxes().empty());
}

TEST_F(DescriptionForm, OpenOfAFileThatCannotBeReadSaysSoAndChangesNothing) {
    folder.write("locked.ini", fArray2StrN(clearedDescription()));
    openForm();
    const std::string before = show(pod);
    const struct {
        std::string file;
        std::string box;
    } cases[] = {
        {folder / "missing.ini", " Warning! :  File doesnt exist! " + folder / "missing.ini"},
        {folder / "locked.ini", " Warning! :  File may be busy! " + folder / "locked.ini"},
    };
    std::filesystem::permissions(folder / "locked.ini", std::filesystem::perms::none);
    const OrdinaryUser user(folder);
    for (const auto& c : cases) {
        service.shown.clear();
        service.files = {c.file};
        click(button("Open"));
        EXPECT_EQ(service.boxes(), std::vector<std::string>{c.box});
        EXPECT_EQ(show(pod), before) << c.file;
        EXPECT_EQ(text(beside("X column:")), "1") << c.file;
    }
}

// A "Save as" that writes nothing is told in a box that names the file and why, as a picture
// that cannot be written is, and in red in the status line; the old file stays whole, and the
// failed name is not remembered.
TEST_F(DescriptionForm, AFailedSaveIsToldInABoxAndLeavesTheOldFileAndTheRememberedName) {
    openForm();
    const std::string good = folder / "good.ini";
    service.files = {good};
    click(button("Save as"));
    std::filesystem::create_directory(folder / "čšž ü.ini");
    std::filesystem::create_directory(folder / "locked 数据");
    folder.write("locked 数据/old.ini", "old content\r\n");
    folder.write("数据.ini", "read-only\r\n");
    namespace fs = std::filesystem;
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::others_read;
    fs::permissions(folder / "locked 数据",
                    readOnly | fs::perms::owner_exec | fs::perms::others_exec);
    fs::permissions(folder / "数据.ini", readOnly);
    // Its file may be written over, its folder not.
    fs::permissions(folder / "locked 数据/old.ini",
                    readOnly | fs::perms::owner_write | fs::perms::others_write);
    // Each name as the file dialog gives it.
    const auto picked = [this](const std::string& name) {
        return fromQString(QString::fromStdString(folder / name));
    };
    const struct {
        std::string file;
        std::string why;
    } cases[] = {
        {picked("none čšž/graph.ini"),
         "The folder of " + picked("none čšž/graph.ini") + " does not exist."},
        {picked("čšž ü.ini"), picked("čšž ü.ini") + " is a folder."},
        {picked("locked 数据/old.ini"),
         picked("locked 数据/old.ini") +
             " could not be written: no rights to its folder, or a full disk."},
        {picked("数据.ini"), picked("数据.ini") + " is there without the rights to write it."},
    };
    {
        const OrdinaryUser user(folder);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.file);
            service.shown.clear();
            service.files = {c.file};
            click(button("Save as"));
            EXPECT_EQ(service.boxes(), std::vector<std::string>{
                                           " Warning! : Graph description not written! " + c.why});
            EXPECT_EQ(service.shown.back().icon, kIconStop);
            EXPECT_EQ(status(), " Error, not possible to write file! " + c.file);
            EXPECT_EQ(statusColour(), kColorDarkRed) << "in red";
        }
    }
    EXPECT_EQ(folder.read("locked 数据/old.ini"), "old content\r\n");
    EXPECT_EQ(folder.read("数据.ini"), "read-only\r\n");
    click(button("Save as"));
    EXPECT_EQ(fileDialogs().back().proposedName, good) << "the failed name is not remembered";
}

TEST_F(DescriptionForm, CloseClosesThePlotDialog) {
    openForm();
    click(button("Close"));
    EXPECT_TRUE(dialog->isDestroyed());
    EXPECT_FALSE(fGetDlgChildE(mainWindow()->drawingArea(), "Plot:data.dat"));
}

TEST_F(DescriptionForm, PrintOpensThePrinterDialogOnTheDataReadAfresh) {
    service.printerList = {{"Office", folder / "Office.pdf"}};
    service.defaultPrinterName = "Office";
    describeDoublingData();
    describePlainPlot();
    openForm();
    click(button("Print"));
    EXPECT_TRUE(fGetChildA(AppDesktop(), "XbpDialog", "Windows Print"));
    EXPECT_TRUE(service.boxes().empty());
}

// The text viewer of a file, a child of the main window's drawing area.
Ref<XbpDialog> viewerOf(const std::string& title) {
    const auto main = refCast<XbpDialog>(AppDesktop()->childFromName(kIdMainWindow));
    return fGetDlgChildE(main->drawingArea(), title);
}
std::string viewerText(const Ref<XbpDialog>& viewer) {
    const Ref<XbpWindow> editor = fGetChildAE(viewer, "XbpMLE", std::nullopt);
    if (!editor) return "<none>";
    return static_cast<QPlainTextEdit*>(editor->widget())->toPlainText().toStdString();
}

// File names typed with blanks around them, as a name copied from elsewhere often comes: the
// form keeps what was typed, and the files are read, shown, proposed and written without the
// blanks; a name of blanks alone names no file.
TEST_F(DescriptionForm, FileNamesAreTakenWithoutTheBlanksAroundThem) {
    describeDoublingData();
    describePlainPlot();
    pod[kPlotCapturePicture] = true;
    openForm();
    retype(dataFileField(), "  data.dat ");
    retype(beside("Capture file:"), " graf.png  ");
    click(button("Min,Max"));
    EXPECT_EQ(service.boxes(), std::vector<std::string>{});
    EXPECT_EQ(status(), "3 rows read from data.dat");
    EXPECT_TRUE(plotted());
    EXPECT_EQ(service.boxes(), std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "graf.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / " graf.png  "));
    EXPECT_EQ(show(pod[kPlotDataFile]), show("  data.dat "));
    EXPECT_EQ(show(pod[kPlotCaptureFile]), show(" graf.png  "));

    click(button("View"));
    const Ref<XbpDialog> viewer = viewerOf("data.dat");
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewerText(viewer), "1,2\n2,4\n3,8\n");
    viewer->destroy();
    click(button("Select"));
    ASSERT_EQ(fileDialogs().size(), 1u);
    EXPECT_EQ(fileDialogs()[0].proposedName, "data.dat");

    service.shown.clear();
    retype(dataFileField(), "   ");
    click(button("Min,Max"));
    EXPECT_EQ(service.boxes(), std::vector<std::string>{"Napaka, podatki(I0)!: Empty file!"});
    EXPECT_EQ(status(), "No data file is named");
}

// A file whose name really ends in a blank is the one the form reads, shows, proposes and keeps
// in its description, also where a file of the name without the blank stands beside it: such a
// data file was told "File doesnt exist!", and beside its namesake without the blank that one
// was drawn. A capture file named with a blank before it that is there is the one written.
TEST_F(DescriptionForm, AFileWhoseNameEndsInABlankIsTheOneRead) {
    describeDoublingData();
    describePlainPlot();
    pod[kPlotCapturePicture] = true;
    folder.write("data.dat ", "1,5\r\n2,7\r\n");
    folder.write("čšž ü .dat ", "1,1\r\n2,2\r\n3,3\r\n4,4\r\n");
    folder.write(" graf.png", "");
    const struct {
        std::string typed;
        const char* rows;
        std::string text;
    } cases[] = {
        {"data.dat ", "2 rows read from ", "1,5\n2,7\n"},
        {folder / "data.dat ", "2 rows read from ", "1,5\n2,7\n"},
        {"čšž ü .dat ", "4 rows read from ", "1,1\n2,2\n3,3\n4,4\n"},
        {"data.dat", "3 rows read from ", "1,2\n2,4\n3,8\n"},
    };
    openForm();
    retype(beside("Capture file:"), " graf.png");
    for (const auto& c : cases) {
        SCOPED_TRACE("[" + c.typed + "]");
        service.shown.clear();
        retype(dataFileField(), c.typed);
        const Value typed = pod[kPlotDataFile];
        click(button("Min,Max"));
        EXPECT_EQ(service.boxes(), std::vector<std::string>{});
        EXPECT_EQ(status().rfind(c.rows, 0), 0u) << status();
        EXPECT_TRUE(plotted());
        EXPECT_EQ(service.boxes(), std::vector<std::string>{});

        click(button("View"));
        const Ref<XbpDialog> viewer = viewerOf(typed.str());
        ASSERT_TRUE(viewer);
        EXPECT_EQ(viewerText(viewer), c.text);
        viewer->destroy();
        click(button("Select"));
        ASSERT_EQ(fileDialogs().size(), 1u);
        EXPECT_EQ(fileDialogs()[0].proposedName, typed.str());

        service.files = {folder / "desc.ini"};
        click(button("Save as"));
        click(button("Clear"));
        service.files = {folder / "desc.ini"};
        click(button("Open"));
        EXPECT_EQ(show(pod[kPlotDataFile]), show(typed));
        click(button("Min,Max"));
        EXPECT_EQ(status().rfind(c.rows, 0), 0u) << status();
    }
    EXPECT_GT(folder.read(" graf.png").size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(folder / "graf.png"));
}

// A note of the last reading does not outlive it: View of a named file after a form without
// one, and Clear, leave the status line empty.
TEST_F(DescriptionForm, ViewAndClearTakeTheLastNoteAway) {
    folder.write("data.dat", "1,2\r\n3,4\r\n");
    pod[kPlotDataFile] = "";
    openForm();
    click(button("Min,Max"));
    EXPECT_EQ(status(), "No data file is named");
    service.shown.clear();
    retype(dataFileField(), folder / "data.dat");
    click(button("View"));
    ASSERT_TRUE(viewerOf(folder / "data.dat"));
    EXPECT_EQ(status(), "");
    PostAppEvent(kEventClose, {}, {}, viewerOf(folder / "data.dat"));
    dispatchAll();

    fxMsg("the blank line at line 4 ended the data, 2 lines after it not read", "R");
    click(button("Clear"));
    EXPECT_EQ(status(), "");
}

TEST_F(DescriptionForm, ViewShowsTheFileTheFieldNamesWhereItWasLeft) {
    folder.write("data.dat", "1,2\r\n3,4\r\n");
    folder.write("other.dat", "5,6\r\n");
    pod[kPlotDataFile] = folder / "data.dat";
    openForm();
    click(button("View"));
    const Ref<XbpDialog> viewer = viewerOf(folder / "data.dat");
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->owner(), Ref<XbpWindow>(dialog));
    EXPECT_EQ(viewerText(viewer), "1,2\n3,4\n");
    EXPECT_TRUE(static_cast<QPlainTextEdit*>(fGetChildAE(viewer, "XbpMLE", std::nullopt)->widget())
                    ->isReadOnly());
    // Moved by the user and closed, it opens where it was left; the field's text is the file.
    viewer->setPos(PosXY{30, 40});
    dispatchAll();
    PostAppEvent(kEventClose, {}, {}, viewer);
    dispatchAll();
    retype(dataFileField(), folder / "other.dat");
    click(button("View"));
    const Ref<XbpDialog> other = viewerOf(folder / "other.dat");
    ASSERT_TRUE(other);
    EXPECT_EQ(viewerText(other), "5,6\n");
    EXPECT_EQ(other->currentPos(), (PosXY{30, 40}));
    EXPECT_EQ(show(pod[kPlotDataFile]), show(folder / "other.dat"));
}

// View and Save with nothing edited: the data file keeps its bytes, whatever its letters.
TEST_F(DescriptionForm, SaveInTheViewerOfTheDataFileKeepsItsBytes) {
    const std::string files[] = {"\xc4\x8d\xc5\xa1\xc5\xbe \xc3\xbc\n1 2\n",
                                 "\xe8\x9a\x9e \xfc\r\n1 2\r\n"};
    for (const std::string& bytes : files) {
        folder.write("data.dat", bytes);
        pod[kPlotDataFile] = folder / "data.dat";
        openForm();
        click(button("View"));
        const Ref<XbpDialog> viewer = viewerOf(folder / "data.dat");
        ASSERT_TRUE(viewer);
        click(fGetChildA(viewer, "XbpPushButton", "Save"));
        EXPECT_EQ(status(), "Save " + folder / "data.dat" + " OK, done! ");
        EXPECT_EQ(folder.read("data.dat"), bytes);
        viewer->destroy();
        dialog->destroy();
    }
}

TEST_F(DescriptionForm, ViewOfAnEmptyFieldShowsAnEmptyViewerThatCannotSave) {
    openForm();
    click(button("View"));
    const Ref<XbpDialog> viewer = viewerOf("");
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewerText(viewer), "");
    EXPECT_FALSE(fGetChildA(viewer, "XbpPushButton", "Save")->isEnabled());
}

// A data file that cannot be read is told, and its viewer, empty, has no Save over it.
TEST_F(DescriptionForm, ViewOfADataFileThatCannotBeReadSaysSoAndCannotSave) {
    const std::string bytes = "1,2\r\n3,4\r\n";
    folder.write("data.dat", bytes);
    const std::string data = folder / "data.dat";
    pod[kPlotDataFile] = data;
    openForm();
    std::filesystem::permissions(data, std::filesystem::perms::none);
    {
        const OrdinaryUser user(folder);
        click(button("View"));
    }
    EXPECT_EQ(service.boxes(),
              std::vector<std::string>{data + ":  Error, not possible to open file! " + data});
    const Ref<XbpDialog> viewer = viewerOf(data);
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewerText(viewer), "");
    const Ref<XbpWindow> save = fGetChildA(viewer, "XbpPushButton", "Save");
    EXPECT_FALSE(save->isEnabled());
    std::filesystem::permissions(
        data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    click(save);
    EXPECT_EQ(folder.read("data.dat"), bytes);
}

// A folder named as the data file is told as Plot tells it, and its viewer, empty, has no Save.
TEST_F(DescriptionForm, ViewOfAFolderSaysSoAndCannotSave) {
    describePlainPlot();
    pod[kPlotDataFile] = folder.path();
    openForm();
    click(button("View"));
    EXPECT_EQ(service.boxes(), std::vector<std::string>{
                                   " Warning! :  This is a folder, not a file! " + folder.path()});
    const Ref<XbpDialog> viewer = viewerOf(folder.path());
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewerText(viewer), "");
    EXPECT_FALSE(fGetChildA(viewer, "XbpPushButton", "Save")->isEnabled());
    service.shown.clear();
    EXPECT_FALSE(plotted());
    EXPECT_EQ(service.boxes(), std::vector<std::string>{
                                   " Warning! :  This is a folder, not a file! " + folder.path()});
}

TEST_F(DescriptionForm, PlotOpensTheGraphWindowWithTheScalesAsTheFormHoldsThem) {
    describeDoublingData();
    describePlainPlot();
    pod[kPlotPictureSize] = Array{"500", "400"};
    openForm();
    for (const auto& [label, k, value] : {std::tuple{"From:", 1, "0"},
                                          {"To:", 1, "4"},
                                          {"Increment:", 1, "1"},
                                          {"From:", 2, "0"},
                                          {"To:", 2, "10"},
                                          {"Increment:", 2, "2"}})
        retype(beside(label, k), value);
    type(beside("Graph Title:"), "Doubling");
    click(button("Plot"));
    EXPECT_TRUE(service.boxes().empty());
    const auto window = refCast<XbpDialog>(fGetChildA(AppDesktop(), "XbpDialog", "Doubling"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->currentSize(), (SizeWH{500, 400}));
    EXPECT_EQ(show(pod[kPlotScaleTo]), R"({"4", "10"})");
    // The curve in the first palette colour, dark blue, with its markers.
    const QImage shown = window->drawingArea()->snapshot().convertToFormat(QImage::Format_RGB32);
    int curve = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            curve += shown.pixel(x, y) == qRgb(0, 0, 128);
    EXPECT_GT(curve, 50);
}

TEST_F(DescriptionForm, PlotRefusesAColumnBeyondEveryRowAsMinMaxDoes) {
    const std::string wrong =
        "Warning, data error!(Izberi): Wrong column values! Column 3 is no "
        "field of the 2 fields of line 1";
    const std::string file = ", split at \",\", file " + folder / "data.dat";
    describeDoublingData();
    describePlainPlot();
    openForm();
    retype(beside("Y column:"), "2,3");
    const std::size_t windows = AppDesktop()->childList().size();
    click(button("Plot"));
    EXPECT_EQ(service.boxes(), std::vector<std::string>{wrong + ", the longest data line" + file});
    EXPECT_EQ(AppDesktop()->childList().size(), windows) << "no graph window";
    service.shown.clear();
    click(button("Min,Max"));
    EXPECT_EQ(service.boxes(), std::vector<std::string>{wrong + file});
}

TEST_F(DescriptionForm, PlotUsesWhatWasJustTypedWithoutAConfirmation) {
    folder.write("data.dat", "1,2\r\n");
    pod[kPlotDataFile] = folder / "data.dat";
    pod[kPlotReadFromFile] = Array{false, false};
    describePlainPlot();
    openForm();
    retype(beside("Skip lines:"), "1");
    click(button("Plot"));
    const std::string place =
        " Skip lines 1 passes over every line of the file, which has 1 line, file " +
        folder / "data.dat";
    EXPECT_EQ(
        service.boxes(),
        (std::vector<std::string>{"Warning, data error!(Vnesi): Column read, one data!" + place}));
}

// The title, labels and axis titles as the form, a graph, a page and a description file hold
// them.
struct GraphTexts {
    std::string title;
    std::vector<std::string> labels;
    std::string xTitle, yTitle;
};

bool holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
std::vector<std::string> textsOf(const std::vector<RecordedText>& recorded) {
    std::vector<std::string> texts;
    for (const RecordedText& t : recorded)
        texts.push_back(t.text);
    return texts;
}
// Whether the drawn texts hold every text of `shown` and none of `other`.
void expectDrawn(const std::vector<std::string>& drawn, const GraphTexts& shown,
                 const GraphTexts& other) {
    for (const std::string& t : {shown.title, shown.xTitle, shown.yTitle})
        EXPECT_TRUE(holds(drawn, t)) << t;
    for (const std::string& t : shown.labels)
        EXPECT_TRUE(holds(drawn, t)) << t;
    EXPECT_FALSE(holds(drawn, other.title)) << other.title;
    for (const std::string& t : other.labels)
        EXPECT_FALSE(holds(drawn, t)) << t;
}

class FormTexts : public DescriptionForm {
  protected:
    const GraphTexts typed{"Naslov grafa", {"graf1", "graf2"}, "Day", "mm"};
    const GraphTexts read{"Rain in May", {"rain", "snow"}, "Day", "mm"};

    void SetUp() override {
        DescriptionForm::SetUp();
        service.printerList = {{"Office", folder / "Office.pdf"}};
        service.defaultPrinterName = "Office";
        folder.write("data.dat", "Rain in May\r\nday,rain,snow\r\n1,4,0\r\n2,9,1\r\n3,6,2\r\n");
        pod[kPlotDataFile] = folder / "data.dat";
        pod[kPlotYColumns] = "2,3";
        pod[kPlotReadFromFile] = Array{true, true};
        describePlainPlot();
    }
    void TearDown() override {
        closeDialogsOnTheDesktop();
        DescriptionForm::TearDown();
    }
    // The graph windows and the printer dialog, closed as their close boxes close them.
    void closeDialogsOnTheDesktop() {
        for (const Ref<XbpWindow>& child : AppDesktop()->childList()) {
            if (auto d = refCast<XbpDialog>(child); d && d != mainWindow())
                PostAppEvent(kEventClose, {}, {}, d);
        }
        dispatchAll();
    }
    static std::vector<std::string> desktopDialogTitles() {
        std::vector<std::string> titles;
        for (const Ref<XbpWindow>& child : AppDesktop()->childList()) {
            if (auto d = refCast<XbpDialog>(child); d && d != mainWindow())
                titles.push_back(d->title());
        }
        return titles;
    }

    void typeTexts(const GraphTexts& t) {
        retype(beside("Graph Title:"), t.title);
        retype(beside("Curve Label(s):"), t.labels[0] + "," + t.labels[1]);
        retype(beside("Axes Title:", 1), t.xTitle);
        retype(beside("Axes Title:", 2), t.yTitle);
    }
    // What the fields show and the description holds: the same texts, those typed.
    void expectFormShows(const GraphTexts& t) {
        const std::string labels = t.labels[0] + "," + t.labels[1];
        EXPECT_EQ(text(beside("Graph Title:")), t.title);
        EXPECT_EQ(text(beside("Curve Label(s):")), labels);
        EXPECT_EQ(text(beside("Axes Title:", 1)), t.xTitle);
        EXPECT_EQ(text(beside("Axes Title:", 2)), t.yTitle);
        EXPECT_EQ(pod[kPlotGraphTitle].str(), t.title);
        EXPECT_EQ(pod[kPlotCurveLabels].str(), labels);
        EXPECT_EQ(show(pod[kPlotAxisTitles]), show(Array{t.xTitle, t.yTitle}));
    }
    // "Plot" pressed: the graph window's title, and the texts that graph draws.
    void expectPlotDraws(const GraphTexts& shown, const GraphTexts& other) {
        service.shown.clear();
        click(button("Plot"));
        EXPECT_TRUE(service.boxes().empty());
        EXPECT_EQ(desktopDialogTitles(), std::vector<std::string>{shown.title});
        closeDialogsOnTheDesktop();
        std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
        ASSERT_TRUE(graph);
        GraphView view;
        view.graph = std::move(*graph);
        TextRecorder recorder = TextRecorder::pixels(600, 500);
        paintGraph(recorder.space(), {600, 500}, view);
        expectDrawn(textsOf(recorder.texts()), shown, other);
    }
    // "Print" pressed: the texts of the page that its preview and the printer draw.
    void expectPrintDraws(const GraphTexts& shown, const GraphTexts& other) {
        click(button("Print"));
        EXPECT_EQ(desktopDialogTitles(), std::vector<std::string>{"Windows Print"});
        closeDialogsOnTheDesktop();
        TextRecorder recorder = TextRecorder::paper(2100, 2970);
        fSuperPlotPrintS(recorder.spaceRef(), Array{2100, 2970, 50, 50, 2050, 2920}, 0, 0, 1, 1,
                         kPrintColored);
        expectDrawn(textsOf(recorder.texts()), shown, other);
    }
    // "Save as" pressed: the description file holds what the form shows.
    void expectSaveAsWrites(const GraphTexts& t) {
        const std::string file = folder / "graph.ini";
        service.files = {file};
        click(button("Save as"));
        Array saved = fSuperPlotFillUp(fSuperPlotStartUp());
        fSuperGumbBeriShraniA(file, {}, saved, true);
        EXPECT_EQ(saved[kPlotGraphTitle].str(), t.title);
        EXPECT_EQ(saved[kPlotCurveLabels].str(), t.labels[0] + "," + t.labels[1]);
        EXPECT_EQ(show(saved[kPlotAxisTitles]), show(Array{t.xTitle, t.yTitle}));
    }
};

// The form after a "Plot" that read the title and the labels from the data file: the fields
// keep what the user typed, the graph, its window and its page show what the file holds, and
// "Save as" writes what the fields show. Cleared "Read from file:" boxes bring the typed texts
// into the graph.
TEST_F(FormTexts, TheFieldsKeepWhatWasTypedAndThePlotDrawsWhatTheFileHolds) {
    openForm();
    typeTexts(typed);
    expectPlotDraws(read, typed);
    expectFormShows(typed);
    expectPrintDraws(read, typed);
    expectSaveAsWrites(typed);
    // "Min,Max" reads the file too, and builds the form anew.
    click(button("Min,Max"));
    expectFormShows(typed);

    // The file's title and labels lines skipped instead.
    click(beside("Read from file:", 1, 1));
    click(beside("Read from file:", 1, 2));
    retype(beside("Skip lines:"), "2");
    expectPlotDraws(typed, read);
    expectFormShows(typed);
    expectPrintDraws(typed, read);
    expectSaveAsWrites(typed);
    EXPECT_TRUE(service.boxes().empty());
}

// A data file that is not there: no graph, and the fields and the description keep their
// texts on every road that reads it.
TEST_F(FormTexts, AMissingDataFileLeavesTheFieldsAndTheDescription) {
    const std::string missing = folder / "nofile.dat";
    pod[kPlotDataFile] = missing;
    openForm();
    typeTexts(typed);
    const std::string before = show(pod);
    for (const char* action : {"Plot", "Print", "Min,Max"}) {
        SCOPED_TRACE(action);
        service.shown.clear();
        click(button(action));
        EXPECT_EQ(service.boxes(),
                  std::vector<std::string>{" Warning! :  File doesnt exist! " + missing});
        EXPECT_TRUE(desktopDialogTitles().empty());
        EXPECT_EQ(show(pod), before);
        expectFormShows(typed);
    }
}

// A data file that is there and cannot be read is told as one that may be busy, on every road
// that reads it, and taken for no data: no graph, and the form keeps its texts.
TEST_F(FormTexts, ADataFileThatCannotBeReadIsToldOnEveryRoad) {
    const std::string data = folder / "data.dat";
    openForm();
    typeTexts(typed);
    const std::string before = show(pod);
    std::filesystem::permissions(data, std::filesystem::perms::none);
    const OrdinaryUser user(folder);
    for (const char* action : {"Plot", "Print", "Min,Max"}) {
        SCOPED_TRACE(action);
        service.shown.clear();
        click(button(action));
        EXPECT_EQ(service.boxes(),
                  std::vector<std::string>{" Warning! :  File may be busy! " + data});
        EXPECT_TRUE(desktopDialogTitles().empty());
        EXPECT_EQ(show(pod), before);
        expectFormShows(typed);
    }
}

}  // namespace
