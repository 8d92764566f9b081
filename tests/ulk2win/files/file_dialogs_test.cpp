/*
 * Drives the open and save dialogs through a main window whose service stands in for the user. A
 * test queues the chosen path in service.files, calls the function, and reads back the request the
 * dialog was given: folder, proposed name, filters and title. With nothing queued, the dialog ends
 * as if no file had been chosen. Most tests also compare the current directory with the one found
 * at the start, and look for dialogs left among the children of the drawing area.
 */
#include <gtest/gtest.h>

#include "tests/support/main_window_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"

namespace {

namespace fs = std::filesystem;

using Filters = std::vector<std::pair<std::string, std::string>>;

class FileDialogs : public MainWindowTest {
  protected:
    TempFolder folder;
    // Must stay between folder and start: it needs the folder's path, and start has to be read
    // once the guard is in place.
    CurrentDirGuard here{folder.path()};
    std::string start = fDefDir();

    void SetUp() override {
        MainWindowTest::SetUp();
        fs::create_directory(folder / "sub");
    }

    // Needs at least one recorded interaction, because back() on an empty container is undefined.
    // The reference points into the record, so fetch it again after another dialog.
    const FileDialogRequest& lastRequest() const { return service.shown.back().request; }
    static bool sameFolder(const std::string& a, const std::string& b) {
        // Compares the folders themselves and not their spelling, so a trailing slash or another
        // route to the same folder makes no difference.
        return fs::equivalent(a, b);
    }
    // No dialog is left among the drawing area's children.
    bool noDialogLeft() const {
        for (const Ref<XbpWindow>& child : mainWindow()->drawingArea()->childList()) {
            if (child->className() == "XbpFileDialog") return false;
        }
        return true;
    }
};

TEST_F(FileDialogs, OpenStartsInTheProgramFolderAndGivesTheDirectoryBack) {
    // With no proposed name, the dialog starts in the program's folder and offers the filter
    // itself as the name. No choice comes back as "", while fxSuperSave gives NIL.
    EXPECT_EQ(fxSuperOpen(Value(), Value(), "*.DAT", "Data file, select:", false), "");
    ASSERT_EQ(service.count(ShownInteraction::FileDialog), 1u);
    const FileDialogRequest& request = lastRequest();
    EXPECT_EQ(request.kind, FileDialogRequest::Open);
    EXPECT_EQ(request.title, "Data file, select:");
    EXPECT_TRUE(sameFolder(request.folder, fGetDir(APPNAME(true))));
    EXPECT_EQ(request.proposedName, "*.DAT");
    EXPECT_EQ(request.filters, (Filters{{"*.DAT", "*.DAT"}, {"*.* - All files", "*.*"}}));
    EXPECT_EQ(fDefDir(), start);
    EXPECT_TRUE(noDialogLeft());
}

TEST_F(FileDialogs, OpenStartsInTheProposedFilesFolder) {
    // This file is not created: its folder alone decides where the dialog starts, and the full
    // path is still offered as the name.
    const std::string proposed = folder / "sub/run.dat";
    const std::string chosen = folder / "sub/other.dat";
    folder.write("sub/other.dat", "line 1\r\nline 2\r\n");
    service.files = {chosen};
    EXPECT_EQ(fxSuperOpen(Value(), proposed, "*.DAT", "Data file, select:", false), chosen);
    EXPECT_TRUE(sameFolder(lastRequest().folder, folder / "sub"));
    EXPECT_EQ(lastRequest().proposedName, proposed);
    EXPECT_EQ(fDefDir(), start);

    // Three slots for a file of two lines: the array keeps its length and the slot left over
    // becomes a blank.
    Array lines(3);
    service.files = {chosen};
    EXPECT_EQ(fxSuperOpen(lines, proposed, "*.DAT"), chosen);
    EXPECT_EQ(lastRequest().title, "Project, Open file");
    EXPECT_EQ(show(lines), show(Array{"line 1", "line 2", " "}));
    EXPECT_EQ(fDefDir(), start);
    EXPECT_TRUE(noDialogLeft());
}

TEST_F(FileDialogs, SaveOffersTheProposedNamesExtension) {
    struct Case {
        Value proposed;
        Filters filters;
    };
    // The extension of the proposed name is added as a third filter, even when it repeats the
    // first. A dot in a folder name is no extension, so "sub.d/desc" adds "*." and not "*.d/desc".
    // NIL adds nothing.
    const Case cases[] = {
        {folder / "sub/desc.ini",
         {{"*.ini", "*.ini"}, {"*.* - All files", "*.*"}, {"*.ini", "*.ini"}}},
        {folder / "sub.d/desc", {{"*.ini", "*.ini"}, {"*.* - All files", "*.*"}, {"*.", "*."}}},
        {Value(), {{"*.ini", "*.ini"}, {"*.* - All files", "*.*"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.proposed));
        EXPECT_TRUE(fxSuperSave("test", c.proposed, "*.ini", "Save data from window").isNil());
        EXPECT_EQ(lastRequest().kind, FileDialogRequest::Save);
        EXPECT_EQ(lastRequest().title, "Save data from window");
        EXPECT_EQ(lastRequest().filters, c.filters);
        EXPECT_EQ(lastRequest().proposedName, c.proposed.isNil() ? "*.ini" : c.proposed.str());
        EXPECT_EQ(fDefDir(), start);
    }
    // The first case's dialog. Nothing was chosen in any case, so no file is written and the
    // status line stays empty.
    EXPECT_TRUE(sameFolder(service.shown[0].request.folder, folder / "sub"));
    EXPECT_TRUE(fs::is_empty(folder / "sub"));
    EXPECT_EQ(status(), "");
}

TEST_F(FileDialogs, SaveWritesTheTextAndSaysWhere) {
    const std::string chosen = folder / "sub/saved.ini";
    service.files = {chosen};
    EXPECT_EQ(show(fxSuperSave("test", folder / "sub/desc.ini", "*.ini")), show(chosen));
    EXPECT_EQ(lastRequest().title, "Project, Save file");
    EXPECT_EQ(folder.read("sub/saved.ini"), "test");
    EXPECT_EQ(status(), "Saved to: " + chosen);
    EXPECT_EQ(fDefDir(), start);

    // With the last argument false the chosen file is left alone: it still holds "test" and not
    // "other".
    service.files = {chosen};
    fxSuperSave("other", Value(), "*.ini", "Save", false);
    EXPECT_EQ(folder.read("sub/saved.ini"), "test");
    EXPECT_TRUE(noDialogLeft());
}

TEST_F(FileDialogs, FailedSaveIsReportedInRed) {
    // The folder does not exist, so writing fails. The chosen path is returned all the same, so a
    // caller cannot take a returned name as proof that the text was saved.
    const std::string chosen = folder / "missing/saved.ini";
    service.files = {chosen};
    EXPECT_EQ(show(fxSuperSave("test", Value(), "*.ini")), show(chosen));
    EXPECT_EQ(status(), " Error, not possible to write file! " + chosen);
    EXPECT_EQ(statusColour(), 10);
}

TEST_F(FileDialogs, NothingToSaveShowsNoDialog) {
    // A directory other than start, so that a wrong return to start would show. It is read back
    // through fDefDir to compare like with like.
    fSetDefDir(folder / "sub");
    const std::string inSub = fDefDir();
    EXPECT_TRUE(fxSuperSave("", folder / "x.ini", "*.ini").isNil());
    EXPECT_TRUE(fxSuperSave("   ", Value(), "*.ini").isNil());
    EXPECT_TRUE(fxSuperSave(Value(), Value(), "*.ini").isNil());
    EXPECT_TRUE(service.shown.empty());
    EXPECT_EQ(fDefDir(), inSub);
}

TEST_F(FileDialogs, PlatformDialogsDirectly) {
    const Ref<XbpWindow> area = mainWindow()->drawingArea();
    const Ref<XbpWindow> focus = SetAppFocus();
    EXPECT_EQ(GetFilename(area, "Open", "*.txt", 13, Value()), "");
    EXPECT_TRUE(lastRequest().filters.empty());
    // One name is queued for two saves: the first returns it, the second finds none and gives NIL.
    service.files = {"/tmp/x.txt"};
    EXPECT_EQ(show(SaveFilename(area, "Save as", "x.txt", 0, Array{})), show("/tmp/x.txt"));
    EXPECT_EQ(lastRequest().kind, FileDialogRequest::Save);
    EXPECT_EQ(lastRequest().proposedName, "x.txt");
    EXPECT_TRUE(SaveFilename(area, "Save as", "x.txt", 0, Array{}).isNil());
    EXPECT_EQ(SetAppFocus(), focus);
    EXPECT_TRUE(noDialogLeft());
}

TEST(FileName, FirstWhenItHasCharacters) {
    EXPECT_EQ(show(fFileName("   ", "b")), show("b"));
    EXPECT_EQ(show(fFileName(Value(), "b")), show("b"));
    EXPECT_EQ(show(fFileName("a", "b")), show("a"));
    // A number is not taken as a name, so the second argument is returned as it is, here NIL.
    EXPECT_EQ(show(fFileName(5, Value())), "NIL");
}

}  // namespace
