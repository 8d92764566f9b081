/*
 * Checks MxColorDialog: which start colour, flags, owner and custom colours it hands to the
 * system's colour dialog, and what it returns. The test service records each dialog and plays the
 * queued answers; with none queued the dialog counts as cancelled. Colours go in as a number or an
 * array of red, green and blue, and come back with 16777216 added. The sixteen custom colours are
 * remembered between calls, so the order of calls matters within a test and SetUp puts the
 * standard ones back.
 */
#include "tests/support/gui_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/plot/plot.h"

namespace {

constexpr std::uint32_t kWhite = 0xffffff;

// The standard custom colours as the dialog takes them.
const std::array<std::uint32_t, 16> kStandard = {
    0xffffff, 0xff0000, 0x0000ff, 0xb8b8ff, 0x00c800, 0xffff00, 0x00ffff, 0xc0c0c0,
    0x000000, 0x800000, 0x000080, 0x6868ff, 0x008000, 0xc0c000, 0x0080c0, 0x808080,
};

class ColorChooser : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The memory lasts for the run: every case starts from the standard colours.
        MxColorDialog({}, {}, {}, 12);
        service.shown.clear();
    }
    void TearDown() override {
        setOsText("");
        GuiTest::TearDown();
    }

    // What the last colour dialog was given.
    const ColorChoice& given() const { return service.shown.back().color; }

    // Queues an OK for the next dialog. Boxes count from 1, and 0 leaves the custom colours alone.
    // The values are captured by copy because the answer runs after this function has returned.
    void answer(std::uint32_t color, std::size_t box = 0, std::uint32_t custom = 0) {
        service.colorAnswers.push_back([=](ColorChoice& c) {
            c.color = color;
            if (box > 0) c.customColors[box - 1] = custom;
            return true;
        });
    }
    // A cancelled dialog may still have had a box changed in it, which lets a test show that such
    // a change is dropped.
    void cancel(std::size_t box = 0, std::uint32_t custom = 0) {
        service.colorAnswers.push_back([=](ColorChoice& c) {
            if (box > 0) c.customColors[box - 1] = custom;
            return false;
        });
    }
};

// Red is the lowest byte, so {255, 0, 0} is shown as 255 and returned as 16777471, and {0, 128, 0}
// is 128 * 256 = 32768. A number may come with or without the 16777216; the dialog sees it
// without, the caller gets it back with. No colour at all means black.
TEST_F(ColorChooser, TheDialogStartsOnTheColourAndCancelGivesItBack) {
    const struct {
        Value start;
        std::uint32_t shown;
        double result;
    } cases[] = {
        {Array{255, 0, 0}, 0x0000ff, 16777471},
        {Value(), 0, 16777216},
        {Array{0, 128, 0}, 0x008000, 16809984},
        {0x123456, 0x123456, 16777216 + 0x123456},
        {16777216 + 0x00ff00, 0x00ff00, 16777216 + 0x00ff00},
    };
    for (const auto& c : cases) {
        // Set to the opposite of what is expected, so the check fails if the call leaves it
        // unwritten.
        bool chosen = true;
        EXPECT_EQ(MxColorDialog(c.start, {}, 1, 2, &chosen), c.result) << show(c.start);
        EXPECT_FALSE(chosen);
        EXPECT_EQ(given().color, c.shown) << show(c.start);
    }
}

TEST_F(ColorChooser, OkGivesTheChosenColourWhateverTheStart) {
    for (const Value& start : {Value(), Value(Array{255, 0, 0})}) {
        answer(0x008000);
        bool chosen = false;
        EXPECT_EQ(MxColorDialog(start, {}, 1, 2, &chosen), 16809984);
        EXPECT_TRUE(chosen);
    }
    answer(0xffffff);
    EXPECT_EQ(MxColorDialog(), 33554431);
}

// The flags are a sum: 1 in each case, 2 more for an opening of 1, 4 more for -1, and 128 more for
// Windows95 or Windows98 written as one word. So 131 is 1 + 2 + 128, while "Windows 98" with a
// blank gives just 3. Other openings, 7 among them, add nothing.
TEST_F(ColorChooser, TheFlagsFollowTheOpeningAndTheWindowsVersion) {
    const struct {
        const char* os;
        Value fullOpen;
        int flags;
    } cases[] = {
        {"Linux 6.1", 1, 3},         {"Linux 6.1", 0, 1},  {"Linux 6.1", Value(), 1},
        {"Linux 6.1", -1, 5},        {"Linux 6.1", 7, 1},  {"Windows95 4.0", 1, 131},
        {"Windows98 4.10", -1, 133}, {"Windows 98", 1, 3},
    };
    for (const auto& c : cases) {
        setOsText(c.os);
        MxColorDialog({}, {}, c.fullOpen, 2);
        EXPECT_EQ(given().flags, c.flags) << c.os << " " << show(c.fullOpen);
    }
}

TEST_F(ColorChooser, TheDialogBelongsToTheApplicationWindowsDrawingArea) {
    const auto window =
        make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{0, 0}, SizeWH{300, 200});
    window->create();
    SetAppWindow(window);
    MxColorDialog();
    EXPECT_EQ(service.shown.back().owner, Ref<XbpWindow>(window->drawingArea()));
    const auto other =
        make<XbpStatic>(window->drawingArea(), Ref<XbpWindow>(), PosXY{0, 0}, SizeWH{30, 20});
    other->create();
    MxColorDialog({}, other);
    EXPECT_EQ(service.shown.back().owner, Ref<XbpWindow>(other));
}

TEST_F(ColorChooser, TheCustomColoursLastFromOneChoiceToTheNext) {
    MxColorDialog({}, {}, 1, 2);
    EXPECT_EQ(given().customColors, kStandard) << "the standard colours in their order";

    answer(0x112233, 1, 0x0a0b0c);
    MxColorDialog({}, {}, 1, 2);
    MxColorDialog({}, {}, 1, 0);
    EXPECT_EQ(given().customColors[0], 0x0a0b0cu) << "what the user left there";
    EXPECT_EQ(given().customColors[1], kStandard[1]);

    cancel(2, 0x010101);
    MxColorDialog({}, {}, 1, 2);
    // What a call left behind can be seen only in the next one, since the record shows the boxes
    // as they were handed over.
    MxColorDialog({}, {}, 1, 2);
    EXPECT_EQ(given().customColors[1], kStandard[1]) << "a cancelled change is not kept";

    // The rows build on one another: the calls are cancelled, yet a refill stays. Mode 2 therefore
    // shows the white left by 10, and 0 and -3 the standard colours left by 12.
    const struct {
        Value mode;
        std::uint32_t first, second;  // boxes 1 and 2 shown
    } modes[] = {
        {12, kStandard[0], kStandard[1]},
        {10, kWhite, kWhite},
        {2, kWhite, kWhite},  // a filled memory stays
        {12, kStandard[0], kStandard[1]},
        {0, kStandard[0], kStandard[1]},
        {-3, kStandard[0], kStandard[1]},
        {11, kWhite, kWhite},  // a mode of no colours fills white
        {5, kWhite, kWhite},
    };
    for (const auto& m : modes) {
        MxColorDialog({}, {}, 1, m.mode);
        EXPECT_EQ(given().customColors[0], m.first) << show(m.mode);
        EXPECT_EQ(given().customColors[1], m.second) << show(m.mode);
    }
}

}  // namespace
