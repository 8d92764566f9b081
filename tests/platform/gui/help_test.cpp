/*
 * Drives the help viewer through real windows and input. The fixture writes a small topic file,
 * opens a main dialog and ties an XbpHelp to it; the tests then ask for topics by call, click or
 * F1 and compare what the index marks with what the text shows. Topics count from one in file
 * order. After simulated input dispatchAll() has to run before a test looks at the effect.
 */
#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "tests/support/gui_test.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_helpers.h"

namespace {

// Mixes both line ends and the edge cases of a heading: text ahead of the first one, "##" and "#"
// without a space, which open no topic, a heading with nothing below it, and a last line that is
// not ended. Four topics come of it.
const std::string kHelpText =
    "Text before the first topic belongs to none.\r\n"
    "# Keys\r\n"
    "F1 shows help.\r\n"
    "\r\n"
    "# General help\n"
    "Vantor draws graphs.\n"
    "## Not a topic of its own\n"
    "#Nor this\n"
    "\n"
    "\n"
    "# Empty\r\n"
    "# Last\r\n"
    "last line without an end";

class Help : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        folder.write("help.txt", kHelpText);
        main = make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{20, 20}, SizeWH{500, 400});
        main->create();
        SetAppWindow(main);
        help = make<XbpHelp>(main);
        // Topic 2 is "General help". showGeneralHelp() lands there, and so does F1 through a link
        // that has no topic id.
        help->resGeneralHelp = 2;
        help->create(folder / "help.txt", "Windows Help");
    }

    // Fetches the control anew at each call, because a closed viewer is destroyed and the next
    // show builds another. The tests call it only while a viewer is open.
    std::string shownText() const { return help->topicText()->getData().str(); }
    Value marked() const { return help->index()->getData(); }

    TempFolder folder;
    Ref<XbpDialog> main;
    Ref<XbpHelp> help;
};

TEST_F(Help, AFileIsReadAsTopicsUnderTheirHeadings) {
    const auto topics = readHelpTopics(folder / "help.txt");
    // Must stop the test on failure: the loop below runs to topics.size() and would read past the
    // four expected rows if there were more.
    ASSERT_EQ(topics.size(), 4u);
    // Lines are joined with CR LF whatever the file used, and blank lines at the end of a topic
    // are dropped, as the two before "# Empty" show.
    const struct {
        const char* title;
        const char* text;
    } expected[] = {
        {"Keys", "F1 shows help."},
        {"General help", "Vantor draws graphs.\r\n## Not a topic of its own\r\n#Nor this"},
        {"Empty", ""},
        {"Last", "last line without an end"},
    };
    for (std::size_t k = 0; k < topics.size(); ++k) {
        EXPECT_EQ(topics[k].title, expected[k].title) << k;
        EXPECT_EQ(topics[k].text, expected[k].text) << k;
    }
    EXPECT_TRUE(readHelpTopics(folder / "absent.txt").empty());
}

TEST_F(Help, TheIndexShowsEveryTopicAndAClickShowsOne) {
    help->showHelpIndex();
    const auto viewer = help->viewer();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->title(), "Windows Help");
    EXPECT_TRUE(viewer->isTopLevel());
    const auto index = help->index();
    ASSERT_EQ(index->numItems(), 4);
    EXPECT_EQ(index->getItem(2), "General help");
    // The text pane shows the title, a blank line and then the topic's own text.
    EXPECT_EQ(shownText(), "Keys\r\n\r\nF1 shows help.");
    // Without an argument SetAppFocus() changes nothing here and tells which control has the keys.
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(index));

    // Qt counts rows from 0 and getItem() counts from 1, so row 3 is the fourth topic, "Last". The
    // click goes to the viewport because visualItemRect() is measured in it.
    auto* list = static_cast<QListWidget*>(index->widget());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(3)).center());
    dispatchAll();
    EXPECT_EQ(shownText(), "Last\r\n\r\nlast line without an end");

    help->showGeneralHelp();
    EXPECT_EQ(help->viewer(), viewer) << "one viewer at a time";
    EXPECT_EQ(show(marked()), "{2}");
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test of the prefix.
    EXPECT_EQ(shownText().rfind("General help\r\n\r\nVantor draws graphs.", 0), 0u);
}

TEST_F(Help, TheCloseBoxEndsTheViewerAndTheNextShowOpensItAgain) {
    help->showHelp(3);
    const auto first = help->viewer();
    PostAppEvent(kEventClose, {}, {}, first);
    dispatchAll();
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_FALSE(help->viewer());
    // Only four topics exist, so 99 falls back to the first, in a newly opened viewer.
    help->showHelp(99);
    ASSERT_TRUE(help->viewer());
    EXPECT_EQ(shownText().rfind("Keys", 0), 0u) << "an unknown topic shows the first";
}

