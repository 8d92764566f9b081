/*
 * Checks how the path helpers take names apart, number new file names and move the current
 * directory. The splitting tests work on bare strings and touch no disk, while the numbering and
 * directory tests depend on the process's current directory and so hold a CurrentDirGuard on a
 * temporary folder. Where a helper both moves and reports, the directory is asked for again with
 * fDefDir, so that the returned text and the real place are checked against each other.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_helpers.h"
#include "ulk2win/files/files.h"

namespace {

namespace fs = std::filesystem;

// Rows fill these fields by position, so a new field needs a value at the same place in the
// table's rows.
struct SplitCase {
    std::string path;
    std::string name, bare, extension, withoutExtension, beforeLastDot, drive, afterDrive, folder;
};

TEST(Paths, SplitIntoFolderNameAndExtension) {
    const SplitCase cases[] = {
        {"c:\\data.old\\run.tar.gz", "run.tar.gz", "run", "gz", "c:\\data.old\\run.tar",
         "c:\\data.old\\run.tar", "C", "\\data.old\\run.tar.gz", "c:\\data.old\\"},
        {"c:\\data.old\\run", "run", "run", "", "c:\\data.old\\run", "c:\\data", "C",
         "\\data.old\\run", "c:\\data.old\\"},
        {"/home/ana/data.old/run.tar.gz", "run.tar.gz", "run", "gz", "/home/ana/data.old/run.tar",
         "/home/ana/data.old/run.tar", "", "/home/ana/data.old/run.tar.gz", "/home/ana/data.old/"},
        {"/home/ana\\mixed/run.dat", "run.dat", "run", "dat", "/home/ana\\mixed/run",
         "/home/ana\\mixed/run", "", "/home/ana\\mixed/run.dat", "/home/ana\\mixed/"},
        {"run.dat", "run.dat", "run", "dat", "run", "run", "", "run.dat", ""},
        {"/data/", "", "", "", "/data/", "/data/", "", "/data/", "/data/"},
        {"", "", "", "", "", "", "", "", ""},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(fOkleFilD(c.path), c.name);
        // The bare name ends at the first dot but the extension starts after the last:
        // "run.tar.gz" gives "run" and "gz".
        EXPECT_EQ(fOkleFil(c.path), c.bare);
        EXPECT_EQ(fOkleFilE(c.path), c.extension);
        EXPECT_EQ(fOkleFilP(c.path).str(), c.withoutExtension);
        // This one cuts at the last dot of the whole path, even one in a folder name:
        // "c:\data.old\run" becomes "c:\data", while fOkleFilP keeps that path whole.
        EXPECT_EQ(fOkleFilPold(c.path), c.beforeLastDot);
        // The drive comes back as a capital without its colon, "c:" as "C", and as an empty text
        // where the path has none.
        EXPECT_EQ(fOkleFilC(c.path), c.drive);
        EXPECT_EQ(fOkleFilCd(c.path), c.afterDrive);
        EXPECT_EQ(fGetDir(c.path), c.folder);
        EXPECT_EQ(fGetDirExe(c.path), c.folder);
        EXPECT_EQ(FilePath(c.path), c.folder);
        EXPECT_EQ(fFilePath(c.path), c.folder);
    }
}

TEST(Paths, NilAndBlankNames) {
    EXPECT_EQ(fOkleFilE(Value()), "");
    EXPECT_EQ(fOkleFilPold(Value()), "");
    EXPECT_EQ(fFilePath(Value()), "");
    EXPECT_EQ(fGetDir(Value()), "");
    // NIL passes through here as NIL, where the helpers above turn it into an empty text.
    EXPECT_TRUE(fOkleFilP(Value()).isNil());
    EXPECT_EQ(fFilePath("   "), "");
}

TEST(Paths, TrailingSeparator) {
    EXPECT_EQ(fDirBackSlash("/data"), "/data/");
    EXPECT_EQ(fDirBackSlash("/data/"), "/data/");
    EXPECT_EQ(fDirBackSlash("c:\\data\\"), "c:\\data\\");
}

TEST(Paths, NumberedNamesTakeTheFirstFreeNumber) {
    TempFolder folder;
    CurrentDirGuard here(folder.path());
    // The number takes the place of the three characters before the extension. The call reserves
    // nothing: zap001.bmp is still offered below until a file of that name is written.
    EXPECT_EQ(fCreFilN("zap000.bmp"), "zap001.bmp");
    folder.write("zap002.bmp", "");
    EXPECT_EQ(fCreFilN("zap000.bmp"), "zap001.bmp");
    folder.write("zap001.bmp", "");
    EXPECT_EQ(fCreFilN("zap000.bmp"), "zap003.bmp");
    // "ab" is too short to hold a number, so the digits are added behind it.
    EXPECT_EQ(fCreFilN("ab"), "ab001");
}

TEST(Paths, NumberedNamesEndWhenAllAreTaken) {
    TempFolder folder;
    CurrentDirGuard here(folder.path());
    for (int n = 1; n <= 999; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "t%03d", n);
        folder.write(name, "");
    }
    // The search stops after 999 and answers with an empty text, which a caller has to check
    // before using it as a name.
    EXPECT_EQ(fCreFilN("t"), "");
}

class CurrentDirectory : public ::testing::Test {
  protected:
    TempFolder folder;
    // Must stay below folder: members are built in order of declaration, and this one needs the
    // folder's path.
    CurrentDirGuard here{folder.path()};
    // canonical resolves links, so the text matches even where the temporary folder is reached
    // through one.
    std::string root() const { return fs::canonical(folder.path()).string() + "/"; }
};

TEST_F(CurrentDirectory, DefDirEndsInSeparator) {
    EXPECT_EQ(fDefDir(), root());
    fCurDriDir("", "");
    EXPECT_EQ(fDefDir(), "/");
}

TEST_F(CurrentDirectory, SetDefDirMovesAndReportsWhereItIs) {
    fs::create_directories(folder / "sub/deeper");
    const std::string start = root();
    struct Case {
        std::string folder;
        std::string expected;
    };
    // The rows form a chain, each starting where the one before ended: "deeper" is found only
    // because the first row moved into sub.
    const Case cases[] = {
        {start + "sub/", start + "sub/"},
        {"deeper", start + "sub/deeper/"},  // relative to the current directory
        {"..\\", start + "sub/"},
        {"", start + "sub/"},
        {"   ", start + "sub/"},
        {start + "missing/", start + "sub/"},  // refused: stays
        {"c:\\windows\\", start + "sub/"},     // a drive letter cannot be made current
        {start, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(fSetDefDir(c.folder), c.expected);
        EXPECT_EQ(fDefDir(), c.expected);
    }
}

TEST_F(CurrentDirectory, NotedDriveAndDirectoryComeBackExactly) {
    fs::create_directory(folder / "sub");
    const std::string drive = CURDRIVE(), dir = CURDIR();
    fSetDefDir(root() + "sub");
    EXPECT_EQ(fDefDir(), root() + "sub/");
    EXPECT_TRUE(fCurDriDir(drive, dir));
    EXPECT_EQ(fDefDir(), root());
    EXPECT_TRUE(fCurDriDir("", "/" + dir + "/sub"));
    EXPECT_EQ(fDefDir(), root() + "sub/");
}

TEST_F(CurrentDirectory, DefaultFolderFallsBackToTheProgramFolder) {
    const std::string programFolder = fGetDir(APPNAME(true));
    fs::create_directory(folder / "sub");
    EXPECT_EQ(f3DefDirA(root() + "sub/"), root() + "sub/");
    EXPECT_EQ(fDefDir(), root() + "sub/");
    // A missing folder yields the program folder as the answer but leaves the current directory
    // alone; the empty name below yields the same answer and does move there.
    EXPECT_EQ(f3DefDirA(root() + "missing/"), programFolder);
    EXPECT_EQ(fDefDir(), root() + "sub/");
    EXPECT_EQ(f3DefDirA(""), programFolder);
    EXPECT_EQ(fs::canonical(fDefDir()), fs::canonical(programFolder));
}

}  // namespace
