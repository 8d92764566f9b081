/*
 * Checks the builders that put a whole group of controls into a frame: labelled fields, check
 * boxes, radio buttons, and also text areas, lines and pictures. A test builds a group in the
 * fixture's dialog area, finds the controls through the frame's childList, whose order is the
 * order of building, and compares their geometry. Other tests type or click and then look at the
 * bound values in data. Where an action is given as "note()", the function registered in SetUp
 * records what the action could see at that moment in seen.
 */
#include <QLineEdit>
#include <QPlainTextEdit>

#include "tests/ulk2win/toolkit/form_test.h"

namespace {

// Holds the array that the controls are bound to and the log of the action's calls.
class GroupedBuilders : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        // The data is logged as text, because the array goes on changing while the log must keep
        // its state at the time of the call.
        registerFunction("note", [this](std::span<const Value>) {
            seen.push_back({variable(kItemNumber), variable(kItemControl), show(data)});
            return Value();
        });
    }
    void TearDown() override {
        // The registered function captured this fixture, so it is replaced before the fixture goes
        // away.
        registerFunction("note", {});
        FormTest::TearDown();
    }

    struct Seen {
        Value indItem, objPar;
        std::string data;
    };
    Array data;
    std::vector<Seen> seen;
};

// Rows of a framed column of fields, from the top: the label's and the field's places, with
// the platform's whole pixels.
TEST_F(GroupedBuilders, LabelledFieldsStackFromTheTopWithinTheMargins) {
    // The pitch is the height between the margins divided by the number of fields plus a half:
    // (100 - 2 * 10) / 3.5 = 22.86 for three fields. The lowest field sits on the bottom margin
    // and the others go up from there, to 10, 33 and 56 once rounded. Fields are as high as the
    // pitch, but at most 25.
    const struct {
        std::size_t fields;
        double height;
        std::vector<double> ys;  // from the top row down
        double fieldHeight;
    } cases[] = {
        // Margins 10 and 20; pitch 80 / 3.5, the fields as high.
        {3, 100, {10 + 2 * 80 / 3.5, 10 + 80 / 3.5, 10}, 80 / 3.5},
        // Pitch 80 / 1.5, the field capped at 25; then margins of 30.
        {1, 100, {10}, 25},
        {2, 300, {30 + 240 / 2.5, 30}, 25},
    };
    for (const auto& c : cases) {
        Array texts, lengths, values;
        for (std::size_t i = 1; i <= c.fields; ++i) {
            texts.push("Field " + std::to_string(i) + ":");
            lengths.push(static_cast<double>(i + 2));
            values.push(std::to_string(i));
        }
        const auto frame = fxSleBox(area, area, Array{10, 10}, Array{200, c.height}, "Title", texts,
                                    lengths, values, {}, true, 0.4, 20, 10);
        const auto children = frame->childList();
        ASSERT_EQ(children.size(), 2 * c.fields);
        for (std::size_t i = 1; i <= c.fields; ++i) {
            SCOPED_TRACE(std::to_string(c.fields) + " fields, entry " + std::to_string(i));
            // The frame lists label and field in turn, so entry i, counted from 1, has its label
            // at 2i - 2 and its field at 2i - 1.
            const auto label = refCast<XbpStatic>(children[2 * i - 2]);
            const auto field = refCast<XbpSLE>(children[2 * i - 1]);
            ASSERT_TRUE(label && field);
            const double y = std::round(c.ys[i - 1]);
            EXPECT_EQ(label->currentPos(), (PosXY{10, y}));
            // The width between the side margins is 200 - 2 * 10 = 180. The label takes 0.4 of it,
            // 72, and the field the remaining 108 from x = 10 + 72 = 82.
            EXPECT_EQ(label->currentSize(),
                      (SizeWH{std::round(180 * 0.4), std::round(c.fieldHeight)}));
            EXPECT_EQ(label->caption().str(), texts[i].str());
            EXPECT_EQ(label->options, kTextRight | kTextVCenter);
            EXPECT_EQ(field->currentPos(), (PosXY{82, y}));
            EXPECT_EQ(field->currentSize(), (SizeWH{108, std::round(c.fieldHeight)}));
            EXPECT_EQ(field->bufferLength, static_cast<int>(i + 2));
            EXPECT_TRUE(field->autoTab);
            // The first field gets 1, the last 3 and those between 2. A single field is first and
            // last at once and gets 3.
            const int group = i == c.fields ? 3 : (i == 1 ? 1 : 2);
            EXPECT_EQ(field->group, group);
        }
        fDestroyCh(area, 1);
    }
}

