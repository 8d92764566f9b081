/*
 * Drives the Advanced dialog of the plot form as a user would and checks what reaches the plot
 * description pod, the state that form, dialog and plot share. Typing in a field, clicking a flag
 * or choosing a custom colour writes into pod at once, and the next plot reads it from there;
 * Close undoes nothing. Colour and file dialogs are answered by service, so an answer has to be in
 * place before the click that opens the dialog. Clear and Open replace the description's values,
 * and an open Advanced dialog is then destroyed and made anew, which leaves older handles stale.
 */
#include <QLineEdit>

#include "tests/ulk2win/plot/form_fixture.h"
#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics.h"

namespace {

constexpr const char* kTitle = "Plot:data.dat/Advanced";
// A colour in the description is 16777216 plus the red, green and blue bytes, red lowest. The
// offset sets even black, 16777216, apart from a colour number such as 16.
constexpr int kGreen = 16777216 + 0x00ff00;

class AdvancedDialog : public PlotFormTest {
  protected:
    void SetUp() override {
        PlotFormTest::SetUp();
        registerAdvancedDialog();
        // The custom colours last for the run: every case starts from the standard ones.
        MxColorDialog({}, {}, {}, 12);
        // The reset above is itself recorded as a shown dialog. Without this the count of one
        // colour dialog after the first choice would fail.
        service.shown.clear();
    }
    void TearDown() override {
        // Empties the entry under this name, so that the dialog registered in SetUp does not carry
        // over into later tests.
        registerFunction("fSuperPlotAdvanced", {});
        PlotFormTest::TearDown();
    }

    Ref<XbpWindow> custom() const { return colorRow(16, 2); }
    // Finds a flag by its label: the control wanted is the child that directly follows the label
    // in the box's child list. Stopping one short of the end keeps k + 1 in range, and an unknown
    // label gives an empty reference.
    Ref<XbpWindow> flag(std::string_view label) const {
        const auto box = advancedBox("Advanced Graph Attributes");
        const auto children = box->childList();
        for (std::size_t k = 0; k + 1 < children.size(); ++k)
            if (children[k]->caption().strOr("") == label) return children[k + 1];
        return {};
    }
    // Reads pod afresh on each call, so that after Clear or Open it gives the array now in the
    // description and not an earlier one.
    Array curveColors() const { return pod[kPlotCurveColors].array(); }
    // What the colour dialog was given last.
    const ShownInteraction& colorDialog() const { return service.shown.back(); }

