// The form's numeric fields and its font hold what the graph is drawn from: where one holds
// what the graph would read as something else (letters read as 0, a font without a size, a
// fraction of a line), or a scale that no axis can span, "Plot" and "Print" show one box that
// names the fields and what they hold, and draw nothing. The form and its Advanced dialog are
// driven as a user drives them.
#include "tests/ulk2win/plot/form_fixture.h"
#include "ulk2win/files/files.h"

namespace {

class FieldChecks : public PlotFormTest {
  protected:
    std::string data = folder / "data.dat";

    void SetUp() override {
        PlotFormTest::SetUp();
        registerAdvancedDialog();
        describePlainPlot();
        pod[kPlotDataFile] = data;
        pod[kPlotReadFromFile] = Array{false, false};
        folder.write("data.dat", "1,2\r\n2,4\r\n3,8\r\n");
    }
    void TearDown() override {
        closeGraphs();
        registerFunction("fSuperPlotAdvanced", {});
        PlotFormTest::TearDown();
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
    Ref<XbpWindow> skipField() const { return beside("Skip lines:"); }

    // The numeric fields beyond the scales: the form's Skip lines, the Advanced dialog's
    // curve colours and its picture's sizes and offsets.
    enum class Field { Skip, Color, Picture };
    Ref<XbpWindow> numberField(Field field, std::size_t n) const {
        switch (field) {
            case Field::Skip:
                return skipField();
            case Field::Color:
                return colorField(n);
            default:
                return pictureField(n);
        }
    }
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

    // An increment of 0 is told as what it is: the ends may well differ.
    retype(scaleField("To:", 1), "10");
    retype(scaleField("Increment:", 2), "0");
    EXPECT_EQ(
        plotThenPrintBoxes().front(),
        std::string(kPlot) + "Y Increment holds 0: the Y axis has no step!" + std::string(kFill));
    EXPECT_EQ(MEMOREAD(folder / "Graf.JPG"), "the picture of the last graph");
    // Both at once: the renderer's words for the ends, then each field.
    retype(scaleField("To:", 1), "5");
    EXPECT_EQ(plotThenPrintBoxes().front(),
              std::string(kPlot) +
                  "xMin=xMax OR yMin=yMax! X From and X To both hold 5: the X axis has no length! "
                  "Y Increment holds 0: the Y axis has no step!" +
                  std::string(kFill));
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
// part is looked at, and each graph's axis is named as such. A graph whose axis cannot be
// spanned leaves the other one drawn; anything else wrong, nothing is.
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
    const std::string lowerFlat =
        "xMin=xMax OR yMin=yMax! Y From and Y To both hold -10: the lower graph's Y axis has no "
        "length!" +
        std::string(kFill);
    EXPECT_TRUE(plotted());
    EXPECT_EQ(service.boxes(), std::vector<std::string>{std::string(kPlot) + lowerFlat});
    retype(fontField(), "Tahoma");
    EXPECT_EQ(plotThenPrintBoxes().front(),
              std::string(kPlot) +
                  "xMin=xMax OR yMin=yMax! Y From and Y To both hold -10: the lower graph's Y "
                  "axis has no length! Min,Max fills the scales from the data. The field "
                  "Font(Title;Numer.) holds \"Tahoma\", and \"Tahoma\" is no font! A font is its "
                  "size, a point and its face, as \"10.Arial\".");
    retype(fontField(), "");
    retype(scaleField("From:", 2), "10;-10");
    retype(scaleField("To:", 2), "0;0");
    EXPECT_EQ(plotThenPrintBoxes().front(),
              std::string(kPlot) +
                  "Y From (10) lies above Y To (0): the upper graph's Y axis runs from From up to "
                  "To!" +
                  std::string(kFill));
    retype(scaleField("From:", 2), "0;-10");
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

// A font larger than a page holds a graph in is named with the largest size, typed in the form
// or read with "Open": around 200- and 300-point texts a graph's plot is gone, and the legend's
// fitting of a font of 6.7E43 points never ended. Sizes written otherwise than in whole points
// (an exponent, a sign, no number) are no fonts; the largest size is drawn.
TEST_F(FieldChecks, AFontBeyondTheLargestSizeIsNamed) {
    openForm();
    const std::string huge = "66666666666666666666666666666666666666666666.T.";
    const std::string hundreds = "1" + std::string(240, '0') + ".Arial";
    const auto told = [](const std::string& typed, const std::string& what) {
        return "The field Font(Title;Numer.) holds \"" + typed + "\", and " + what;
    };
    const std::string beyond =
        " beyond the largest size, 100 points! A page holds a graph with fonts of 1 to 100 "
        "points, as \"10.Arial\".";
    const std::string noFont = "! A font is its size, a point and its face, as \"10.Arial\".";
    const struct {
        std::string typed;
        std::string what;
    } cases[] = {
        {"200.Tahoma;300.Tahoma", "\"200.Tahoma\" and \"300.Tahoma\" are" + beyond},
        {"6.Tahoma;101.Tahoma", "\"101.Tahoma\" is" + beyond},
        {"100000.Arial", "\"100000.Arial\" is" + beyond},
        {huge, "\"" + huge + "\" is" + beyond},
        {hundreds, "\"" + hundreds + "\" is" + beyond},
        {"1E20.Tahoma;10.Tahoma", "\"1E20.Tahoma\" is no font" + noFont},
        {"-5.Tahoma;nan.Tahoma", "\"-5.Tahoma\" and \"nan.Tahoma\" are no fonts" + noFont},
        {"Tahoma;300.Tahoma", "\"Tahoma\" is no font" + noFont},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        retype(fontField(), c.typed);
        const std::string box = told(c.typed, c.what);
        EXPECT_EQ(plotThenPrintBoxes(),
                  (std::vector<std::string>{std::string(kPlot) + box, std::string(kPrint) + box}));
    }
    for (const char* fonts : {"100.Tahoma;100.Tahoma", "1.Tahoma;0100.Arial Bold"}) {
        SCOPED_TRACE(fonts);
        retype(fontField(), fonts);
        EXPECT_TRUE(plotted());
        EXPECT_TRUE(service.boxes().empty());
    }

    // A description file read with "Open" shows the font in the field, and the buttons that
    // draw name it alike.
    Array described = pod.clone();
    described[kPlotFonts] = "6.Tahoma;" + huge;
    folder.write("čšž ü 数据.ini", fArray2StrN(described));
    service.files = {folder / "čšž ü 数据.ini"};
    click(button("Open"));
    EXPECT_EQ(text(fontField()), "6.Tahoma;" + huge);
    const std::string box = told("6.Tahoma;" + huge, "\"" + huge + "\" is" + beyond);
    EXPECT_EQ(plotThenPrintBoxes(),
              (std::vector<std::string>{std::string(kPlot) + box, std::string(kPrint) + box}));
}

// The skip count, a curve's colour number and the picture's sizes and offsets hold what they
// are read as, or the box names the field, what it holds and the numbers it takes: letters,
// a number with letters behind it and a comma for a point were read as 0 or as the number
// before them, a fraction of a line as its whole part, a negative count as none, a colour
// beyond the list as none, a negative or zero size as a picture of no pixels.
TEST_F(FieldChecks, ANumericFieldThatHoldsWhatItIsNotReadAsIsNamed) {
    using enum Field;
    openAdvanced();
    const std::string skip =
        "\", no count of lines! Skip lines counts the lines above the data "
        "in whole numbers, as 0 or 3.";
    const std::string color =
        "\") holds no color number! A curve's color is the number of an entry of the list "
        "beside it, from 1 to 16.";
    const std::string pixels =
        "\") holds no number! A picture is measured in pixels, as 600 or 30.";
    struct Case {
        Field field;
        std::size_t n;
        const char* typed;
        std::string told;
    } cases[] = {
        {Skip, 0, "abc", "The field Skip lines holds \"abc" + skip},
        {Skip, 0, "2abc", "The field Skip lines holds \"2abc" + skip},
        {Skip, 0, "0,5", "The field Skip lines holds \"0,5" + skip},
        {Skip, 0, "1.5", "The field Skip lines holds \"1.5" + skip},
        {Skip, 0, "-1", "The field Skip lines holds \"-1" + skip},
        {Skip, 0, "1E12",
         "The field Skip lines holds \"1E12\", beyond the largest count of lines, 999999999!"},
        {Color, 3, "ab", "The Colors/Curve field 3. (\"ab" + color},
        {Color, 1, "0", "The Colors/Curve field 1. (\"0" + color},
        {Color, 15, "17", "The Colors/Curve field 15. (\"17" + color},
        {Color, 2, "-2", "The Colors/Curve field 2. (\"-2" + color},
        {Color, 4, "4x", "The Colors/Curve field 4. (\"4x" + color},
        {Picture, 1, "abc", "The Picture field X Size (\"abc" + pixels},
        {Picture, 2, "500px", "The Picture field Y Size (\"500px" + pixels},
        {Picture, 3, "0,5", "The Picture field X Offset (\"0,5" + pixels},
        {Picture, 6, "x", "The Picture field Y Axes (\"x" + pixels},
        {Picture, 1, "1E400",
         "The Picture field X Size (\"1E400\") holds a number beyond the largest number a "
         "picture field can hold!"},
        {Picture, 2, "0",
         "The Picture field Y Size holds 0: a picture's width and height are 1 or more!"},
        {Picture, 1, "-600",
         "The Picture field X Size holds -600: a picture's width and height are 1 or more!"},
        {Picture, 4, "-5",
         "The Picture field Y Offset holds -5: the offset from the lower left corner of the "
         "picture is 0 or more!"},
        {Picture, 5, "-30",
         "The Picture field X Axes holds -30: the room for the tick labels and titles is 0 or "
         "more!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const Ref<XbpWindow> field = numberField(c.field, c.n);
        const std::string held = text(field);
        retype(field, c.typed);
        EXPECT_EQ(plotThenPrintBoxes(), (std::vector<std::string>{std::string(kPlot) + c.told,
                                                                  std::string(kPrint) + c.told}));
        retype(field, held);
    }
    EXPECT_TRUE(plotted());
}

// Every button that reads Skip lines judges it as Plot does, in the same box, and reads
// nothing: "Min,Max" and "Select" read letters as 0 and told the rows read from the first line.
TEST_F(FieldChecks, EveryButtonThatReadsSkipLinesJudgesItAlike) {
    openForm();
    retype(skipField(), "abc");
    const std::string told =
        ": The field Skip lines holds \"abc\", no count of lines! Skip lines counts the lines "
        "above the data in whole numbers, as 0 or 3.";
    const std::string scales = show(pod[kPlotScaleTo]);
    const struct {
        const char* button;
        const char* tag;
    } cases[] = {
        {"Plot", "(Plot)"}, {"Print", "(Print)"}, {"Min,Max", "(Izberi)"}, {"Select", "(Izberi)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        service.shown.clear();
        service.files = {data};
        fxMsg("before");
        click(button(c.button));
        EXPECT_EQ(service.boxes(),
                  std::vector<std::string>{"Warning, data error!" + std::string(c.tag) + told});
        EXPECT_TRUE(graphs().empty());
        EXPECT_NE(status(), "3 rows read from data.dat") << "nothing is read";
        EXPECT_EQ(show(pod[kPlotScaleTo]), scales);
        EXPECT_EQ(text(skipField()), "abc");
    }
    // A count is read as it stands.
    retype(skipField(), "1");
    service.shown.clear();
    click(button("Min,Max"));
    EXPECT_TRUE(service.boxes().empty());
    EXPECT_EQ(status(), "2 rows read from data.dat");
}

// Numbers as the fields take them are drawn: blanks around them, a whole number written with a
// point or an exponent, a fraction of a pixel; empty fields stand for their defaults, as they
// always did.
TEST_F(FieldChecks, NumbersAndEmptyFieldsAreDrawn) {
    openAdvanced();
    for (const char* skip : {" 1 ", "1E0", "2.0", ""}) {
        SCOPED_TRACE(skip);
        retype(skipField(), skip);
        EXPECT_TRUE(plotted());
        EXPECT_TRUE(service.boxes().empty());
    }
    retype(colorField(1), " 3");
    retype(colorField(2), "16");
    const char* picture[] = {"6.4E2", "480", "0", "+10", "0", "12.5"};
    for (std::size_t n = 1; n <= 6; ++n)
        retype(pictureField(n), picture[n - 1]);
    EXPECT_TRUE(plotted());
    EXPECT_TRUE(service.boxes().empty());

    // Emptied, the picture's fields take the defaults Plot writes into them.
    retype(colorField(3), "");
    for (std::size_t n = 1; n <= 6; ++n)
        retype(pictureField(n), "");
    EXPECT_TRUE(plotted());
    EXPECT_TRUE(service.boxes().empty());
    const auto texts = [this](PlotDescriptionPos pos) {
        const Array pair = pod[pos].array();
        return std::vector<std::string>{pair[1].str(), pair[2].str()};
    };
    EXPECT_EQ(texts(kPlotPictureSize), (std::vector<std::string>{"600", "500"}));
    EXPECT_EQ(texts(kPlotOffset), (std::vector<std::string>{"0", "3"}));
    EXPECT_EQ(texts(kPlotAxesOffset), (std::vector<std::string>{"30", "25"}));
}

// A refused field leaves the picture file of the last graph as it was, and opens no window.
TEST_F(FieldChecks, ARefusedNumericFieldLeavesThePictureFile) {
    pod[kPlotCapturePicture] = true;
    pod[kPlotCaptureFile] = folder / "Graf.JPG";
    folder.write("Graf.JPG", "the picture of the last graph");
    openAdvanced();
    for (const auto& [field, typed] :
         {std::pair{skipField(), "abc"}, {pictureField(1), "600x"}, {colorField(1), "x"}}) {
        SCOPED_TRACE(typed);
        const std::string held = text(field);
        retype(field, typed);
        service.shown.clear();
        EXPECT_FALSE(plotted());
        EXPECT_EQ(service.boxes().size(), 1u);
        EXPECT_EQ(MEMOREAD(folder / "Graf.JPG"), "the picture of the last graph");
        retype(field, held);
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

// Fields of the form and of its Advanced dialog wrong at once: one box names them all, in the
// order of the form and then of the dialog.
TEST_F(FieldChecks, EveryWrongFieldIsToldInOneBoxInTheOrderOfTheForms) {
    openAdvanced();
    retype(pictureField(1), "big");
    retype(pictureField(5), "-1");
    retype(colorField(2), "x");
    retype(fontField(), "Tahoma");
    retype(scaleField("From:", 1), "abc");
    retype(skipField(), "one");
    EXPECT_EQ(
        plotThenPrintBoxes().front(),
        std::string(kPlot) +
            "The field Skip lines holds \"one\", no count of lines! Skip lines counts the lines "
            "above the data in whole numbers, as 0 or 3. The Scale field X From (\"abc\") holds "
            "no number!" +
            std::string(kNumbers) +
            " The field Font(Title;Numer.) holds \"Tahoma\", and \"Tahoma\" is no font! A font is "
            "its size, a point and its face, as \"10.Arial\". The Colors/Curve field 2. "
            "(\"x\") holds no color number! A curve's color is the number of an entry of the "
            "list beside it, from 1 to 16. The Picture field X Size (\"big\") holds no number! A "
            "picture is measured in pixels, as 600 or 30. The Picture field X Axes holds -1: the "
            "room for the tick labels and titles is 0 or more!");
}

}  // namespace
