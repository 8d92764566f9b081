/*
 * Runs the checks made before a file is read or written over against a temporary folder holding
 * one writable file and one with read permission alone, plus a name with no file behind it. Each
 * test calls a check, then compares its result and the boxes and tones recorded in service.shown.
 * Where a box asks a question, the answers are queued in service.answers before the call and taken
 * in order. The record grows during a test, so it is cleared before a new step is compared.
 */
#include <gtest/gtest.h>

#include "tests/support/gui_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/files/files.h"

namespace {

namespace fs = std::filesystem;

using Kind = ShownInteraction::Kind;

class FileChecks : public GuiTest {
  protected:
    // Declared before user, which is built from it: members are built in the order of their
    // declaration.
    TempFolder folder;
    OrdinaryUser user{folder};
    std::string writable, readOnly, missing;

    void SetUp() override {
        GuiTest::SetUp();
        writable = folder / "data.txt";
        readOnly = folder / "locked.txt";
        missing = folder / "missing.txt";
        folder.write("data.txt", "1 2\r\n");
        folder.write("locked.txt", "1 2\r\n");
        // This replaces all the permissions, so the file can still be opened for reading but not
        // for writing.
        fs::permissions(readOnly, fs::perms::owner_read);
    }

    // The boxes and tones shown, as "box: text | title" and "tone: frequency".
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const ShownInteraction& s : service.shown) {
            if (s.kind == Kind::Tone) {
                // The cast drops the decimals, so a tone of 1000 reads "1000" and not
                // "1000.000000".
                out.push_back("tone: " + std::to_string(static_cast<int>(s.frequency)));
            } else {
                // The title follows the bar with no blank added: the text " File doesnt exist! x"
                // and the title " Warning! " give "box:  File doesnt exist! x | Warning! ".
                out.push_back("box: " + s.text + " |" + s.title);
            }
        }
        return out;
    }
};

TEST_F(FileChecks, ConfirmIsTrueOnlyForYes) {
    // One answer for each call: OK gives false just as No does, so acknowledging a notice does not
    // count as consent.
    service.answers = {kAnswerYes, kAnswerNo, kAnswerOk};
    EXPECT_TRUE(fConfirm("Overwrite?", "Title", kIconQuestion, kButtonsYesNo));
    EXPECT_FALSE(fConfirm("Overwrite?", "Title", kIconQuestion, kButtonsYesNo));
    EXPECT_FALSE(fConfirm("Error", "Title", kIconStop, kButtonsOk));
    // Stops the test if a box is missing, since the lines below index up to shown[2].
    ASSERT_EQ(service.shown.size(), 3u);
    EXPECT_EQ(service.shown[2].text, "Error");
    EXPECT_EQ(service.shown[2].title, "Title");
    EXPECT_EQ(service.shown[2].buttons, kButtonsOk);
    EXPECT_EQ(service.shown[2].icon, kIconStop);
    EXPECT_EQ(service.shown[0].icon, kIconQuestion);
    EXPECT_EQ(service.shown[0].defaultButton, 1) << "Enter answers a question No";
    EXPECT_EQ(service.shown[2].defaultButton, 0);
}