TEST_F(GroupedBuilders, LabelledFieldsEditTheCallersValues) {
    data = Array{"a", "b"};
    const auto frame =
        fxSleBox(area, area, Array{10, 10}, Array{300, 200}, "Values", Array{"First:", "Second:"},
                 Array{10, 10}, data, "note()", {}, 0.5, 10, 10);
    EXPECT_EQ(frame->owner(), Ref<XbpWindow>(area));
    EXPECT_TRUE(frame->caption().isNil()) << "no box without lBox";
    // Index 3 is the second field, behind label, field and label.
    const auto second = frame->childList()[3];
    EXPECT_EQ(fromQString(static_cast<QLineEdit*>(second->widget())->text()), "b");
    type(second, "c");
    EXPECT_EQ(show(data), R"({"a", "bc"})");
    // One typed key makes one call of the action.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].data, R"({"a", "bc"})") << "the value is stored before the action";
    EXPECT_EQ(seen[0].objPar.as<XbpWindow>(), second);

    const auto boxed = fxSleBox(area, area, Array{10, 10}, Array{300, 200}, "Values",
                                Array{"First:"}, Array{10}, Array{""}, {}, true, 0.5, 10, 10);
    EXPECT_EQ(boxed->type, kStaticGroupBox);
    EXPECT_EQ(boxed->caption().str(), "Values");
}

// Three boxes in a height of 160 get rows of 160 / (3 + 1) = 40, the lowest a third of a row up,
// so they stand at 13, 53 and 93. By default the first text is at the bottom; lRev puts it at the
// top. Without lBox the frame keeps a plain static's type, yet still has its caption.
TEST_F(GroupedBuilders, CheckBoxesStackFromTheBottomOrTheTop) {
    const struct {
        Value lRev, lBox;
        std::vector<std::string> bottomUp;
        int type;
    } cases[] = {
        {{}, {}, {"first", "second", "third"}, kStaticGroupBox},
        {true, false, {"third", "second", "first"}, make<XbpStatic>()->type},
    };
    for (const auto& c : cases) {
        data = Array{false, true, false};
        const auto frame =
            fxCheckBox(area, Array{10, 10}, Array{200, 160}, "Flags",
                       Array{"first", "second", "third"}, data, "note()", c.lRev, c.lBox);
        EXPECT_EQ(frame->type, c.type);
        EXPECT_EQ(frame->caption().str(), "Flags");
        const auto boxes = frame->childList();
        ASSERT_EQ(boxes.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(boxes[k]->caption().str(), c.bottomUp[k]);
            EXPECT_EQ(boxes[k]->currentPos(), (PosXY{20, std::round(40.0 / 3 + 40.0 * k)}));
            EXPECT_EQ(boxes[k]->currentSize(), (SizeWH{160, 40}));
            // The state must travel with the text: "second" is the checked one in either order.
            EXPECT_EQ(boxes[k]->getData().logical(), c.bottomUp[k] == "second");
        }
        click(boxes[0]);
        // In reversed order the bottom box is the last one, so its click must reach entry 3 and
        // not entry 1.
        const std::size_t entry = c.lRev.isNil() ? 1 : 3;
        EXPECT_TRUE(data[entry].logical()) << "the bottom box belongs to entry " << entry;
        EXPECT_EQ(seen.back().objPar.as<XbpWindow>(), boxes[0]);
        fDestroyCh(area, 1);
    }
}