    // Queues an OK with this colour and then presses Custom. The answer must come first, because
    // the dialog is run by the click itself.
    void chooseColor(std::uint32_t colorRef) {
        service.colorAnswers.push_back([colorRef](ColorChoice& c) {
            c.color = colorRef;
            return true;
        });
        click(custom());
    }
    // The dialog is left with false and its colour untouched, which stands for Cancel.
    void cancelColor() {
        service.colorAnswers.push_back([](ColorChoice&) { return false; });
        click(custom());
    }
};

// The expected place is worked out step by step from the form and the main window's drawing area,
// then compared with where the dialog really is; y counts upwards from the bottom edge.
TEST_F(AdvancedDialog, OpensBesideItsFormOnceWithItsFourAreas) {
    openAdvanced();
    const PosXY form = dialog->currentPos();
    const SizeWH formSize = dialog->currentSize();
    const SizeWH mainArea = mainWindow()->drawingArea()->currentSize();
    PosXY expected{form.x + formSize.width * 5 / 8, form.y - 20};
    // Lets the top of the 400 high dialog rise at most 16 above the area, and the next line keeps
    // at least 40 of its width inside. The limits further down are stricter and have the last
    // word.
    if (expected.y + 400 - 16 > mainArea.height) expected.y = mainArea.height + 16 - 400;
    if (expected.x + 40 > mainArea.width) expected.x = mainArea.width - 40;
    // Where that place would cut it by the main window's edges, it comes in just enough.
    expected.x = std::min(std::round(expected.x), mainArea.width - 350);
    // The upper limit is applied last, so the top edge wins when both cannot be met: in an area
    // 380 high, y becomes 380 - 400 = -20 and not 0.
    expected.y = std::min(std::max(std::round(expected.y), 0.0), mainArea.height - 400);
    EXPECT_EQ(advanced->currentPos(), expected);
    EXPECT_EQ(advanced->currentSize(), (SizeWH{350, 400}));
    EXPECT_EQ(advanced->title(), kTitle);
    EXPECT_EQ(advanced->owner(), Ref<XbpWindow>(dialog));
    EXPECT_EQ(advanced->border, kBorderFixed);
    EXPECT_EQ(advanced->modalState(), kModeless);

    // The layout function gives position and size of the four areas in order: three group boxes,
    // then the Close button. Its values may be fractions, while the controls sit on whole pixels,
    // hence the rounding below.
    const Array areas = fOffElementiAdvanced(advanced->drawingArea());
    const std::string boxes[] = {"Colors/Curve", "Picture", "Advanced Graph Attributes"};
    for (std::size_t k = 1; k <= 4; ++k) {
        const auto control =
            k < 4 ? advancedBox(boxes[k - 1]) : fGetChildA(advanced, "XbpPushButton", "Close");
        ASSERT_TRUE(control) << k;
        const PosXY pos = PosXY::from(areas[k].array()[kRectPos]);
        const SizeWH size = SizeWH::from(areas[k].array()[kRectSize]);
        EXPECT_EQ(control->currentPos(), (PosXY{std::round(pos.x), std::round(pos.y)})) << k;
        EXPECT_EQ(control->currentSize(), (SizeWH{std::round(size.width), std::round(size.height)}))
            << k;
    }
    EXPECT_LE(fGetChildA(advanced, "XbpPushButton", "Close")->currentSize().height, 25);

    // A second press only brings it forward, with the texts it shows.
    retype(colorField(1), "5");
    const auto field = colorField(1);
    // The focus goes back to the form first; otherwise the last check would hold even if the press
    // did nothing. The same field object before and after shows that the dialog was not rebuilt.
    SetAppFocus(dialog);
    click(button("Advanced"));
    EXPECT_EQ(fGetDlgChildE(mainWindow()->drawingArea(), kTitle), advanced);
    EXPECT_EQ(colorField(1), field);
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(advanced));
}

TEST_F(AdvancedDialog, TheColourLegendShowsEachNumberInItsColour) {
    openAdvanced();
    Array names;
    // Palette and names are both read from index 1, so the index is the colour number. Number 16
    // is the custom colour and is checked apart from the loop.
    const Array palette = fColorsPlot(16, 0, &names);
    for (std::size_t k = 1; k <= 15; ++k) {
        SCOPED_TRACE("row " + std::to_string(k));
        const std::string number = std::to_string(k) + ".";
        EXPECT_EQ(colorRow(k, 1)->caption().str(), number);
        EXPECT_EQ(colorRow(k, 1)->setColorFG(), palette[k].num());
        EXPECT_EQ(colorRow(k, 2)->caption().str(), names[k].str());
        EXPECT_EQ(colorRow(k, 2)->setColorFG(), palette[k].num());
        // The first number in a row names a colour and is drawn in it; this one names the curve
        // and keeps the default colour.
        EXPECT_EQ(colorRow(k, 3)->caption().str(), number);
        EXPECT_EQ(colorRow(k, 3)->setColorFG(), kColorDefault);
        EXPECT_EQ(text(colorField(k)), std::to_string(k));
        EXPECT_EQ(colorField(k)->setColorFG(), palette[k].num()) << "its number in its colour";
        EXPECT_EQ(refCast<XbpSLE>(colorField(k))->bufferLength, 2);
    }
    EXPECT_EQ(colorRow(16, 1)->caption().str(), "16.");
    EXPECT_EQ(colorRow(16, 1)->setColorFG(), kColorWhite) << "no custom colour: white";
    EXPECT_EQ(custom()->caption().str(), "Custom");

    // Every curve's field takes another number and shows it in that number's colour.
    for (std::size_t k = 1; k <= 15; ++k) {
        // Runs the numbers backwards, curve 1 taking 15 and curve 15 taking 1, so curve and colour
        // number differ everywhere but at 8.
        const std::size_t number = 16 - k;
        retype(colorField(k), std::to_string(number));
        EXPECT_EQ(curveColors()[k].str(), std::to_string(number)) << "curve " << k;
        EXPECT_EQ(colorField(k)->setColorFG(), palette[number].num()) << "curve " << k;
    }
}

