/*
 * Drives the controls as a user would, with Qt key and mouse events, and checks what the program
 * sees through data links, callbacks and getData(). The fixture opens a dialog, and make_() places
 * controls on its drawing area; tests set the fields that shape a control before calling create().
 * A user's action is only queued at first, so callbacks are checked after dispatchAll() has
 * delivered the events. Entry numbers and Array positions count from 1, while Qt's own items and
 * actions count from 0.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "tests/support/gui_test.h"
#include "tests/support/test_helpers.h"

namespace {

// Where a click hits the box of a check box or radio button.
const QPoint kOnTheBox(8, 12);

// Builds one active dialog for each test. The dialog has to be the active window for keyboard
// focus to work, and the queue is emptied at the end so that a test starts without events left
// from the dialog's creation.
class Controls : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        dialog =
            make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{20, 20}, SizeWH{500, 400});
        dialog->create();
        QApplication::setActiveWindow(dialog->widget());
        area = dialog->drawingArea();
        dispatchAll();
    }

    // Only constructs the control, so the caller can still set type, buffer length or selection
    // before create(). Without a parent it goes on the dialog's drawing area.
    template <class T>
    Ref<T> make_(PosXY pos = {10, 10}, SizeWH size = {150, 24}, Ref<XbpWindow> parent = {}) {
        return make<T>(parent ? parent : Ref<XbpWindow>(area), Ref<XbpWindow>(), pos, size);
    }

    // A data link over one element of a shared array, as the form builders bind their fields.
    static std::function<Value(const Value&)> linkTo(Array data, std::size_t n) {
        // NIL only reads the element; any other value is stored first. The closure's copy of the
        // Array shares its elements with the caller's, which is why writes through the link show
        // up in the caller's description.
        return [data, n](const Value& v) mutable -> Value {
            if (!v.isNil()) data[n] = v;
            return data[n];
        };
    }

    // A menu entry's block that notes the number it is called with.
    static Block noting(std::vector<int>& calls) {
        // The block keeps a reference to the vector, so the vector must outlive every menu entry
        // that uses the block.
        return Block([&calls](std::span<const Value> args) {
            calls.push_back(static_cast<int>(args[0].num()));
            return Value();
        });
    }

    Ref<XbpDialog> dialog;
    Ref<XbpDrawingArea> area;
};

TEST_F(Controls, BoundEntryFieldsAndCheckBoxesWriteIntoTheSharedArray) {
    Array description{"data.dat", "12", false};
    auto file = make_<XbpSLE>({10, 100});
    file->bufferLength = 80;
    file->create();
    auto count = make_<XbpSLE>({10, 70});
    count->bufferLength = 3;
    count->create();
    auto check = make_<XbpCheckBox>({10, 40});
    check->create();
    int field = 1;
    // The first field is linked to element 1 and the second to element 2. Each key makes a field
    // call getData(), which passes its text on through the link; setData(Value()) works the other
    // way and fills the field from the linked element.
    for (const auto& f : {file, count}) {
        f->dataLink = linkTo(description, field++);
        f->keyboard = [](const Value&, const Value&, const Ref<XbpWindow>& self) {
            self->getData();
        };
        f->setData(Value());
    }
    check->selected = [description](const Value& state, const Value&,
                                    const Ref<XbpWindow>&) mutable { description[3] = state; };
    check->setData(description[3]);
    EXPECT_EQ(static_cast<QLineEdit*>(file->widget())->text(), "data.dat");

    file->widget()->setFocus();
    QTest::keyClick(file->widget(), Qt::Key_End);
    QTest::keyClicks(file->widget(), "x");
    count->widget()->setFocus();
    QTest::keyClick(count->widget(), Qt::Key_End);
    QTest::keyClick(count->widget(), Qt::Key_Backspace);
    // End and Backspace turn "12" into "1"; typing 3 and 4 gives "134", and the 5 no longer fits
    // into the buffer of three.
    QTest::keyClicks(count->widget(), "345");  // the buffer holds three
    QTest::mouseClick(check->widget(), Qt::LeftButton, {}, kOnTheBox);
    dispatchAll();
    EXPECT_EQ(description[1].str(), "data.datx");
    EXPECT_EQ(description[2].str(), "134");
    EXPECT_TRUE(description[3].logical());

    QTest::mouseClick(check->widget(), Qt::LeftButton, {}, kOnTheBox);
    dispatchAll();
    EXPECT_FALSE(description[3].logical());
}

// A text the program puts into a field too narrow for it shows from its start, in an entry
// field and in an editable combo box; the user's typing goes where the user puts the cursor.
TEST_F(Controls, AFieldShowsTheProgramsTextFromItsStart) {
    const std::string labels = "graf1,graf2,graf3,graf4,graf5,graf6,graf7,graf8,graf9";
    auto field = make_<XbpSLE>({10, 100}, {80, 24});
    field->bufferLength = 200;
    field->create();
    auto combo = make_<XbpComboBox>({10, 60}, {80, 24});
    // Type 2 gives an editable combo box; Qt has a line edit to return only for that kind.
    combo->type = 2;
    combo->bufferLength = 200;
    combo->create();
    const struct {
        const char* what;
        Ref<XbpWindow> control;
        QLineEdit* edit;
    } cases[] = {
        {"entry field", field, static_cast<QLineEdit*>(field->widget())},
        {"combo box", combo, static_cast<QComboBox*>(combo->widget())->lineEdit()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.control->setData(labels);
        EXPECT_EQ(c.edit->cursorPosition(), 0);
        // The cursor is at position 0, so its rectangle lies near the left edge only if the field
        // is scrolled to the start of the text.
        EXPECT_LT(c.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 10)
            << "the start in view";
        c.edit->setFocus();
        QTest::keyClick(c.edit, Qt::Key_End);
        QTest::keyClicks(c.edit, ",x");
        EXPECT_EQ(c.edit->text().toStdString(), labels + ",x");
        // The text has 53 characters, nine names of five and eight commas, so after typing two
        // more the cursor stands at 55.
        EXPECT_EQ(c.edit->cursorPosition(), static_cast<int>(labels.size()) + 2);
    }
}

// The group comes from the parent alone: clicking the first button clears the third, which started
// selected, but not the button in the other static.
TEST_F(Controls, RadioButtonsOfOneParentFormAGroup) {
    auto frame = make_<XbpStatic>({10, 10}, {200, 120});
    frame->type = kStaticGroupBox;
    frame->create();
    auto other = make_<XbpStatic>({250, 10}, {200, 120});
    other->create();
    std::vector<Ref<XbpRadioButton>> group;
    for (int k = 0; k < 3; ++k) {
        auto b = make_<XbpRadioButton>({10, 10.0 + 30 * k}, {150, 24}, frame);
        b->setCaption("choice " + std::to_string(k + 1));
        b->selection = k == 2;
        b->create();
        group.push_back(b);
    }
    auto alone = make_<XbpRadioButton>({10, 10}, {150, 24}, other);
    alone->selection = true;
    alone->create();
    int chosen = 0;
    group[0]->selected = [&](const Value& on, const Value&, const Ref<XbpWindow>&) {
        chosen = on.logical() ? 1 : -1;
    };

    QTest::mouseClick(group[0]->widget(), Qt::LeftButton, {}, kOnTheBox);
    dispatchAll();
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(group[0]->getData().logical());
    EXPECT_FALSE(group[2]->getData().logical());
    EXPECT_TRUE(alone->getData().logical()) << "another parent, another group";

    // Qt's exclusive buttons refuse to uncheck the one that is checked, yet the program must be
    // able to leave a whole group without a choice.
    for (const auto& b : group)
        b->setData(false);
    for (const auto& b : group)
        EXPECT_FALSE(b->getData().logical()) << "no button selected";
    group[1]->setData(true);
    EXPECT_TRUE(group[1]->getData().logical());
}

TEST_F(Controls, ListBoxesMarkEntriesAndReportChoices) {
    auto list = make_<XbpListBox>({10, 10}, {150, 120});
    // An entry added before create() must be kept; it is entry 1 in what follows.
    list->addItem("Lines");
    list->create();
    list->addItem("Spline");
    list->addItem("Log10");
    std::vector<std::string> log;
    list->itemMarked = [&](const Value& n, const Value&, const Ref<XbpWindow>&) {
        log.push_back("marked " + std::to_string(static_cast<int>(n.num())));
    };
    list->itemSelected = [&](const Value& n, const Value&, const Ref<XbpWindow>&) {
        log.push_back("selected " + std::to_string(static_cast<int>(n.num())));
    };
    EXPECT_EQ(list->numItems(), 3);
    EXPECT_EQ(list->getItem(2), "Spline");
    // A number past the last entry gives an empty text.
    EXPECT_EQ(list->getItem(4), "");

    list->setData(Array{2}, true);
    ASSERT_EQ(list->getData().array().size(), 1u);
    EXPECT_EQ(list->getData().array()[1].num(), 2);
    EXPECT_EQ(dispatchAll(), 0) << "marking by the program is no user's choice";

    auto* widget = static_cast<QListWidget*>(list->widget());
    const QPoint third = widget->visualItemRect(widget->item(2)).center();
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, third);
    // Only the ends of the log are checked, because the click and the double click may report the
    // mark more than once before the choice arrives.
    QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, third);
    dispatchAll();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "marked 3");
    EXPECT_EQ(log.back(), "selected 3");

    // Later entries move up by one after a deletion, so "Spline" goes from 2 to 1.
    list->delItem(1);
    EXPECT_EQ(list->getItem(1), "Spline");
    list->clear();
    EXPECT_EQ(list->numItems(), 0);
    EXPECT_TRUE(list->getData().array().empty());
}

TEST_F(Controls, ComboBoxesShowTheirValueAndReportChoices) {
    auto editable = make_<XbpComboBox>();
    editable->type = 2;
    editable->bufferLength = 5;
    editable->create();
    editable->addItem("one");
    editable->addItem("two");
    editable->setData("typed text");
    EXPECT_EQ(editable->getData().str(), "typed") << "the buffer holds five";

    auto list = make_<XbpComboBox>({10, 50});
    list->create();
    list->addItem("one");
    list->addItem("two");
    list->setData("two");
    EXPECT_EQ(list->getData().str(), "two");
    int chosen = 0;
    list->itemSelected = [&](const Value& n, const Value&, const Ref<XbpWindow>&) {
        chosen = static_cast<int>(n.num());
    };
    // Qt sends this signal for a choice made by the user. Its index 0 must reach the program as
    // entry 1.
    emit static_cast<QComboBox*>(list->widget())->activated(0);
    dispatchAll();
    EXPECT_EQ(chosen, 1);
}

// CR LF, a lone CR and a lone LF each end one line and come back as CR LF. In the fourth text, CR
// then CR LF, LF then CR, and CR LF then LF are two line ends each, so an empty line stands
// between the letters. The fifth is not valid UTF-8 as a whole, so its bytes are taken as code
// page 1250 and return unchanged.
TEST_F(Controls, MultiLineEditsGiveTheirLinesEndedByCrLf) {
    auto mle = make_<XbpMLE>({10, 10}, {200, 100});
    mle->create();
    const struct {
        const char* given;
        const char* read;
    } cases[] = {
        {"one\r\ntwo\r\n", "one\r\ntwo\r\n"},
        {"lone\nline feeds", "lone\r\nline feeds"},
        {"lone\rreturns\r", "lone\r\nreturns\r\n"},
        {"a\r\r\nb\n\rc\r\n\nd", "a\r\n\r\nb\r\n\r\nc\r\n\r\nd"},
        {"\xe8\r\n\xc5\xa1\r", "\xe8\r\n\xc5\xa1\r\n"},
        {"", ""},
    };
    for (const auto& c : cases) {
        mle->setData(c.given);
        EXPECT_EQ(show(mle->getData()), show(c.read)) << show(c.given);
    }
}

// Every key and every loss of the focus read an edit's text: a long text is read from Qt once
// after each change, and a text of ASCII lines ended by CR LF, as data files hold them, is not
// read back at all until it is changed.
TEST_F(Controls, AMultiLineEditReadsItsTextOnlyOnceItHasChanged) {
    auto mle = make_<XbpMLE>({10, 10}, {200, 100});
    mle->create();
    std::string ascii, utf8, codePage;
    for (int i = 0; i < 2000; ++i) {
        // The first text already has the form that getData() returns. The second has to change: LF
        // becomes CR LF, and the two letters shrink from two bytes each to E8 and 9A, which
        // followed by CR cannot be mistaken for UTF-8.
        ascii += std::to_string(i) + "\t0.5 -1E3\r\n";
        utf8 += std::to_string(i) + " \xc4\x8d\xc5\xa1\n";
        codePage += std::to_string(i) + " \xe8\x9a\r\n";
    }
    const struct {
        const char* name;
        Value given;
        std::string read;
    } cases[] = {
        {"ASCII, CR LF", ascii, ascii},
        {"UTF-8 letters that code page 1250 holds, LF", utf8, codePage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mle->setData(c.given);
        const Value first = mle->getData();
        EXPECT_EQ(first.text(), c.read);
        if (c.given.text() == c.read) {
            // Equal addresses mean that both values share one stored string, so the text was not
            // rebuilt. The constant holds the first result alive, which keeps the address
            // comparison below meaningful too.
            EXPECT_EQ(first.text().data(), c.given.text().data()) << "read back";
        }
        // Moving the cursor is a key press but no change, so the same string must be returned. The
        // X typed next does change the text, and after Backspace it must again equal the expected
        // one.
        QTest::keyClick(mle->widget(), Qt::Key_Down);
        EXPECT_EQ(mle->getData().text().data(), first.text().data()) << "read again";
        QTest::keyClick(mle->widget(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(mle->widget(), Qt::Key_X);
        EXPECT_EQ(mle->getData().text(), "x" + c.read);
        QTest::keyClick(mle->widget(), Qt::Key_Backspace);
        EXPECT_EQ(mle->getData().text(), c.read);
    }
}

// Qt shapes a long line anew at every repaint unless its layout keeps the shaping: the long
// lines in view keep it, and give it back once they leave the view; the text stays whole and
// the cursor finds its way through such a line again.
TEST_F(Controls, AMultiLineEditKeepsTheShapingOfTheLongLinesInViewOnly) {
    auto mle = make_<XbpMLE>({10, 10}, {200, 100});
    // Without wrapping, each long line stays a single row. The text has 102 blocks: the long ones
    // are 0 and 101, with a hundred short ones between, so the field cannot show both long ones at
    // once.
    mle->wordWrap = false;
    mle->create();
    const std::string longLine(5000, '7');
    std::string text = longLine + "\r\n";
    for (int i = 0; i < 100; ++i)
        text += "short\r\n";
    text += longLine;
    mle->setData(text);
    auto* edit = static_cast<QPlainTextEdit*>(mle->widget());
    const auto keeps = [edit](int block) {
        return edit->document()->findBlockByNumber(block).layout()->cacheEnabled();
    };
    // The view has to be painted, and pending events handled, before the layouts show which lines
    // keep their shaping.
    const auto shows = [edit] {
        edit->viewport()->repaint();
        QApplication::processEvents();
    };
    shows();
    EXPECT_TRUE(keeps(0));
    EXPECT_FALSE(keeps(1)) << "a short line";
    EXPECT_FALSE(keeps(101));

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    shows();
    EXPECT_FALSE(keeps(0)) << "out of view";
    EXPECT_EQ(edit->document()->findBlockByNumber(0).layout()->lineCount(), 0) << "given back";
    EXPECT_TRUE(keeps(101));

    // The first line's layout was emptied while out of view. End must still find the position
    // after its 5000 characters, which the x inserted there proves.
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_X);
    shows();
    EXPECT_TRUE(keeps(0));
    EXPECT_FALSE(keeps(101));
    EXPECT_EQ(mle->getData().text(), longLine + "x" + text.substr(longLine.size()));
}

// Each action starts where the one before ended: 10 + 1 = 11, then a page of 5 to 16, back by one
// to 15, and finally to the upper end, 40. The callback's first argument holds the position and
// then the command.
TEST_F(Controls, ScrollBarsReportPositionAndCommand) {
    auto bar = make_<XbpScrollBar>({10, 10}, {200, 16});
    bar->range = Array{1, 40};
    bar->create();
    bar->setScrollBoxSize(5);
    bar->setData(10);
    EXPECT_EQ(bar->getData().num(), 10);
    Value last;
    bar->scroll = [&](const Value& mp1, const Value&, const Ref<XbpWindow>&) { last = mp1; };
    auto* widget = static_cast<QScrollBar*>(bar->widget());
    const struct {
        QAbstractSlider::SliderAction action;
        int position;
        int command;
    } cases[] = {
        {QAbstractSlider::SliderSingleStepAdd, 11, kScrollNextLine},
        {QAbstractSlider::SliderPageStepAdd, 16, kScrollNextPage},
        {QAbstractSlider::SliderSingleStepSub, 15, kScrollPrevLine},
        {QAbstractSlider::SliderToMaximum, 40, kScrollPosition},
    };
    for (const auto& c : cases) {
        widget->triggerAction(c.action);
        dispatchAll();
        ASSERT_TRUE(last.isArray());
        EXPECT_EQ(last.array()[1].num(), c.position);
        EXPECT_EQ(last.array()[2].num(), c.command);
    }
}

TEST_F(Controls, MenuEntriesCallTheirBlocksWithTheirNumber) {
    auto bar = dialog->menuBar();
    std::vector<int> calls;
    const Block note = noting(calls);
    auto samples = make<XbpMenu>(bar);
    samples->setTitle("~Samples");
    samples->create();
    samples->addItem(Array{"Lines", note, 0, 0});
    samples->addItem(Array{Value(), Value(), kMenuStyleSeparator, 0});
    samples->addItem(Array{"Spline", note, 0, kMenuAttrChecked});
    bar->addItem(Array{"Plot", note, 0, 0});
    bar->addItem(Array{samples, Value(), 0, 0});
    EXPECT_EQ(bar->numItems(), 2);
    EXPECT_EQ(dialog->childList()[1], Ref<XbpWindow>(bar)) << "the menu bar is the second child";

    auto* qtBar = static_cast<QMenuBar*>(bar->widget());
    ASSERT_EQ(qtBar->actions().size(), 2);
    EXPECT_EQ(qtBar->actions()[1]->text(), "&Samples");
    const auto entries = static_cast<QMenu*>(samples->widget())->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(entries[1]->isSeparator());
    EXPECT_TRUE(entries[2]->isChecked());

    // Triggering a checkable action makes Qt toggle it, but the check mark belongs to the program
    // and must still be there after the event is delivered. Spline reports 3 because the separator
    // is entry 2, and Plot is entry 1 of the bar itself.
    entries[2]->trigger();
    qtBar->actions()[0]->trigger();
    dispatchAll();
    EXPECT_EQ(calls, (std::vector<int>{3, 1})) << "separators count";
    EXPECT_TRUE(entries[2]->isChecked()) << "the menu line keeps its check mark";
    EXPECT_EQ(samples->getItem(3)[4].num(), kMenuAttrChecked);

    samples->setItem(3, Array{"Spline", note, 0, 0});
    // The actions are fetched again instead of using the earlier list, so the check also holds if
    // setItem() replaces the action.
    EXPECT_FALSE(static_cast<QMenu*>(samples->widget())->actions()[2]->isChecked());
}

// A user without a mouse reaches every title of a menu bar: Alt with a title's letter (marked by
// the program, or else its first letter no title before it took) chooses it or opens its menu;
// F10, or Alt alone, selects the first title, from which the arrows and Enter go on. The keys
// then go back to where they were. The program's captions stay as they are.
TEST_F(Controls, TheMenuBarIsReachedFromTheKeyboard) {
    auto bar = dialog->menuBar();
    std::vector<int> calls;
    const Block note = noting(calls);
    auto samples = make<XbpMenu>(bar);
    samples->setTitle("Samples");
    samples->create();
    samples->addItem(Array{"Lines", note});
    samples->addItem(Array{"Spline", note});
    bar->addItem(Array{"Plot", note});
    bar->addItem(Array{samples, Value()});
    bar->addItem(Array{"Print", note});
    bar->addItem(Array{"~Help", note});
    bar->addItem(Array{"Quit", note});
    auto field = make_<XbpSLE>();
    field->create();
    dispatchAll();

    auto* qtBar = static_cast<QMenuBar*>(bar->widget());
    QStringList titles;
    for (const QAction* action : qtBar->actions())
        titles << action->text();
    // Letters are given out from left to right: Plot takes P, so Print falls back to R, while Help
    // keeps the letter the program marked. Only Qt's titles carry the marks; the captions read
    // back from the program's side have none.
    EXPECT_EQ(titles, (QStringList{"&Plot", "&Samples", "P&rint", "&Help", "&Quit"}));
    EXPECT_EQ(bar->getItem(1)[1].str(), "Plot") << "the program's caption";
    EXPECT_EQ(samples->title(), "Samples");

    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return std::pair{k, modifiers};
    };
    const auto alt = Qt::AltModifier;
    // Plot is 1, Print 3 and Quit 5 in the bar; Lines is 1 and Spline 2 in the Samples menu. Alt+S
    // opens the menu with Lines already selected, so one Down reaches Spline. After F10 and Right
    // the menu is still closed, so the first Down opens it on Lines and the second reaches Spline.
    // Left from the first title wraps round to Quit.
    const struct {
        const char* what;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        std::vector<int> chosen;  // the numbers the blocks were called with
    } cases[] = {
        {"Alt+P", {key(Qt::Key_P, alt)}, {1}},
        {"Alt+Q", {key(Qt::Key_Q, alt)}, {5}},
        {"Alt+R", {key(Qt::Key_R, alt)}, {3}},
        {"Alt+S, Enter", {key(Qt::Key_S, alt), key(Qt::Key_Return)}, {1}},
        {"Alt+S, Down, Enter", {key(Qt::Key_S, alt), key(Qt::Key_Down), key(Qt::Key_Return)}, {2}},
        {"F10, Enter", {key(Qt::Key_F10), key(Qt::Key_Return)}, {1}},
        {"F10, Right, Down, Down, Enter",
         {key(Qt::Key_F10), key(Qt::Key_Right), key(Qt::Key_Down), key(Qt::Key_Down),
          key(Qt::Key_Return)},
         {2}},
        {"F10, Left, Enter", {key(Qt::Key_F10), key(Qt::Key_Left), key(Qt::Key_Return)}, {5}},
        {"Alt, Right, Right, Enter",
         {key(Qt::Key_Alt, alt), key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_Return)},
         {3}},
        {"F10, Esc", {key(Qt::Key_F10), key(Qt::Key_Escape)}, {}},
        // Another title's Alt and letter with a menu open: as with the menus closed.
        {"Alt+S, Alt+Q", {key(Qt::Key_S, alt), key(Qt::Key_Q, alt)}, {5}},
        {"Alt+S, Alt+P", {key(Qt::Key_S, alt), key(Qt::Key_P, alt)}, {1}},
        {"F10, Right, Enter, Alt+R",
         {key(Qt::Key_F10), key(Qt::Key_Right), key(Qt::Key_Return), key(Qt::Key_R, alt)},
         {3}},
        {"Alt+S, Alt+S, Down, Enter",
         {key(Qt::Key_S, alt), key(Qt::Key_S, alt), key(Qt::Key_Down), key(Qt::Key_Return)},
         {2}},
        {"Alt+S, Alt", {key(Qt::Key_S, alt), key(Qt::Key_Alt)}, {}},
        {"Alt+S, Esc, Esc, Alt+Q",
         {key(Qt::Key_S, alt), key(Qt::Key_Escape), key(Qt::Key_Escape), key(Qt::Key_Q, alt)},
         {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        QApplication::setActiveWindow(dialog->widget());
        SetAppFocus(field);
        for (const auto& [k, modifiers] : c.keys) {
            // The receiver is looked up again for each key, since the key before may have opened
            // or closed a menu. An open popup takes the keys ahead of the widget with the focus.
            QWidget* to = QApplication::activePopupWidget();
            if (!to) to = QApplication::focusWidget();
            ASSERT_TRUE(to) << "nothing takes the keys";
            QTest::keyClick(to, k, modifiers);
        }
        dispatchAll();
        EXPECT_EQ(calls, c.chosen);
        EXPECT_FALSE(QApplication::activePopupWidget()) << "a menu stayed open";
        // The headless platform leaves its last popup the active window, where a screen
        // gives the keys back to the window: the window's own focus shows where they go.
        EXPECT_EQ(dialog->widget()->focusWidget(), field->widget()) << "the keys went elsewhere";
        EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(field));
    }

    // A menu that Qt closes (as it does at a click outside it) closes, and the keys come back.
    QApplication::setActiveWindow(dialog->widget());
    SetAppFocus(field);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, alt);
    ASSERT_EQ(QApplication::activePopupWidget(), samples->widget());
    EXPECT_TRUE(samples->widget()->close());
    EXPECT_FALSE(QApplication::activePopupWidget()) << "the menu stayed open";
    // Closing the popup from outside may leave its title selected in the bar; Escape ends that,
    // after which the focus must be back in the field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(dialog->widget()->focusWidget(), field->widget());

    // While a modal window stands, the bar answers no key, as it answers no click.
    auto modal = make<XbpDialog>(Ref<XbpWindow>(), dialog, PosXY{50, 50}, SizeWH{200, 100});
    modal->create();
    modal->setModalState(kAppModal);
    calls.clear();
    // The dialog is made active again although the modal window stands, so that the keys really
    // arrive there and it is the bar that has to ignore them.
    QApplication::setActiveWindow(dialog->widget());
    SetAppFocus(field);
    for (const auto& k : {key(Qt::Key_P, alt), key(Qt::Key_F10), key(Qt::Key_Return)})
        QTest::keyClick(QApplication::focusWidget(), k.first, k.second);
    dispatchAll();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(QApplication::focusWidget(), field->widget());
}

// Home and End in an open menu go to its first and its last entry that can be chosen, passing
// over separators and disabled entries as Up and Down do, which wrap round at either end: in a
// menu of the menu bar and in a menu popped up on its own.
TEST_F(Controls, HomeAndEndGoToTheFirstAndLastEntryThatCanBeChosen) {
    std::vector<int> calls;
    const Block note = noting(calls);
    // Entries 1, 4 and 8 are separators and entry 7, Qt's action 6, is disabled. That leaves 2, 3,
    // 5 and 6 to choose from, so Home must land on 2 and End on 6.
    const auto fill = [&note](const Ref<XbpMenu>& menu) {
        const Array separator{Value(), Value(), kMenuStyleSeparator, 0};
        for (const Array& line :
             {separator, Array{"Lines", note}, Array{"Spline", note}, separator,
              Array{"Trigon", note}, Array{"Log", note}, Array{"Scatter", note}, separator})
            menu->addItem(line);
        // The platform makes no disabled entries; Qt's own menus have them.
        static_cast<QMenu*>(menu->widget())->actions()[6]->setEnabled(false);
    };
    auto bar = dialog->menuBar();
    auto samples = make<XbpMenu>(bar);
    samples->setTitle("~Samples");
    samples->create();
    fill(samples);
    bar->addItem(Array{samples, Value()});
    auto popup = make<XbpMenu>(area);
    popup->create();
    fill(popup);
    auto field = make_<XbpSLE>();
    field->create();
    dispatchAll();

    // Up from 6 gives 5. Up from 2 passes the separator in front, wraps round, and passes the last
    // separator and the disabled entry to reach 6; Down from 6 goes the same way to 2.
    const struct {
        const char* keys;
        std::vector<Qt::Key> pressed;
        int chosen;  // the entry's number, separators counted
    } cases[] = {
        {"Home", {Qt::Key_Home}, 2},
        {"End", {Qt::Key_End}, 6},
        {"End, Home", {Qt::Key_End, Qt::Key_Home}, 2},
        {"Down, Down, End, Up", {Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Up}, 5},
        {"Home, Down", {Qt::Key_Home, Qt::Key_Down}, 3},
        {"Home, Up", {Qt::Key_Home, Qt::Key_Up}, 6},
        {"End, Down", {Qt::Key_End, Qt::Key_Down}, 2},
    };
    for (const char* where : {"menu bar", "popup"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(where) + ": " + c.keys + ", Enter");
            calls.clear();
            QApplication::setActiveWindow(dialog->widget());
            SetAppFocus(field);
            // Comparing through a string view compares the characters; comparing two plain
            // pointers would not.
            if (std::string_view(where) == "popup") {
                static_cast<QMenu*>(popup->widget())
                    ->popup(dialog->widget()->mapToGlobal(QPoint(50, 50)));
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
            }
            QWidget* open = QApplication::activePopupWidget();
            ASSERT_TRUE(open) << "no menu opened";
            for (const Qt::Key k : c.pressed)
                QTest::keyClick(open, k);
            QTest::keyClick(open, Qt::Key_Return);
            dispatchAll();
            EXPECT_EQ(calls, std::vector<int>{c.chosen});
            EXPECT_FALSE(QApplication::activePopupWidget()) << "a menu stayed open";
        }
    }
}

TEST_F(Controls, TabPagesShowOnlyTheirTabWhenMinimized) {
    std::vector<Ref<XbpTabPage>> pages;
    for (int k = 0; k < 2; ++k) {
        auto page = make_<XbpTabPage>({10, 10}, {300, 200});
        page->setCaption(k == 0 ? "First" : "Second");
        // The offsets are percentages of the page's width. The second page has 50 before its tab
        // and 0 after it, so on a page 300 wide the tab starts at 150 and reaches the right edge.
        page->preOffset = 50.0 * k;
        page->postOffset = 50.0 - 50.0 * k;
        page->minimized = k == 1;
        page->create();
        pages.push_back(page);
    }
    int activated = 0;
    pages[1]->tabActivate = [&](const Value&, const Value&, const Ref<XbpWindow>&) { ++activated; };
    EXPECT_EQ(pages[1]->tabRect().left(), 150);
    EXPECT_TRUE(pages[0]->widget()->mask().isEmpty()) << "the open page is whole";
    // A minimized page is masked down to its tab, and an empty mask means that Qt shows the whole
    // widget. The mask keeps the open page visible beside the tab.
    EXPECT_EQ(pages[1]->widget()->mask(), QRegion(pages[1]->tabRect()));

    QTest::mouseClick(pages[1]->widget(), Qt::LeftButton, {}, pages[1]->tabRect().center());
    dispatchAll();
    EXPECT_EQ(activated, 1);
    pages[1]->maximize();
    pages[0]->minimize();
    EXPECT_TRUE(pages[1]->widget()->mask().isEmpty());
    EXPECT_TRUE(pages[0]->isMinimized());
}

TEST_F(Controls, AStaticWithWordBreakBreaksItsCaptionAtEveryLineEnd) {
    const auto picture = [this](const char* caption) {
        auto text = make_<XbpStatic>({0, 0}, {200, 80});
        text->options = kTextWordBreak;
        text->setCaption(caption);
        text->create();
        // The static goes away when the lambda returns, so its picture has to be copied out.
        return text->backingImage()->copy();
    };
    const QImage lines = picture("first\nsecond\nthird");
    // This shows that line ends change the picture at all; without it, the equal pictures below
    // could also mean that the breaks were ignored. CR LF must look like a single LF, with no
    // empty row added.
    EXPECT_NE(lines, picture("first second third"));
    for (const char* caption : {"first\rsecond\rthird", "first\r\nsecond\r\nthird"})
        EXPECT_EQ(picture(caption), lines) << caption;
}

TEST_F(Controls, StaticsDrawWhatTheirTypeShows) {
    auto text = make_<XbpStatic>({0, 0}, {200, 16});
    text->options = kTextVCenter;
    text->create();
    text->setColorBG(15);
    text->setColorFG(9);
    text->setCaption("Saved to: data.ini");
    const QImage& image = *text->backingImage();
    EXPECT_EQ(image.pixelColor(199, 0), QColor(192, 192, 192));
    bool hasText = false;
    for (int x = 0; x < 100 && !hasText; ++x) {
        for (int y = 0; y < 16; ++y) {
            const QColor c = image.pixelColor(x, y);
            // The ground is grey with equal channels, so a pixel whose blue exceeds both red and
            // green by more than 60 can only come from the caption. The margin also accepts pixels
            // blended at the edges of letters.
            hasText = hasText || (c.blue() > c.red() + 60 && c.blue() > c.green() + 60);
        }
    }
    EXPECT_TRUE(hasText) << "the caption is drawn in dark blue";

    auto line = make_<XbpStatic>({0, 16}, {200, 2});
    line->type = kStaticRaisedLine;
    line->create();
    const QImage& ridge = *line->backingImage();
    // Image rows count from the top, so row 0 is the upper one and must be the lighter.
    EXPECT_GT(ridge.pixelColor(5, 0).lightness(), ridge.pixelColor(5, 1).lightness())
        << "a raised line is light above dark";

    auto logo = make_<XbpStatic>({0, 0}, {36, 36});
    logo->type = kStaticBitmap;
    logo->setCaption(kResourceAboutLogo);
    logo->create();
    const QImage expected = resourceImage(kResourceAboutLogo);
    // The picture is 32 by 31 in a static of 36 by 36. That leaves (36 - 32) / 2 = 2 columns on
    // the left and, with 2.5 rounded down, 2 rows above.
    EXPECT_EQ(logo->backingImage()->copy(2, 2, 32, 31).convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32))
        << "the resource's picture in the middle of the static";

    auto vertical = make_<XbpStatic>({0, 0}, {0, 50});
    vertical->type = kStaticRecessedLine;
    vertical->create();
    // The backing image is null for a static without area, so code that uses the pointer has to
    // allow for that.
    EXPECT_EQ(vertical->backingImage(), nullptr) << "a line 0 wide has nothing to draw on";
}

}  // namespace
