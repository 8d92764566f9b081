/*
 * Drives the toolkit's form builders with simulated keys and clicks and checks the controls they
 * make, the record they edit and the order in which storing and acting happen. A control is bound
 * with byRef to an element of data, counted from 1, and its action text often calls the registered
 * function "note", which appends a snapshot to seen. Comparing that snapshot with data shows that
 * the value was stored before the action ran. childList follows creation order, which for stacked
 * radio buttons is the reverse of entry order, so index 0 is the last entry.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "tests/support/test_helpers.h"
#include "tests/ulk2win/toolkit/form_test.h"
#include "tests/ulk2win/toolkit/sample_form.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

// What an action text saw when it ran: its argument, the named variables and the data.
struct Seen {
    Value argument;
    Value indItem;
    Value objPar;
    // Kept as text, so that later edits of the record cannot change what an earlier action is
    // reported to have seen.
    std::string data;
};

// Gives the tests a record to bind controls to and a log of the actions that ran. Both are members
// because the registered function reaches them through this and must find the same objects the
// test body uses.
class Builders : public FormTest {
  protected:
    Builders() : FormTest({600, 500}) {}

    void SetUp() override {
        FormTest::SetUp();
        // Runs inside the action, the only time the two item variables are bound, so they have to
        // be read here and not afterwards in the test body.
        registerFunction("note", [this](std::span<const Value> args) {
            seen.push_back(
                {argAt(args, 1), variable(kItemNumber), variable(kItemControl), show(data)});
            return Value();
        });
    }

    // The registered function holds a pointer to this fixture, so it is removed before the fixture
    // is gone.
    void TearDown() override {
        registerFunction("note", {});
        FormTest::TearDown();
    }

    // The cast is unchecked: the field must be one whose widget is a QLineEdit, as fxSLE makes,
    // and must still have its widget.
    static QString fieldText(const Ref<XbpWindow>& field) {
        return static_cast<QLineEdit*>(field->widget())->text();
    }

    Array data;
    std::vector<Seen> seen;
};

TEST_F(Builders, AFormBoundToTheCallersRecordEditsItInPlace) {
    data = sampleRecord();
    const SampleForm form = buildSampleForm(area, data, "note('plot')");
    EXPECT_EQ(fieldText(form.file), "data.dat");
    EXPECT_EQ(fieldText(form.toY), "100");
    EXPECT_FALSE(form.log->getData().logical());
    EXPECT_TRUE(form.draw->childList()[1]->getData().logical()) << "entry 2, the second made";

    type(form.file, "x");
    // The cursor goes to the end without selecting, so Backspace removes one character and the
    // typed "-5" becomes the whole text. The next field shows plain appending: "100" and a typed
    // "0" give "1000".
    static_cast<QLineEdit*>(form.fromX->widget())->end(false);
    QTest::keyClick(form.fromX->widget(), Qt::Key_Backspace);
    type(form.fromX, "-5");
    type(form.toY, "0");
    click(form.log);
    click(form.draw->childList()[0]);  // the lowest button shows the last entry
    // The text area needs the focus before it gets the End key; the cursor then stands behind
    // "first", and typing " note" gives "first note".
    form.notes->widget()->setFocus();
    QTest::keyClick(form.notes->widget(), Qt::Key_End);
    type(form.notes, " note");
    click(form.plot);

    // Button 0 of three stands for entry 3, hence the 3 in the fifth place; the click on the check
    // box turned .F. into .T. in the fourth.
    EXPECT_EQ(show(data), R"({"data.datx", {"-5", "1"}, {"10", "1000"}, .T., 3, "first note"})");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(show(seen[0].argument), R"("plot")");
    EXPECT_EQ(seen[0].data, show(data)) << "every edit is stored before the button's action";
}

TEST_F(Builders, TheFormsControlsLieInsideTheirBoxesWithoutOverlapping) {
    data = sampleRecord();
    buildSampleForm(area, data, {});
    // Siblings overlap nowhere and stay inside their parent: one level at a time.
    std::vector<Ref<XbpWindow>> parents{area};
    // Walks the window tree breadth first. The list grows inside the loop, so it is indexed and
    // its size read anew each round; iterators would be invalidated by push_back.
    for (std::size_t p = 0; p < parents.size(); ++p) {
        const auto children = parents[p]->childList();
        const SizeWH room = parents[p]->currentSize();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const QRect a(
                QPoint(children[i]->currentPos().x, children[i]->currentPos().y),
                QSize(children[i]->currentSize().width, children[i]->currentSize().height));
            // Child positions are relative to the parent, so the parent's own rectangle starts at
            // 0, 0. Both rectangles use the same axes, so it does not matter for this test that y
            // grows upward.
            EXPECT_TRUE(QRect(0, 0, room.width, room.height).contains(a)) << p << "/" << i;
            EXPECT_GT(a.width() * a.height(), 0) << p << "/" << i;
            // Starting at i + 1 compares each pair of siblings once and keeps a control from being
            // tested against itself.
            for (std::size_t j = i + 1; j < children.size(); ++j) {
                const QRect b(
                    QPoint(children[j]->currentPos().x, children[j]->currentPos().y),
                    QSize(children[j]->currentSize().width, children[j]->currentSize().height));
                EXPECT_FALSE(a.intersects(b)) << p << ": " << i << " and " << j;
            }
            // Only windows with children are queued, which makes the final count of 4 a check that
            // the walk really reached the nested controls.
            if (!children[i]->childList().empty()) parents.push_back(children[i]);
        }
    }
    EXPECT_EQ(parents.size(), 4u) << "the area, two boxes and the radio group";
}

TEST_F(Builders, AnEntryFieldStoresItsTextBeforeItsActionRuns) {
    data = Array{"ab", ""};
    const auto field =
        fxSLE(area, Array{10, 10}, Array{200, 25}, 20, byRef(data, 1), 42, "note(1)");
    // Built without a name and an action, to show below that storing does not depend on having an
    // action.
    const auto plain = fxSLE(area, Array{10, 50}, Array{200, 25}, 20, byRef(data, 2));
    EXPECT_EQ(area->childFromName(42), Ref<XbpWindow>(field));

    // One key is sent, so exactly one action run is expected; its snapshot already holds "abc",
    // not "ab".
    type(field, "c");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].data, R"({"abc", ""})");
    EXPECT_EQ(seen[0].objPar.as<XbpWindow>(), Ref<XbpWindow>(field));
    EXPECT_TRUE(seen[0].indItem.isNil());
    EXPECT_FALSE(hasVariable(kItemControl)) << "bound only while the action runs";

    // A text changed by the program reaches the record with the next right click.
    static_cast<QLineEdit*>(field->widget())->setText("set");
    // setText alone is not expected to run the action; the right click both stores "set" and runs
    // it, which makes the second entry in seen.
    click(field, Qt::RightButton);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].data, R"({"set", ""})");

    type(plain, "zz");
    EXPECT_EQ(show(data), R"({"set", "zz"})");
    EXPECT_EQ(seen.size(), 2u) << "a field without an action runs none";
}

TEST_F(Builders, EntryFieldOptionsReachTheControl) {
    // Nil options stand for the defaults: editable, readable and with automatic tab. The other two
    // rows flip the flags, so each option is seen in both states.
    const struct {
        Value lEdit, lUnR, lAuto;
        bool readOnly, hidden, autoTab;
    } cases[] = {
        {{}, {}, {}, false, false, true},
        {true, false, false, false, false, false},
        {false, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        const auto field =
            fxSLE(area, Array{10, 10}, Array{100, 25}, 3, "", {}, {}, c.lEdit, c.lUnR, c.lAuto);
        const auto* edit = static_cast<QLineEdit*>(field->widget());
        EXPECT_EQ(edit->maxLength(), 3);
        EXPECT_EQ(edit->isReadOnly(), c.readOnly);
        EXPECT_EQ(edit->echoMode() == QLineEdit::Password, c.hidden);
        EXPECT_EQ(field->autoTab, c.autoTab);
    }
}

TEST_F(Builders, AFullFieldMovesTheFocusOnOnlyWithAutomaticTab) {
    // Nil and an explicit false are compared because a missing lAuto means automatic tab is on, so
    // only the Nil round should move the focus.
    for (const Value& lAuto : {Value(), Value(false)}) {
        const auto field = fxSLE(area, Array{10, 10}, Array{100, 25}, 2, "", {}, {}, {}, {}, lAuto);
        const auto next = fxSLE(area, Array{10, 50}, Array{100, 25}, 2, "");
        // Two characters reach the limit of 2 given to the field, and that is what triggers the
        // move to the next control.
        type(field, "12");
        EXPECT_EQ(next->widget()->hasFocus(), lAuto.isNil()) << show(lAuto);
        // Clears the area, so that the next round's focus order contains only its own two fields.
        fDestroyCh(area, 1);
    }
}

TEST_F(Builders, ACheckBoxStoresItsStateThenActsAndTakesTheFocusBack) {
    data = Array{true};
    const auto box =
        fxCheck(area, Array{10, 10}, Array{120, 25}, "Grid", byRef(data, 1), "note(0)");
    const auto other = fxSLE(area, Array{10, 50}, Array{100, 25}, 5, "");
    // The action moves the focus to another control on purpose; without that, the later focus
    // check would pass even if the box did nothing to regain it.
    registerFunction("elsewhere", [other](std::span<const Value>) {
        SetAppFocus(other);
        return Value();
    });
    EXPECT_TRUE(static_cast<QCheckBox*>(box->widget())->isChecked());
    EXPECT_EQ(fromQString(static_cast<QCheckBox*>(box->widget())->text()), "Grid");

    click(box);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].data, "{.F.}");
    EXPECT_EQ(seen[0].objPar.as<XbpWindow>(), Ref<XbpWindow>(box));

    // The first click left the record at .F., so this box starts unchecked and its click stores
    // true.
    const auto moving =
        fxCheck(area, Array{10, 90}, Array{120, 25}, "", byRef(data, 1), "elsewhere()");
    click(moving);
    EXPECT_TRUE(data[1].logical());
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(moving)) << "the action's own focus is taken back";
    // Removing the function also lets go of the reference to the other field that it captured.
    registerFunction("elsewhere", {});
}

TEST_F(Builders, AnActionMayRebuildTheFormItRunsIn) {
    data = Array{"", false};
    std::function<void()> build;
    // Captures by reference, so each rebuild binds its new controls to the same record, and values
    // stored by destroyed controls reappear in their successors.
    build = [&] {
        fxSLE(area, Array{10, 10}, Array{100, 25}, 5, byRef(data, 1), {}, "rebuild()");
        fxCheck(area, Array{10, 50}, Array{100, 25}, "", byRef(data, 2), "rebuild()");
        fxRadio(area, Array{150, 10}, Array{150, 100}, "", Array{"a", "b"}, 1, "rebuild()");
        fxButtonA(area, area, Array{10, 90}, Array{80, 25}, "Go", "rebuild()", "note(2)");
    };
    int rebuilt = 0;
    // Destroys the very control whose action is running and puts a new form in its place. The
    // builders must therefore not rely on their control's window once an action has returned.
    registerFunction("rebuild", [&](std::span<const Value>) {
        fDestroyCh(area, 1);
        build();
        ++rebuilt;
        return Value();
    });
    build();
    for (std::size_t k = 0; k < 4; ++k) {
        // Fetched anew each round, since the previous action replaced the whole form. Holding the
        // reference keeps the old object available for the isCreated check after its window is
        // gone.
        Ref<XbpWindow> control = area->childList()[k];
        // Child 2 is the radio frame, so the click has to go to a button in it: the lowest, entry
        // 2, which is not the one selected at the start.
        if (k == 2) control = control->childList()[0];
        if (k == 0) {
            type(control, "q");
        } else {
            click(control);
        }
        EXPECT_EQ(rebuilt, static_cast<int>(k + 1));
        EXPECT_FALSE(control->isCreated());
        EXPECT_EQ(area->childList().size(), 4u);
        // The focus must not be left on a destroyed control, although the builders give it back to
        // their control after an action.
        EXPECT_TRUE(SetAppFocus()->isCreated());
    }
    EXPECT_EQ(show(data), R"({"q", .T.})");
    // Only the button of round 3 has a second text. It still runs although the first text has
    // destroyed that button.
    EXPECT_EQ(seen.size(), 1u) << "the button's second text runs after the first";
    // The function refers to locals of this test, so it must not outlive them.
    registerFunction("rebuild", {});
}

TEST_F(Builders, RadioGroupsSelectTheBoundEntryAndSetTheChosenOne) {
    const struct {
        Value initial;
        // Values that name no entry, here 0, Nil and 4 with three entries, select nothing and
        // raise no error.
        int selected;  // entry, 0 for none
    } cases[] = {{2, 2}, {0, 0}, {Value(), 0}, {4, 0}, {1, 1}};
    const Array entries{"Same", "Other", "Same"};
    for (const auto& c : cases) {
        data = Array{c.initial};
        const auto frame = fxRadio(area, Array{10, 10}, Array{200, 160}, "Pick", entries,
                                   byRef(data, 1), "note(indItem)");
        const auto buttons = frame->childList();
        ASSERT_EQ(buttons.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            // Button k shows entry 3 - k. With 2 bound, only k = 1 gives 3 - 1 = 2 and is expected
            // to be on.
            const bool on = static_cast<int>(3 - k) == c.selected;
            EXPECT_EQ(buttons[k]->getData().logical(), on) << show(c.initial) << " button " << k;
        }
        // Selecting the first button must not count as a choice, so even an unusable value such as
        // 4 stays in the record as it was.
        EXPECT_EQ(show(data[1]), show(c.initial)) << "building chooses nothing";
        fDestroyCh(area, 1);
    }

    data = Array{2};
    const auto frame = fxRadio(area, Array{10, 10}, Array{200, 160}, "Pick", entries,
                               byRef(data, 1), "note(indItem)");
    // Button 0 must store 3 and button 2 must store 1. Because both captions are "Same", this
    // fails if the entry is looked up by its caption instead of its position.
    for (const int button : {0, 2}) {  // entries 3 and 1 read the same
        click(frame->childList()[button]);
        EXPECT_EQ(data[1].num(), 3 - button);
        EXPECT_EQ(seen.back().indItem.num(), 3 - button);
        EXPECT_EQ(seen.back().data, show(data)) << "the entry is stored before the action";
    }
}

TEST_F(Builders, RadioButtonsStackFromTheBottomOrStandSideBySide) {
    // Two entries in a frame of 200 by 270. Stacked, the step equals the button height: y 30 is
    // followed by 30 + 90 = 120. A Nil in aOfXY keeps the default for that axis, so {3, Nil}
    // changes only x.
    const struct {
        Value lH, aOfXY;
        std::vector<std::array<double, 4>> places;  // in creation order: x, y, w, h
        // Stacked buttons are made from the last entry up, so "two" comes first; side by side they
        // are made in entry order, each 200 / 2 = 100 wide.
        std::vector<std::string> captions;
    } cases[] = {
        {{}, {}, {{20, 30, 160, 90}, {20, 120, 160, 90}}, {"two", "one"}},
        {{}, Array{3, Value()}, {{3, 30, 160, 90}, {3, 120, 160, 90}}, {"two", "one"}},
        {{}, Array{Value(), 9}, {{20, 9, 160, 90}, {20, 99, 160, 90}}, {"two", "one"}},
        {true, {}, {{5, 8, 100, 150}, {105, 8, 100, 150}}, {"one", "two"}},  // y 7.5
        {true, Array{50, 20}, {{5, 10, 100, 190}, {105, 10, 100, 190}}, {"one", "two"}},
    };
    for (const auto& c : cases) {
        const auto frame = fxRadio(area, Array{10, 10}, Array{200, 270}, "T", Array{"one", "two"},
                                   1, {}, c.lH, {}, {}, {}, c.aOfXY);
        const auto buttons = frame->childList();
        ASSERT_EQ(buttons.size(), c.places.size());
        for (std::size_t k = 0; k < buttons.size(); ++k) {
            const auto& p = c.places[k];
            EXPECT_EQ(buttons[k]->currentPos(), (PosXY{p[0], p[1]})) << show(c.aOfXY) << k;
            EXPECT_EQ(buttons[k]->currentSize(), (SizeWH{p[2], p[3]})) << show(c.aOfXY) << k;
            EXPECT_EQ(buttons[k]->caption().str(), c.captions[k]);
        }
        fDestroyCh(area, 1);
    }
}

TEST_F(Builders, RadioFramesTakeTitleNameAndFonts) {
    // A missing lOkvir gives a group box, just as true does. With false the frame is plain static
    // text and the title is dropped; an empty or missing title leaves the caption Nil.
    const struct {
        Value title, lOkvir;
        int type;
        Value caption;
    } frames[] = {
        {"Colors", {}, kStaticGroupBox, "Colors"},
        {"", {}, kStaticGroupBox, {}},
        {Value(), true, kStaticGroupBox, {}},
        {"Ignored", false, kStaticText, {}},
    };
    for (const auto& f : frames) {
        const auto frame =
            fxRadio(area, Array{10, 10}, Array{200, 100}, f.title, Array{"a"}, 1, {}, {}, f.lOkvir);
        EXPECT_EQ(frame->type, f.type) << show(f.title);
        EXPECT_EQ(show(frame->caption()), show(f.caption));
    }

    // A font array is matched by entry number, not by creation order: button 0 is entry 2 and gets
    // the second font.
    const auto named = fxRadio(area, Array{10, 10}, Array{200, 100}, "O", Array{"a", "b"}, 1, {},
                               {}, {}, 403, Array{"10.Arial", "12.Tahoma"});
    EXPECT_EQ(area->childFromName(403), Ref<XbpWindow>(named));
    EXPECT_EQ(named->childList()[0]->setFontCompoundName(), "12.Tahoma") << "entry 2 is lowest";
    EXPECT_EQ(named->childList()[1]->setFontCompoundName(), "10.Arial");
    // A single font name may be given in place of an array.
    const auto oneFont = fxRadio(area, Array{10, 10}, Array{200, 100}, "O", Array{"a"}, 1, {}, {},
                                 {}, {}, "9.Tahoma");
    EXPECT_EQ(oneFont->childList()[0]->setFontCompoundName(), "9.Tahoma");

    // An empty entry list is allowed: the frame is made and simply holds no buttons.
    const auto empty = fxRadio(area, Array{10, 10}, Array{200, 100}, "None", Array(), 0);
    EXPECT_TRUE(empty->isCreated());
    EXPECT_TRUE(empty->childList().empty());
}

TEST_F(Builders, RadioCaptionsMatchExactlyAndTheLastMatchCounts) {
    // "Samer" stands last to catch prefix matching: "Same" has to give 3, not 4. Positions count
    // from 1, so 0 can mean no match.
    const Array entries{"Same", "Other", "Same", "Samer"};
    const struct {
        Value caption;
        std::size_t position;
    } cases[] = {{"Same", 3}, {"Other", 2}, {"Sam", 0}, {"Same ", 0}, {"", 0}, {Value(), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(fRadioPrint(c.caption, entries), c.position) << show(c.caption);
}

TEST_F(Builders, ButtonsDeclineAZeroSizeOrABlankCaption) {
    const struct {
        Value size, caption;
        bool made;
    } cases[] = {
        {Array{80, 25}, "Ok", true},    {Array{0, 25}, "Ok", false},
        {Array{80, 0}, "Ok", false},    {Array{80, 25}, "", false},
        {Array{80, 25}, "   ", false},  {Array{80, 25}, Value(), false},
        {Array{0, 25}, Value(), false},
    };
    for (const auto& c : cases) {
        const std::size_t before = area->childList().size();
        const auto button = fxButtonA(area, area, Array{10, 10}, c.size, c.caption);
        // A declined button is returned as an empty reference, so callers have to test it before
        // use; the child count shows that no window is left behind either.
        EXPECT_EQ(static_cast<bool>(button), c.made) << show(c.size) << show(c.caption);
        EXPECT_EQ(area->childList().size(), before + (c.made ? 1 : 0));
    }
}

TEST_F(Builders, ButtonsRunTheirTextsInOrderOnEveryPress) {
    const struct {
        Value first, second;
        std::vector<double> order;
    } cases[] = {
        {"note(1)", "note(2)", {1, 2, 1, 2}},
        {"note(1)", {}, {1, 1}},
        {{}, "note(2)", {2, 2}},
        {{}, {}, {}},
    };
    for (const auto& c : cases) {
        seen.clear();
        const auto button =
            fxButtonA(area, area, Array{10, 10}, Array{80, 25}, "Press", c.first, c.second);
        EXPECT_EQ(button->caption().str(), "Press");
        // The callback is set only if there is at least one text, so a button without texts stays
        // clickable but has nothing to run.
        EXPECT_EQ(static_cast<bool>(button->activate), !c.first.isNil() || !c.second.isNil());
        click(button);
        click(button);
        std::vector<double> order;
        for (const Seen& s : seen) {
            order.push_back(s.argument.num());
            // Unlike the field, check box and radio actions, button texts run without an item
            // variable bound.
            EXPECT_TRUE(s.indItem.isNil() && s.objPar.isNil()) << "no variable is set";
        }
        EXPECT_EQ(order, c.order);
        fDestroyCh(area, 1);
    }
}

TEST_F(Builders, LabelsAlignByTheirCodes) {
    // Vertical codes are case sensitive: "Top" works like "T", but "bottom" does not work like "B"
    // and falls back to centred, as do an empty and a missing code.
    const struct {
        Value cLCR, cTCB, lBreak, lReces;
        int type, options;
    } cases[] = {
        {{}, {}, {}, {}, kStaticText, kTextLeft | kTextVCenter},
        {"R", "C", false, {}, kStaticText, kTextRight | kTextVCenter},
        {"C", "T", true, {}, kStaticText, kTextCenter | kTextTop | kTextWordBreak},
        {"R", "B", {}, {}, kStaticText, kTextRight | kTextBottom},
        {"L", "Top", {}, {}, kStaticText, kTextLeft | kTextTop},
        {"L", "", {}, {}, kStaticText, kTextLeft | kTextVCenter},
        {"L", "bottom", {}, {}, kStaticText, kTextLeft | kTextVCenter},
        {"C", {}, {}, true, kStaticRecessedRect, kTextCenter | kTextVCenter},
    };
    for (const auto& c : cases) {
        const auto label = fxStaticLCR(area, area, Array{10, 10}, Array{200, 25}, "Label", c.cLCR,
                                       c.cTCB, c.lBreak, c.lReces);
        EXPECT_EQ(label->type, c.type) << show(c.cLCR) << show(c.cTCB);
        EXPECT_EQ(label->options, c.options) << show(c.cLCR) << show(c.cTCB);
        EXPECT_EQ(label->caption().str(), "Label");
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->owner(), Ref<XbpWindow>(area));
    }
    // Read from a fresh, uncreated static as the reference value. A horizontal code other than
    // those above, such as "Left" or "r", leaves these options untouched, so the "B" and the word
    // break passed along have no effect either.
    const int platformDefault = make<XbpStatic>()->options;
    for (const Value& code : {Value("Left"), Value("r"), Value("")}) {
        const auto label =
            fxStaticLCR(area, area, Array{10, 10}, Array{200, 25}, "x", code, "B", true);
        EXPECT_EQ(label->options, platformDefault) << show(code);
    }
}

TEST_F(Builders, GroupBoxesHoldWhatIsBuiltInThem) {
    const auto box = fxBox(area, Array{10, 20}, Array{300, 200}, "Picture");
    EXPECT_EQ(box->type, kStaticGroupBox);
    EXPECT_EQ(box->caption().str(), "Picture");
    EXPECT_EQ(box->currentPos(), (PosXY{10, 20}));
    EXPECT_EQ(box->currentSize(), (SizeWH{300, 200}));
    // The box serves as parent and owner like the area does, and positions inside it count from
    // its own corner.
    const auto inside = fxStaticLCR(box, box, Array{5, 5}, Array{50, 20}, "in");
    EXPECT_EQ(inside->parent(), Ref<XbpWindow>(box));
}

TEST_F(Builders, TextAreasStoreTheirTextAtEveryKeyAndWhenLeft) {
    // The record keeps CR LF line ends while the widget works with a bare LF, so the text is
    // converted both ways: after typing "!" the CR LF is back in the record.
    data = Array{"one\r\ntwo"};
    const auto text = fxMLE(area, Array{10, 60}, Array{300, 200}, byRef(data, 1), false, true,
                            false, true, 7, "8.Courier New");
    const auto* edit = static_cast<QPlainTextEdit*>(text->widget());
    EXPECT_EQ(edit->toPlainText(), "one\ntwo");
    EXPECT_EQ(text->setFontCompoundName(), "8.Courier New");
    EXPECT_EQ(area->childFromName(7), Ref<XbpWindow>(text));
    EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_FALSE(edit->isReadOnly());

    text->widget()->setFocus();
    // Control+End goes to the end of the whole text; End alone would stop at the end of the
    // current line.
    QTest::keyClick(text->widget(), Qt::Key_End, Qt::ControlModifier);
    type(text, "!");
    EXPECT_EQ(data[1].str(), "one\r\ntwo!");

    // The text is replaced without a key press, so the new content can be credited to leaving the
    // area.
    static_cast<QPlainTextEdit*>(text->widget())->setPlainText("changed");
    const auto next = fxSLE(area, Array{10, 10}, Array{100, 25}, 5, "");
    next->widget()->setFocus();
    // Lets pending events be handled before the record is checked.
    dispatchAll();
    EXPECT_EQ(data[1].str(), "changed") << "leaving the area stores its text";

    // With all four flags false the area is for display only.
    const auto panel = fxMLE(area, Array{10, 10}, Array{40, 40}, "", false, false, false, false);
    EXPECT_TRUE(static_cast<QPlainTextEdit*>(panel->widget())->isReadOnly());
}

TEST_F(Builders, AValueNotBoundByReferenceIsTheBuildersOwn) {
    // Passing a BoundValue hands the builder a copy that shares its storage, so "start" plus the
    // typed "ed" is visible here. The plain string "own" has no outside holder and can only be
    // read through the control.
    BoundValue shared = "start";
    const auto field = fxSLE(area, Array{10, 10}, Array{200, 25}, 20, shared);
    const auto copy = fxSLE(area, Array{10, 50}, Array{200, 25}, 20, "own");
    type(field, "ed");
    type(copy, "ed");
    EXPECT_EQ(shared.get().str(), "started") << "copies of a bound value share it";
    EXPECT_EQ(copy->getData().str(), "owned");
}

TEST_F(Builders, ActionTextsSeeTheirVariableOnlyWhileTheyRun) {
    for (const std::string_view name : {kItemNumber, kItemControl, kItemTabPage}) {
        Value during;
        // Registered anew each round because it captures that round's locals by reference.
        registerFunction("peek", [&](std::span<const Value>) {
            during = variable(name);
            return Value();
        });
        fRunItemAction("peek()", name, 5);
        EXPECT_EQ(show(during), "5") << name;
        EXPECT_FALSE(hasVariable(name)) << name;
    }
    registerFunction("peek", {});

    // The failing text ends in one message to the user instead of an exception in the test. A Nil
    // text then runs nothing, so the count stays at 1.
    fRunItemAction("noSuchFunction(indItem)", kItemNumber, 1);
    EXPECT_EQ(service.count(ShownInteraction::Message), 1u) << "an error reaches the handler";
    fRunItemAction(Value(), kItemNumber, 1);
    EXPECT_EQ(service.count(ShownInteraction::Message), 1u);
}

}  // namespace