// The typed text is stored as it stands, usable or not, while the preview needs a number from 1 to
// 16. Anything else, such as 0, 17, ab or .5, is shown in colour 1, dark blue; a leading blank
// does no harm.
TEST_F(AdvancedDialog, AColourNumberTypedIsStoredAndPreviewedInItsColour) {
    openAdvanced();
    const struct {
        std::string typed;
        int color;
    } cases[] = {
        {"3", kColorDarkRed},   {"0", kColorDarkBlue},  {"17", kColorDarkBlue},
        {"ab", kColorDarkBlue}, {".5", kColorDarkBlue}, {"9", kColorBlue},
        {"16", kColorWhite},    {" 4", kColorDarkPink},
    };
    for (const auto& c : cases) {
        // Back to colour 1 before each case, so that the colour of the case before cannot linger:
        // after 3 the field would still be dark red when 0 is typed.
        retype(colorField(2), "1");
        ASSERT_EQ(colorField(2)->setColorFG(), kColorDarkBlue);
        retype(colorField(2), c.typed);
        EXPECT_EQ(curveColors()[2].str(), c.typed) << "the text reaches the description";
        EXPECT_EQ(colorField(2)->setColorFG(), c.color) << c.typed;
    }
}

TEST_F(AdvancedDialog, CustomStoresTheChosenColourAndCancelChangesNothing) {
    openAdvanced();
    // Field 1 refers to the custom colour and field 3 to a fixed one, so the choice below must
    // recolour the first and leave the third alone.
    retype(colorField(1), "16");
    retype(colorField(3), "3");
    chooseColor(0x008000);
    ASSERT_EQ(service.count(ShownInteraction::ColorDialog), 1u);
    // The record holds what the dialog was given, not what the answer made of it, so the colour is
    // 0 here although 0x008000 was chosen.
    EXPECT_EQ(colorDialog().color.color, 0u) << "no custom colour: it starts on black";
    EXPECT_EQ(colorDialog().color.flags, kChooseColorRgbInit | kChooseColorFullOpen);
    EXPECT_EQ(colorDialog().color.customColors[1], 0xff0000u) << "the standard colours";
    // The colour dialog belongs to the application window's drawing area, not to the Advanced
    // dialog whose button opened it.
    const auto appWindow = refCast<XbpDialog>(SetAppWindow());
    ASSERT_TRUE(appWindow);
    EXPECT_EQ(colorDialog().owner, Ref<XbpWindow>(appWindow->drawingArea()));

    // 0x008000 is 32768, and 16777216 + 32768 = 16809984.
    EXPECT_EQ(curveColors()[16].num(), 16809984);
    EXPECT_EQ(colorRow(16, 1)->setColorFG(), 16809984);
    EXPECT_EQ(colorField(1)->setColorFG(), 16809984) << "a field holding 16";
    EXPECT_EQ(colorField(3)->setColorFG(), kColorDarkRed) << "the others keep theirs";
    retype(colorField(4), "16");
    EXPECT_EQ(colorField(4)->setColorFG(), 16809984) << "typing 16 shows the new colour";

    cancelColor();
    // An OK does not move the starting colour: the description now holds 16809984, yet the dialog
    // starts on the black found at opening. Cancel therefore must not write the starting colour
    // back, or the choice made before would be lost.
    EXPECT_EQ(colorDialog().color.color, 0u) << "it starts again on the colour it found";
    EXPECT_EQ(curveColors()[16].num(), 16809984) << "Cancel keeps what the description held";
    EXPECT_EQ(colorRow(16, 1)->setColorFG(), 16809984);

    chooseColor(0x0000ff);
    EXPECT_EQ(curveColors()[16].num(), 16777216 + 0xff);
    EXPECT_EQ(colorField(1)->setColorFG(), 16777216 + 0xff);
}

