#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>
#include <cmath>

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

// A text longer than the line takes the lines it needs, whole: the line grows upward over the
// bottom of the main window's drawing area, which keeps its place and size, the bar's line above
// it goes up with it, and each line of the text is drawn; a short text takes one line again.
// It needs no tip where the mouse rests.
TEST_F(StatusLine, ALongTextTakesTheLinesItNeeds) {
    const Ref<XbpDrawingArea> area = mainWindow()->drawingArea();
    const PosXY areaPos = area->currentPos();
    const SizeWH areaSize = area->currentSize();
    std::string text = "Paint! ";
    for (int k = 0; k < 6; ++k) {
        if (k > 0) text += "; ";
        text += "the blank line at line 156 ended the data, 1010 lines after it not read";
    }
    fxMsg(text, "R");
    const Ref<XbpStatic> line = statusLine();
    QWidget* widget = line->widget();
    ASSERT_NE(widget, nullptr);
    const QFontMetrics metrics(widget->font());
    const double width = line->currentSize().width;
    const int lines = metrics
                          .boundingRect(QRect(0, 0, static_cast<int>(width), 10000),
                                        Qt::TextWordWrap, QString::fromStdString(text))
                          .height() /
                      metrics.lineSpacing();
    EXPECT_GE(lines, 3);
    const double height = line->currentSize().height;
    EXPECT_GE(height, lines * metrics.lineSpacing());
    EXPECT_LT(height, (lines + 1) * metrics.lineSpacing());
    EXPECT_EQ(line->currentPos(), (PosXY{0, 0}));
    EXPECT_EQ(widget->height(), height);
    EXPECT_EQ(mainWindow()->childList()[2]->currentPos(), (PosXY{0, height}));
    EXPECT_EQ(area->currentPos(), areaPos);
    EXPECT_EQ(area->currentSize(), areaSize);
    EXPECT_EQ(line->tipText(), "") << "it shows whole";
    // Dark red ink in every line's band of pixel rows.
    const QImage shown = widget->grab().toImage();
    const int top = (static_cast<int>(height) - lines * metrics.lineSpacing()) / 2;
    for (int k = 0; k < lines; ++k) {
        int ink = 0;
        for (int y = top + k * metrics.lineSpacing(); y < top + (k + 1) * metrics.lineSpacing();
             ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y);
                ink += qRed(p) > 2 * qGreen(p) + 40 ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 20) << "line " << k + 1;
    }

    fxMsg("short");
    EXPECT_EQ(line->currentSize(), (SizeWH{width, 16}));
    EXPECT_EQ(mainWindow()->childList()[2]->currentPos(), (PosXY{0, 16}));
}

// The line grows up to a third of the drawing area, above which the forms stand; a text that
// does not show whole even so, or a word wider than the line, as a data file's long path makes
// it, shows whole where the mouse rests.
TEST_F(StatusLine, ATextThatDoesNotShowWholeShowsWhereTheMouseRests) {
    const double most = std::floor(mainWindow()->drawingArea()->currentSize().height / 3);
    std::string many;
    for (int k = 0; k < 100; ++k)
        many += "2630 of 3376 rows without a number in X column 1, the first in line 3; ";
    // Appended piece by piece: g++ 12 at -O3 mistakes the sum of the pieces for an oversized copy.
    std::string path = "Paint! 12 rows read from ";
    path.append(200, 'd').append("/data.dat");
    for (const std::string& text : {many, path}) {
        fxMsg(text, "R");
        QWidget* line = statusLine()->widget();
        ASSERT_NE(line, nullptr);
        if (text == many) {
            EXPECT_EQ(statusLine()->currentSize().height, most);
        }
        const QPoint at(line->width() - 5, line->height() / 2);
        QHelpEvent rest(QEvent::ToolTip, at, line->mapToGlobal(at));
        QApplication::sendEvent(line, &rest);
        EXPECT_EQ(QToolTip::text().toStdString(), text);
        QToolTip::hideText();
    }

    fxMsg("short");
    EXPECT_EQ(statusLine()->widget()->toolTip().toStdString(), "");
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
