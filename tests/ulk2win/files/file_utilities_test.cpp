/*
 * Exercises the helpers that rename, copy, merge, page and sum files, each against small files
 * written to a temporary folder. Most tests are tables of cases: the loop sets up the files, calls
 * the helper, and compares both its result and the bytes left on disk. Two concerns run through
 * them: a failed call must leave the target as it was, and a helper given the same file as input
 * and output must not empty it. Listing the folder afterwards shows whether a temporary file
 * stayed behind.
 */
#include <gtest/gtest.h>

#include "tests/support/gui_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/files/files.h"

namespace {

namespace fs = std::filesystem;

using Kind = ShownInteraction::Kind;

class FileUtilities : public GuiTest {
  protected:
    TempFolder folder;
    OrdinaryUser user{folder};

    // The folder's files are addressed by full path, so the result does not depend on the current
    // directory unless a test sets it with a guard.
    std::string path(const std::string& name) const { return folder / name; }
    bool exists(const std::string& name) const { return fs::exists(path(name)); }
    // Replaces the whole mode: the file stays readable, and opening it for writing fails for a
    // user bound by permissions.
    void makeReadOnly(const std::string& name) const {
        fs::permissions(path(name), fs::perms::owner_read);
    }

    // The boxes shown, as "text | title".
    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        for (const ShownInteraction& s : service.shown) {
            // Tones are left out. The bar gets a blank on both sides, so a title that itself
            // begins with a blank, such as " Warning! ", shows two blanks after the bar.
            if (s.kind == Kind::Confirm) out.push_back(s.text + " | " + s.title);
        }
        return out;
    }

