/*
 * Checks how fBuiFont turns a numeric role into a compound font name, "size.face", and how the
 * answer shifts with the operating-system text. That text is shared state, so the tests that
 * depend on it set it through a guard object before they ask for a font. The tables also pin the
 * size steps of fBuiFontDim, the logo numbers of fBuiLogo and the heights of fFontHight.
 */
#include <gtest/gtest.h>

#include "ulk2win/graphics/graphics.h"

namespace {

// Sets the operating-system text for the lifetime of the guard.
class OsText {
  public:
    explicit OsText(std::string_view text) { setOsText(text); }
    // The text that was set before is not brought back, so of two nested guards the inner one also
    // ends the outer one's setting.
    ~OsText() { setOsText(""); }
};

const std::string kConsole12 = "12." + std::string(kConsoleFontFace);
const std::string kConsole14 = "14." + std::string(kConsoleFontFace);

struct RoleCase {
    Value role;
    std::string onLinux;
    std::string windows95;
    std::string windowsNt;
};

TEST(FontRoles, RolesFollowTheWindowsVersion) {
    const RoleCase cases[] = {
        {Value(), "8.Courier New", "8.Courier New", "8.Courier New"},
        {15, "8.Courier New", "8.Courier New", "8.Courier New"},  // a role nobody names
        {1002, "8.Arial", "8.Arial", "8.Arial"},
        {1003, "12.Arial", "12.Arial", "12.Arial"},
        {1006, "12.Terminal", "8.Terminal", "8.Tahoma"},
        {10061, "12.Terminal", "8.Terminal", "12.Terminal"},
        {10062, "9.Terminal", "8.Terminal", "6.Terminal"},
        {1007, kConsole14, kConsole12, kConsole12},
        {1017, kConsole12, kConsole12, kConsole12},
        {1008, "8.MS Sans Serif", "8.MS Sans Serif", "8.MS Sans Serif"},
        {1010, "9.Tahoma", "9.Tahoma", "8.Tahoma"},
        {9, "9.Terminal", "8.Terminal", "9.Terminal"},
        {900, "8.Courier New", "8.Courier New", "8.Courier New"},
        {100620, "7.Small Fonts", "7.Small Fonts", "7.Small Fonts"},
        {5, "8.Arial", "8.Arial", "8.Arial"},  // chosen by size
        {30, "8.Arial", "8.Arial", "8.Arial"},
        {12, "10.Arial Bold", "10.Arial Bold", "10.Arial Bold"},
        {30.5, "8.Proportional", "8.Proportional", "8.Proportional"},
    };
    // The member pointer picks the column of RoleCase to compare, so one loop checks the same
    // roles under each system.
    const struct {
        const char* os;
        std::string RoleCase::*expected;
    } systems[] = {
        {"Linux 6.1.0", &RoleCase::onLinux},
        {"Windows 95 4.00.950", &RoleCase::windows95},
        {"Windows NT 5.0", &RoleCase::windowsNt},
    };
    for (const auto& system : systems) {
        const OsText os(system.os);
        for (const RoleCase& c : cases) {
            EXPECT_EQ(fBuiFont(c.role), c.*system.expected)
                << system.os << " role " << c.role.numOr(-1);
        }
    }
}

// Roles recognise Windows 95 by different tests. The second text holds both "Windows" and "95",
// which is enough for role 1007, while role 1006 wants them side by side and answers as it does on
// Linux.
TEST(FontRoles, Windows2000CountsAsNtAndTheWordPairAsNinetyFive) {
    const OsText os("Windows 2000");
    EXPECT_EQ(fBuiFont(1010), "8.Tahoma");
    EXPECT_EQ(fBuiFont(1007), kConsole12);
    const OsText pair("Windows 98 (95 compatible)");
    EXPECT_EQ(fBuiFont(1007), kConsole12) << "Windows and 95 anywhere";
    EXPECT_EQ(fBuiFont(1006), "12.Terminal") << "but not the text Windows 95";
}

// Role 5 takes its font from the size in the fourth argument: 28 gives 7.Arial, as fBuiFontDim(28)
// does. Role 12 has a fixed font and ignores the 17 passed there.
TEST(FontRoles, ResolutionTerminalAndSizeArguments) {
    const OsText os("Linux");
    EXPECT_EQ(fBuiFont(9, Value(), 0), "8.Courier New");
    EXPECT_EQ(fBuiFont(9, 3), kConsole14);
    EXPECT_EQ(fBuiFont(0), "8.Courier New");
    EXPECT_EQ(fBuiFont(0, 4), "10." + std::string(kConsoleFontFace));
    EXPECT_EQ(fBuiFont(900, 5), kConsole14);
    EXPECT_EQ(fBuiFont(5, Value(), Value(), 28), "7.Arial");
    EXPECT_EQ(fBuiFont(12, Value(), Value(), 17), "10.Arial Bold");
}

TEST(FontRoles, NationalRolesGiveTheRunTimesMessages) {
    // Two number ranges lead to the same messages: 1100 and 21 both give message 110, 1143 and 40
    // both give 129. Comparing with NATIONMSG keeps the table free of the message texts.
    const struct {
        int role;
        int message;
    } cases[] = {{1100, 110}, {21, 110},   {1103, 113}, {1110, 114}, {29, 118},  {1121, 119},
                 {1133, 125}, {1140, 126}, {37, 126},   {40, 129},   {1143, 129}};
    for (const auto& c : cases)
        EXPECT_EQ(fBuiFont(c.role), NATIONMSG(c.message)) << c.role;
    // These doubles match no whole role. The huge ones do not fit an int, and 21.5 must not be cut
    // to 21, which would give message 110.
    for (const double beyond : {1e300, -1e300, 21.5})
        EXPECT_EQ(fBuiFont(beyond), "8.Courier New") << beyond;
}

TEST(FontRoles, SizeFiguresChooseSizes) {
    // The rows sit on both sides of each step: 24 still gives size 6 and 23.9 gives 5, 18 still
    // gives 5 and 17 gives 4.
    const struct {
        double figure;
        const char* font;
    } cases[] = {{30, "8.Arial"},         {28.5, "8.Arial"},     {28, "7.Arial"},
                 {27.5, "6.Small Fonts"}, {24, "6.Small Fonts"}, {23.9, "5.Small Fonts"},
                 {18, "5.Small Fonts"},   {17, "4.Small Fonts"}, {-1, "4.Small Fonts"}};
    for (const auto& c : cases)
        EXPECT_EQ(fBuiFontDim(c.figure), c.font) << c.figure;
}

TEST(FontRoles, LogosAndConsoleHeights) {
    EXPECT_EQ(fBuiLogo(0), 101);
    EXPECT_EQ(fBuiLogo(201), 201);
    EXPECT_EQ(fBuiLogo(300), 300);
    // The face is compared with regard to case, so "8.terminal" gets the general height 16 and not
    // the 8 of "8.Terminal".
    const struct {
        const char* font;
        int height;
    } cases[] = {{"8.Terminal", 8}, {"8.Terminal Bold", 8},   {"9.Terminal", 12},
                 {"10.Arial", 16},  {kConsole14.c_str(), 16}, {"8.terminal", 16}};
    for (const auto& c : cases)
        EXPECT_EQ(fFontHight(c.font), c.height) << c.font;
}

}  // namespace
