// The form's scale and font fields hold what the graph is drawn from: where one holds what the
// graph would read as something else (letters read as 0, a font without a size), or a scale
// that no axis can span, "Plot" and "Print" show one box that names the fields and what they
// hold, and draw nothing. The form is driven as a user drives it.
#include "tests/ulk2win/plot/form_fixture.h"
#include "ulk2win/files/files.h"

namespace {

class FieldChecks : public PlotFormTest {
  protected:
    std::string data = folder / "data.dat";

    void SetUp() override {
        PlotFormTest::SetUp();
        describePlainPlot();
        pod[kPlotDataFile] = data;
        pod[kPlotReadFromFile] = Array{false, false};
        folder.write("data.dat", "1,2\r\n2,4\r\n3,8\r\n");
    }
    void TearDown() override {
        closeGraphs();
        PlotFormTest::TearDown();
    }

    static std::vector<Ref<XbpDialog>> graphs() {
        std::vector<Ref<XbpDialog>> windows;
        for (const Ref<XbpWindow>& child : AppDesktop()->childList())
            if (auto d = refCast<XbpDialog>(child); d && d != mainWindow()) windows.push_back(d);
        return windows;
    }
    void closeGraphs() {
        for (const Ref<XbpDialog>& window : graphs())
            PostAppEvent(kEventClose, {}, {}, window);
        dispatchAll();
    }
    // "Plot" pressed: whether a graph window opened; it is closed again.
    bool plotted() {
        click(button("Plot"));
        const bool opened = !graphs().empty();
        closeGraphs();
        return opened;
    }
    // The boxes of "Plot", then those of "Print", each after the other's are forgotten.
    std::vector<std::string> plotThenPrintBoxes() {
        service.shown.clear();
        EXPECT_FALSE(plotted());
        std::vector<std::string> boxes = service.boxes();
        service.shown.clear();
        click(button("Print"));
        for (const std::string& box : service.boxes())
            boxes.push_back(box);
        service.shown.clear();
        return boxes;
    }