    // The files of the folder, so that a test sees that no temporary file is left behind.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no particular order, so the names are sorted before they can be
        // compared with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

// ---- Files by name ------------------------------------------------------------------------

TEST_F(FileUtilities, RenameChecksTheSourceBeforeTheTarget) {
    // The third case guards against data loss: removing the target before finding that the source
    // is missing would destroy "target" and put nothing in its place.
    const struct {
        std::string name;
        bool from, to, toBusy;
        bool result;
        std::string toAfter;
    } cases[] = {
        {"to a new name", true, false, false, true, "source"},
        {"over a file", true, true, false, true, "source"},
        {"missing source leaves the target", false, true, false, false, "target"},
        {"busy target", true, true, true, false, "target"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path("from.txt"));
        // Gives back the access a busy case takes away, so that the file can be removed and
        // written again. The check comes first because fs::permissions throws on a missing path.
        if (exists("to.txt")) fs::permissions(path("to.txt"), fs::perms::owner_all);
        fs::remove(path("to.txt"));
        if (c.from) folder.write("from.txt", "source");
        if (c.to) folder.write("to.txt", "target");
        if (c.toBusy) makeReadOnly("to.txt");
        EXPECT_EQ(fRenaFile(path("from.txt"), path("to.txt")), c.result);
        EXPECT_EQ(folder.read("to.txt"), c.toAfter);
        // The source is gone exactly when it was there and the rename succeeded: for the busy
        // target, true and not false leaves it in place.
        EXPECT_EQ(exists("from.txt"), c.from && !c.result);
    }
}

TEST_F(FileUtilities, CopiesLeaveTheTargetWhenTheyCannotCopy) {
    folder.write("from.txt", "new\r\n");
    folder.write("to.txt", "old\r\n");
    folder.write("busy.txt", "old\r\n");
    makeReadOnly("busy.txt");
    const std::string from = path("from.txt"), to = path("to.txt"), busy = path("busy.txt");
    const std::string missing = path("missing.txt");
    // The target names the file to inspect, since the busy case writes to busy.txt and the others
    // concern to.txt. Copying a file onto itself counts as success and must keep its content,
    // which opening it for writing first would wipe out.
    const struct {
        std::string name;
        std::function<bool()> copy;
        bool result;
        std::string target, after;
    } cases[] = {
        {"copy", [&] { return fCopyFile(from, to); }, true, "to.txt", "new\r\n"},
        {"copy, missing source", [&] { return fCopyFile(missing, to); }, false, "to.txt",
         "old\r\n"},
        {"copy, no target name", [&] { return fCopyFile(from, "  "); }, false, "to.txt", "old\r\n"},
        {"copy, NIL source", [&] { return fCopyFile(Value(), to); }, false, "to.txt", "old\r\n"},
        {"copy, busy target", [&] { return fCopyFile(from, busy); }, false, "busy.txt", "old\r\n"},
        {"copy onto itself", [&] { return fCopyFile(to, to); }, true, "to.txt", "old\r\n"},
        {"plain copy", [&] { return fCopyFileNe(from, to); }, true, "to.txt", "new\r\n"},
        {"plain copy, missing source", [&] { return fCopyFileNe(missing, to); }, false, "to.txt",
         "old\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the old content before each case, so "new" can only come from the copy under
        // test. busy.txt is not rewritten because it is read-only.
        folder.write("to.txt", "old\r\n");
        EXPECT_EQ(c.copy(), c.result);
        EXPECT_EQ(folder.read(c.target), c.after);
        // The same three names after success and failure alike: no temporary file and no stray
        // target.
        EXPECT_EQ(files(), (std::vector<std::string>{"busy.txt", "from.txt", "to.txt"}));
    }
    EXPECT_TRUE(service.shown.empty());
}

TEST_F(FileUtilities, CheckedCopyAsksBeforeOverwriting) {
    folder.write("from.txt", "new");
    const std::string from = path("from.txt"), to = path("to.txt");

    // A missing source is reported and the target is not created.
    EXPECT_FALSE(fCopyFileCo(path("missing.txt"), to));
    EXPECT_EQ(boxes(), std::vector<std::string>{" File doesnt exist! " + path("missing.txt") +
                                                " |  Warning! "});
    EXPECT_FALSE(exists("to.txt"));

    service.shown.clear();
    EXPECT_TRUE(fCopyFileCo(from, to));  // a new file is not asked about
    EXPECT_TRUE(service.shown.empty());
    EXPECT_EQ(folder.read("to.txt"), "new");

    folder.write("to.txt", "old");
    // The first copy is declined and leaves "old"; the second is accepted and replaces it. The
    // count of two below shows that each attempt asks once.
    service.answers = {kAnswerNo, kAnswerYes};
    EXPECT_FALSE(fCopyFileCo(from, to));
    EXPECT_EQ(folder.read("to.txt"), "old");
    EXPECT_TRUE(fCopyFileCo(from, to));
    EXPECT_EQ(folder.read("to.txt"), "new");
    EXPECT_EQ(service.count(Kind::Confirm), 2u);
}

TEST_F(FileUtilities, Erase) {
    folder.write("a.txt", "x");
    EXPECT_TRUE(fFErase(path("a.txt")));
    EXPECT_FALSE(exists("a.txt"));
    // Erasing a file that is already gone gives false.
    EXPECT_FALSE(fFErase(path("a.txt")));
}

TEST_F(FileUtilities, FileIntoTheCurrentDirectory) {
    fs::create_directory(path("program"));
    fs::create_directory(path("work"));
    folder.write("program/only.ini", "settings");
    // The two copies differ in content, so overwriting the one in the working directory would
    // show.
    folder.write("program/both.ini", "program's");
    folder.write("work/both.ini", "own");
    folder.write("work/here.ini", "own");
    CurrentDirGuard inWork(path("work"));
    const std::string exeDir = path("program") + "/";
    // A file already in the current directory wins and is left alone, whether or not the program's
    // directory has one too. Otherwise it is fetched from there, as with only.ini. In neither
    // place, the result is false and the box carries the file name as its title.
    const struct {
        std::string file;
        bool result;
        std::string after;
        std::vector<std::string> boxes;
    } cases[] = {
        {"here.ini", true, "own", {}},
        {"both.ini", true, "own", {}},
        {"only.ini", true, "settings", {}},
        {"none.ini", false, "", {" Warning, file doesnt exist!  | none.ini"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        service.shown.clear();
        EXPECT_EQ(fChCoFile(exeDir, c.file), c.result);
        // Reading a file that does not exist gives "", which is what none.ini expects.
        EXPECT_EQ(folder.read("work/" + c.file), c.after);
        EXPECT_EQ(boxes(), c.boxes);
    }
}

TEST_F(FileUtilities, AFailedCopyIntoTheCurrentDirectoryIsNoSuccess) {
    // The failure is provoked through permissions, so the test means nothing where writing
    // succeeds regardless of them.
    if (writesIgnorePermissions(folder)) GTEST_SKIP() << "permissions do not hold here";
    fs::create_directory(path("program"));
    fs::create_directory(path("work"));
    folder.write("program/only.ini", "settings");
    // Without write permission the directory can still be entered and read, but no file can be
    // created in it.
    fs::permissions(path("work"), fs::perms::owner_read | fs::perms::owner_exec);
    CurrentDirGuard inWork(path("work"));
    EXPECT_FALSE(fChCoFile(path("program") + "/", "only.ini"));
    // The source was found, so the box says the file was not copied and not that it does not
    // exist.
    EXPECT_EQ(boxes(), std::vector<std::string>{" Warning, file not copied!  | only.ini"});
    fs::permissions(path("work"), fs::perms::owner_all);
}

TEST_F(FileUtilities, PrintFileMustBeFree) {
    folder.write("free.txt", "x");
    folder.write("busy.txt", "x");
    makeReadOnly("busy.txt");
    // A print file that does not exist yet counts as free, because there is nothing to overwrite
    // or wait for. A read-only one is refused, with its path as the title of the box.
    const struct {
        std::string file;
        bool result;
        std::vector<std::string> boxes;
    } cases[] = {
        {path("missing.txt"), true, {}},
        {path("free.txt"), true, {}},
        {path("busy.txt"),
         false,
         {"ERROR, file not free. Release or delete file!         5 | " + path("busy.txt")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        service.shown.clear();
        EXPECT_EQ(fCheckPrintFile(c.file), c.result);
        EXPECT_EQ(boxes(), c.boxes);
    }
}

// ---- Lines of files -----------------------------------------------------------------------

TEST_F(FileUtilities, LinesFromAPositionEachEndInCrLf) {
    // Line ends are normalised on the way out: "a\nb" is 3 bytes in and 6 bytes out, each line
    // closed by CR LF. Skipping 6 bytes passes over "head" and its line end, so one line is
    // counted. The line of 2000 characters must come through whole and count once.
    const struct {
        std::string in;
        long skipBytes;
        long count;
        std::string out;
    } cases[] = {
        {"", 0, 0, ""},
        {"a\r\nb\r\n", 0, 2, "a\r\nb\r\n"},
        {"a\nb", 0, 2, "a\r\nb\r\n"},                // LF alone, and a last line without a line end
        {"a\r\n\r\nb\r\n", 0, 3, "a\r\n\r\nb\r\n"},  // empty lines too
        {"head\r\nx\r\n", 6, 1, "x\r\n"},            // from the handle's position
        {std::string(2000, 'w') + "\r\n", 0, 1, std::string(2000, 'w') + "\r\n"},
    };
    for (const auto& c : cases) {
        folder.write("in.txt", c.in);
        const int in = FOPEN(path("in.txt"), kOpenRead);
        const int out = FCREATE(path("out.txt"));
        FSEEK(in, c.skipBytes);
        EXPECT_EQ(fCopyFileLines(in, out), c.count);
        // Moving by 0 from the current position returns that position. It must equal the file's
        // size, so the caller's handle is left at the end of the input.
        EXPECT_EQ(FSEEK(in, 0, kSeekCur), static_cast<long>(c.in.size())) << "after the last line";
        FCLOSE(in);
        FCLOSE(out);
        EXPECT_EQ(folder.read("out.txt"), c.out);
    }
    // Invalid handles give a count of 0.
    EXPECT_EQ(fCopyFileLines(-1, -1), 0);
}

TEST_F(FileUtilities, NonEmptyLinesReplaceAnExistingFile) {
    const std::string in = path("in.txt"), out = path("out.txt");
    // Four lines, of which one is empty and one holds just blanks; both are dropped, leaving two.
    folder.write("in.txt", "a\r\n\r\n  \r\nb\r\n");

    // The output must exist beforehand. If it does not, the count is 0 and no file appears.
    EXPECT_EQ(fCopyFileLinesNE(in, out), 0);  // the output is not made
    EXPECT_FALSE(exists("out.txt"));

    // The old content is longer than the 6 bytes written over it, so a tail left standing would be
    // noticed.
    folder.write("out.txt", "old content that was longer\r\n");
    EXPECT_EQ(fCopyFileLinesNE(in, out), 2);
    EXPECT_EQ(folder.read("out.txt"), "a\r\nb\r\n");

    // Input and output are the same file, so the lines have to be read before the file is emptied.
    EXPECT_EQ(fCopyFileLinesNE(in, in), 2);  // its own input
    EXPECT_EQ(folder.read("in.txt"), "a\r\nb\r\n");

    makeReadOnly("out.txt");
    // The count of 0 is expected just where permissions hold; the folder listing is checked in
    // either case.
    if (!writesIgnorePermissions(folder)) {
        EXPECT_EQ(fCopyFileLinesNE(in, out), 0);
    }
    EXPECT_EQ(files(), (std::vector<std::string>{"in.txt", "out.txt"}));
}

TEST_F(FileUtilities, LastLines) {
    const std::string five = "1\r\n2\r\n3\r\n4\r\n5\r\n";
    // 0 is a special case: the file is copied unchanged, with no line end added, and the count is
    // still 0. A negative number also gives 0 but leaves the target empty, so the count alone does
    // not tell the two apart. In the counted cases a last line without a line end gains one, as
    // "3" becomes "3\r\n".
    const struct {
        std::string name, from;
        long fromEnd;
        long count;
        std::string to;
    } cases[] = {
        {"two of five", five, 2, 2, "4\r\n5\r\n"},
        {"more than there are", "only\r\n", 2, 1, "only\r\n"},
        {"all", five, 5, 5, five},
        {"0 copies whole", "1\r\n2", 0, 0, "1\r\n2"},  // byte for byte
        {"negative copies nothing", five, -1, 0, ""},
        {"last line without line end", "1\r\n2\r\n3", 1, 1, "3\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("from.txt", c.from);
        folder.write("to.txt", "old");
        EXPECT_EQ(fCopyFileLiOdZad(path("from.txt"), path("to.txt"), c.fromEnd), c.count);
        EXPECT_EQ(folder.read("to.txt"), c.to);
    }
}

TEST_F(FileUtilities, LastLinesLeaveTheTargetWithoutASource) {
    // Covers the whole copy with 0 and the counted copy with 2: without a source neither may touch
    // the target, whereas a negative number empties it.
    for (long fromEnd : {0L, 2L}) {
        folder.write("to.txt", "old");
        EXPECT_EQ(fCopyFileLiOdZad(path("missing.txt"), path("to.txt"), fromEnd), 0);
        EXPECT_EQ(folder.read("to.txt"), "old");
    }
    folder.write("self.txt", "1\r\n2\r\n3\r\n");
    // The last two of three lines replace the file they come from.
    EXPECT_EQ(fCopyFileLiOdZad(path("self.txt"), path("self.txt"), 2), 2);
    EXPECT_EQ(folder.read("self.txt"), "2\r\n3\r\n");
    EXPECT_EQ(files(), (std::vector<std::string>{"self.txt", "to.txt"}));
}

TEST_F(FileUtilities, KeyedFilesJoinWithoutTheirOverlap) {
    // Width is the number of leading characters that form the key. With "5 e" last in file 1, the
    // second case drops "4 d" because its key is lower and "5 e" because the line is the same, but
    // keeps "5 x", which shares just the key. Whole lines are compared, so "5 e" stays after "5
    // eee". File 1 gains a missing final line end before file 2 follows; the end of file 2 is left
    // as it is.
    const struct {
        std::string name, file1, file2;
        long width;
        std::string joined;
    } cases[] = {
        {"overlap on the same line", "1 a\r\n2 b\r\n5 e\r\n", "5 e\r\n6 f\r\n8 h\r\n", 1,
         "1 a\r\n2 b\r\n5 e\r\n6 f\r\n8 h\r\n"},
        {"same key, other line", "1 a\r\n5 e\r\n", "4 d\r\n5 x\r\n5 e\r\n7 g\r\n", 1,
         "1 a\r\n5 e\r\n5 x\r\n7 g\r\n"},
        {"no overlap", "1 a\r\n3 c", "5 e\r\n8 h", 1, "1 a\r\n3 c\r\n5 e\r\n8 h"},
        {"a line that begins like the last one stays", "1 a\r\n5 eee\r\n", "5 e\r\n6 f\r\n", 1,
         "1 a\r\n5 eee\r\n5 e\r\n6 f\r\n"},
        {"empty lines of file 2 stay", "1 a\r\n", "1 a\r\n\r\n", 0, "1 a\r\n\r\n"},
        {"file 1 of one line", "5 e\r\n", "5 e\r\n6 f\r\n", 1, "5 e\r\n6 f\r\n"},
        {"wider keys", "0901 a\r\n0903 c\r\n", "0903 c\r\n0904 d\r\n", 4,
         "0901 a\r\n0903 c\r\n0904 d\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("one.txt", c.file1);
        folder.write("two.txt", c.file2);
        // A result of 0 means success here, unlike the helpers that return true.
        EXPECT_EQ(FCopyA(path("one.txt"), path("two.txt"), path("all.txt"), c.width), 0);
        EXPECT_EQ(folder.read("all.txt"), c.joined);
    }
}

TEST_F(FileUtilities, AMergeNeverEmptiesItsOwnInput) {
    folder.write("one.txt", "1 a\r\n2 b\r\n");
    folder.write("two.txt", "2 b\r\n3 c\r\n");
    // The output is also the first input. "2 b" ends file 1 and opens file 2, so it appears once.
    EXPECT_EQ(FCopyA(path("one.txt"), path("two.txt"), path("one.txt"), 1), 0);
    EXPECT_EQ(folder.read("one.txt"), "1 a\r\n2 b\r\n3 c\r\n");
    // Now the output is the second input, and one.txt already holds the merged lines. Its last
    // line is "3 c", so "2 b" is dropped for its lower key and "3 c" as a repeat: nothing is added
    // twice.
    EXPECT_EQ(FCopyA(path("one.txt"), path("two.txt"), path("two.txt"), 1), 0);
    EXPECT_EQ(folder.read("two.txt"), "1 a\r\n2 b\r\n3 c\r\n");
    EXPECT_EQ(files(), (std::vector<std::string>{"one.txt", "two.txt"}));
}

TEST_F(FileUtilities, AMergeWithMissingInputsTakesWhatThereIs) {
    folder.write("one.txt", "1 a\r\n");
    // An input that is NIL or does not exist counts as empty. With neither present the call still
    // succeeds, and the "1 a" of the case before does not remain in all.txt.
    const struct {
        Value file1, file2;
        std::string joined;
    } cases[] = {
        {path("one.txt"), Value(), "1 a\r\n"},
        {path("one.txt"), path("missing.txt"), "1 a\r\n"},
        {Value(), path("one.txt"), "1 a\r\n"},
        {path("missing.txt"), Value(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FCopyA(c.file1, c.file2, path("all.txt"), 1), 0);
        EXPECT_EQ(folder.read("all.txt"), c.joined);
    }
    folder.write("busy.txt", "kept");
    makeReadOnly("busy.txt");
    // An output that cannot be written gives a result other than 0 and keeps its content.
    EXPECT_NE(FCopyA(path("one.txt"), Value(), path("busy.txt"), 1), 0);
    EXPECT_EQ(folder.read("busy.txt"), "kept");
}

// ---- Files and lists ----------------------------------------------------------------------

TEST_F(FileUtilities, ReadSeveralFiles) {
    folder.write("a.txt", "A\r\n");
    folder.write("b.txt", "B");
    const std::string a = path("a.txt"), b = path("b.txt"), missing = path("missing.txt");
    // Contents are joined with nothing between them, and the missing file in the middle is skipped
    // without ending the run. A single name works in place of an array.
    EXPECT_EQ(fReadFiles(Array{a, missing, b}), "A\r\nB");
    EXPECT_EQ(fReadFiles(a), "A\r\n");
    EXPECT_EQ(fReadFiles(missing), "");
    EXPECT_EQ(fReadFiles(Array{}), "");
}

TEST_F(FileUtilities, FoldersOnceEachComparedExactly) {
    // Folders come in the order of their first appearance. Whole names are compared, so "/data/"
    // and "/data2/" stay apart in either order. A name without a folder gives "", listed once for
    // x.dat and z.dat, and a backslash separates folders too.
    const struct {
        Array paths;
        std::string folders;
    } cases[] = {
        {Array{"/A/x.dat", "/B/y.dat", "/A/z.dat"}, R"({"/A/", "/B/"})"},
        {Array{"/data/a.dat", "/data2/b.dat", "/data/c.dat"}, R"({"/data/", "/data2/"})"},
        {Array{"/data2/b.dat", "/data/a.dat"}, R"({"/data2/", "/data/"})"},
        {Array{"x.dat", "C:\\w\\y.dat", "z.dat"}, R"({"", "C:\w\"})"},
        {Array{}, "{}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(fGetDirAra(c.paths)), c.folders);
}

TEST_F(FileUtilities, SaveTextsAndAClosingText) {
    // Each text gets a line end, while the closing text is written as it stands, without one. An
    // empty closing text adds nothing.
    const struct {
        Array texts;
        std::string filter, written;
    } cases[] = {
        {Array{}, "*.dat", "*.dat"},
        {Array{"a", "b"}, "", "a\r\nb\r\n"},
        {Array{"a"}, "end", "a\r\nend"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(fSaveFile(path("s.txt"), c.texts, c.filter));
        EXPECT_EQ(folder.read("s.txt"), c.written);
    }
    // No name, a blank name and a folder that does not exist all give false.
    EXPECT_FALSE(fSaveFile(Value(), Array{"a"}, ""));
    EXPECT_FALSE(fSaveFile(" ", Array{"a"}, ""));
    EXPECT_FALSE(fSaveFile(path("no/such/folder.txt"), Array{"a"}, ""));
}

TEST_F(FileUtilities, Pages) {
    const Array seven{1, 2, 3, 4, 5, 6, 7};
    // The page size loses its fraction: 2.9 counts as 2, so seven elements make pages of 2, 2, 2
    // and 1. Zero or less puts everything on one page.
    const struct {
        double perPage;
        std::string pages;
    } cases[] = {
        {3, "{{1, 2, 3}, {4, 5, 6}, {7}}"}, {2.9, "{{1, 2}, {3, 4}, {5, 6}, {7}}"},
        {7, "{{1, 2, 3, 4, 5, 6, 7}}"},     {10, "{{1, 2, 3, 4, 5, 6, 7}}"},
        {0, "{{1, 2, 3, 4, 5, 6, 7}}"},     {-2, "{{1, 2, 3, 4, 5, 6, 7}}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(fArr2Pages(seven, c.perPage)), c.pages);
    // No elements means no pages, not one empty page.
    EXPECT_EQ(show(fArr2Pages(Array{}, 3)), "{}");
}

TEST_F(FileUtilities, PagesOfAFile) {
    folder.write("lines.txt", "a\r\nb\r\nc\r\n");
    EXPECT_EQ(show(fReadFilePage(path("lines.txt"), 2)), R"({{"a", "b"}, {"c"}})");
    // Without a name the result is empty and no box appears; a name whose file is missing gives
    // the same result but is reported.
    EXPECT_EQ(show(fReadFilePage("", 2)), "{}");
    EXPECT_EQ(show(fReadFilePage(Value(), 2)), "{}");
    EXPECT_TRUE(service.shown.empty());
    EXPECT_EQ(show(fReadFilePage(path("missing.txt"), 2)), "{}");
    EXPECT_EQ(boxes(),
              std::vector<std::string>{" Warning, file doesnt exist!  | " + path("missing.txt")});
}

TEST_F(FileUtilities, OneLevelFlattened) {
    // One level is opened: the empty array leaves nothing behind, and {4} stays an array because
    // it lies deeper. An element that is no array, as in the next line, is kept as it is.
    EXPECT_EQ(show(fArr2OneDim(Array{Array{1, 2}, Array{}, Array{3, Array{4}}})), "{1, 2, 3, {4}}");
    EXPECT_EQ(show(fArr2OneDim(Array{Array{1}, 2})), "{1, 2}");
    EXPECT_EQ(show(fArr2OneDim(Array{})), "{}");
}

TEST_F(FileUtilities, ColumnSumsAndTheirReport) {
    folder.write("data.txt", "head\r\n1 10 100\r\n2.5 20\r\nx 30 -50\r\n");
    const int in = FOPEN(path("data.txt"), kOpenRead);
    // Skips "head" and its line end, so the sums and the report begin with the first line of
    // numbers.
    FSEEK(in, 6);
    const int log = FCREATE(path("sum.log"));
    // Sums come in the order the columns are asked for: 1 + 2.5 is 3.5 with "x" adding 0, 100 - 50
    // is 50 although the second line has no third column, and 10 + 20 + 30 is 60. Column 7 does
    // not exist and gives 0.
    EXPECT_EQ(show(fSumAraFil(in, log, Array{1, 3, 2, 7})), "{3.5, 50, 60, 0}");
    // 6 bytes of heading and lines of 10, 8 and 10 bytes, line ends included, make 34.
    EXPECT_EQ(FSEEK(in, 0, kSeekCur), 34) << "after the last line";
    FCLOSE(log);
    FCLOSE(in);
    // The lines read are repeated first, then a rule, a heading and one row for each column asked
    // for.
    EXPECT_EQ(folder.read("sum.log"),
              "1 10 100\r\n2.5 20\r\nx 30 -50\r\n" + std::string(34, '-') +
                  "\r\nSestevek po zahtevanih stolpcih\r\n"
                  "1          3.5\r\n3         50\r\n2         60\r\n7          0\r\n");

    const int again = FOPEN(path("data.txt"), kOpenRead);
    // Without a log the sums are still returned. Reading starts at the top here, and the heading
    // line has no second column.
    EXPECT_EQ(show(fSumAraFil(again, std::nullopt, Array{2})), "{60}");  // "head" adds 0
    FCLOSE(again);
}

TEST_F(FileUtilities, FilesSideBySide) {
    folder.write("left.txt", "abcdef\r\nab\r\nxyz\r\n");
    folder.write("right.txt", "123456\r\n7\r\n");
    // Width cuts each side but does not pad it: at 3, "abcdef" becomes "abc" while "ab" stays as
    // short as it is. It may be given as text. The filler stands in once the right file has run
    // out; NIL and "" leave just the separating blank after "xyz" or its cut form.
    const struct {
        Value width, filler;
        std::string joined;
    } cases[] = {
        {3, "-", "abc 123\r\nab 7\r\nxyz -\r\n"},
        {"2", Value(), "ab 12\r\nab 7\r\nxy \r\n"},
        {10, "", "abcdef 123456\r\nab 7\r\nxyz \r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(
            fZdruziFiles2(path("left.txt"), path("right.txt"), path("out.txt"), c.width, c.filler));
        EXPECT_EQ(folder.read("out.txt"), c.joined);
    }
    // The output is the left input, which must be read before it is replaced.
    EXPECT_TRUE(fZdruziFiles2(path("left.txt"), path("right.txt"), path("left.txt"), 1, "-"));
    EXPECT_EQ(folder.read("left.txt"), "a 1\r\na 7\r\nx -\r\n");  // its own input
    // The left file sets the number of lines, so without it the output is empty although the right
    // file has two, and the call still gives true.
    EXPECT_TRUE(fZdruziFiles2(path("missing.txt"), path("right.txt"), path("out.txt"), 3));
    EXPECT_EQ(folder.read("out.txt"), "");
}

}  // namespace
