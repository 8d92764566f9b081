/*
 * Checks the run-time's text functions, mostly by tables of inputs and expected results. Each
 * table is walked in a loop whose SCOPED_TRACE names the row, so a failed EXPECT tells its row and
 * the rows after it still run. The tables dwell on the edges: counts and positions outside the
 * text give clipped or empty results, and bytes above 0x7F are written as escapes. The tests share
 * no state and need no order.
 */
#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"

namespace {

TEST(Texts, SubstrCountsFromOneAndFromTheEnd) {
    struct Case {
        const char* s;
        long start, count;  // count -1: left out
        const char* result;
    };
    // A start of 0 counts as 1. A negative start counts from the end: -3 is the d, so two
    // characters give "de", while -9 lies before the text and is held at its first character with
    // the count still 2. A start past the end gives an empty text.
    const Case cases[] = {
        {"abcdef", 1, 3, "abc"}, {"abcdef", 2, -1, "bcdef"},
        {"abcdef", 0, 2, "ab"},  {"abcdef", -2, -1, "ef"},
        {"abcdef", -3, 2, "de"}, {"abcdef", -9, 2, "ab"},
        {"abcdef", 7, -1, ""},   {"abcdef", 6, 9, "f"},
        {"abcdef", 3, 0, ""},    {"abcdef", 3, -5, ""},
        {"", 1, 1, ""},          {"abcdef", 4, 100, "def"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + "," + std::to_string(c.count));
        // Since -1 selects the call without a count, the row with -5 stands for the negative
        // counts.
        if (c.count == -1) {
            EXPECT_EQ(SUBSTR(c.s, c.start), c.result);
        } else {
            EXPECT_EQ(SUBSTR(c.s, c.start, c.count), c.result);
        }
    }
}

TEST(Texts, LeftRightAndSearch) {
    struct Case {
        long count;
        const char* left;
        const char* right;
    };
    // A count beyond the length gives the whole text, a negative one nothing.
    const Case cases[] = {
        {0, "", ""}, {2, "ab", "de"}, {5, "abcde", "abcde"}, {9, "abcde", "abcde"}, {-1, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(LEFT("abcde", c.count), c.left);
        EXPECT_EQ(RIGHT("abcde", c.count), c.right);
    }

    struct Search {
        const char* needle;
        const char* hay;
        std::size_t at, rat;
    };
    // Positions count from 1 and 0 means not found, also for an empty needle, where
    // std::string::find would report a match. In the path the backslashes are characters 3 and 5:
    // AT gives the first, RAT the last.
    const Search searches[] = {{"b", "abcabc", 2, 5}, {"bc", "abcabc", 2, 5},
                               {"x", "abcabc", 0, 0}, {"", "abc", 0, 0},
                               {"abcd", "abc", 0, 0}, {"\\", "c:\\a\\b.txt", 3, 5}};
    for (const auto& s : searches) {
        SCOPED_TRACE(s.needle);
        EXPECT_EQ(AT(s.needle, s.hay), s.at);
        EXPECT_EQ(RAT(s.needle, s.hay), s.rat);
    }
}

TEST(Texts, TrimsRemoveBlanksTabsAndLineEnds) {
    struct Case {
        const char* s;
        const char* all;
        const char* left;
        const char* right;
    };
    // Only the ends are trimmed, so the blank inside "a b" stays; the control byte 0x1A is no
    // blank and is kept.
    const Case cases[] = {
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"\t\r\nx\r\n", "x", "x\r\n", "\t\r\nx"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"\x1a", "\x1a", "\x1a", "\x1a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(ALLTRIM(c.s), c.all);
        EXPECT_EQ(LTRIM(c.s), c.left);
        EXPECT_EQ(RTRIM(c.s), c.right);
        // TRIM works on the right end only, as RTRIM does.
        EXPECT_EQ(TRIM(c.s), c.right);
    }
}

TEST(Texts, CaseFollowsCodePage1250) {
    struct Case {
        const char* lower;
        const char* upper;
    };
    // The pairs lie at uneven distances, so adding or taking off 0x20 does not do: 0xE0 goes to
    // 0xC0, but 0x9A to 0x8A, 0xB9 to 0xA5 and 0xBE to 0xBC.
    const Case cases[] = {
        {"abc xyz 09", "ABC XYZ 09"},
        {"\x9a\x9e\xe8", "\x8a\x8e\xc8"},  // s, z and c with caron
        {"\x9c\x9d\x9f\xb3\xb9\xba\xbf\xbe", "\x8c\x8d\x8f\xa3\xa5\xaa\xaf\xbc"},
        {"\xe0\xf6\xfe", "\xc0\xd6\xde"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upper);
        EXPECT_EQ(UPPER(c.lower), c.upper);
        EXPECT_EQ(LOWER(c.upper), c.lower);
    }
    // Signs and letters without a pair stay as they are.
    for (const char* s : {"\xf7\xd7", "\xdf", "\xff", "\x80\x81", "-+.,"}) {
        EXPECT_EQ(UPPER(s), s);
        EXPECT_EQ(LOWER(s), s);
    }
}

TEST(Texts, CharacterTests) {
    struct Case {
        const char* s;
        bool digit, alpha;
        int asc;
    };
    // The first byte alone decides: "7a" is a digit, " 1" is not. ASC must give 0xE8 as 232, not
    // as the negative number a signed char would make of it.
    const Case cases[] = {
        {"7a", true, false, '7'},    {"a7", false, true, 'a'},     {"Z", false, true, 'Z'},
        {"", false, false, 0},       {" 1", false, false, ' '},    {"\xe8", false, true, 0xe8},
        {"\xdf", false, true, 0xdf}, {"\xf7", false, false, 0xf7}, {"_", false, false, '_'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(ISDIGIT(c.s), c.digit);
        EXPECT_EQ(ISALPHA(c.s), c.alpha);
        EXPECT_EQ(ASC(c.s), c.asc);
    }
    EXPECT_EQ(CHR(65), "A");
    // The length is given because a plain literal would end at the zero byte and compare as empty.
    EXPECT_EQ(CHR(0), std::string(1, '\0'));
    EXPECT_EQ(CHR(0xE8), "\xe8");
    // Codes wrap at 256: 322 leaves 66, the B.
    EXPECT_EQ(CHR(256 + 66), "B");
}

TEST(Texts, BuildingAndPadding) {
    EXPECT_EQ(SPACE(3), "   ");
    EXPECT_EQ(SPACE(-1), "");
    EXPECT_EQ(REPLICATE("ab", 3), "ababab");
    EXPECT_EQ(REPLICATE("ab", 0), "");
    EXPECT_EQ(STRTRAN("a,b,,c", ","), "abc");
    EXPECT_EQ(STRTRAN("a,b,,c", ",", ";;"), "a;;b;;;;c");
    // Matches are taken from the left without overlap: the first two letters become b and the
    // third stays.
    EXPECT_EQ(STRTRAN("aaa", "aa", "b"), "ba");
    EXPECT_EQ(STRTRAN("abc", "", "x"), "abc");
    // The length 5 carries the leading zero byte along, and the blank after \xab ends that escape.
    EXPECT_EQ(STRTOHEX(std::string("\x00\x0f\xab z", 5)), "000FAB207A");
    EXPECT_EQ(STRTOHEX(""), "");

    struct Case {
        const char* s;
        long width;
        const char *right, *left, *centre;
    };
    // A text that is too long keeps its left part, even with PADL. PADC puts the odd blank on the
    // right: three spare blanks around "ab" are split into one and two.
    const Case cases[] = {
        {"ab", 5, "ab   ", "   ab", " ab  "},
        {"abcdef", 3, "abc", "abc", "abc"},
        {"ab", 0, "", "", ""},
        {"", 2, "  ", "  ", "  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(PADR(c.s, c.width), c.right);
        EXPECT_EQ(PADL(c.s, c.width), c.left);
        EXPECT_EQ(PADC(c.s, c.width), c.centre);
    }
    EXPECT_EQ(PADL("7", 3, '0'), "007");
}

TEST(Texts, MemoLinesWrapPadAndEnd) {
    const std::string text = "one two three\r\nfour\n\nfive\tsix\r\nabcdefghij";
    struct Case {
        long line;
        const char* result;
    };
    const Case cases[] = {
        {1, "one two "}, {2, "three   "}, {3, "four    "}, {4, "        "}, {5, "five    "},
        {6, "six     "}, {7, "abcdefgh"}, {8, "ij      "}, {9, ""},         {0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(MEMOLINE(text, 8, c.line, 4), c.result);
    }
    EXPECT_EQ(MEMOLINE("", 5, 1), "");
    // A line end at the very end begins no further line.
    EXPECT_EQ(MEMOLINE("a\r\n", 3, 2), "");
    EXPECT_EQ(MEMOLINE("a\tb", 10, 1, 4), "a   b     ");
}

}  // namespace
