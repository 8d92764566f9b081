/*
 * Checks how a nested array is turned into lines of text and read back, first on strings in memory
 * and then through real files in a temporary folder. Writing walks the leaves in order and gives
 * each a line, so the nesting itself is not stored. Reading therefore needs an array of the same
 * shape, whose leaves say by their type how a line is to be understood. The plain form turns line
 * ends inside a text into blanks, and the counted form keeps them by putting a line count before
 * each leaf. The file tests also look at the status line and the shown messages to see what gets
 * reported.
 */
#include <gtest/gtest.h>

#include "tests/support/main_window_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"

namespace {

// The worked example: a text, a number, an array of a logical and NIL, and an empty text.
Array example() {
    return Array{"a", 12, Array{true, Value()}, ""};
}
const std::string kExampleFile =
    "a\r\n"
    "        12\r\n"
    ".T.       \r\n"
    "NIL       \r\n"
    "\r\n";

TEST(SettingsFormat, WorkedExampleByteForByte) {
    const std::string text = fArray2StrN(example());
    EXPECT_EQ(text, kExampleFile);
    // 3 bytes for the text line, 12 for each of the three padded cells with their line ends, and 2
    // for the empty text: 3 + 36 + 2 = 41.
    EXPECT_EQ(text.size(), 41u);
}

TEST(SettingsFormat, ValueCells) {
    struct Case {
        std::string name;
        Value value;
        int width;
        Value cell;
    };
    // Numbers are padded on the left, logicals and NIL on the right. A number wider than the cell
    // keeps its digits, but a logical is cut, so width 2 leaves ".T". Texts ignore the width, and
    // dates and arrays give NIL instead of a cell.
    const Case cases[] = {
        {"NIL", Value(), 10, "NIL       "},
        {"true", true, 10, ".T.       "},
        {"false", false, 10, ".F.       "},
        {"zero", 0, 10, "         0"},
        {"negative", -42, 10, "       -42"},
        {"colour", 16777216 + 255, 10, "  16777471"},
        {"fraction keeps its digits", 2.5, 10, "       2.5"},
        {"wide number keeps its digits", 123456789012.0, 10, "123456789012"},
        {"narrow width", true, 2, ".T"},
        {"text unchanged", " a b ", 10, " a b "},
        {"long text unchanged", std::string(30, 'x'), 10, std::string(30, 'x')},
        {"date has no cell", Date::fromYmd(2005, 11, 23), 10, Value()},
        {"array has no cell", Array{}, 10, Value()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(show(fNumOrNil(c.value, c.width)), show(c.cell));
    }
    // A text is trimmed and comes back with double quotes as part of it; a number gets the same
    // padded cell as above.
    EXPECT_EQ(show(fNumOrNilOrStr("  ab  ", 10)), show("\"ab\""));
    EXPECT_EQ(show(fNumOrNilOrStr(7, 4)), show("   7"));
}

TEST(SettingsFormat, WriterForms) {
    struct Case {
        std::string name;
        Array array;
        bool trim, counted;
        std::string text;
    };
    // In the plain form CR and LF become one blank each, so "a\r\nb" gets two blanks. The count in
    // the counted form is the number of line ends plus one: "c\nd\r\n" counts 3, its last line
    // being empty. A date has no cell but still takes an empty line, so that the leaves after it
    // keep their positions; an empty array takes none.
    const Case cases[] = {
        {"line ends in a text become blanks",
         {"a\r\nb", "c\rd\ne"},
         false,
         false,
         "a  b\r\nc d e\r\n"},
        {"trimmed cells", {Value(), 12, " x ", false}, true, false, "NIL\r\n12\r\nx\r\n.F.\r\n"},
        {"counted form", example(), false, true,
         "1\r\na\r\n1\r\n        12\r\n1\r\n.T.       \r\n1\r\nNIL       \r\n1\r\n\r\n"},
        {"counted form keeps line ends",
         {"a\r\nb", "c\nd\r\n"},
         false,
         true,
         "2\r\na\r\nb\r\n3\r\nc\nd\r\n\r\n"},
        {"a date keeps its line", {1, Date::fromYmd(2005, 1, 2), 3}, true, false, "1\r\n\r\n3\r\n"},
        {"empty nested arrays have no leaves",
         {Array{}, Table{Array{}}, "x"},
         false,
         false,
         "x\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fArray2StrN(c.array, c.trim, c.counted), c.text);
    }
}

TEST(SettingsFormat, CellsReadIntoLeavesByTheirType) {
    Array entries{"a", "        12", ".T.       ", "NIL       ", "", ""};
    Array target{"x", 0, Array{false, Value()}, "y", true};
    // The array is filled in place and the same array is returned, which sameAs checks by
    // identity. The last entry is empty and meets a logical leaf, which becomes false.
    EXPECT_TRUE(fEno2ArrayVec(entries, target).sameAs(target));
    EXPECT_EQ(show(target), show(Array{"a", 12, Array{true, Value()}, "", false}));

    // The type of the leaf decides, not the look of the entry. "        12" stays a text with its
    // blanks in a text leaf, a number is read up to the first character that does not belong to
    // it, and ".T." is found in the middle of other characters.
    Array typed{"text", 0, false, false};
    fEno2ArrayVec(Array{"        12", "  -3.5xyz", "x .T. y", ".F."}, typed);
    EXPECT_EQ(show(typed), show(Array{"        12", -3.5, true, false}));

    Array withEnds{"a\r\n", "\nb\r", "c"};
    Array leaves{"", ""};
    fEno2ArrayVec(withEnds, leaves);
    EXPECT_EQ(show(leaves), show(Array{"a", "b"}));
    EXPECT_EQ(show(withEnds), show(Array{"a", "b", "c"}));  // the used entries lose them too

    Array kept{"", ""};
    // The false turns off the removal of line ends, so "a\r\n" arrives whole.
    fEno2ArrayVec(Array{"a\r\n", "b"}, kept, 0, false);
    EXPECT_EQ(show(kept), show(Array{"a\r\n", "b"}));

    Array offset{"", "", "keep"};
    // The 1 skips one entry, so the first leaf gets "2". The third leaf has no entry left and
    // keeps its value.
    fEno2ArrayVec(Array{"1", "2", "3"}, offset, 1);
    EXPECT_EQ(show(offset), show(Array{"2", "3", "keep"}));
}

TEST(SettingsFormat, SplitAtSeparator) {
    struct Case {
        Value text;
        std::string separator;
        Array pieces;
    };
    // A separator at the end yields one more, empty piece, so "a\rb\r" has three. Text of nothing
    // but blanks or line ends yields no pieces at all, and an empty separator leaves the text in
    // one piece.
    const Case cases[] = {
        {"a\rb", "\r", {"a", "b"}},
        {"a\rb\r", "\r", {"a", "b", ""}},
        {"a\r\nb\r\n", "\r\n", {"a", "b", ""}},
        {"a,,b", ",", {"a", "", "b"}},
        {"abc", "", {"abc"}},
        {"   ", "\r", {}},
        {"\r\n", "\r\n", {}},
        {Value(), "\r", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.text));
        EXPECT_EQ(show(fCrLfStr2Array(c.text, c.separator)), show(c.pieces));
    }
}

TEST(SettingsFormat, LeafWalkers) {
    const Array nested{"x", Array{}, Array{1, 2}};
    // The leaves are "x", 1 and 2; the empty array in between counts for nothing.
    EXPECT_EQ(fArrayTotLen(nested), 3u);
    EXPECT_EQ(fArrayTotLen(Array{}), 0u);

    Array filled{1, Array{2, Array{3}}};
    EXPECT_TRUE(fSetArray(filled, 0).sameAs(filled));
    EXPECT_EQ(show(filled), "{0, {0, {0}}}");

    EXPECT_EQ(fArray2Str(Array{"a", Array{"b", ""}}), "a\r\nb\r\n\r\n");

    Array three{"x", Array{1, true}};
    // Unlike fEno2ArrayVec, this puts the entry in as it is: the number 1 is replaced by the text
    // "q". The leaf without an entry stays true.
    EXPECT_TRUE(fStr2Array(Array{"p", "q"}, three).sameAs(three));
    EXPECT_EQ(show(three), show(Array{"p", Array{"q", true}}));
}

TEST(SettingsFormat, CellTextsToValues) {
    struct Case {
        std::string cell;
        Value value;
    };
    // Here there is no leaf to give the type, so the cell text alone decides. ".T." counts
    // anywhere in it, NIL must be in capitals, and anything not recognised reads as 0, as "abc"
    // and "nil" do.
    const Case cases[] = {
        {"NIL       ", Value()},
        {".T.       ", true},
        {".F.", false},
        {"        12", 12},
        {"abc", 0},
        {"x.T.", true},
        {"nil", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(show(fNumOrNilI(c.cell)), show(c.value)) << c.cell;
    }
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// The status line colours expected below: 9 after a finished write, 10 after a failed one.
constexpr int kDarkBlue = 9;
constexpr int kDarkRed = 10;

class SettingsFile : public MainWindowTest {
  protected:
    TempFolder folder;
    // Just a path until a test writes to it. It is built from folder, which therefore has to be
    // declared first.
    std::string file = folder / "VantorWin.INI";
};

// A description-like nested array and another of its shape with other values.
Array nestedSettings() {
    // Holds 11 leaves, so the file has 11 lines; the inner empty array adds none. The blanks
    // around "trailing" must survive the round trip.
    return Array{"C:\\data\\run 1.dat",
                 Array{"1", "2;3"},
                 true,
                 Value(),
                 16777471,
                 Array{Array{}, Array{"x", false}},
                 "",
                 " trailing  ",
                 -7};
}
Array otherOfTheSameShape() {
    // The leaf types must match those of nestedSettings, since they decide how the lines are read.
    // Apart from NIL the values differ, so a leaf that was not filled shows up in the comparison.
    return Array{"", Array{"", ""}, false, Value(), 0, Array{Array{}, Array{"", true}}, "?", "", 0};
}

TEST_F(SettingsFile, NestedArrayRoundTrip) {
    // The fourth argument picks the direction: false writes the array to the file, true fills the
    // array from it. Both return the file name.
    EXPECT_EQ(show(fSuperGumbBeriShraniA(file, "last.ini", nestedSettings(), false)), show(file));
    EXPECT_EQ(folder.read("VantorWin.INI"),
              "C:\\data\\run 1.dat\r\n1\r\n2;3\r\n.T.       \r\nNIL       \r\n  16777471\r\n"
              "x\r\n.F.       \r\n\r\n trailing  \r\n        -7\r\n");
    Array read = otherOfTheSameShape();
    EXPECT_EQ(show(fSuperGumbBeriShraniA(file, "last.ini", read, true)), show(file));
    EXPECT_EQ(show(read), show(nestedSettings()));
    EXPECT_EQ(status(), "");
}

TEST_F(SettingsFile, ReadIntoLeavesByPosition) {
    struct Case {
        std::string name, bytes;
        Array before, after;
    };
    // Lines go to leaves purely by position, and CRLF, LF and a lone CR all end a line. A closing
    // line end does not open another empty line: "a\rb\r" fills two leaves and leaves "z" alone,
    // where fCrLfStr2Array would give a third, empty piece. An empty file has no lines, so no leaf
    // changes.
    const Case cases[] = {
        {"worked example",
         "a\r\n        12\r\n.T.       \r\nNIL       \r\n\r\n",
         {"x", 0, Array{false, Value()}, "y", true},
         {"a", 12, Array{true, Value()}, "", true}},
        {"LF line ends", "a\n12\n.T.\n", {"x", 0, false}, {"a", 12, true}},
        {"last line unterminated", "a\r\nb", {"x", "y", "z"}, {"a", "b", "z"}},
        {"shorter file changes no leaf beyond its lines",
         "a\r\n",
         {"x", 5, true, Array{"y"}},
         {"a", 5, true, Array{"y"}}},
        {"longer file fills what there is", "a\r\nb\r\nc\r\n", {"x"}, {"a"}},
        {"lone CR line ends", "a\rb\r", {"x", "y", "z"}, {"a", "b", "z"}},
        {"empty file changes nothing", "", {"x", 1}, {"x", 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("VantorWin.INI", c.bytes);
        Array leaves = c.before;
        fSuperGumbBeriShraniA(file, Value(), leaves, true);
        EXPECT_EQ(show(leaves), show(c.after));
    }
}

TEST_F(SettingsFile, NothingToDoWithoutAName) {
    Array leaves{"x"};
    // With a blank or NIL name the second argument comes back as given, nothing is read or
    // written, and the folder stays empty.
    EXPECT_EQ(show(fSuperGumbBeriShraniA("   ", "kept.ini", leaves, true)), show("kept.ini"));
    EXPECT_EQ(show(fSuperGumbBeriShraniA(Value(), Value(), leaves, false)), "NIL");
    EXPECT_EQ(show(leaves), show(Array{"x"}));
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(SettingsFile, MissingOrUnreadableFileLeavesTheArray) {
    Array leaves{"x", 1};
    // The last argument asks for a report, yet a file that cannot be read gives none: neither a
    // message nor a status text. A caller who must know uses readSettingsArrayFile instead.
    EXPECT_EQ(show(fSuperGumbBeriShraniA(file, Value(), leaves, true, false, true)), show(file));
    folder.write("VantorWin.INI", "a\r\n2\r\n");
    fs::permissions(file, fs::perms::none);
    {
        // File permissions do not hold back a superuser, so the call runs under this guard, which
        // lasts just for the block.
        const OrdinaryUser user(folder);
        fSuperGumbBeriShraniA(file, Value(), leaves, true, false, true);
    }
    EXPECT_EQ(show(leaves), show(Array{"x", 1}));
    EXPECT_TRUE(service.shown.empty());
    EXPECT_EQ(status(), "");
}

TEST_F(SettingsFile, ReadOnlyFileIsRead) {
    folder.write("VantorWin.INI", "a\r\n2\r\n");
    // Others may read too, so the file can be opened by a user who does not own it; nobody may
    // write.
    fs::permissions(file, fs::perms::owner_read | fs::perms::others_read);
    Array leaves{"x", 1};
    {
        const OrdinaryUser user(folder);
        fSuperGumbBeriShraniA(file, Value(), leaves, true);
    }
    EXPECT_EQ(show(leaves), show(Array{"a", 2}));
}

TEST_F(SettingsFile, ReportsInTheStatusLineWhenAsked) {
    // The sixth argument turns the report on. Its text differs between writing and reading and
    // ends in the file name.
    fSuperGumbBeriShraniA(file, Value(), Array{"a"}, false, false, true);
    EXPECT_EQ(status(), "Shranjevanje podatkov v datoteke, narejeno! " + file);
    EXPECT_EQ(statusColour(), kDarkBlue);
    fSuperGumbBeriShraniA(file, Value(), Array{"b"}, true, false, true);
    EXPECT_EQ(status(), "Branje podatkov iz datoteke, narejeno! " + file);
}

TEST_F(SettingsFile, WrittenWholeThroughATemporaryFile) {
    // The old content is longer than the new, so a write over its start would leave a visible rest
    // behind.
    folder.write("VantorWin.INI", "old settings that are longer than the new ones\r\n");
    fSuperGumbBeriShraniA(file, Value(), Array{"new"}, false);
    EXPECT_EQ(folder.read("VantorWin.INI"), "new\r\n");
    // A single entry in the folder shows that no temporary file was left beside the settings.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST_F(SettingsFile, FailedWriteIsReportedInRedAndKeepsTheOldFile) {
    const std::string nowhere = folder / "missing/VantorWin.INI";
    fSuperGumbBeriShraniA(nowhere, Value(), Array{"new"}, false, false, true);
    EXPECT_EQ(status(), " Error, not possible to write file! " + nowhere);
    EXPECT_EQ(statusColour(), kDarkRed);

    folder.write("VantorWin.INI", "old\r\n");
    // On POSIX systems a rename can replace a read-only file when the folder is writable. The
    // write is expected to be refused all the same, with the old bytes kept.
    fs::permissions(file, fs::perms::owner_read | fs::perms::others_read);
    // Empties the status line, so that the error expected below cannot be the one from the first
    // write.
    fxMsg("");
    {
        const OrdinaryUser user(folder);
        fSuperGumbBeriShraniA(file, Value(), Array{"new"}, false, false, true);
    }
    EXPECT_EQ(status(), " Error, not possible to write file! " + file);
    EXPECT_EQ(statusColour(), kDarkRed);
    EXPECT_EQ(folder.read("VantorWin.INI"), "old\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST_F(SettingsFile, LineEndsInTextsAreWrittenAsBlanks) {
    fSuperGumbBeriShraniA(file, Value(), Array{"a\r\nb", "c"}, false);
    Array read{"", ""};
    fSuperGumbBeriShraniA(file, Value(), read, true);
    EXPECT_EQ(show(read), show(Array{"a  b", "c"}));
}

TEST_F(SettingsFile, CountedFormKeepsLineEndsInTexts) {
    struct Case {
        std::string name;
        Array written, before;
    };
    // The second row puts "1" and "2" behind a text that is a line end alone: that text is stored
    // with count 2, and the digits after it must not be taken for counts. The before arrays have
    // the shape and leaf types of the written ones.
    const Case cases[] = {
        {"texts of several lines",
         {"a\r\nb", 12, Array{true, "", "x\r\ny\r\nz"}},
         {"", 0, Array{false, "?", ""}}},
        {"a text of only a line end", {"\r\n", "1", "2", true, 5}, {"?", "?", "?", false, 0}},
        {"texts of blanks and line ends", {"  \r\n \r\n", "\r\n\r\n", "last"}, {"?", "?", "?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fifth argument selects the counted form. It must be the same for writing and
        // reading, since the file carries no mark of its form.
        fSuperGumbBeriShraniA(file, Value(), c.written, false, true);
        Array read = c.before;
        fSuperGumbBeriShraniA(file, Value(), read, true, true);
        EXPECT_EQ(show(read), show(c.written));
    }
}

// Texts come in either encoding (names from the system and titles of UTF-8 data files in
// UTF-8, typed ones in code page 1250 where it holds them): a file is written in one, code page
// 1250 where every text fits there, else UTF-8, and reads back as the same letters.
TEST_F(SettingsFile, OneEncodingPerFileThatReadsBackAsTheSameLetters) {
    const std::string typed = "\xe8\x9a\x9e \xfc.dat";  // čšž ü.dat in code page 1250
    // The third row fits code page 1250 but is stored as UTF-8: there čšž would be the bytes E8 9A
    // 9E, which are also valid UTF-8 for a single other letter and would be read as such. In the
    // first row the byte FC cannot occur in UTF-8, so the line is recognised. Some literals are
    // split before "en" because a hex escape would take the e as another digit.
    const struct {
        const char* name;
        Array texts;
        std::string file;
    } cases[] = {
        {"every letter in the code page",
         {typed, "Měření čšž ü", 3},
         "\xe8\x9a\x9e \xfc.dat\r\nM\xec\xf8"
         "en\xed \xe8\x9a\x9e \xfc\r\n         3\r\n"},
        {"a letter beyond it",
         {typed, "数据/数据.dat"},
         "\xc4\x8d\xc5\xa1\xc5\xbe \xc3\xbc.dat\r\n数据/数据.dat\r\n"},
        {"code page bytes that would read as UTF-8",
         {typed, "\xc4\x8d\xc5\xa1\xc5\xbe.dat"},
         "\xc4\x8d\xc5\xa1\xc5\xbe \xc3\xbc.dat\r\n\xc4\x8d\xc5\xa1\xc5\xbe.dat\r\n"},
        {"ASCII", {"a.dat", true}, "a.dat\r\n.T.       \r\n"},
        {"a byte without a letter beside a letter beyond the code page",
         {"a\x90z.dat", "数据.dat"},
         "a\x90z.dat\r\n数据.dat\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeSettingsArrayFile(file, c.texts));
        EXPECT_EQ(folder.read("VantorWin.INI"), c.file);
        Array read = c.texts.clone();
        // Text leaves are overwritten first, so a match afterwards can only come from the file.
        // Numbers and logicals keep their type for the reader to go by.
        for (Value& leaf : read) {
            if (leaf.isText()) leaf = "?";
        }
        ASSERT_TRUE(readSettingsArrayFile(file, read).read);
        // Elements are counted from 1, so the loop runs up to and including size().
        for (std::size_t k = 1; k <= read.size(); ++k) {
            if (!read[k].isText()) continue;
            // Compared as UTF-8, because the text in memory may be held in another encoding than
            // the original.
            EXPECT_EQ(toUtf8(read[k].text()), toUtf8(c.texts[k].text())) << k;
            if (isValidUtf8(c.texts[k].text())) {
                EXPECT_EQ(read[k].text(), fromUtf8(toUtf8(read[k].text()))) << "held as typed";
            } else {
                EXPECT_EQ(read[k].text(), c.texts[k].text()) << "code page bytes kept";
            }
        }
    }
}

// Files written before, in code page 1250, in UTF-8, or mixing both line by line, open with
// the letters they showed.
TEST_F(SettingsFile, StoredFilesOfEitherEncodingOpen) {
    // The encoding is judged line by line: in the mixed file the first line is valid UTF-8, while
    // the bytes EC F8 in the second are not and are taken as code page 1250.
    const struct {
        const char* name;
        std::string file;
        std::string first, second;  // the letters, in UTF-8
    } cases[] = {
        {"code page 1250",
         "\xe8\x9a\x9e \xfc.dat\r\nM\xec\xf8"
         "en\xed\r\n",
         "čšž ü.dat", "Měření"},
        {"UTF-8", "数据.dat\r\nMěření\r\n", "数据.dat", "Měření"},
        {"mixed",
         "čšž.dat\r\nM\xec\xf8"
         "en\xed\r\n",
         "čšž.dat", "Měření"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("VantorWin.INI", c.file);
        Array read{"", ""};
        fSuperGumbBeriShraniA(file, Value(), read, true);
        EXPECT_EQ(toUtf8(read[1].text()), c.first);
        EXPECT_EQ(toUtf8(read[2].text()), c.second);
    }
}

TEST_F(SettingsFile, ReadingTellsHowManyLinesTheFileHeld) {
    const Array leaves{"a", Array{"b", true}, 5};
    Array read = leaves.clone();
    EXPECT_FALSE(readSettingsArrayFile(file, read).read) << "no file";
    folder.write("VantorWin.INI", "x\r\ny\r\n");
    const SettingsArrayRead got = readSettingsArrayFile(file, read);
    EXPECT_TRUE(got.read);
    // lines tells what the file held and leaves what the array has room for, so a caller can see
    // that 2 of 4 were filled.
    EXPECT_EQ(got.lines, 2u);
    EXPECT_EQ(got.leaves, 4u);
    EXPECT_EQ(show(read), show(Array{"x", Array{"y", true}, 5}));
}

TEST_F(SettingsFile, LeavesFilledWithLines) {
    folder.write("list.txt", "a\r\n\r\nb\r\n");
    Array leaves{"x", Array{"y", "z"}, "w"};
    EXPECT_TRUE(fReadArrayM(folder / "list.txt", leaves).sameAs(leaves));
    // Unlike the settings reader, this one stores an empty line as a single blank and also blanks
    // the leaves beyond the last line, so "w" is lost.
    EXPECT_EQ(show(leaves), show(Array{"a", Array{" ", "b"}, " "}));
    EXPECT_TRUE(service.shown.empty());

    Array kept{"x"};
    // A missing file does show a message here, and the array keeps its values.
    fReadArrayM(folder / "missing.txt", kept);
    EXPECT_EQ(show(kept), show(Array{"x"}));
    ASSERT_EQ(service.shown.size(), 1u);
    EXPECT_EQ(service.shown[0].text, " File doesnt exist! " + folder / "missing.txt");
}

}  // namespace