// The defaults follow from the number of entries: 240 / (2 + 1) = 80 for a row and a third of that
// for the lowest place. A plain number as offset sets only y, a pair sets x and y, and a nil
// element keeps its default. A row count of 4 makes the rows 240 / 4 = 60 high but leaves the
// lowest place at 80 / 3; a count of 0 is ignored.
TEST_F(GroupedBuilders, TheRadioVariantTakesItsOwnOffsetsAndRows) {
    // A frame 200 x 240 with two entries: rows 80 high, the lowest a third of one up.
    const struct {
        Value offsets, rows;
        double x, y, height;
    } cases[] = {
        {{}, {}, 20, 80.0 / 3, 80},
        {5, {}, 20, 5, 80},
        {Array{3, 9}, {}, 3, 9, 80},
        {Array{Value(), 9}, {}, 20, 9, 80},
        {Array{3, Value()}, {}, 3, 80.0 / 3, 80},
        {Array(), {}, 20, 80.0 / 3, 80},
        {{}, 4, 20, 80.0 / 3, 60},
        {{}, 0, 20, 80.0 / 3, 80},
    };
    for (const auto& c : cases) {
        const auto frame = fxRadioS(area, Array{10, 10}, Array{200, 240}, "Pick",
                                    Array{"one", "two"}, 1, {}, {}, {}, {}, {}, c.offsets, c.rows);
        const auto buttons = frame->childList();
        ASSERT_EQ(buttons.size(), 2u);
        SCOPED_TRACE(show(c.offsets) + " " + show(c.rows));
        // The last entry is built first, at the bottom.
        EXPECT_EQ(buttons[0]->caption().str(), "two");
        EXPECT_EQ(buttons[0]->currentPos(), (PosXY{c.x, std::round(c.y)}));
        EXPECT_EQ(buttons[1]->currentPos(), (PosXY{c.x, std::round(c.y + c.height)}));
        EXPECT_EQ(buttons[1]->currentSize(), (SizeWH{160, c.height}));
        fDestroyCh(area, 1);
    }
}

TEST_F(GroupedBuilders, TheRadioVariantsFrameAndChoice) {
    // A group box keeps an empty title apart from a nil one, while lOkvir = false gives a text
    // static and drops the title.
    const struct {
        Value title, lOkvir;
        int type;
        std::string caption;
    } frames[] = {
        {"Pick", {}, kStaticGroupBox, R"("Pick")"},
        {"", true, kStaticGroupBox, R"("")"},
        {Value(), {}, kStaticGroupBox, "NIL"},
        {"Ignored", false, kStaticText, "NIL"},
    };
    for (const auto& f : frames) {
        const auto frame = fxRadioS(area, Array{10, 10}, Array{200, 100}, f.title, Array{"a"}, 1,
                                    {}, {}, f.lOkvir);
        EXPECT_EQ(frame->type, f.type) << show(f.title);
        EXPECT_EQ(show(frame->caption()), f.caption);
    }

    data = Array{1};
    // Two entries have the same text, so only a button's place can tell them apart. The frame's
    // first child is the third entry, and clicking it must store 3, not 1.
    const auto frame = fxRadioS(area, Array{10, 10}, Array{200, 160}, "Pick",
                                Array{"one", "two", "one"}, byRef(data, 1), "note()", {}, {}, 405);
    EXPECT_EQ(area->childFromName(405), Ref<XbpWindow>(frame));
    EXPECT_TRUE(frame->childList()[2]->getData().logical());
    click(frame->childList()[0]);
    EXPECT_EQ(data[1].num(), 3);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].indItem.num(), 3);

    // The data starts again at 1, so the 2 read below can only come from the click on the silent
    // group.
    data = Array{1};
    const auto silent =
        fxRadioS(area, Array{10, 10}, Array{200, 160}, "Pick", Array{"one", "two"}, byRef(data, 1));
    click(silent->childList()[0]);
    EXPECT_EQ(data[1].num(), 2) << "without an action the button's place gives the entry";
    EXPECT_EQ(seen.size(), 1u);
}

