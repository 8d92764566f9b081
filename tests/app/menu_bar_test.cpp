/*
 * Checks what the menu bar holds, what its entries start and how it is worked with the mouse and
 * with Alt and a letter. A click or key puts the chosen action in the queue and dispatchAll() runs
 * it, which is why ProgramEnd is expected from dispatchAll() and not from the click. Tests that
 * quit first change to a temporary folder. The last test needs no window: it reads the help file
 * and compares it with the names on the form.
 */
#include <QApplication>
#include <QTest>

#include "app/app.h"
#include "tests/support/main_window_test.h"
#include "tests/support/menu_clicks.h"
#include "tests/support/modal_runs.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/shell/shell.h"

namespace {

class MenuBar : public MainWindowTest {
  protected:
    Ref<XbpMenuBar> bar() { return mainWindow()->menuBar(); }
    // Entries count from 1. The caption slot of an entry holds either a text or a whole menu, so
    // this is meant for 2 (Samples) and 3 (Help); "Plot" and "Quit" are plain texts.
    Ref<XbpMenu> submenu(int n) { return bar()->getItem(n).get(kMenuCaption).as<XbpMenu>(); }

    // Flattens a menu into texts that can be compared in one go. The caption is tested for a
    // submenu first, because such an entry has a menu object there and no text of its own; a
    // separator is told by its style, with a missing style read as 0. The bar thus gives "Plot",
    // "menu Samples", "menu Help", "Quit".
    static std::vector<std::string> captions(const Ref<XbpMenuBase>& menu) {
        std::vector<std::string> texts;
        for (int n = 1; n <= menu->numItems(); ++n) {
            const Array line = menu->getItem(n);
            const Value caption = line.get(kMenuCaption);
            if (const auto sub = caption.as<XbpMenu>()) {
                texts.push_back("menu " + sub->title());
            } else if (line.get(kMenuStyle).numOr(0) == kMenuStyleSeparator) {
                texts.push_back("separator");
            } else {
                texts.push_back(caption.str());
            }
        }
        return texts;
    }
};

TEST_F(MenuBar, HoldsPlotSamplesHelpAndQuit) {
    EXPECT_EQ(captions(bar()),
              (std::vector<std::string>{"Plot", "menu Samples", "menu Help", "Quit"}));
    EXPECT_EQ(captions(submenu(2)),
              (std::vector<std::string>{"Lines", "Lines(2)", "Trigonometric", "r=k*fi", "Spline",
                                        "Log10", "Diff.columns length", "Histogram", "Histogram(2)",
                                        "Log10(-y),2 graphs", "Linear interpolation", "X,Y pair",
                                        "Points selection"}));
    for (int n = 1; n <= 13; ++n)
        EXPECT_TRUE(submenu(2)->getItem(n).get(kMenuAttribute).isNil()) << "no check mark";
    // The tilde stands before the letter that picks the entry: i, G and A here.
    EXPECT_EQ(captions(submenu(3)), (std::vector<std::string>{"Help ~index", "~General help",
                                                              "separator", "~About Program"}));
}

TEST_F(MenuBar, EntryKOfTheSamplesOpensSampleKPlusOneAndPlotItemOne) {
    std::vector<double> items;
    // Replaces the function that the menu calls by name, so that no form opens and the item number
    // is recorded instead.
    registerFunction("fxPlMenu1", [&items](std::span<const Value> args) {
        items.push_back(argAt(args, 1).num());
        return Value();
    });
    // The first, one from the middle and the last of the 13 samples: entry k passes k + 1, giving
    // 2, 10 and 14, since item 1 belongs to "Plot".
    for (const int k : {1, 9, 13}) {
        ASSERT_TRUE(clickMenuEntry(submenu(2), k));
        dispatchAll();
    }
    ASSERT_TRUE(clickMenuEntry(bar(), 1));
    dispatchAll();
    EXPECT_EQ(items, (std::vector<double>{2, 10, 14, 1}));
    // The recorder refers to the local `items`, so it must be taken out before the test returns; a
    // later call would write to a vector that is gone.
    registerFunction("fxPlMenu1", {});
}

TEST_F(MenuBar, TheHelpEntriesShowTheIndexAndTheGeneralTopicOfTheOneHelpObject) {
    const TempFolder folder;
    folder.write("help.HLP", "# Keys\r\nF1\r\n# General help\r\nAll of it\r\n# Third\r\nmore\r\n");
    // The run's help object is made by its first call, at start-up; here it reads a file of
    // the test's.
    const auto help = HelpObject(folder / "help.HLP", "Windows Help");
    help->create(folder / "help.HLP", "Windows Help");
    // Once the object exists, another file and title do not change it; create() above is what gave
    // it the test's file.
    EXPECT_EQ(HelpObject("other.HLP", "Other"), help) << "made once";
    EXPECT_EQ(help->helpFile(), folder / "help.HLP");

    ASSERT_TRUE(clickMenuEntry(submenu(3), 1));
    dispatchAll();
    ASSERT_TRUE(help->viewer());
    EXPECT_EQ(help->viewer()->title(), "Windows Help");
    // One index line for each "# " heading of the file.
    EXPECT_EQ(help->index()->numItems(), 3);
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(help->index()));