// Esc closes the viewer as its close box does, from its index and from its text; Tab goes from
// the one to the other.
TEST_F(Help, EscEndsTheViewerFromTheIndexOrTheText) {
    // Tab moves the keys before Esc is pressed, so the round that starts in the index closes the
    // viewer from the text, and the other round does the reverse.
    for (const bool fromIndex : {true, false}) {
        SCOPED_TRACE(fromIndex ? "index" : "text");
        fromIndex ? help->showHelpIndex() : help->showHelp(2);
        const auto viewer = help->viewer();
        ASSERT_TRUE(viewer);
        // The viewer has to be the active window, or QApplication::focusWidget() would not give
        // one of its controls to send the keys to.
        QApplication::setActiveWindow(viewer->widget());
        const Ref<XbpWindow> other =
            fromIndex ? Ref<XbpWindow>(help->topicText()) : Ref<XbpWindow>(help->index());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        dispatchAll();
        EXPECT_TRUE(other->widget()->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        dispatchAll();
        EXPECT_TRUE(viewer->isDestroyed());
        EXPECT_FALSE(help->viewer());
    }
}

TEST_F(Help, AMissingFileIsSaidInTheViewer) {
    // A second create() points the same object at another file. The viewer still opens, with a
    // single entry in the index and the missing path in the text.
    help->create(folder / "gone.HLP", "Windows Help");
    help->showHelpIndex();
    ASSERT_TRUE(help->viewer());
    EXPECT_EQ(help->index()->numItems(), 1);
    EXPECT_EQ(help->index()->getItem(1), "Help file missing");
    EXPECT_NE(shownText().find(folder / "gone.HLP"), std::string::npos) << shownText();
}

TEST_F(Help, F1ShowsTheTopicOfTheNearestLink) {
    auto field =
        make<XbpSLE>(main->drawingArea(), Ref<XbpWindow>(), PosXY{10, 10}, SizeWH{100, 24});
    field->create();
    auto label = make<XbpHelpLabel>();
    label->helpObject = help;
    // The link hangs on the main dialog, not on the field that gets F1, so it has to be found by
    // going up from the field.
    main->helpLink = label;
    for (const Value& id : {Value(), Value(4)}) {
        label->helpId = id;
        // The first round leaves the viewer open, so the main window is made active again before
        // its field can take the next F1.
        QApplication::setActiveWindow(main->widget());
        SetAppFocus(field);
        QTest::keyClick(field->widget(), Qt::Key_F1);
        dispatchAll();
        ASSERT_TRUE(help->viewer());
        EXPECT_EQ(show(marked()), id.isNil() ? "{2}" : "{4}");
    }
}

// Closed, the viewer gives the keys back to the control that had them when help was asked for,
// also after F1 in the viewer itself: without a window manager no one else takes them.
TEST_F(Help, TheViewerClosedGivesTheKeysBackToTheControlThatHadThem) {
    auto form = make<XbpDialog>(main->drawingArea(), main, PosXY{10, 10}, SizeWH{300, 200});
    form->create();
    std::vector<Ref<XbpSLE>> fields;
    // Two fields, with the second one asking for help: giving the keys back to merely the first
    // control of the form would show up.
    for (const double y : {100.0, 20.0}) {
        fields.push_back(
            make<XbpSLE>(form->drawingArea(), Ref<XbpWindow>(), PosXY{10, y}, SizeWH{100, 24}));
        fields.back()->create();
    }
    auto label = make<XbpHelpLabel>();
    label->helpObject = help;
    main->helpLink = label;
    QApplication::setActiveWindow(main->widget());
    SetAppFocus(fields[1]);
    QTest::keyClick(fields[1]->widget(), Qt::Key_F1);
    dispatchAll();
    const auto viewer = help->viewer();
    ASSERT_TRUE(viewer);
    QApplication::setActiveWindow(viewer->widget());
    EXPECT_TRUE(viewer->widget()->isAncestorOf(QApplication::focusWidget()));
    // Asks for help again while the viewer itself has the keys. This must not replace the
    // remembered control, which is still fields[1].
    help->showHelpIndex();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    dispatchAll();
    EXPECT_TRUE(viewer->isDestroyed());
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(fields[1]));
    // A window remembers its focus child even while inactive, so this and the check for the active
    // window are two separate conditions.
    EXPECT_EQ(main->widget()->focusWidget(), fields[1]->widget());
    EXPECT_EQ(QApplication::activeWindow(), main->widget());
}

}  // namespace