TEST_F(AdvancedDialog, ACustomColourOfTheDescriptionIsWhereCustomStarts) {
    // The colours have to be in the description before the dialog opens, since Custom starts from
    // what was found then.
    pod[kPlotCurveColors] = fSuperPlotDefaultColors();
    pod[kPlotCurveColors].array()[16] = 16777216 + 10 + 20 * 256 + 30 * 65536;
    pod[kPlotCurveColors].array()[5] = "16";
    openAdvanced();
    EXPECT_EQ(colorRow(16, 1)->setColorFG(), 16777216 + 10 + 20 * 256 + 30 * 65536);
    EXPECT_EQ(colorField(5)->setColorFG(), 16777216 + 10 + 20 * 256 + 30 * 65536);
    cancelColor();
    // The colour dialog takes the bare colour without the 16777216: 10 + 5120 + 1966080 = 1971210.
    EXPECT_EQ(colorDialog().color.color, 10u + 20 * 256 + 30 * 65536);
}

TEST_F(AdvancedDialog, ThePictureGeometryAndTheFlagsEditTheDescription) {
    openAdvanced();
    const char* typed[] = {"640", "480", "10", "20", "45", "35"};
    // The six fields fill three pairs in order: 1 and 2 the picture size, 3 and 4 the offset, 5
    // and 6 the axes offset. The description keeps them as texts, so the quotes in the expected
    // values matter.
    for (std::size_t n = 1; n <= 6; ++n) {
        EXPECT_FALSE(refCast<XbpSLE>(pictureField(n))->autoTab);
        EXPECT_EQ(refCast<XbpSLE>(pictureField(n))->bufferLength, 8);
        retype(pictureField(n), typed[n - 1]);
    }
    EXPECT_EQ(show(pod[kPlotPictureSize]), R"({"640", "480"})");
    EXPECT_EQ(show(pod[kPlotOffset]), R"({"10", "20"})");
    EXPECT_EQ(show(pod[kPlotAxesOffset]), R"({"45", "35"})");

    const struct {
        const char* label;
        PlotDescriptionPos pos;
    } flags[] = {
        {"Thick line", kPlotThickLine},
        {"Use Picture Size for Print", kPlotPrintPictureSize},
        {"Print curves individualy:", kPlotPrintCurvesSeparately},
        {"One connect. line type:", kPlotOneLineType},
    };
    for (const auto& f : flags) {
        ASSERT_TRUE(flag(f.label)) << f.label;
        EXPECT_EQ(checked(flag(f.label)), pod[f.pos].logical()) << f.label;
        // Taken before the click, so the check asks for a change of state whatever the flag's
        // default is.
        const bool before = pod[f.pos].logical();
        click(flag(f.label));
        EXPECT_EQ(pod[f.pos].logical(), !before) << f.label;
    }

    click(fGetChildA(advanced, "XbpPushButton", "Close"));
    EXPECT_TRUE(advanced->isDestroyed());
    EXPECT_EQ(show(pod[kPlotPictureSize]), R"({"640", "480"})") << "nothing is undone";
    EXPECT_TRUE(dialog->isCreated()) << "the form stays";
}