    ASSERT_TRUE(clickMenuEntry(submenu(3), 2));
    dispatchAll();
    // The general help is topic 2, so the second line of the index is selected. The text then
    // shows the heading, an empty line and the topic's body without the line end that closes it in
    // the file.
    EXPECT_EQ(show(help->index()->getData()), "{2}");
    EXPECT_EQ(help->topicText()->getData().str(), "General help\r\n\r\nAll of it");
}

TEST_F(MenuBar, QuitSavesTheDescriptionAndEndsTheProgram) {
    const TempFolder folder;
    const CurrentDirGuard here(folder.path());
    folder.write("MinMax.LOG", "x");
    // A marker in the first element of the current description. The settings file must begin with
    // it, which shows that quitting wrote the values as they stood at that moment.
    global("aPodPlot").array()[1] = "Quit.DAT";
    ASSERT_TRUE(clickMenuEntry(bar(), 4));
    EXPECT_THROW(dispatchAll(), ProgramEnd);
    EXPECT_FALSE(FILEEXISTS(folder / "MinMax.LOG"));
    EXPECT_EQ(MEMOREAD(programFolder + "VantorWin.INI").rfind("Quit.DAT\r\n", 0), 0u);
}

// Without a mouse: each title opens with Alt and its first letter, which the bar underlines,
// the program's captions staying as they are; Alt+Q runs Quit.
TEST_F(MenuBar, EveryTitleOpensWithAltAndItsFirstLetter) {
    QStringList titles;
    // The widget marks its letters with "&", while captions() above still finds the program's own
    // texts without one.
    for (const QAction* action : bar()->widget()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"&Plot", "&Samples", "&Help", "&Quit"}));

    // A key event needs a widget that has the focus, so the window is made active and given the
    // focus before each key sequence.
    QApplication::setActiveWindow(mainWindow()->widget());
    SetAppFocus(mainWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), submenu(2)->widget());
    // The first Esc closes the popup and the second takes the keys off the bar, so that Alt+Q
    // below starts with the menus closed.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(bar()->widget(), Qt::Key_Escape);

    const TempFolder folder;
    const CurrentDirGuard here(folder.path());
    QApplication::setActiveWindow(mainWindow()->widget());
    SetAppFocus(mainWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
    EXPECT_THROW(dispatchAll(), ProgramEnd);
}

// With a menu open, Alt and another title's letter go on as they do with the menus closed: the
// Samples menu gives way to the Help menu, and Quit ends the program with its settings written.
TEST_F(MenuBar, AnotherTitlesAltAndLetterWithAMenuOpenGoesToThatTitle) {
    const TempFolder folder;
    const CurrentDirGuard here(folder.path());
    QApplication::setActiveWindow(mainWindow()->widget());
    SetAppFocus(mainWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), submenu(2)->widget());
    // With a menu open the keys go to the popup and not to the bar, so the popup has to pass on a
    // letter that belongs to another title.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_H, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), submenu(3)->widget());
    EXPECT_FALSE(submenu(2)->widget()->isVisible());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Q, Qt::AltModifier);
    // The menu is already closed before the queue is worked through; quitting itself waits for
    // dispatchAll().
    EXPECT_FALSE(QApplication::activePopupWidget());
    EXPECT_THROW(dispatchAll(), ProgramEnd);
    EXPECT_TRUE(FILEEXISTS(programFolder + "VantorWin.INI"));
}

