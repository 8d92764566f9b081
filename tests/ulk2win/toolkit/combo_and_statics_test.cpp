/*
 * Tests the builders of combo boxes, push buttons, read-only panels, radio groups, statics and
 * boxes by making real controls on the form's area and reading back both the control and the Qt
 * widget behind it. Bound controls write into elements of a shared array, and actions given as
 * text call a function registered by the fixture, which records each call. A test therefore acts
 * on a control with mouse or keys and then compares the array and the record. Input that goes
 * through the event loop needs its events dispatched before the result is read.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/gui/pres_params.h"
#include "tests/ulk2win/toolkit/form_test.h"

namespace {

// Holds the two places where a control's effects become visible: the array that bound controls
// store into and the list that the registered function fills.
class ComboAndStatics : public FormTest {
  protected:
    // Action texts such as "note(1)" find the function by its registered name, so it has to be in
    // place before a control runs its action.
    void SetUp() override {
        FormTest::SetUp();
        registerFunction("note", [this](std::span<const Value> args) {
            notes.push_back(argAt(args, 1));
            return Value();
        });
    }
    void TearDown() override {
        // The registered function holds a pointer to this fixture, so it is replaced by an empty
        // one before the fixture goes away.
        registerFunction("note", {});
        FormTest::TearDown();
    }

    // Chooses an item of a combo box with the mouse, in its opened list.
    void choose(const Ref<XbpComboBox>& combo, int item) {
        // Items count from 1 as in the program's arrays while Qt's rows count from 0, so item 3 is
        // row 2. The cast is unchecked and relies on the widget being a QComboBox.
        auto* box = static_cast<QComboBox*>(combo->widget());
        // The list must be open before its row's rectangle is asked for, as the click goes to the
        // middle of that rectangle.
        box->showPopup();
        QAbstractItemView* list = box->view();
        const QRect row = list->visualRect(box->model()->index(item - 1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        dispatchAll();
    }

    static QComboBox* qt(const Ref<XbpComboBox>& combo) {
        return static_cast<QComboBox*>(combo->widget());
    }

    Array data;
    // The first argument of each call of "note", in the order of the calls.
    std::vector<Value> notes;
};

TEST_F(ComboAndStatics, ComboBoxesAreListsToChooseFromOrToTypeIn) {
    const struct {
        Value lEdit, nBufLen;
        int type;
        int maxLength;  // of the entry field; 0 without one
    } cases[] = {
        {{}, {}, 3, 0},
        {false, 10, 3, 0},
        {true, 10, 2, 10},
        {true, {}, 2, 32},
    };
    // Without a value for lEdit, or with false, the box is a pure list of type 3 and a buffer
    // length of 10 has no effect. With true it is type 2 with an entry field, whose limit is the
    // given length, or 32 when none is given.
    for (const auto& c : cases) {
        const auto combo = fxCombo(area, Array{10, 10}, Array{150, 25}, "b", Array{"a", "b"},
                                   c.lEdit, {}, c.nBufLen);
        EXPECT_EQ(combo->type, c.type) << show(c.lEdit);
        EXPECT_EQ(qt(combo)->isEditable(), c.type == 2);
        if (c.maxLength > 0) {
            EXPECT_EQ(qt(combo)->lineEdit()->maxLength(), c.maxLength);
        }
        EXPECT_EQ(qt(combo)->count(), 2);
        EXPECT_EQ(fromQString(qt(combo)->currentText()), "b");
        EXPECT_FALSE(combo->owner());
    }
    // An editable box shows its value even when the list has no such item.
    const auto empty = fxCombo(area, Array{10, 10}, Array{150, 25}, "shown", Array(), true);
    EXPECT_EQ(qt(empty)->count(), 0);
    EXPECT_EQ(fromQString(qt(empty)->currentText()), "shown");
}

// Three boxes are bound to elements 1 to 3 of the same array, so each check also tells which box
// wrote. The second has the choice handler switched on by its last argument; the third is made
// without it.
TEST_F(ComboAndStatics, AComboBoxStoresWhatIsTypedAndWhatIsChosen) {
    data = Array{"Tahoma", "one", "one"};
    const auto typed = fxCombo(area, Array{10, 200}, Array{150, 25}, byRef(data, 1),
                               Array{"Arial", "Tahoma"}, true);
    const auto chosen = fxCombo(area, Array{10, 100}, Array{150, 25}, byRef(data, 2),
                                Array{"one", "two", "three"}, {}, true);
    const auto late =
        fxCombo(area, Array{10, 10}, Array{150, 25}, byRef(data, 3), Array{"one", "two", "three"});

    // With the old text selected the first key replaces "Tahoma"; otherwise the typed letters
    // would be added to it.
    qt(typed)->lineEdit()->selectAll();
    type(typed, "Cour");
    EXPECT_EQ(data[1].str(), "Cour") << "every key stores the entry field";

    choose(chosen, 3);
    EXPECT_EQ(data[2].str(), "three");
    // The box now stands on "two" while the array still holds "one". The Down key below moves it
    // to "three" and stores that, so "two" never reaches the array.
    choose(late, 2);
    EXPECT_EQ(data[3].str(), "one") << "without the choice handler a choice waits for a key";
    key(late, Qt::Key_Down);
    EXPECT_EQ(data[3].str(), "three") << "the key moved on and stored the choice";
}

TEST_F(ComboAndStatics, PushButtonsWithoutActionsAndInRows) {
    // This button stays on the area as its first child, which is why the row's buttons are found
    // at positions 1 and 2 below.
    const auto plain = fxButton(area, Array{10, 10}, Array{0, 0}, "", true);
    ASSERT_TRUE(plain) << "made whatever its size and caption";
    EXPECT_FALSE(plain->owner());
    EXPECT_FALSE(plain->activate);

    const Array places{Array{10, 50}, Array{100, 50}, Array{190, 50}};
    const Array sizes{Array{80, 25}, Array{80, 25}, Array{80, 25}};
    EXPECT_EQ(fxButtonS(area, places, sizes, Array{"One", "", "Three"}, "note(1)"),
              Ref<XbpWindow>(area));
    // Three children are the plain button plus two from the row. Leaving out the empty caption
    // does not shift the others: "Three" keeps the third place, at 190, and does not move up to
    // 100.
    const auto children = area->childList();
    ASSERT_EQ(children.size(), 3u) << "the empty caption is left out";
    EXPECT_EQ(children[1]->caption().str(), "One");
    EXPECT_EQ(children[2]->caption().str(), "Three");
    EXPECT_EQ(children[2]->currentPos(), (PosXY{190, 50}));
    click(children[1]);
    click(children[2]);
    EXPECT_EQ(notes.size(), 2u) << "every button runs the row's action";
}

TEST_F(ComboAndStatics, AReadOnlyPanelFillsItsParent) {
    const auto box = fxBox(area, Array{20, 30}, Array{300, 200}, "Text");
    // The panel takes its size from the box, its first argument, and its position counts from the
    // box's own corner: {0, 0}, not the box's {20, 30}.
    const auto panel = fMakeMLE(box, area, "line 1\r\nline 2");
    EXPECT_EQ(panel->currentPos(), (PosXY{0, 0}));
    EXPECT_EQ(panel->currentSize(), (SizeWH{300, 200}));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->owner());
    EXPECT_TRUE(panel->border && panel->horizScroll && panel->vertScroll);
    EXPECT_FALSE(panel->wordWrap || panel->editable);
    const auto* edit = static_cast<QPlainTextEdit*>(panel->widget());
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->toPlainText(), "line 1\nline 2");
    EXPECT_FALSE(static_cast<bool>(panel->dataLink)) << "no bound value";
}

// The children stand in the reverse order of the entries: of three, entry n is child 3 - n, so
// entry 1 is child 2 and entry 3 is child 0. An entry of 0, one past the end or no value leaves
// every button off.
TEST_F(ComboAndStatics, ARadioEntryIsSelectedByItsNumber) {
    data = Array{2};
    const auto group = fxRadio(area, Array{10, 10}, Array{200, 160}, "Pick",
                               Array{"one", "two", "three"}, byRef(data, 1), "note(indItem)");
    const struct {
        Value entry;
        int selectedChild;  // 0-based child, -1 for none
    } cases[] = {{1, 2}, {3, 0}, {2, 1}, {0, -1}, {4, -1}, {Value(), -1}};
    // The group is kept from case to case, so the order counts: entry 0 comes right after entry 2
    // and must clear a button that is on.
    for (const auto& c : cases) {
        fxAzurRadioIndex(group, c.entry);
        dispatchAll();
        const auto buttons = group->childList();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(buttons[k]->getData().logical(), k == c.selectedChild) << show(c.entry);
    }
    EXPECT_EQ(data[1].num(), 2) << "no bound value changes";
    EXPECT_TRUE(notes.empty()) << "no action runs";
}

TEST_F(ComboAndStatics, StaticsAndBoxesTakeTheirTypes) {
    using Builder = Ref<XbpStatic> (*)(const Ref<XbpWindow>&, const Value&, const Value&,
                                       const Value&, const Value&);
    // Read from a newly made static, so that the test follows the class's default and does not
    // repeat its number.
    const int platformDefault = make<XbpStatic>()->type;
    const struct {
        Builder build;
        int type;
    } boxes[] = {
        {fxBox0, platformDefault},
        {fxBoxR, kStaticRecessedBox},
        {fxBoxRec, kStaticBackground},
    };
    // Each pair is a presentation parameter and its value. The same list goes to all three
    // builders, and the setters called without an argument read the values back.
    const Array colours{Array{kPPForeground, kColorRed}, Array{kPPBackground, kColorYellow},
                        Array{kPPFont, "12.Tahoma"}};
    for (const auto& b : boxes) {
        const auto plain = b.build(area, Array{10, 10}, Array{100, 50}, "Box", {});
        EXPECT_EQ(plain->type, b.type);
        EXPECT_EQ(plain->caption().str(), "Box");
        EXPECT_EQ(plain->setColorFG(), kColorDefault);
        const auto styled = b.build(area, Array{10, 10}, Array{100, 50}, "Box", colours);
        EXPECT_EQ(styled->setColorFG(), kColorRed);
        EXPECT_EQ(styled->setColorBG(), kColorYellow);
        EXPECT_EQ(styled->setFontCompoundName(), "12.Tahoma");
        EXPECT_FALSE(styled->owner());
    }

    const auto text = fxStatic(area, Array{10, 10}, Array{100, 50}, "Centred");
    EXPECT_EQ(text->type, kStaticText);
    EXPECT_EQ(text->options, kTextCenter | kTextVCenter | kTextWordBreak);
    EXPECT_TRUE(text->isVisible());

    const auto logo = fxBoxLogo(area, Array{10, 10}, Array{40, 40}, kResourceAboutLogo);
    EXPECT_EQ(logo->type, kStaticBitmap);
    EXPECT_EQ(logo->caption().num(), kResourceAboutLogo);
    EXPECT_TRUE(logo->isVisible());
    const QImage shown = logo->snapshot();
    // Compares the centre pixel of the picture with the pixel 4 further right and down in the
    // control. For a picture of 32 pixels in this box of 40 that margin is (40 - 32) / 2 = 4.
    const QImage picture = resourceImage(kResourceAboutLogo);
    EXPECT_EQ(shown.pixelColor(4 + picture.width() / 2, 4 + picture.height() / 2),
              picture.pixelColor(picture.width() / 2, picture.height() / 2))
        << "the picture stands in the middle";
}

// Text that is empty, blank or no value at all makes no label, and the box's own caption then
// stays nil. The colours are set on the box in either case.
TEST_F(ComboAndStatics, ARaisedBoxShowsItsTextInALabelInsideIt) {
    const struct {
        Value text;
        bool labelled;
    } cases[] = {{"Raised", true}, {"", false}, {"  ", false}, {Value(), false}};
    for (const auto& c : cases) {
        const auto box = fxBoxRa(area, Array{10, 10}, Array{120, 40}, c.text,
                                 Table{Array{kPPForeground, kColorBlue}});
        EXPECT_EQ(box->type, kStaticRaisedBox);
        EXPECT_EQ(box->setColorFG(), kColorBlue);
        const auto inside = box->childList();
        ASSERT_EQ(inside.size(), c.labelled ? 1u : 0u) << show(c.text);
        if (!c.labelled) {
            EXPECT_TRUE(box->caption().isNil());
            continue;
        }
        const auto label = refCast<XbpStatic>(inside[0]);
        // The label keeps 2 units free on every side, so in a box of 120 by 40 it measures 120 - 4
        // = 116 by 40 - 4 = 36.
        EXPECT_EQ(label->currentPos(), (PosXY{2, 2}));
        EXPECT_EQ(label->currentSize(), (SizeWH{116, 36}));
        EXPECT_EQ(label->options, kTextCenter | kTextVCenter);
        EXPECT_EQ(label->caption().str(), "Raised");
    }
}

}  // namespace