TEST_F(FileChecks, ExistAndReadable) {
    struct Case {
        std::string name;
        Value file;
        bool beep, message, result;
        std::vector<std::string> shown;
    };
    // The tone comes before the box and can sound without it. An empty, blank or NIL name gives
    // false in silence, even with beep and message both on.
    const Case cases[] = {
        {"writable", writable, false, true, true, {}},
        {"read-only is readable", readOnly, false, true, true, {}},
        {"missing",
         missing,
         false,
         true,
         false,
         {"box:  File doesnt exist! " + missing + " | Warning! "}},
        {"missing with tone",
         missing,
         true,
         true,
         false,
         {"tone: 1000", "box:  File doesnt exist! " + missing + " | Warning! "}},
        {"missing, tone only", missing, true, false, false, {"tone: 1000"}},
        {"missing, silent", missing, false, false, false, {}},
        {"a folder is no file",
         folder.path(),
         false,
         true,
         false,
         {"box:  This is a folder, not a file! " + folder.path() + " | Warning! "}},
        {"empty name", "", true, true, false, {}},
        {"blank name", "   ", true, true, false, {}},
        {"NIL", Value(), true, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.shown.clear();
        EXPECT_EQ(fFileExist(c.file, c.beep, c.message), c.result);
        EXPECT_EQ(shown(), c.shown);
    }
}

TEST_F(FileChecks, UnreadableFileIsReportedBusy) {
    // The file exists but cannot be opened, which is reported as busy and not as missing. Called
    // with the name alone, the check shows its box without a tone.
    fs::permissions(readOnly, fs::perms::none);
    EXPECT_FALSE(fFileExist(readOnly));
    EXPECT_EQ(shown(),
              std::vector<std::string>{"box:  File may be busy! " + readOnly + " | Warning! "});
}

TEST_F(FileChecks, ExistsWithoutOpening) {
    EXPECT_TRUE(fFileExistE(readOnly));
    EXPECT_FALSE(fFileExistE(missing, true));
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "tone: 1000", "box:  File doesnt exist! " + missing + " | Warning! "}));
}

TEST_F(FileChecks, BusyMeansNotWritable) {
    EXPECT_FALSE(fFileBusy(missing, true));
    EXPECT_FALSE(fFileBusy(writable, true));
    EXPECT_TRUE(shown().empty());
    // Switching the box off silences the tone as well, although beep is on. fFileExist differs:
    // there the tone sounds on its own.
    EXPECT_TRUE(fFileBusy(readOnly, true, false));
    EXPECT_TRUE(shown().empty());  // no box, and no tone without it
    EXPECT_TRUE(fFileBusy(readOnly, true));
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "tone: 1000", "box:  File may be busy! " + readOnly + " | Warning! "}));
}

TEST_F(FileChecks, FreeToWrite) {
    // A missing file and a missing name both count as free, with no question asked. fFileOver
    // gives false for the empty and NIL names, so the two are not interchangeable.
    EXPECT_TRUE(fFileFree(missing));
    EXPECT_TRUE(fFileFree(Value()));
    EXPECT_TRUE(fFileFree(""));
    EXPECT_TRUE(service.shown.empty());

    service.answers = {kAnswerYes, kAnswerNo};
    EXPECT_TRUE(fFileFree(writable));
    EXPECT_FALSE(fFileFree(writable));
    const std::string question =
        "box: " + writable + " Continue? | Warning, file will be destroyed!";
    EXPECT_EQ(shown(), (std::vector<std::string>{question, question}));
    EXPECT_EQ(service.shown[0].icon, kIconQuestion);
    EXPECT_EQ(service.shown[0].buttons, kButtonsYesNo);

    service.shown.clear();
    // A read-only file is refused with the busy notice instead of the question, so no answer is
    // needed.
    EXPECT_FALSE(fFileFree(readOnly));
    EXPECT_EQ(shown(),
              std::vector<std::string>{"box:  File may be busy! " + readOnly + " | Warning! "});
}

TEST_F(FileChecks, OverwriteAfterAsking) {
    EXPECT_FALSE(fFileOver(""));
    EXPECT_FALSE(fFileOver(Value()));
    EXPECT_TRUE(fFileOver(missing));
    EXPECT_TRUE(service.shown.empty());

    // No keeps the file and gives false, Yes gives true, and each call asks anew.
    service.answers = {kAnswerNo, kAnswerYes};
    EXPECT_FALSE(fFileOver(writable));
    EXPECT_TRUE(fFileOver(writable));
    const std::string question =
        "box: " + writable + ", file exist! Overwrite? (Y/N):  | Warning, file will be destroyed!";
    EXPECT_EQ(shown(), (std::vector<std::string>{question, question}));

    service.shown.clear();
    EXPECT_FALSE(fFileOver(readOnly, true));
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "tone: 1000", "box:  File may be busy! " + readOnly + " | Warning! "}));
}

}  // namespace