    Ref<XbpWindow> scaleField(std::string_view row, int axis) const { return beside(row, axis); }
    Ref<XbpWindow> fontField() const { return beside("Font(Title;Numer.):"); }
};

constexpr std::string_view kPlot = "Warning, data error!(Plot): ";
constexpr std::string_view kPrint = "Warning, data error!(Print): ";
constexpr std::string_view kNumbers = " A scale is written in numbers, as 10, -2.5 or 1E3.";
constexpr std::string_view kFill = " Min,Max fills the scales from the data.";

// Letters, a number with letters behind it, a comma for a point, a second value where only a
// double graph has a lower one: each field is named with what it holds, on Plot and on Print.
TEST_F(FieldChecks, AScaleFieldThatHoldsNoNumberIsNamedWithWhatItHolds) {
    openForm();
    struct Case {
        const char* row;
        int axis;
        const char* field;
        const char* typed;
        const char* held;  // what the field held before
    } cases[] = {
        {"From:", 1, "X From", "abc", "0"},
        {"To:", 2, "Y To", "5abc", "10"},
        {"Increment:", 1, "X Increment", "0,5", "1"},
        {"From:", 2, "Y From", "-5;1", "0"},
        {"To:", 1, "X To", "1E", "10"},
        {"Increment:", 2, "Y Increment", "1D3", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        retype(scaleField(c.row, c.axis), c.typed);
        const std::string told = "The Scale field " + std::string(c.field) + " (\"" + c.typed +
                                 "\") holds no number!" + std::string(kNumbers);
        EXPECT_EQ(plotThenPrintBoxes(), (std::vector<std::string>{std::string(kPlot) + told,
                                                                  std::string(kPrint) + told}));
        retype(scaleField(c.row, c.axis), c.held);
    }
    // Several at once, in one box.
    retype(scaleField("From:", 1), "abc");
    retype(scaleField("Increment:", 2), "x");
    EXPECT_EQ(plotThenPrintBoxes().front(),
              std::string(kPlot) +
                  "The Scale fields X From (\"abc\") and Y Increment (\"x\") hold no numbers!" +
                  std::string(kNumbers));
}

// What the axes read whole is a number: blanks around it, a sign, an exponent, a point at
// either end; on a logarithmic axis the fields hold exponents and are read alike.
TEST_F(FieldChecks, NumbersAsTheAxesReadThemAreDrawn) {
    openForm();
    retype(scaleField("From:", 1), " -2.5 ");
    retype(scaleField("To:", 1), "1e1");
    retype(scaleField("Increment:", 1), ".5");
    retype(scaleField("From:", 2), "+0");
    retype(scaleField("To:", 2), "10.");
    retype(scaleField("Increment:", 2), "2E0");
    EXPECT_TRUE(plotted());
    EXPECT_TRUE(service.boxes().empty());

    click(beside("Log:", 2));
    retype(scaleField("From:", 2), "0");
    retype(scaleField("To:", 2), "1");
    retype(scaleField("Increment:", 2), "1");
    EXPECT_TRUE(plotted());
    EXPECT_TRUE(service.boxes().empty());
    retype(scaleField("To:", 2), "1 decade");
    EXPECT_EQ(plotThenPrintBoxes().front(),
              std::string(kPlot) + "The Scale field Y To (\"1 decade\") holds no number!" +
                  std::string(kNumbers));
}

// An axis whose ends are equal, or whose increment is 0, cannot be drawn: the box names the
// axis and its fields, no graph window opens, and the picture file is left as it was.
TEST_F(FieldChecks, EqualEndsAndAZeroIncrementAreNamedAndLeaveThePictureFile) {
    pod[kPlotCapturePicture] = true;
    pod[kPlotCaptureFile] = folder / "Graf.JPG";
    folder.write("Graf.JPG", "the picture of the last graph");
    openForm();
    retype(scaleField("From:", 1), "5");
    retype(scaleField("To:", 1), "5");
    const std::string ends =
        "xMin=xMax OR yMin=yMax! X From and X To both hold 5: the X axis has "
        "no length!" +
        std::string(kFill);
    EXPECT_EQ(plotThenPrintBoxes(),
              (std::vector<std::string>{std::string(kPlot) + ends, std::string(kPrint) + ends}));
    EXPECT_EQ(MEMOREAD(folder / "Graf.JPG"), "the picture of the last graph");

    retype(scaleField("To:", 1), "10");
    retype(scaleField("Increment:", 2), "0");
    EXPECT_EQ(plotThenPrintBoxes().front(),
              std::string(kPlot) +
                  "xMin=xMax OR yMin=yMax! Y Increment holds 0: the Y axis has no step!" +
                  std::string(kFill));
    EXPECT_EQ(MEMOREAD(folder / "Graf.JPG"), "the picture of the last graph");
}

// An axis runs from its From up to its To by its Increment: a scale typed the other way round,
// or a negative increment, drew a mirrored axis of one tick, and with a fine increment a line.
TEST_F(FieldChecks, AReversedScaleOrANegativeIncrementIsToldWhy) {
    openForm();
    retype(scaleField("From:", 1), "10");
    retype(scaleField("To:", 1), "0");
    retype(scaleField("Increment:", 1), "0.001");
    EXPECT_EQ(plotThenPrintBoxes().front(),
              std::string(kPlot) +
                  "X From (10) lies above X To (0): the X axis runs from From up to To!" +
                  std::string(kFill));
    retype(scaleField("From:", 1), "0");
    retype(scaleField("To:", 1), "10");
    retype(scaleField("Increment:", 2), "-1");
    EXPECT_EQ(plotThenPrintBoxes().front(),
              std::string(kPlot) +
                  "Y Increment holds -1: the increment is the distance between ticks, above 0!" +
                  std::string(kFill));
}

// A number beyond a double's range would be read as an infinity: the axis would be a point.
TEST_F(FieldChecks, ANumberBeyondTheLargestIsNamed) {
    openForm();
    retype(scaleField("To:", 1), "1E400");
    EXPECT_EQ(plotThenPrintBoxes().front(),
              std::string(kPlot) +
                  "The Scale field X To (\"1E400\") holds a number beyond the largest number a "
                  "scale can hold!");
}

// Empty fields where the axis cannot be drawn keep their box; an empty From on a scale that
// rises from 0 is read as 0 and drawn, as it always was.
TEST_F(FieldChecks, EmptyFieldsAreToldWhereTheAxisNeedsThem) {
    openForm();
    retype(scaleField("From:", 1), "");
    EXPECT_TRUE(plotted());
    retype(scaleField("To:", 1), "-5");
    EXPECT_EQ(plotThenPrintBoxes().front(),
              std::string(kPlot) + "The Scale field X From is empty!" + std::string(kFill));
}

// A double graph's Y fields hold the upper and the lower graph's values joined by ";": each
// part is looked at, and the lower graph's axis is named as such.
TEST_F(FieldChecks, ADoubleGraphsPartsAreLookedAtEach) {
    pod[kPlotDoubleGraph] = true;
    folder.write("data.dat", "1,2\r\n2,-4\r\n3,8\r\n");
    openForm();
    retype(scaleField("From:", 2), "0;-10");
    retype(scaleField("To:", 2), "10;0");
    retype(scaleField("Increment:", 2), "1;1");
    EXPECT_TRUE(plotted());
    EXPECT_TRUE(service.boxes().empty());
    retype(scaleField("To:", 2), "10;-10");
    EXPECT_EQ(plotThenPrintBoxes().front(),
              std::string(kPlot) +
                  "xMin=xMax OR yMin=yMax! Y From and Y To both hold -10: the lower graph's Y "
                  "axis has no length!" +
                  std::string(kFill));
    retype(scaleField("To:", 2), "10;x");
    EXPECT_EQ(plotThenPrintBoxes().front(), std::string(kPlot) +
                                                "The Scale field Y To (\"10;x\") holds no number!" +
                                                std::string(kNumbers));
}

// A font is its size, a point and its face: without a size every text of the graph vanished.
// The box names the field, what it holds, the fonts that are none and the form it takes; the
// fonts of a fresh start and of the samples are drawn.
TEST_F(FieldChecks, AFontWithoutASizeIsNamedWithTheFormItTakes) {
    openForm();
    const std::string form = "! A font is its size, a point and its face, as \"10.Arial\".";
    struct Case {
        const char* typed;
        const char* none;
    } cases[] = {
        {"Tahoma;Tahoma", "\"Tahoma\" is no font"},
        {"Tahoma;Arial", "\"Tahoma\" and \"Arial\" are no fonts"},
        {"10 Arial;12 Arial", "\"10 Arial\" and \"12 Arial\" are no fonts"},
        {"abc", "\"abc\" is no font"},
        {"0.Tahoma;10.Tahoma", "\"0.Tahoma\" is no font"},
        {"6.Tahoma;10.", "\"10.\" is no font"},
        {"6.Tahoma;x.Tahoma", "\"x.Tahoma\" is no font"},
        {";", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        retype(fontField(), c.typed);
        const std::string none = *c.none == 0 ? ", no font" : ", and " + std::string(c.none);
        const std::string told =
            "The field Font(Title;Numer.) holds \"" + std::string(c.typed) + "\"" + none + form;
        EXPECT_EQ(plotThenPrintBoxes(), (std::vector<std::string>{std::string(kPlot) + told,
                                                                  std::string(kPrint) + told}));
    }
    for (const char* fonts :
         {"6.Tahoma;10.Tahoma", "7.Tahoma;7.Tahoma", "10.Arial Bold;12.Arial", "8.Arial", ""}) {
        SCOPED_TRACE(fonts);
        retype(fontField(), fonts);
        EXPECT_TRUE(plotted());
        EXPECT_TRUE(service.boxes().empty());
    }
}

// Fields of both kinds wrong at once: one box tells them all.
TEST_F(FieldChecks, ScalesAndFontsAreToldInOneBox) {
    openForm();
    retype(scaleField("From:", 1), "abc");
    retype(fontField(), "Tahoma");
    EXPECT_EQ(plotThenPrintBoxes().front(),
              std::string(kPlot) + "The Scale field X From (\"abc\") holds no number!" +
                  std::string(kNumbers) +
                  " The field Font(Title;Numer.) holds \"Tahoma\", and \"Tahoma\" is no font! A "
                  "font is its size, a point and its face, as \"10.Arial\".");
}

}  // namespace