// Places count from 1 in the parent's list of children, and 0 means that there is none, be it for
// a destroyed control or an empty reference. Places are not fixed: when the first sibling goes,
// the second moves up to 1.
TEST_F(GroupedBuilders, AControlsPlaceAmongItsSiblings) {
    const auto first = fxStaticLCR(area, area, Array{0, 0}, Array{50, 20}, "1");
    const auto second = fxStaticLCR(area, area, Array{0, 0}, Array{50, 20}, "2");
    const auto inner = fxStaticLCR(second, second, Array{0, 0}, Array{20, 10}, "inner");
    EXPECT_EQ(fRadioObj(first), 1u);
    EXPECT_EQ(fRadioObj(second), 2u);
    EXPECT_EQ(fRadioObj(inner), 1u);
    first->destroy();
    EXPECT_EQ(fRadioObj(first), 0u) << "its parent no longer lists it";
    EXPECT_EQ(fRadioObj(second), 1u);
    EXPECT_EQ(fRadioObj({}), 0u);
}

TEST_F(GroupedBuilders, AColouredTextAreaKeepsTheBinding) {
    data = Array{"text"};
    const auto coloured = fxMLE1(area, Array{10, 10}, Array{200, 100}, byRef(data, 1), false, true,
                                 true, true, {}, {}, kColorDarkBlue, kColorYellow);
    EXPECT_EQ(coloured->setColorBG(), kColorDarkBlue);
    EXPECT_EQ(coloured->setColorFG(), kColorYellow);
    const QPalette pal = coloured->widget()->palette();
    // The text area draws its background and letters from the palette's Base and Text roles, so
    // the colours must arrive there and not only in the toolkit's own values.
    EXPECT_EQ(pal.color(QPalette::Base), QColor(0, 0, 128));
    EXPECT_EQ(pal.color(QPalette::Text), QColor(255, 255, 0));
    auto* edit = static_cast<QPlainTextEdit*>(coloured->widget());
    // The fixture's type() moves the cursor to the end only in a QLineEdit. Without this step the
    // key would go in where the cursor stands, not behind "text".
    edit->moveCursor(QTextCursor::End);
    type(coloured, "s");
    EXPECT_EQ(data[1].str(), "texts");

    const auto plain = fxMLE1(area, Array{10, 10}, Array{200, 100}, "", false, false, false, false);
    EXPECT_EQ(plain->setColorBG(), kColorDefault);
    EXPECT_EQ(plain->setColorFG(), kColorDefault);
}

TEST_F(GroupedBuilders, LinesAndPictures) {
    // Kinds 1 and 2 keep the width and are 2 high; kinds 3 and 4 keep the height and have a width
    // of 0. Other values, among them 1.5, which is not cut to 1, make nothing and return an empty
    // reference.
    const struct {
        Value kind;
        int type;  // 0: nothing made
        SizeWH size;
    } cases[] = {
        {1, kStaticRaisedLine, {150, 2}},
        {2, kStaticRecessedLine, {150, 2}},
        {3, kStaticRaisedLine, {0, 80}},
        {4, kStaticRecessedLine, {0, 80}},
        {5, 0, {}},
        {0, 0, {}},
        {1.5, 0, {}},
        {Value(), 0, {}},
    };
    for (const auto& c : cases) {
        // Lines of earlier cases stay in the area, so the check compares with the count just
        // before the call.
        const std::size_t before = area->childList().size();
        const auto line = fxStaticLine(area, Array{20, 30}, Array{150, 80}, c.kind);
        EXPECT_EQ(area->childList().size(), before + (c.type ? 1 : 0)) << show(c.kind);
        if (!c.type) {
            EXPECT_FALSE(line);
            continue;
        }
        EXPECT_EQ(line->type, c.type);
        EXPECT_EQ(line->currentPos(), (PosXY{20, 30}));
        EXPECT_EQ(line->currentSize(), c.size) << show(c.kind);
    }
    const auto picture = fxStaticBitmap(area, Array{5, 5}, Array{40, 40}, kResourceAboutLogo);
    EXPECT_EQ(picture->type, kStaticBitmap);
    // A bitmap static carries the number of its picture resource as its caption.
    EXPECT_EQ(picture->caption().num(), kResourceAboutLogo);
    EXPECT_TRUE(picture->isVisible());
}

}  // namespace