// Every entry of the Help menu marks a letter of its own, which no title of the bar marks
// either, so that Alt with a title's letter still goes to that title from the open menu: A in
// the open menu shows the About box.
TEST_F(MenuBar, EveryEntryOfTheHelpMenuHasALetterOfItsOwn) {
    // Collects the letter after "&" of each action in capitals, so "Help &index" gives I. An entry
    // without a mark gives "?", which makes the comparison fail instead of going unnoticed;
    // separators have no letter and are left out.
    const auto marked = [](const QWidget* widget) {
        QString letters;
        for (const QAction* action : widget->actions()) {
            const QString text = action->text();
            const qsizetype at = text.indexOf('&');
            if (!action->isSeparator()) letters += at >= 0 ? text[at + 1].toUpper() : QChar('?');
        }
        return letters;
    };
    const QString entries = marked(submenu(3)->widget());
    EXPECT_EQ(entries, "IGA");
    // The titles mark P, S, H and Q, none of which may be among I, G and A.
    for (const QChar title : marked(bar()->widget()))
        EXPECT_FALSE(entries.contains(title)) << title.toLatin1();

    QApplication::setActiveWindow(mainWindow()->widget());
    SetAppFocus(mainWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), submenu(3)->widget());
    bool shown = false;
    whileOpen(
        "About Program",
        [&] {
            // Sent without Alt to the open popup, inside whileOpen so that the box it brings up is
            // seen and then ended with Esc.
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
            dispatchAll();
            return 0;
        },
        [&](const Ref<XbpDialog>&) { shown = true; },
        [](const Ref<XbpDialog>& box) { pressKey(box, Qt::Key_Escape); });
    EXPECT_TRUE(shown);
}

TEST(HelpFile, HasTheKeysAndTheGeneralTopicFirstAndNamesEveryFieldAndButtonOfTheForm) {
    const auto topics = readHelpTopics(VANTOR_HELP_FILE);
    // Stops here if topics are missing, as the next lines index the first two.
    ASSERT_GE(topics.size(), 2u);
    EXPECT_EQ(topics[0].title, "Keys and mouse");
    EXPECT_EQ(topics[1].title, "General help");
    const std::string text = MEMOREAD(VANTOR_HELP_FILE);
    // The quotes are part of what is searched for, so a word such as Plot or Print in running text
    // does not count. The names must match the form letter for letter; a label changed there has
    // to be changed in the help file and in this list too.
    for (const char* name : {"\"Select\"",
                             "\"View\"",
                             "\"X column:\"",
                             "\"Y column:\"",
                             "\"Skip lines:\"",
                             "\"Delimiter:\"",
                             "\"From:\"",
                             "\"To:\"",
                             "\"Increment:\"",
                             "\"Log:\"",
                             "\"Axes Title:\"",
                             "\"Min,Max\"",
                             "\"Advanced\"",
                             "\"Graph Title:\"",
                             "\"Curve Label(s):\"",
                             "\"Read from file:\"",
                             "\"Font(Title;Numer.):\"",
                             "\"Capture file:\"",
                             "\"Connect points:\"",
                             "\"Markers:\"",
                             "\"Grid Lines:\"",
                             "\"X as string:\"",
                             "\"Histogram:\"",
                             "\"Uncertainity:\"",
                             "\"Spline:\"",
                             "\"Clipboard:\"",
                             "\"Double graph:\"",
                             "\"Linear interpolation:\"",
                             "\"Select points:\"",
                             "\"X,Y in pairs:\"",
                             "\"Capture picture:\"",
                             "\"Clear\"",
                             "\"Open\"",
                             "\"Save as\"",
                             "\"Plot\"",
                             "\"Print\"",
                             "\"Close\"",
                             "\"Custom\"",
                             "\"Thick line\"",
                             "\"Use Picture Size for Print\"",
                             "\"One connect. line type\"",
                             "\"Print curves individualy\""})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

}  // namespace
