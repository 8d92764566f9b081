#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "tests/support/main_window_test.h"
#include "ulk2win/convert/convert.h"

namespace {

class StatusLine : public MainWindowTest {};

TEST_F(StatusLine, WritesShowTheTextInTheColourOfTheirLetters) {
    const struct {
        Value message, color, add;
        std::string shown;
        int colour;
    } cases[] = {
        {"Saved", Value(), Value(), "Saved", 9},       // no letters: dark blue
        {"Error!", "R", Value(), "Error!", 10},        // dark red
        {"x", " R ", Value(), "x", 10},                // blanks around the letters
        {"x", "GR+", Value(), "x", 7},                 // bright
        {"x", Value(), " more", "x", 9},               // an added text needs no message
        {Value(), Value(), " more", "start more", 9},  // the current text and the addition
    };
    for (const auto& c : cases) {
        fxMsg("start", "R");
        EXPECT_EQ(fxMsg(c.message, c.color, c.add), "start");
        EXPECT_EQ(statusLine()->caption().strOr("?"), c.shown);
        EXPECT_EQ(statusColour(), c.colour);
    }
}

TEST_F(StatusLine, LettersThatNameNoColourKeepTheColour) {
    for (const char* letters : {"r", "Q", ""}) {
        fxMsg("before", "G");
        fxMsg("x", letters);
        EXPECT_EQ(statusColour(), 12) << letters;
        EXPECT_EQ(statusLine()->caption().str(), "x");
    }
}

TEST_F(StatusLine, AReadChangesNothing) {
    fxMsg("Error!", "R");
    EXPECT_EQ(fxMsg(), "Error!");
    EXPECT_EQ(statusLine()->caption().str(), "Error!");
    EXPECT_EQ(statusColour(), 10);
}

TEST_F(StatusLine, TheNewStatusLineIsFoundAfterARebuild) {
    fxMsg("old line");
    const Ref<XbpStatic> old = statusLine();
    old->destroy();
    auto line = make<XbpStatic>(mainWindow(), Ref<XbpWindow>(), PosXY{}, SizeWH{100, 16});
    line->create();
    EXPECT_EQ(fxMsg("new line"), "");
    EXPECT_EQ(line->caption().str(), "new line");
}

// A text wider than the window, as a data file's long path makes it, is cut at the window's
// edge; where the mouse rests on the line it shows whole.
TEST_F(StatusLine, ATextCutAtTheEdgeShowsWholeWhereTheMouseRests) {
    // Appended piece by piece: g++ 12 at -O3 mistakes the sum of the pieces for an oversized copy.
    std::string text = "Paint! 12 rows read from ";
    text.append(200, 'd').append("/data.dat");
    fxMsg(text, "R");
    QWidget* line = statusLine()->widget();
    ASSERT_NE(line, nullptr);
    const QPoint at(line->width() - 5, line->height() / 2);
    QHelpEvent rest(QEvent::ToolTip, at, line->mapToGlobal(at));
    QApplication::sendEvent(line, &rest);
    EXPECT_EQ(QToolTip::text().toStdString(), text);
    QToolTip::hideText();

    fxMsg("short");
    EXPECT_EQ(line->toolTip().toStdString(), "short");
}

TEST_F(StatusLine, WithoutAMainWindowNothingHappens) {
    mainWindow()->destroy();
    EXPECT_EQ(fxMsg("nobody reads this", "R"), "");
    EXPECT_EQ(fxMsg(), "");
}

TEST(ColourLetters, LettersBecomePaletteColours) {
    const struct {
        const char* letters;
        int fallback;
        int colour;
    } cases[] = {
        {"N", 4, 1},   {"B", 4, 9},   {"G", 4, 12},   {"BG", 4, 13}, {"R", 4, 10},
        {"RB", 4, 11}, {"GR", 4, 14}, {"W", 4, 15},   {"N+", 4, 8},  {"W+", 4, 0},
        {"+", 4, 4},   {"BG+", 4, 6}, {"GB+", 4, 5},  {"GB", 4, 4},  {"RB+", 4, 4},
        {"GR+", 4, 7}, {"b", 4, 4},   {" G ", 4, 12}, {"", -3, -3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fColorPretvorba(c.letters, c.fallback), c.colour) << c.letters;
    }
}

TEST(ColourLetters, PairsGiveForegroundAndBackground) {
    const struct {
        Value pair;
        int fore, back;
    } cases[] = {
        {Value(), 1, 0}, {"   ", 1, 0},  {"R", 10, -2},
        {"/B", -3, 9},   {"W+/B", 0, 9}, {"B/W", 9, 15},
    };
    for (const auto& c : cases) {
        const Array colours = fCli2XbaC(c.pair);
        EXPECT_EQ(colours[1].num(), c.fore) << c.pair.strOr("NIL");
        EXPECT_EQ(colours[2].num(), c.back) << c.pair.strOr("NIL");
    }
}

class NamedCaption : public MainWindowTest {};

TEST_F(NamedCaption, AChildsCaptionIsReplacedByName) {
    const Ref<XbpDrawingArea> area = mainWindow()->drawingArea();
    auto field = make<XbpStatic>(area, Ref<XbpWindow>(), PosXY{}, SizeWH{100, 16});
    field->setName(405);
    field->setCaption("before");
    field->create();
    EXPECT_EQ(fxMsg1(area, 405, "after"), "before");
    EXPECT_EQ(field->caption().str(), "after");
    EXPECT_EQ(fxMsg1(area, 405, Value()), "");
    EXPECT_EQ(fxMsg1(area, 406, "nobody"), "");
    EXPECT_EQ(field->caption().str(), "after");
}

}  // namespace
