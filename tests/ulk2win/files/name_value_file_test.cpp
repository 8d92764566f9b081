/*
 * Checks that named variables can be saved to a text file and loaded again, with each name on a
 * line of its own and its value on the lines after it. Each test binds variables, hands their
 * names to the writer or reader as an array, then compares the file's bytes or the variables. A
 * separate driver function picks writing or reading by a flag and reports the outcome in the
 * status line. Tests put "before" into that line first, so a report can be told from silence.
 */
#include <gtest/gtest.h>

#include "tests/support/main_window_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"

namespace {

namespace fs = std::filesystem;

using Kind = ShownInteraction::Kind;

class NameValueFile : public MainWindowTest {
  protected:
    TempFolder folder;
    // Built from the folder, so it must be declared after it; members are destroyed in reverse
    // order, which ends this guard while the folder still exists.
    OrdinaryUser user{folder};
    std::string file = folder / "settings.txt";
};

TEST_F(NameValueFile, WritesNamesAndValuesAndReadsThemBack) {
    Binding text("cText", "ab");
    Binding flag("lFlag", true);
    Binding number("nCount", 12.5);
    Binding day("dDay", Date::fromYmd(2005, 11, 24));
    const Array names{"cText", "lFlag", "nCount", "dDay"};
    ASSERT_TRUE(fSuperShraniPolje(file, names));
    EXPECT_EQ(folder.read("settings.txt"),
              "cText\r\nab\r\nlFlag\r\n.T.\r\nnCount\r\n12.5\r\ndDay\r\n24.11.2005\r\n");

    // The new values keep the old types. The file holds only text, and the checks below expect a
    // logical, a number and a date back, not strings.
    setVariable("cText", "changed");
    setVariable("lFlag", false);
    setVariable("nCount", 0);
    setVariable("dDay", Date());
    EXPECT_TRUE(fSuperBeriPolje(file, names).array().sameAs(names));
    EXPECT_EQ(show(variable("cText")), R"("ab")");
    EXPECT_EQ(show(variable("lFlag")), ".T.");
    EXPECT_EQ(show(variable("nCount")), "12.5");
    EXPECT_EQ(variable("dDay").date(), Date::fromYmd(2005, 11, 24));
}

TEST_F(NameValueFile, ValueTextsEndWhereTheNextNameBegins) {
    Binding a("a", "");
    Binding ab("ab", "");
    Binding last("last", "");
    const Array names{"a", "ab", "last"};
    // A name counts only as a whole line and in the order of the list. In "names inside values"
    // the line "ab c" is not the name "ab", and the line "a" after "ab" is a value because "a" has
    // already been passed. When "ab" is missing, the value of "a" ends at "last" and the variable
    // "ab" is left alone.
    const struct {
        std::string name, content, a, ab, last;
    } cases[] = {
        {"two lines", "a\r\nline 1\r\nline 2\r\nab\r\nx\r\nlast\r\ny\r\n", "line 1\r\nline 2", "x",
         "y"},
        {"names inside values", "a\r\nab c\r\nab\r\na\r\nlast\r\nab\r\n", "ab c", "a", "ab"},
        {"empty values", "a\r\n\r\nab\r\n\r\nlast\r\n", "", "", ""},
        {"last value without a line end", "a\r\n1\r\nab\r\n2\r\nlast\r\n3", "1", "2", "3"},
        {"LF line ends", "a\nv\nab\nw\nlast\nz\n", "v", "w", "z"},
        {"a name missing", "a\r\n1\r\nlast\r\n3\r\n", "1", "keep", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, so that a name not found ("keep") differs from one found with
        // an empty value.
        for (const char* name : {"a", "ab", "last"})
            setVariable(name, "keep");
        folder.write("settings.txt", c.content);
        EXPECT_FALSE(fSuperBeriPolje(file, names).isNil());
        EXPECT_EQ(variable("a").str(), c.a);
        EXPECT_EQ(variable("ab").str(), c.ab);
        EXPECT_EQ(variable("last").str(), c.last);
    }
}

TEST_F(NameValueFile, ATextWithLineEndsComesBackWhole) {
    // The text ends in a line end of its own and the writer adds one more, so the reader may take
    // off only a single one.
    Binding text("cMemo", "one\r\ntwo\r\n");
    Binding after("nAfter", 3);
    const Array names{"cMemo", "nAfter"};
    ASSERT_TRUE(fSuperShraniPolje(file, names));
    setVariable("cMemo", "");
    fSuperBeriPolje(file, names);
    EXPECT_EQ(variable("cMemo").str(), "one\r\ntwo\r\n");
    EXPECT_EQ(variable("nAfter").num(), 3);
}

TEST_F(NameValueFile, ArraysAndValuesWithoutATextKeepTheirValues) {
    Binding list("aList", Array{"first", 2});
    Binding nothing("xNothing", Value());
    Binding flag("lFlag", false);
    const Array names{"aList", "xNothing", "lFlag"};
    ASSERT_TRUE(fSuperShraniPolje(file, names));
    // An array is written as its first element only and an empty value as NIL, so neither could be
    // restored from the file.
    EXPECT_EQ(folder.read("settings.txt"), "aList\r\nfirst\r\nxNothing\r\nNIL\r\nlFlag\r\n.F.\r\n");
    // Different texts in the file show that the reader passes over the array and the empty value
    // but still takes the flag after them.
    folder.write("settings.txt", "aList\r\nother\r\nxNothing\r\ntext\r\nlFlag\r\n.T.\r\n");
    EXPECT_FALSE(fSuperBeriPolje(file, names).isNil());
    EXPECT_EQ(show(variable("aList")), R"({"first", 2})");
    EXPECT_TRUE(variable("xNothing").isNil());
    EXPECT_TRUE(variable("lFlag").logical());
}

TEST_F(NameValueFile, OnlyNamedVariablesAreWrittenAndRead) {
    Binding known("cKnown", "k");
    // Besides one bound variable the list holds an unbound name, a call, a number and an empty
    // string; these are left out without making the write fail.
    const Array names{"cKnown", "cUnknown", "fxMsg(\"x\")", 7, ""};
    ASSERT_TRUE(fSuperShraniPolje(file, names));
    EXPECT_EQ(folder.read("settings.txt"), "cKnown\r\nk\r\n");

    folder.write("settings.txt", "cKnown\r\nnew\r\ncUnknown\r\nu\r\n");
    fSuperBeriPolje(file, names);
    EXPECT_EQ(variable("cKnown").str(), "new");
    // Reading must not create a variable just because its name stands in the file.
    EXPECT_FALSE(hasVariable("cUnknown"));
}

TEST_F(NameValueFile, AReadThatFindsNothingIsAFailure) {
    Binding text("cText", "kept");
    const Array names{"cText"};
    // Finding none of the names counts as a failure even when the file itself could be read, but
    // only a missing file brings up a box.
    const struct {
        std::string name;
        bool exists;
        std::string content;
        std::size_t boxes;
    } cases[] = {
        {"missing file", false, "", 1},
        {"empty file", true, "", 0},
        {"none of the names", true, "other\r\nx\r\n", 0},
        {"the name inside a line only", true, "xcText\r\ncText is not here\r\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes add up over the cases, so they are cleared here and counted before the driver
        // reads the file a second time.
        service.shown.clear();
        fs::remove(file);
        if (c.exists) folder.write("settings.txt", c.content);
        EXPECT_TRUE(fSuperBeriPolje(file, names).isNil());
        EXPECT_EQ(variable("cText").str(), "kept");
        EXPECT_EQ(service.count(Kind::Confirm), c.boxes);

        fxMsg("before");
        // The driver returns the file name even when nothing was read, so a caller can learn of
        // the failure only from the status line.
        EXPECT_EQ(fSuperGumbBeriShrani(file, "fallback", names, true).str(), file);
        EXPECT_EQ(status(), " Error, nothing read from file! " + file);
        EXPECT_EQ(statusColour(), kColorDarkRed);
    }
}

TEST_F(NameValueFile, TheDriverReportsInTheStatusLine) {
    Binding text("cText", "ab");
    const Array names{"cText"};
    // The order matters: the first case creates the file that the reading cases need.
    const struct {
        std::string name;
        bool read, message;
        std::string status;
    } cases[] = {
        {"write", false, true, "Shranjevanje podatkov v datoteke, narejeno! " + file},
        {"read", true, true, "Branje podatkov iz datoteke, narejeno! " + file},
        {"quiet write", false, false, "before"},
        {"quiet read", true, false, "before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fxMsg("before");
        EXPECT_EQ(fSuperGumbBeriShrani(file, "fallback", names, c.read, c.message).str(), file);
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(statusColour(), kColorDarkBlue);
    }
    EXPECT_EQ(folder.read("settings.txt"), "cText\r\nab\r\n");
}

TEST_F(NameValueFile, NoFileNameDoesNothing) {
    Binding text("cText", "ab");
    // A name that is NIL, empty or blank makes the driver return the fallback without writing, a
    // message or a box.
    for (const Value& name : {Value(), Value(""), Value("   ")}) {
        fxMsg("before");
        EXPECT_EQ(fSuperGumbBeriShrani(name, "fallback", Array{"cText"}, false).str(), "fallback");
        EXPECT_EQ(status(), "before");
    }
    EXPECT_TRUE(service.shown.empty());
}

TEST_F(NameValueFile, AFailedWriteIsReportedAndKeepsTheOldFile) {
    Binding text("cText", "new");
    folder.write("settings.txt", "old");
    // The file can now be read but not written, so the write has to fail before the old content is
    // cut off.
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_FALSE(fSuperShraniPolje(file, Array{"cText"}));
    // The direct call above reports failure by its result; through the driver the same failure
    // appears in the status line.
    fSuperGumbBeriShrani(file, "", Array{"cText"}, false);
    EXPECT_EQ(status(), " Error, not possible to write file! " + file);
    EXPECT_EQ(statusColour(), kColorDarkRed);
    EXPECT_EQ(folder.read("settings.txt"), "old");
}

}  // namespace
