/*
 * Opens, reads, writes, seeks and closes real files through numbered handles, checking both the
 * result of a call and the code FERROR gives after it. A test gets a handle from FOPEN or FCREATE
 * on a name in the fixture's folder and passes that number to the other calls. Where the bytes on
 * disk are checked, the handle is closed first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/runtime/runtime.h"
#include "tests/platform/runtime/test_support.h"

namespace {

namespace fs = std::filesystem;

class FileHandles : public ::testing::Test {
  protected:
    TempFolder folder;
};

TEST_F(FileHandles, OpenReportsWhyItFailed) {
    folder.write("data.txt", "1 2 3\r\n");
    folder.write("locked.txt", "x");
    fs::permissions(folder / "locked.txt", fs::perms::owner_read);
    fs::create_directory(folder / "sub");
    // An account that ignores permission bits would open the locked file for writing anyway, so
    // the one case that relies on them is skipped there.
    const bool superuser = writesIgnorePermissions(folder);

    struct Case {
        std::string name;
        int mode;
        int error;  // 0: the open succeeds
        bool needsPermissions = false;
    };
    // A missing file and a missing folder give different codes, and a file used as a folder, as in
    // data.txt/x, counts as a missing path.
    const Case cases[] = {
        {folder / "data.txt", kOpenRead, kFileOk},
        {folder / "data.txt", kOpenReadWrite, kFileOk},
        {folder / "data.txt", kOpenWrite, kFileOk},
        {folder / "data.txt", kOpenReadWrite + 64, kFileOk},  // a sharing flag is ignored
        {folder / "missing.txt", kOpenRead, kFileNotFound},
        {folder / "missing.txt", kOpenReadWrite, kFileNotFound},
        {folder / "nofolder/data.txt", kOpenRead, kPathNotFound},
        {folder / "data.txt/x", kOpenRead, kPathNotFound},
        {folder / "locked.txt", kOpenRead, kFileOk},
        {folder / "locked.txt", kOpenReadWrite, kAccessDenied, true},
        {folder / "sub", kOpenRead, kAccessDenied},
        {folder / "sub", kOpenReadWrite, kAccessDenied},
        {folder / "data.txt", 3, kInvalidAccess},
        {"", kOpenRead, kFileNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " mode " + std::to_string(c.mode));
        if (c.needsPermissions && superuser) continue;
        const int handle = FOPEN(c.name, c.mode);
        // Read before FCLOSE, which sets the code anew.
        EXPECT_EQ(FERROR(), c.error);
        if (c.error == kFileOk) {
            EXPECT_GE(handle, 0);
            EXPECT_TRUE(FCLOSE(handle));
        } else {
            EXPECT_EQ(handle, -1);
        }
    }
}

TEST_F(FileHandles, ABadHandleReadsNothingAndWritesNothing) {
    const int closed = FCREATE(folder / "closed.txt");
    ASSERT_GE(closed, 0);
    ASSERT_TRUE(FCLOSE(closed));
    // 0 is standard input: a number this run-time did not open is no handle of it.
    for (int handle : {-1, 0, closed, 99999}) {
        SCOPED_TRACE(handle);
        // Filled beforehand to show that a failed read clears the buffer instead of leaving old
        // text in it.
        std::string buffer = "left over";
        EXPECT_EQ(FREAD(handle, buffer, 10), 0);
        EXPECT_EQ(buffer, "");
        EXPECT_EQ(FERROR(), kInvalidHandle);
        EXPECT_EQ(FREADSTR(handle, 10), "");
        EXPECT_EQ(FWRITE(handle, "data"), 0);
        EXPECT_EQ(FERROR(), kInvalidHandle);
        EXPECT_EQ(FSEEK(handle, 0, kSeekEnd), -1);
        EXPECT_FALSE(FCLOSE(handle));
        EXPECT_EQ(FERROR(), kInvalidHandle);
    }
    // The number the file had before it was closed no longer reaches it, so the refused writes
    // left it empty.
    EXPECT_EQ(folder.read("closed.txt"), "");
}

TEST_F(FileHandles, ReadWriteAndSeek) {
    const int h = FCREATE(folder / "rw.txt");
    ASSERT_GE(h, 0);
    EXPECT_EQ(FWRITE(h, "hello world"), 11);
    // The third argument limits the bytes written: 1 takes "!" from "!?", while 9 is more than
    // "ab" has and writes 2. That makes 11 + 1 + 2 = 14 bytes in the file.
    EXPECT_EQ(FWRITE(h, "!?", 1), 1);
    EXPECT_EQ(FWRITE(h, "ab", 9), 2);
    EXPECT_EQ(FERROR(), kFileOk);

    struct Step {
        long offset;
        int origin;
        long position;
        long count;
        const char* read;
    };
    // The steps share one handle and depend on their order. Reading "world" from 6 ends at 11, so
    // -5 from there is 6 again, and asking for 100 bytes gives the 8 that are left without an
    // error.
    const Step steps[] = {
        {0, kSeekEnd, 14, 5, ""},
        {6, kSeekSet, 6, 5, "world"},
        {-5, kSeekCur, 6, 100, "world!ab"},
        {-2, kSeekEnd, 12, 1, "a"},
        {0, kSeekSet, 0, 0, ""},
        {0, kSeekCur, 0, 5, "hello"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.read);
        EXPECT_EQ(FSEEK(h, s.offset, s.origin), s.position);
        std::string buffer;
        EXPECT_EQ(FREAD(h, buffer, s.count), static_cast<long>(std::string(s.read).size()));
        EXPECT_EQ(buffer, s.read);
        EXPECT_EQ(FERROR(), kFileOk);
    }
    EXPECT_EQ(FSEEK(h, -100, kSeekCur), -1);
    EXPECT_NE(FERROR(), kFileOk);
    EXPECT_EQ(FSEEK(h, 0, 7), -1);
    EXPECT_TRUE(FCLOSE(h));
    EXPECT_EQ(folder.read("rw.txt"), "hello world!ab");
}

TEST_F(FileHandles, ModesLimitWhatAHandleDoes) {
    folder.write("f.txt", "content");
    const int reading = FOPEN(folder / "f.txt", kOpenRead);
    ASSERT_GE(reading, 0);
    EXPECT_EQ(FWRITE(reading, "x"), 0);
    EXPECT_EQ(FERROR(), kAccessDenied);
    FCLOSE(reading);

    const int writing = FOPEN(folder / "f.txt", kOpenWrite);
    ASSERT_GE(writing, 0);
    std::string buffer;
    EXPECT_EQ(FREAD(writing, buffer, 3), 0);
    EXPECT_EQ(FERROR(), kAccessDenied);
    // kOpenWrite keeps what the file holds: one byte goes over the first, and "content" becomes
    // "Content".
    EXPECT_EQ(FWRITE(writing, "C"), 1);
    FCLOSE(writing);
    EXPECT_EQ(folder.read("f.txt"), "Content");

    // FCREATE empties an existing file; backslashes separate folders as slashes do.
    std::string name = folder / "f.txt";
    std::replace(name.begin(), name.end(), '/', '\\');
    const int created = FCREATE(name);
    ASSERT_GE(created, 0);
    FCLOSE(created);
    EXPECT_EQ(folder.read("f.txt"), "");
    EXPECT_EQ(FCREATE(folder / "nofolder/new.txt"), -1);
    EXPECT_EQ(FERROR(), kPathNotFound);
}

TEST_F(FileHandles, ReadStrStopsAtANulByte) {
    folder.write("z.bin", std::string("ab\0cd", 5));
    const int h = FOPEN(folder / "z.bin");
    ASSERT_GE(h, 0);
    // The NUL is passed over but not returned, so the next call starts at "cd".
    EXPECT_EQ(FREADSTR(h, 10), "ab");
    EXPECT_EQ(FREADSTR(h, 10), "cd");
    FCLOSE(h);
}

}  // namespace
