/*
 * Checks how text files are split into lines, counted, searched and cut down when too large. The
 * line tests write exact bytes into a temporary folder, read them through an open handle and
 * compare both the lines and the position left behind. That position is shared state: a read, skip
 * or search moves it, so tests rewind where a fresh start matters. The tests of large files run on
 * the main window fixture instead, because their subject also reports through the status line and
 * message boxes. The last test counts lines in plain strings and needs no file.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/support/main_window_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/files/files.h"

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

class LineReader : public ::testing::Test {
  protected:
    TempFolder folder;

    // The lines FREADLINE gives for a file of these bytes, and the position after each.
    std::pair<Lines, std::vector<long>> readAll(const std::string& bytes, int window) {
        folder.write("f.txt", bytes);
        const int h = FOPEN(folder / "f.txt");
        Lines lines;
        std::vector<long> positions;
        // The loop stops on an optional without a value, not on an empty string, so empty lines
        // are collected like others.
        while (std::optional<std::string> line = FREADLINE(h, window)) {
            lines.push_back(*line);
            // Seeking by 0 from the current place moves nothing and returns the position.
            positions.push_back(FSEEK(h, 0, kSeekCur));
            // A line uses up at least one byte, so a file of n bytes cannot give more than n
            // lines. Stopping at n + 2 turns an endless reader into a failed comparison instead of
            // a hanging test.
            if (lines.size() > bytes.size() + 1) break;  // a reader that never ends
        }
        FCLOSE(h);
        return {lines, positions};
    }
};

TEST_F(LineReader, LineEndsAndEndOfFileMarks) {
    const std::string longLine(100000, 'x');
    struct Case {
        std::string name, bytes;
        Lines lines;
    };
    // A CHR(26) or NUL ends a line only where no CR or LF follows, and the byte after it is lost:
    // in "ab", mark, "cd" the first line is "ab", the "c" is skipped and "d" is the next line.
    // CHR(26) wins over an earlier NUL. Three NULs of padding therefore give two empty lines: the
    // first NUL ends one and swallows the second, the third ends the other. Literals holding a NUL
    // need the s suffix, or the string would stop there, and "\x1a" is split from "cd" because the
    // hex escape would take in those letters too.
    const Case cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"mixed", "a\nb\r\nc", {"a", "b", "c"}},
        {"last line unterminated", "a\r\nbc", {"a", "bc"}},
        {"empty lines stay", "a\r\n\r\n\nb\r\n", {"a", "", "", "b"}},
        {"lone CR", "a\rb\rc\r", {"a", "b", "c"}},
        {"lone CR before CR LF and LF", "a\rb\r\nc\rd\n", {"a", "b", "c", "d"}},
        {"empty lines between lone CRs", "a\r\r\rb", {"a", "", "", "b"}},
        {"CR after CR LF ends an empty line", "a\r\n\r", {"a", ""}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"CR then CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"end-of-file mark after a lone CR", "a\r\x1a", {"a", ""}},
        {"end-of-file mark after the last line", "a\r\n\x1a", {"a", ""}},
        {"mark alone", "\x1a", {""}},
        {"mark inside a terminated line stays", "x\x1ayz\r\n", {"x\x1ayz"}},
        {"mark ends an unterminated last line and the byte after it is stepped over",
         "ab\x1a"
         "cd",
         {"ab", "d"}},
        {"NUL ends an unterminated last line", "ab\0cd"s, {"ab", "d"}},
        {"CHR(26) ends the line before a NUL",
         "a\0b\x1a"
         "cd"s,
         {"a\0b"s, "d"}},
        {"NUL padding after the last line", "1,2\r\n\0\0\0"s, {"1,2", "", ""}},
        {"long line read whole", longLine + "\r\nb\r\n", {longLine, "b"}},
        {"long unterminated line", longLine, {longLine}},
        {"empty file", "", {}},
        {"only a line end", "\r\n", {""}},
    };
    for (const Case& c : cases) {
        // The window must not change the result. With 1 a CR and its LF never fit together, and
        // the line of 100000 characters is longer than the largest window.
        for (int window : {1, 2, 512, 800, 1024}) {
            SCOPED_TRACE(c.name + ", window " + std::to_string(window));
            const auto [lines, positions] = readAll(c.bytes, window);
            EXPECT_EQ(lines, c.lines);
        }
    }
}

TEST_F(LineReader, PositionFollowsEachLineEnd) {
    struct Case {
        std::string bytes;
        std::vector<long> positions;
    };
    // Positions count the bytes of the line end too: "ab" with CR LF ends at 4, "c" with LF at 6,
    // and "d" at the end of the file at 7. After "ab" and a mark the position is 4, not 3, as the
    // byte behind the mark is passed as well.
    const Case cases[] = {
        {"ab\r\nc\nd", {4, 6, 7}},
        {"ab\x1a"
         "cd",
         {4, 5}},
        {"a\r\n\x1a", {3, 4}},
        {"a\rbc\r\nd\r", {2, 6, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        EXPECT_EQ(readAll(c.bytes, 512).second, c.positions);
    }
}

TEST_F(LineReader, CallerMayMoveThePositionBetweenLines) {
    folder.write("f.txt", "one\r\ntwo\r\n");
    const int h = FOPEN(folder / "f.txt");
    EXPECT_EQ(FREADLINE(h), "one");
    // The reader has to start from the handle's present position each time; text kept back from an
    // earlier read would give "two" here.
    FSEEK(h, 0, kSeekSet);
    EXPECT_EQ(FREADLINE(h), "one");
    FSEEK(h, 1, kSeekSet);
    EXPECT_EQ(FREADLINE(h), "ne");
    EXPECT_EQ(FREADLINE(h), "two");
    EXPECT_EQ(FREADLINE(h), std::nullopt);
    // Reading again at the end must go on giving no line, and an invalid handle gives the same
    // answer.
    EXPECT_EQ(FREADLINE(h), std::nullopt);
    FCLOSE(h);
    EXPECT_EQ(FREADLINE(-1), std::nullopt);
}

TEST_F(LineReader, ReadOnlyFileIsRead) {
    folder.write("ro.txt", "1 2\r\n3 4\r\n");
    // Only the owner's read bit is left, so opening the file for writing as well would be refused
    // to an ordinary user.
    std::filesystem::permissions(folder / "ro.txt", std::filesystem::perms::owner_read);
    EXPECT_EQ(show(ARREAD(folder / "ro.txt")), show(Array{"1 2", "3 4"}));
}

TEST_F(LineReader, SkipHeaderLines) {
    folder.write("f.txt", "h1\r\nh2\nd1\r\nd2");
    struct Case {
        long count;
        long position;
    };
    // The lines end at 4, 7, 11 and 13. A count of -1 moves over one line just as 1 does, and 10
    // stops at the end of the file. The function still returns the count it was given, so its
    // result does not tell how many lines were there.
    const Case cases[] = {{0, 0}, {-1, 4}, {1, 4}, {2, 7}, {3, 11}, {4, 13}, {10, 13}};
    const int h = FOPEN(folder / "f.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Skipping starts at the current position, so each case has to rewind first.
        FSEEK(h, 0, kSeekSet);
        EXPECT_EQ(fSkipNoOfLinesFile(h, c.count), c.count);
        EXPECT_EQ(FSEEK(h, 0, kSeekCur), c.position);
    }
    FCLOSE(h);
}

TEST_F(LineReader, CountLinesFromThePositionThenRewind) {
    folder.write("f.txt", "a\r\nb\nc\r\n\r\nlast");
    const int h = FOPEN(folder / "f.txt");
    EXPECT_EQ(fNoOfLinesFile(h), 5);
    EXPECT_EQ(FSEEK(h, 0, kSeekCur), 0);
    // Counting from byte 3 leaves out the first line, giving 4 instead of 5. Afterwards the
    // position is 0, not the 3 it started from, so a caller who needs the old place must save it.
    FSEEK(h, 3, kSeekSet);
    EXPECT_EQ(fNoOfLinesFile(h), 4);
    EXPECT_EQ(FSEEK(h, 0, kSeekCur), 0);
    FCLOSE(h);
}

TEST_F(LineReader, FirstAndLastLine) {
    struct Case {
        std::string name, bytes;
        long reads;
        std::string first, last;
    };
    // The result counts reads, including the one that finds no more lines: three lines give 4. The
    // last line is set only from the second line on, so a file of one line leaves the caller's
    // "kept" in place, while the first line is overwritten even by an empty file.
    const Case cases[] = {
        {"three lines", "one\r\ntwo\r\nthree\r\n", 4, "one", "three"},
        {"unterminated", "one\ntwo", 3, "one", "two"},
        {"one line", "one\r\n", 2, "one", "kept"},
        {"empty", "", 1, "", "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("f.txt", c.bytes);
        std::string first = "x", last = "kept";
        EXPECT_EQ(fFileFirstLastLine(folder / "f.txt", first, last), c.reads);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
    }
    std::string first = "x", last = "kept";
    // A missing file gives the same results as an empty one.
    EXPECT_EQ(fFileFirstLastLine(folder / "missing.txt", first, last), 1);
    EXPECT_EQ(first, "");
    EXPECT_EQ(last, "kept");
}

TEST_F(LineReader, WholeFileAsLineList) {
    folder.write("f.txt", "a\r\n\r\nb\nc");
    EXPECT_EQ(show(ARREAD(folder / "f.txt")), show(Array{"a", "", "b", "c"}));
    EXPECT_EQ(show(ARREAD(folder / "missing.txt")), "{}");
}

TEST_F(LineReader, FindLineByItsBeginning) {
    folder.write("f.txt", "alpha\r\nbeta 1\r\nbeta 2\r\n");
    folder.write("gap.txt", "alpha\r\n  \r\nbeta\r\n");
    const int h = FOPEN(folder / "f.txt");
    const int gap = FOPEN(folder / "gap.txt");
    EXPECT_EQ(fLineFromFile(h, "beta"), "beta 1");
    // A search leaves the position after the line it found, so reading goes on from there.
    EXPECT_EQ(FREADLINE(h), "beta 2");
    // The position is at the end of the file by now, so finding "alpha" shows that a search starts
    // from the top.
    EXPECT_EQ(fLineFromFile(h, "alp"), "alpha");
    EXPECT_EQ(fLineFromFile(h, "gamma"), std::nullopt);
    EXPECT_EQ(fLineFromFile(h, "Beta"), std::nullopt);
    // A line of blanks ends the search and is itself the result, so a caller must check what came
    // back and not only that something did.
    EXPECT_EQ(fLineFromFile(gap, "beta"), "  ");  // an empty line comes first
    // A blank search text returns before the handle is touched: the position stays at 5.
    FSEEK(h, 5, kSeekSet);
    EXPECT_EQ(fLineFromFile(h, " "), "");  // nothing read
    EXPECT_EQ(FSEEK(h, 0, kSeekCur), 5);
    FCLOSE(h);
    FCLOSE(gap);
}

class BigFile : public MainWindowTest {
  protected:
    TempFolder folder;
};

TEST_F(BigFile, WholeTextUpToTheLimit) {
    const std::string text = "line 1\r\nline 2\r\n";
    folder.write("f.txt", text);
    EXPECT_EQ(fReadBigFile(folder / "f.txt", 1000), text);
    // The limit is inclusive: a text of exactly that size comes back whole and without a warning.
    EXPECT_EQ(fReadBigFile(folder / "f.txt", static_cast<long>(text.size())), text);
    EXPECT_EQ(fReadBigFile(folder / "missing.txt", 1000), "");
    EXPECT_EQ(status(), "");
    EXPECT_TRUE(service.shown.empty());
}

TEST_F(BigFile, LargerFileGivesHeadAndTailWithAWarning) {
    struct Case {
        std::string name, lineEnd;
    };
    for (const Case& c : {Case{"CR LF", "\r\n"}, Case{"LF", "\n"}}) {
        SCOPED_TRACE(c.name);
        std::string text;
        for (int i = 0; i < 100; ++i) {
            text += "line " + std::to_string(1000 + i) + c.lineEnd;  // 9 characters and the end
        }
        folder.write("big.txt", text);
        const std::string name = folder / "big.txt";
        const std::string cut = fReadBigFile(name, 400).value_or("<unread>");
        const std::string tail = text.substr(text.size() - 300);
        const std::string fromLineEnd = tail.substr(tail.find_first_of("\r\n"));
        EXPECT_EQ(cut, text.substr(0, 400) + "\r\n...\r\n" + fromLineEnd);
        EXPECT_EQ(status(), " Warning, file to big! " + name + STR(text.size()) + " >        400");
        EXPECT_EQ(statusColour(), 9);
    }
}

// A cut inside a letter of a UTF-8 file would make the whole text read as code page 1250:
// the head and tail keep whole letters. A file of code page 1250 keeps every byte.
TEST_F(BigFile, ACutKeepsWholeLettersOfUtf8) {
    std::string letters;
    for (int i = 0; i < 1000; ++i)
        letters += "\xc5\xbe";
    // The leading "a" puts the two-byte letters at odd offsets, so both cuts fall inside one. The
    // head gives up byte 399 and keeps 399 bytes; the tail would begin at 1702, the second half of
    // a letter, and keeps 299. With no line end in the text, nothing more is dropped.
    const std::string utf8 = "a" + letters + "z";
    folder.write("utf8.txt", utf8);
    const std::string cut = fReadBigFile(folder / "utf8.txt", 400).value_or("<unread>");
    EXPECT_EQ(cut, utf8.substr(0, 399) + "\r\n...\r\n" + utf8.substr(utf8.size() - 299));
    EXPECT_TRUE(isValidUtf8(cut));

    // These bytes are not valid UTF-8, so the cuts stay at exactly 400 and 300 bytes.
    const std::string codePage = "a" + std::string(1000, '\xc5') + "z";
    folder.write("cp1250.txt", codePage);
    EXPECT_EQ(fReadBigFile(folder / "cp1250.txt", 400),
              codePage.substr(0, 400) + "\r\n...\r\n" + codePage.substr(codePage.size() - 300));
}

// A file that is there and gives no text is not taken for an empty one: no text at all, after
// a stop box titled with the file's name.
TEST_F(BigFile, UnreadableFileGivesABoxAndNoText) {
    folder.write("none.txt", "x");
    std::filesystem::permissions(folder / "none.txt", std::filesystem::perms::none);
    // Starts with a text so that the check below passes only if the call really returned none.
    std::optional<std::string> text = "unset";
    {
        // Removing all permissions does not stop a superuser, so the read runs while this guard
        // lives; the braces end it before the checks.
        const OrdinaryUser user(folder);
        text = fReadBigFile(folder / "none.txt", 1000);
    }
    EXPECT_FALSE(text);
    // Has to stop the test on failure, since the next lines index the first box.
    ASSERT_EQ(service.shown.size(), 1u);
    EXPECT_EQ(service.shown[0].text, " Error, not possible to open file! " + folder / "none.txt");
    EXPECT_EQ(service.shown[0].title, folder / "none.txt");
    EXPECT_EQ(service.shown[0].icon, kIconStop);
}

// A file that opens and then fails to give its bytes, as a disk or a network share may: the
// memory of this process reads as a file that does so at its first byte, for any user.
TEST_F(BigFile, AReadThatFailsGivesABoxAndNoText) {
    const std::string failing = "/proc/self/mem";
    if (!FILEEXISTS(failing)) GTEST_SKIP() << "no " << failing << " here";
    EXPECT_FALSE(fReadBigFile(failing, 1000));
    ASSERT_EQ(service.shown.size(), 1u);
    EXPECT_EQ(service.shown[0].text, " Error, not possible to read file! " + failing);
    EXPECT_EQ(service.shown[0].title, failing);
    EXPECT_EQ(service.shown[0].icon, kIconStop);
    EXPECT_EQ(status(), "");
}

TEST(LineCounting, LinesOfTexts) {
    struct Case {
        std::string text;
        long lines, longest, linesS;
        Array list;
    };
    // The longest length includes the line's own end: "a" with CR LF counts 3, and "bc" with LF
    // also 3. The fourth column is the number of line ends plus one, so "a" with CR LF gives 2
    // there but 1 in the first count. A text of only blanks and line ends has no lines, length 0
    // and an empty list, yet its line ends still count in the fourth column.
    const Case cases[] = {
        {"a\r\n", 1, 3, 2, {"a"}},
        {"a\r\nb", 2, 3, 2, {"a", "b"}},
        {"ab\r\ncd", 2, 4, 2, {"ab", "cd"}},
        {"a\r\nb\r\n", 2, 3, 3, {"a", "b"}},
        {"a\nbc\nd", 3, 3, 3, {"a", "bc", "d"}},
        {"a\r\n\r\nb", 3, 3, 3, {"a", "", "b"}},
        {"a\rbc\rd", 3, 3, 3, {"a", "bc", "d"}},
        {"a\r\rb\r\n", 3, 3, 4, {"a", "", "b"}},
        {"   ", 0, 0, 1, {}},
        {"\r\n", 0, 0, 2, {}},
        {" \r\n \r\n", 0, 0, 3, {}},
        {"", 0, 0, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        // Starts at a value no length can have, which shows that the function sets it even for an
        // empty text.
        long longest = -1;
        EXPECT_EQ(fNoOfLines(c.text, longest), c.lines);
        EXPECT_EQ(longest, c.longest);
        EXPECT_EQ(fNoOfLinesS(c.text), c.linesS);
        EXPECT_EQ(show(fNoOfLinesAr(c.text)), show(c.list));
    }
    EXPECT_EQ(fNoOfLinesC("ab\r\ncd"), " No.of lines=2,Max.line lenght=4,Total characters=6");
}

}  // namespace