TEST_F(AdvancedDialog, TheNextPlotDrawsWithWhatItHolds) {
    describeDoublingData();
    describePlainPlot();
    pod[kPlotGraphTitle] = "Doubling";
    pod[kPlotScaleFrom] = Array{"0", "0"};
    pod[kPlotScaleTo] = Array{"4", "10"};
    pod[kPlotScaleStep] = Array{"1", "2"};
    openAdvanced();
    const char* geometry[] = {"420", "330", "15", "25", "50", "45"};
    for (std::size_t n = 1; n <= 6; ++n)
        retype(pictureField(n), geometry[n - 1]);
    retype(colorField(1), "16");
    chooseColor(0x00ff00);
    click(flag("Thick line"));
    click(flag("One connect. line type:"));

    click(button("Plot"));
    EXPECT_TRUE(service.boxes().empty());
    // The plot window is found by its title, which is the graph title set above.
    const auto window = refCast<XbpDialog>(fGetChildA(AppDesktop(), "XbpDialog", "Doubling"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->currentSize(), (SizeWH{420, 330}));
    // A fixed 32-bit format lets each pixel be compared exactly with qRgb, whatever format the
    // snapshot has.
    const QImage shown = window->drawingArea()->snapshot().convertToFormat(QImage::Format_RGB32);
    int curve = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            curve += shown.pixel(x, y) == qRgb(0, 255, 0);
    // A lower bound will do, as the exact number of pixels depends on how the line is rasterised.
    EXPECT_GT(curve, 50) << "the curve in the custom colour";

    // Reading the graph from the same description shows the typed texts turned into numbers and
    // curve 1's 16 resolved to the custom colour itself.
    const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->pictureSize, (SizeWH{420, 330}));
    EXPECT_EQ(graph->origin, (GraPoint{15, 25}));
    EXPECT_EQ(graph->axesOffset, (GraPoint{50, 45}));
    EXPECT_TRUE(graph->thickLine);
    EXPECT_TRUE(graph->oneLineType);
    EXPECT_EQ(graph->styles.colors[1].num(), kGreen);
}

TEST_F(AdvancedDialog, ClearAndOpenMakeAnOpenDialogAnewWithTheValuesTheyLeave) {
    openAdvanced();
    retype(pictureField(1), "777");
    retype(colorField(1), "7");
    click(button("Clear"));
    EXPECT_TRUE(advanced->isDestroyed());
    // The new dialog bears the same title, so it is looked up again. The fixture's handle still
    // refers to the destroyed one and must be moved on before fields are read.
    const auto cleared = refCast<XbpDialog>(fGetDlgChildE(mainWindow()->drawingArea(), kTitle));
    ASSERT_TRUE(cleared);
    advanced = cleared;
    EXPECT_EQ(text(pictureField(1)), "600");
    EXPECT_EQ(text(pictureField(6)), "25");
    EXPECT_EQ(text(colorField(1)), "1");
    retype(colorField(1), "8");
    EXPECT_EQ(curveColors()[1].str(), "8") << "bound to the new arrays";

    // A description file holding other values: the open dialog shows them after "Open".
    Array other = fSuperPlotClear(fSuperPlotFillUp(fSuperPlotStartUp()));
    other[kPlotPictureSize] = Array{"512", "384"};
    other[kPlotCurveColors].array()[1] = "12";
    other[kPlotThickLine] = true;
    folder.write("other.ini", fArray2StrN(other));
    service.files = {folder / "other.ini"};
    click(button("Open"));
    EXPECT_TRUE(cleared->isDestroyed()) << "no stale field writes an old text back";
    advanced = refCast<XbpDialog>(fGetDlgChildE(mainWindow()->drawingArea(), kTitle));
    ASSERT_TRUE(advanced);
    EXPECT_EQ(text(pictureField(1)), "512");
    EXPECT_EQ(text(colorField(1)), "12");
    EXPECT_TRUE(checked(flag("Thick line")));
    // The first value comes from the file and the second from the field, which shows that the
    // remade fields write into the description just loaded.
    retype(pictureField(2), "300");
    EXPECT_EQ(show(pod[kPlotPictureSize]), R"({"512", "300"})");

    // With the Advanced dialog closed, loading a description must not bring it up: it is made anew
    // only where one was open.
    click(fGetChildA(advanced, "XbpPushButton", "Close"));
    service.files = {folder / "other.ini"};
    click(button("Open"));
    EXPECT_FALSE(fGetDlgChildE(mainWindow()->drawingArea(), kTitle)) << "none opens";
}

}  // namespace
