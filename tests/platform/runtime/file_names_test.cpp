/*
 * Checks the calls that take names of files and folders: looking for them, erasing, renaming,
 * copying, replacing, listing, and reading or writing whole files. The fixture lays out the same
 * small folder before each test; a test then acts through the run-time and looks at the disk to
 * see what really happened. Failures are told apart by the code FERROR holds, except in a
 * ReplacingWriter, which is asked for its own. The last tests repeat many of these calls with
 * names whose bytes in the program may differ from those on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/runtime/runtime.h"
#include "tests/platform/runtime/test_support.h"
#include "tests/support/test_helpers.h"

namespace {

namespace fs = std::filesystem;

std::string backslashed(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

class FileNames : public ::testing::Test {
  protected:
    // The names are chosen to be easily confused: B.DAT matches *.dat only when case is ignored,
    // sub.dat looks like a file but is a folder, and .hidden.dat is hidden by its leading dot.
    void SetUp() override {
        folder.write("run.dat", "1 2\r\n");
        folder.write("B.DAT", "12345");
        folder.write("c.txt", "");
        folder.write(".hidden.dat", "h");
        fs::create_directory(folder / "sub.dat");
        folder.write("sub.dat/inner.txt", "i");
    }

    TempFolder folder;
};

TEST_F(FileNames, ExistenceWithAndWithoutMasks) {
    struct Case {
        std::string name;
        bool exists;
        int error;
    };
    // A plain name must match in case, so RUN.DAT does not find run.dat. A folder is no file,
    // whether named or matched by a mask. A mask that matches nothing in an existing folder is a
    // missing file, while one in a missing folder is a missing path.
    const Case cases[] = {
        {folder / "run.dat", true, kFileOk},
        {backslashed(folder / "run.dat"), true, kFileOk},
        {folder / "RUN.DAT", false, kFileNotFound},
        {folder / "missing.dat", false, kFileNotFound},
        {folder / "nofolder/run.dat", false, kPathNotFound},
        {folder / "sub.dat", false, kFileNotFound},
        {folder / "*.DAT", true, kFileOk},
        {folder / "r?n.*", true, kFileOk},
        {folder / "sub*", false, kFileNotFound},
        {folder / "*.xyz", false, kFileNotFound},
        {folder / "sub.dat/*.txt", true, kFileOk},
        {folder / "nofolder/*", false, kPathNotFound},
        {"", false, kFileNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FILEEXISTS(c.name), c.exists);
        EXPECT_EQ(FERROR(), c.error);
    }
}

TEST_F(FileNames, EraseAndRenameNeverReplaceSilently) {
    struct Step {
        bool rename;
        std::string from, to;
        int result, error;
    };
    // The steps run on one folder and build on each other. run.dat becomes moved.dat, which is
    // refused the name of the existing B.DAT; the third step then finds no run.dat, and the fourth
    // moves the file into sub.dat. B.DAT is erased once and is missing the second time.
    const Step steps[] = {
        {true, folder / "run.dat", folder / "moved.dat", 0, kFileOk},
        {true, folder / "moved.dat", folder / "B.DAT", -1, kAccessDenied},
        {true, folder / "run.dat", folder / "again.dat", -1, kFileNotFound},
        {true, backslashed(folder / "moved.dat"), backslashed(folder / "sub.dat/m.dat"), 0,
         kFileOk},
        {false, folder / "B.DAT", "", 0, kFileOk},
        {false, folder / "B.DAT", "", -1, kFileNotFound},
        {false, folder / "sub.dat", "", -1, kAccessDenied},
        {false, folder / "nofolder/x", "", -1, kPathNotFound},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.from + " -> " + s.to);
        EXPECT_EQ(s.rename ? FRENAME(s.from, s.to) : FERASE(s.from), s.result);
        EXPECT_EQ(FERROR(), s.error);
    }
    EXPECT_EQ(folder.read("sub.dat/m.dat"), "1 2\r\n");
    EXPECT_FALSE(fs::exists(folder / "B.DAT"));
    EXPECT_TRUE(fs::is_directory(folder / "sub.dat"));
}

TEST_F(FileNames, ReplaceRenamesOverAnExistingFile) {
    folder.write("new.dat", "new");
    EXPECT_TRUE(replaceFile(folder / "new.dat", backslashed(folder / "run.dat")));
    EXPECT_EQ(FERROR(), kFileOk);
    EXPECT_EQ(folder.read("run.dat"), "new");
    EXPECT_FALSE(fs::exists(folder / "new.dat"));
    EXPECT_TRUE(replaceFile(folder / "run.dat", folder / "fresh.dat"));
    EXPECT_EQ(folder.read("fresh.dat"), "new");

    // Both failures leave B.DAT whole: first as the target of a missing source, then as the source
    // for a target that is a folder.
    EXPECT_FALSE(replaceFile(folder / "missing.dat", folder / "B.DAT"));
    EXPECT_EQ(FERROR(), kFileNotFound);
    EXPECT_EQ(folder.read("B.DAT"), "12345");
    EXPECT_FALSE(replaceFile(folder / "B.DAT", folder / "sub.dat"));
    EXPECT_EQ(FERROR(), kAccessDenied);
    EXPECT_EQ(folder.read("B.DAT"), "12345");
}

TEST_F(FileNames, AReplacingWriterTakesTheNameOnlyWhenComplete) {
    {
        ReplacingWriter file(folder / "run.dat");
        EXPECT_TRUE(file.write("new "));
        EXPECT_EQ(folder.read("run.dat"), "1 2\r\n");  // the old file until the commit
        EXPECT_TRUE(file.write("content"));
        EXPECT_TRUE(file.commit());
    }
    EXPECT_EQ(folder.read("run.dat"), "new content");

    {
        // Going out of scope without a commit drops what was written, and the target keeps its
        // five bytes.
        ReplacingWriter abandoned(folder / "B.DAT");
        EXPECT_TRUE(abandoned.write("half"));
    }
    EXPECT_EQ(folder.read("B.DAT"), "12345");

    ReplacingWriter ontoFolder(folder / "sub.dat");
    EXPECT_FALSE(ontoFolder.write("x"));
    EXPECT_FALSE(ontoFolder.commit());
    EXPECT_EQ(ontoFolder.error(), kAccessDenied);

    ReplacingWriter intoMissingFolder(folder / "no/such.dat");
    EXPECT_FALSE(intoMissingFolder.commit());
    EXPECT_NE(intoMissingFolder.error(), kFileOk);

    // Nothing is left beside the targets.
    std::vector<std::string> names;
    // Reads the folder straight from disk, hidden names included, so a temporary file would show.
    // The two failed writers are still alive here, so they too must hold nothing in the folder.
    for (const auto& entry : fs::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{".hidden.dat", "B.DAT", "c.txt", "run.dat", "sub.dat"}));
}

// A writer killed on its way leaves its temporary file beside the target, which the writers
// after it pass over. Erased once the target is whole: those files go, and nothing else beside
// the target, neither names that are not a writer's, nor a folder or a link of a writer's name,
// nor the temporary file of a writer that still runs, which then takes the name.
TEST_F(FileNames, WhatKilledWritersLeftIsErasedAndNothingElse) {
    const std::string name = "čšž ü 数据.INI";
    const std::string target = folder / name;
    folder.write(name, "old\r\n");
    // The death test runs the writer in a child process. SIGKILL lets no destructor run, so the
    // temporary file stays on disk, where this process can see it.
    EXPECT_EXIT(killedWhileWriting(target, "half of"), ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EXIT(killedWhileWriting(target, "it again"), ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(folder.read(name + ".~0"), "half of");
    EXPECT_EQ(folder.read(name + ".~1"), "it again") << "the next writer took the next name";
    EXPECT_EQ(folder.read(name), "old\r\n");

    // Near misses of a writer's names: no number, a number with a leading zero, no dot before the
    // tilde, another ending, and another target.
    const std::vector<std::string> others = {name + ".~x", name + ".~01", name + "~2",
                                             name + ".bak", "other.INI.~0"};
    for (const std::string& other : others)
        folder.write(other, "mine");
    fs::create_directory(folder / (name + ".~3"));
    fs::create_symlink(folder / "B.DAT", folder / (name + ".~4"));
    // With .~0 and .~1 left over, this writer gets .~2, and it must still be alive when the
    // leftovers are erased.
    ReplacingWriter running(target);
    EXPECT_TRUE(running.write("new\r\n"));

    EXPECT_EQ(ReplacingWriter::eraseLeftovers(target), 2);
    EXPECT_TRUE(running.commit()) << "a running writer's file stays its own";
    EXPECT_EQ(folder.read(name), "new\r\n");
    for (const std::string& other : others)
        EXPECT_EQ(folder.read(other), "mine") << other;
    EXPECT_TRUE(fs::is_directory(folder / (name + ".~3")));
    EXPECT_TRUE(fs::is_symlink(folder / (name + ".~4")));
    EXPECT_EQ(folder.read("B.DAT"), "12345");
    EXPECT_FALSE(fs::exists(folder / (name + ".~0")));
    EXPECT_FALSE(fs::exists(folder / (name + ".~1")));
    EXPECT_FALSE(fs::exists(folder / (name + ".~2"))) << "the running writer's, renamed";
    EXPECT_EQ(ReplacingWriter::eraseLeftovers(target), 0);
}

// "*" and "?" are ordinary characters of a file name here: a target named like a mask of other
// files is a new file of its own.
TEST_F(FileNames, AReplacingWriterTakesANameWithMaskCharactersLiterally) {
    for (const std::string name : {"r?n.dat", "*.dat"}) {
        ReplacingWriter file(folder / name);
        EXPECT_TRUE(file.write("own")) << name;
        EXPECT_TRUE(file.commit()) << name;
        EXPECT_EQ(folder.read(name), "own");
    }
    EXPECT_EQ(folder.read("run.dat"), "1 2\r\n");
    EXPECT_EQ(folder.read("B.DAT"), "12345");
}

TEST_F(FileNames, WholeFilesAreReadAndWrittenAsTheyAre) {
    // Eight bytes with mixed line ends, a control byte and a NUL; the length keeps the literal
    // from ending at the NUL. The text must come back without translation or a cut.
    const std::string text = std::string("a\r\nb\n\x1a\0z", 8);
    EXPECT_TRUE(MEMOWRIT(folder / "w.txt", text));
    EXPECT_EQ(FERROR(), kFileOk);
    EXPECT_EQ(MEMOREAD(folder / "w.txt"), text);
    EXPECT_EQ(MEMOREAD(backslashed(folder / "w.txt")), text);
    EXPECT_TRUE(MEMOWRIT(folder / "w.txt", ""));
    EXPECT_EQ(folder.read("w.txt"), "");

    // An empty result alone does not tell an empty file from a failed read, so a caller has to
    // look at FERROR.
    EXPECT_EQ(MEMOREAD(folder / "missing.txt"), "");
    EXPECT_EQ(FERROR(), kFileNotFound);
    EXPECT_EQ(MEMOREAD(folder / "sub.dat"), "");
    EXPECT_NE(FERROR(), kFileOk);
    EXPECT_FALSE(MEMOWRIT(folder / "nofolder/w.txt", "x"));
    EXPECT_EQ(FERROR(), kPathNotFound);
    EXPECT_FALSE(MEMOWRIT(folder / "sub.dat", "x"));
    EXPECT_EQ(FERROR(), kAccessDenied);
}

TEST_F(FileNames, CopyReplacesTheTargetButNeverEmptiesItsSource) {
    EXPECT_TRUE(COPYFILE(folder / "B.DAT", folder / "copy.dat"));
    EXPECT_EQ(folder.read("copy.dat"), "12345");
    EXPECT_TRUE(COPYFILE(folder / "run.dat", folder / "copy.dat"));
    EXPECT_EQ(folder.read("copy.dat"), "1 2\r\n");
    // The two spellings name one file. Emptying the target before reading would lose the source,
    // so the copy is refused.
    EXPECT_FALSE(COPYFILE(folder / "B.DAT", backslashed(folder / "B.DAT")));
    EXPECT_EQ(folder.read("B.DAT"), "12345");
    EXPECT_FALSE(COPYFILE(folder / "missing", folder / "copy.dat"));
    EXPECT_EQ(FERROR(), kFileNotFound);
    EXPECT_EQ(folder.read("copy.dat"), "1 2\r\n");
}

TEST_F(FileNames, DirectoryListsMatchingEntriesSortedByName) {
    struct Case {
        std::string mask;
        const char* attributes;
        const char* names;
    };
    // With no attribute letters, plain files alone are listed; D adds folders and H hidden
    // entries, in capitals or small letters. Masks ignore case, since *.dat finds B.DAT, while the
    // order is by bytes, with B before c. A missing folder gives no rows.
    const Case cases[] = {
        {folder / "*", "", "B.DAT c.txt run.dat"},
        {folder / "*.*", "", "B.DAT c.txt run.dat"},
        {folder / "*.dat", "", "B.DAT run.dat"},
        {folder / "?.txt", "", "c.txt"},
        {folder / "*.dat", "D", "B.DAT run.dat sub.dat"},
        {folder / "*.dat", "hd", ".hidden.dat B.DAT run.dat sub.dat"},
        {folder / "", "", "B.DAT c.txt run.dat"},
        {backslashed(folder / "sub.dat\\*"), "", "inner.txt"},
        {folder / "*.xyz", "", ""},
        {folder / "nofolder/*", "D", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask + " " + c.attributes);
        std::string names;
        for (const Value& row : DIRECTORY(c.mask, c.attributes)) {
            if (!names.empty()) names += ' ';
            names += row.array()[kDirName].text();
        }
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(FileNames, DirectoryRowsDescribeTheEntry) {
    const int h = FCREATE(folder / "ro.txt", 1);
    ASSERT_GE(h, 0);
    FCLOSE(h);
    struct Case {
        const char* name;
        double size;
        const char* attributes;
    };
    const Case cases[] = {
        {"B.DAT", 5, "A"}, {"ro.txt", 0, "RA"}, {"sub.dat", 0, "D"}, {".hidden.dat", 1, "HA"}};
    const Array rows = DIRECTORY(folder / "*", "DH");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // ASCAN returns a position counted from 1 that indexes the rows directly; 0 means no
        // match, so it has to be ruled out before the row is taken.
        const std::size_t at =
            ASCAN(rows, [&c](const Value& row) { return row.array()[kDirName].text() == c.name; });
        ASSERT_NE(at, 0u);
        const Array row = rows[at].array();
        EXPECT_EQ(row.size(), 5u);
        EXPECT_EQ(row[kDirSize].num(), c.size);
        EXPECT_EQ(row[kDirAttr].str(), c.attributes);
        // A day of slack covers a midnight passing between the making of the file and this line.
        EXPECT_LE(std::abs(row[kDirDate].date().day - DATE().day), 1);
        EXPECT_EQ(row[kDirTime].text().size(), 8u);
        EXPECT_EQ(row[kDirTime].text()[2], ':');
    }
}

TEST_F(FileNames, CurrentDirectoryHasNoLeadingSlashAndNoDrive) {
    // The current directory belongs to the whole process, so its starting value is kept and
    // restored below.
    const std::string before = CURDIR();
    ASSERT_TRUE(DIRCHANGE(folder.path()));
    EXPECT_EQ(CURDIR(), fs::current_path().relative_path().string());
    EXPECT_EQ(CURDIR(), fs::canonical(folder.path()).relative_path().string());
    EXPECT_TRUE(FILEEXISTS("run.dat"));
    EXPECT_TRUE(DIRCHANGE("sub.dat"));
    EXPECT_TRUE(FILEEXISTS("inner.txt"));
    EXPECT_TRUE(DIRCHANGE("..\\sub.dat\\.."));
    EXPECT_TRUE(FILEEXISTS("run.dat"));
    EXPECT_FALSE(DIRCHANGE("nofolder"));
    EXPECT_EQ(FERROR(), kPathNotFound);
    EXPECT_FALSE(DIRCHANGE(""));
    // CURDIR leaves out the leading slash, which has to be put back to make the path absolute.
    EXPECT_TRUE(DIRCHANGE("/" + before));
    EXPECT_EQ(CURDIR(), before);

    EXPECT_EQ(CURDRIVE(), "");
    EXPECT_TRUE(CURDRIVE(""));
    EXPECT_FALSE(CURDRIVE("C"));
    EXPECT_TRUE(ISDIR(folder / "sub.dat"));
    EXPECT_TRUE(ISDIR(backslashed(folder / "sub.dat")));
    EXPECT_FALSE(ISDIR(folder / "run.dat"));
    EXPECT_FALSE(ISDIR(folder / "missing"));
}

// Names beyond ASCII, as the program may hold them: typed or picked (code page 1250 where that
// reads back as the same letters, else UTF-8), kept in a stored file, or listed from a folder
// whose names are not UTF-8 (there the bytes themselves).
struct ForeignName {
    const char* what;
    std::string text;     // the name as the program holds it, inside the test's folder
    std::string disk;     // the bytes the file system holds
    std::string besides;  // where names made from it that are nowhere yet go
};

// The lone \xfc in the first row is not valid UTF-8, so that name is read by the code page. The
// three bytes before .dat in the third row are valid in both readings, which is why an existing
// file is found under one of them and a new file gets the other.
const ForeignName kForeignNames[] = {
    {"code page 1250", "my data \xe8\x9a\x9e \xfc.dat", "my data čšž ü.dat", "my data čšž ü.dat"},
    {"UTF-8", "my data čšž ü.dat", "my data čšž ü.dat", "my data čšž ü.dat"},
    // Found where it is, but a new name reads as it is shown, as UTF-8.
    {"code page 1250 that reads as UTF-8", "\xe8\x9a\x9e.dat", "čšž.dat", "\xe8\x9a\x9e.dat"},
    {"no one-byte code page has the letters", "数据/数据.dat", "数据/数据.dat", "数据/数据.dat"},
    {"a folder in code page 1250", "\xe8\x9a\x9e \xfc/graf.dat", "čšž ü/graf.dat",
     "čšž ü/graf.dat"},
    {"bytes of another code page on disk", "caf\xe9/\xfc.dat", "caf\xe9/\xfc.dat",
     "caf\xe9/\xfc.dat"},
};

std::string folderOf(const std::string& path) {
    return path.substr(0, path.find_last_of('/'));
}

TEST_F(FileNames, EveryNameTheFileSystemHoldsIsReadWrittenAndListed) {
    const CurrentDirGuard inFolder(folder.path());
    for (const ForeignName& c : kForeignNames) {
        SCOPED_TRACE(c.what);
        const std::string name = folder / c.text, disk = folder / c.disk;
        // Folder and file are made under their disk bytes, so the calls below have to find them
        // from the program's spelling.
        fs::create_directories(folderOf(disk));
        folder.write(c.disk, "1 2\r\n");
        EXPECT_EQ(fileSystemName(name), disk);
        EXPECT_EQ(fileSystemName(backslashed(name)), disk);
        EXPECT_TRUE(FILEEXISTS(name));
        EXPECT_TRUE(ISDIR(folderOf(name)));
        EXPECT_EQ(MEMOREAD(name), "1 2\r\n");
        const int handle = FOPEN(name, kOpenReadWrite);
        EXPECT_GE(handle, 0);
        FCLOSE(handle);

        // The names the file system gives back reach the same file.
        ASSERT_TRUE(DIRCHANGE(folderOf(name)));
        EXPECT_EQ(CURDIR(), fs::canonical(folderOf(disk)).relative_path().string());
        const std::string bare = c.disk.substr(c.disk.find_last_of('/') + 1);
        // The mask is relative to the folder just entered, as is the bare name read below, so the
        // way back comes after both.
        const Array listed = DIRECTORY("*.dat");
        const std::size_t at = ASCAN(
            listed, [&bare](const Value& row) { return row.array()[kDirName].text() == bare; });
        ASSERT_NE(at, 0u);
        EXPECT_EQ(MEMOREAD(listed[at].array()[kDirName].text()), "1 2\r\n");
        EXPECT_TRUE(DIRCHANGE(folder.path()));

        // A file beside it, one written anew, one renamed and one erased.
        EXPECT_TRUE(COPYFILE(name, name + ".sel"));
        // The name with .sel exists nowhere yet, so it lands at besides and not at disk. In the
        // third row the source is čšž.dat, while the copy keeps the raw bytes of the text.
        EXPECT_EQ(folder.read(c.besides + ".sel"), "1 2\r\n");
        EXPECT_TRUE(MEMOWRIT(name + ".ini", "a\r\n"));
        EXPECT_EQ(folder.read(c.besides + ".ini"), "a\r\n");
        // This name exists, so the writer must replace the file on disk and not start a second one
        // under the bytes of text.
        ReplacingWriter writer(name);
        EXPECT_TRUE(writer.write("3 4\r\n") && writer.commit());
        EXPECT_EQ(folder.read(c.disk), "3 4\r\n");
        EXPECT_EQ(FRENAME(name, name + ".old"), 0);
        EXPECT_TRUE(fs::exists(folder / c.besides + ".old"));
        // The file is found again although it was stored under besides. Erasing it also frees the
        // name for the next row, as the first two rows share one.
        EXPECT_EQ(FERASE(name + ".old"), 0);
        EXPECT_FALSE(fs::exists(folder / c.besides + ".old"));
    }
}

// A name that is nowhere yet goes where its folder is.
TEST_F(FileNames, ANewFileGoesIntoTheFolderTheNameReaches) {
    for (const ForeignName& c : kForeignNames) {
        SCOPED_TRACE(c.what);
        // The folder alone is made beforehand, so its part of the name resolves to what is on
        // disk, while the file's own part follows besides.
        fs::create_directories(folderOf(folder / c.disk));
        const int handle = FCREATE(folder / c.text);
        EXPECT_GE(handle, 0);
        FCLOSE(handle);
        EXPECT_TRUE(fs::exists(folder / c.besides));
    }
    // The last row has made this folder, so the file is missing and not the path.
    EXPECT_FALSE(FILEEXISTS(folder / "caf\xe9/nothing.dat"));
    EXPECT_EQ(FERROR(), kFileNotFound) << "the folder is there";
}

}  // namespace
