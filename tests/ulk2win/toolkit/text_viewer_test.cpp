#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <filesystem>

#include "tests/support/main_window_test.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

// The read-size limit on the old Windows versions; tests reach it by naming one.
constexpr long kOldLimit = 60000;
// The size of a file from which the busy popup stands while the viewer reads and shows it.
constexpr std::size_t kBusyFrom = 1000000;

// Lines of data from `from` on, each ended by `end`, up to at least `bytes` bytes.
std::string dataLines(std::size_t bytes, std::string_view end, std::string_view cell = "0.25") {
    std::string text;
    for (int i = 0; text.size() < bytes; ++i)
        text += std::to_string(i) + " " + std::string(cell) + " -1E3" + std::string(end);
    return text;
}

class TextViewer : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        setGlobal("cWrkDir", folder.path() + "/");
        QApplication::setActiveWindow(mainWindow()->widget());
    }

    void TearDown() override {
        setOsText("");
        MainWindowTest::TearDown();
    }

    // Opens the viewer on a file of the test's folder, as the "View" button does, but editable.
    Ref<XbpDialog> view(const std::string& name, Value lE = true) {
        const std::string file = folder / name;
        return fxDialogMle(size, pos, file, file, true, {}, lE, {}, {}, true);
    }

    static Ref<XbpWindow> box(const Ref<XbpDialog>& viewer) {
        return viewer->drawingArea()->childList().at(0);
    }
    // The box's children in the order they are built.
    static Ref<XbpWindow> part(const Ref<XbpDialog>& viewer, std::size_t n) {
        return box(viewer)->childList().at(n);
    }
    static Ref<XbpMLE> editor(const Ref<XbpDialog>& viewer) {
        return refCast<XbpMLE>(part(viewer, 2));
    }
    static Ref<XbpSLE> count(const Ref<XbpDialog>& viewer) {
        return refCast<XbpSLE>(part(viewer, 3));
    }
    static Ref<XbpWindow> button(const Ref<XbpDialog>& viewer, std::size_t k) {
        return part(viewer, 4 + k);
    }
    // The editor with the keys, laid out as the user sees it, with its scroll bar.
    static QPlainTextEdit* shownEditor(const Ref<XbpDialog>& viewer) {
        auto* edit = static_cast<QPlainTextEdit*>(editor(viewer)->widget());
        edit->setFocus();
        QApplication::processEvents();
        return edit;
    }
    // Whether the editor shows the place between two characters.
    static bool shows(const QPlainTextEdit* edit, int position) {
        QTextCursor at(edit->document());
        at.setPosition(position);
        return edit->viewport()->rect().contains(edit->cursorRect(at).center());
    }
    static std::string shownText(const Ref<XbpDialog>& viewer) {
        return fromQString(static_cast<QPlainTextEdit*>(editor(viewer)->widget())->toPlainText());
    }
    static std::string countText(const Ref<XbpDialog>& viewer) {
        return fromQString(static_cast<QLineEdit*>(count(viewer)->widget())->text());
    }

    void press(const Ref<XbpDialog>& viewer, std::size_t k) {
        QTest::mouseClick(button(viewer, k)->widget(), Qt::LeftButton);
        dispatchAll();
    }

    void typeAtEnd(const Ref<XbpDialog>& viewer, const char* keys) {
        QWidget* w = editor(viewer)->widget();
        w->setFocus();
        QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier);
        typeText(w, QString::fromUtf8(keys));
        dispatchAll();
    }

    std::size_t boxes() const { return service.count(ShownInteraction::Confirm); }

    // The rulers stand over the columns in view of `line`, whose text is "1234567890" over and
    // over: each digit of the units ruler over the same digit of the text, and the tens ruler's
    // over a column of tens the tens of its number; looked at in `every` column.
    static void expectRulersOver(const Ref<XbpDialog>& viewer, const QTextBlock& line,
                                 int every = 1) {
        auto* edit = static_cast<QPlainTextEdit*>(editor(viewer)->widget());
        const Ref<XbpWindow> tens = part(viewer, 0), units = part(viewer, 1);
        const std::string tensText = tens->caption().str(), unitsText = units->caption().str();
        ASSERT_EQ(unitsText.size(), 200u);
        ASSERT_EQ(tensText.size(), 200u);
        EXPECT_EQ(tens->currentPos().x, units->currentPos().x);
        const double column = QFontMetricsF(edit->font()).horizontalAdvance(u'0');
        const int viewportX = edit->viewport()->mapTo(box(viewer)->widget(), QPoint(0, 0)).x();
        QTextCursor start(line);
        const int lineY = edit->cursorRect(start).center().y();
        const double firstX = units->currentPos().x - viewportX;
        EXPECT_GE(firstX, 0) << "the first number stands over a column in view";
        EXPECT_LT(firstX, column + 1) << "the first column in view has a number";
        const QPoint first(static_cast<int>(firstX + column / 4), lineY);
        EXPECT_NEAR(firstX, edit->cursorRect(edit->cursorForPosition(first)).x(), 1)
            << "at the column's left edge";
        int checked = 0;
        bool lineEnds = false;
        for (std::size_t i = 0; i < unitsText.size(); i += every) {
            const double x = firstX + (i + 0.25) * column;
            if (x >= edit->viewport()->width()) break;
            const int under =
                edit->cursorForPosition(QPoint(static_cast<int>(x), lineY)).position() -
                line.position();
            lineEnds = under >= line.length() - 1;
            if (lineEnds) break;
            ASSERT_EQ(unitsText[i], "1234567890"[under % 10]) << "ruler column " << i;
            if (unitsText[i] == '0') {
                ASSERT_EQ(tensText[i], '0' + (under + 1) / 10 % 10) << "ruler column " << i;
            }
            ++checked;
        }
        EXPECT_GT(checked, 0);
        if (!lineEnds) {
            EXPECT_GT(checked * every, 80) << "the columns across the view";
        }
    }

    TempFolder folder;
    Array size{Value(), Value()};
    Array pos{Value(), Value()};
};

TEST_F(TextViewer, ShowsTheFileUnderItsRulersWithItsLineCount) {
    folder.write("data.dat", "1\t2\r\n3\t4\r\n");
    const Ref<XbpDialog> viewer = view("data.dat", false);
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->title(), folder / "data.dat");
    EXPECT_EQ(show(size), "{700, 500}");
    EXPECT_EQ(viewer->drawingArea()->setFontCompoundName(), "8.Courier New");
    EXPECT_EQ(box(viewer)->caption().str(), folder / "data.dat");

    std::string tens, units;
    for (int k = 1; k <= 20; ++k) {
        tens += std::string(k < 10 ? 9 : 8, ' ') + std::to_string(k);
        units += "1234567890";
    }
    EXPECT_EQ(part(viewer, 0)->caption().str(), tens);
    EXPECT_EQ(part(viewer, 1)->caption().str(), units);
    const Array tensPlace = fOffS(box(viewer), Array{45, 45}, Array{0, 41.5}, Array{45, 43});
    EXPECT_EQ(part(viewer, 0)->currentPos().x, std::round(tensPlace[1].array()[1].num() + 3));
    // The rulers' columns stand over the text's: the same fixed-pitch font, the same start.
    auto* edit = static_cast<QPlainTextEdit*>(editor(viewer)->widget());
    const int textStart = edit->viewport()->mapTo(box(viewer)->widget(), QPoint(0, 0)).x() +
                          static_cast<int>(edit->document()->documentMargin());
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(part(viewer, k)->currentPos().x, textStart);
        EXPECT_EQ(part(viewer, k)->setFontCompoundName(), "8.Courier New");
    }

    EXPECT_EQ(shownText(viewer), "1\t2\n3\t4\n");
    EXPECT_EQ(editor(viewer)->setFontCompoundName(), "8.Courier New");
    EXPECT_TRUE(static_cast<QPlainTextEdit*>(editor(viewer)->widget())->isReadOnly());
    EXPECT_EQ(countText(viewer), fNoOfLinesC("1\t2\r\n3\t4\r\n"));
    EXPECT_EQ(count(viewer)->setFontCompoundName(), "8.MS Sans Serif");
    const std::vector<std::string> captions{"Save", "Save as", "Close"};
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(button(viewer, k)->caption().str(), captions[k]);
    EXPECT_TRUE(button(viewer, 0)->isEnabled());
}

// The rulers stand over the columns in view as the text scrolls sideways, by the keys of the
// read-only viewer and by the cursor of the editable one, and after the dialog is resized: on a
// line "1234567890" over and over, each digit of the units ruler stands over the same digit of
// the text, and the tens ruler's over a column of tens the tens of its number.
TEST_F(TextViewer, TheRulersFollowTheTextSideways) {
    folder.write("long.dat", REPLICATE("1234567890", 500) + "\r\nshort\r\n");
    const struct {
        const char* name;
        bool editable;
        std::vector<Qt::Key> keys;
        bool wider = false;
    } cases[] = {
        {"Right, read-only", false, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}},
        {"Right and Left, read-only", false, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}},
        {"End, editable", true, {Qt::Key_End}},
        {"Right, read-only, the dialog made wider", false, {Qt::Key_Right, Qt::Key_Right}, true},
        {"End, editable, the dialog made wider", true, {Qt::Key_End}, true},
        {"End and Home, editable", true, {Qt::Key_End, Qt::Key_Home}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<XbpDialog> viewer = view("long.dat", c.editable);
        auto* edit = static_cast<QPlainTextEdit*>(editor(viewer)->widget());
        edit->setFocus();
        for (const Qt::Key key : c.keys)
            QTest::keyClick(edit, key);
        dispatchAll();
        if (c.wider) {
            viewer->setSize({viewer->currentSize().width + 150, viewer->currentSize().height});
            dispatchAll();
        }
        expectRulersOver(viewer, edit->document()->firstBlock());
        viewer->destroy();
    }
}

// End brings the end of the line into view and Ctrl+End the end of the text, Home and Ctrl+Home
// their starts, in the read-only viewer and in the editable one, on a line the view holds whole
// and on lines far longer than the view; the rulers follow.
TEST_F(TextViewer, EndAndHomeGoToTheEndsOfTheLineAndOfTheText) {
    for (const int length : {40, 5000, 2000000}) {
        const std::string line = REPLICATE("1234567890", length / 10);
        std::string text = line + "\r\n";
        for (int i = 0; i < 80; ++i)
            text += line.substr(0, 30) + "\r\n";
        folder.write("long.dat", text + line);
        for (const bool editable : {false, true}) {
            SCOPED_TRACE(std::to_string(length) + (editable ? ", editable" : ", read-only"));
            const Ref<XbpDialog> viewer = view("long.dat", editable);
            QPlainTextEdit* edit = shownEditor(viewer);
            const QTextDocument* document = edit->document();
            const struct {
                Qt::Key key;
                Qt::KeyboardModifiers modifiers;
                QTextBlock line;
                bool end;
            } steps[] = {
                {Qt::Key_End, {}, document->firstBlock(), true},
                {Qt::Key_Home, {}, document->firstBlock(), false},
                {Qt::Key_End, Qt::ControlModifier, document->lastBlock(), true},
                {Qt::Key_Home, Qt::ControlModifier, document->firstBlock(), false},
            };
            for (const auto& s : steps) {
                SCOPED_TRACE(QKeySequence(s.key | s.modifiers).toString().toStdString());
                QTest::keyClick(edit, s.key, s.modifiers);
                dispatchAll();
                EXPECT_TRUE(shows(edit, s.line.position() + (s.end ? s.line.length() - 1 : 0)));
                if (!s.end || length == 40) {
                    EXPECT_EQ(edit->horizontalScrollBar()->value(), 0);
                }
                // Finding a column of a line of millions takes Qt a while: every seventh one.
                expectRulersOver(viewer, s.line, length > 5000 ? 7 : 1);
            }
            viewer->destroy();
        }
    }
}

// The read-only viewer shows no cursor and its keys move the view: End and Home go to the ends
// of the line the user clicked while it is in view, else of the first line in view. Each line
// is two views' width longer than the one before it, so that no two ends show at once.
TEST_F(TextViewer, TheReadOnlyEndGoesToTheLineClickedOrTheFirstInView) {
    std::string text;
    for (int i = 1; i <= 80; ++i)
        text += REPLICATE("1234567890", 20 * i) + "\r\n";
    folder.write("lines.dat", text);
    const Ref<XbpDialog> viewer = view("lines.dat", false);
    QPlainTextEdit* edit = shownEditor(viewer);
    const auto endOf = [](const QTextBlock& line) { return line.position() + line.length() - 1; };
    QTest::keyClick(edit, Qt::Key_PageDown);
    const QTextBlock top = edit->cursorForPosition(QPoint(0, 0)).block();
    ASSERT_GT(top.blockNumber(), 0);
    QTest::keyClick(edit, Qt::Key_End);
    dispatchAll();
    EXPECT_TRUE(shows(edit, endOf(top))) << "the first line in view";
    expectRulersOver(viewer, top);
    QTest::keyClick(edit, Qt::Key_Home);

    const QTextBlock clicked = top.next().next();
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {},
                      edit->cursorRect(QTextCursor(clicked)).center());
    QTest::keyClick(edit, Qt::Key_End);
    EXPECT_TRUE(shows(edit, endOf(clicked))) << "the line clicked";
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_PageDown);
    QTest::keyClick(edit, Qt::Key_End);
    const QTextBlock newTop = edit->cursorForPosition(QPoint(0, 0)).block();
    EXPECT_GT(newTop.blockNumber(), clicked.blockNumber());
    dispatchAll();
    EXPECT_TRUE(shows(edit, endOf(newTop))) << "the line clicked is out of view";
    expectRulersOver(viewer, newTop);
}

TEST_F(TextViewer, SavesTheEditedTextOverItsFile) {
    folder.write("notes.txt", "one\r\n");
    const Ref<XbpDialog> viewer = view("notes.txt");
    typeAtEnd(viewer, "two");
    press(viewer, 0);
    EXPECT_EQ(folder.read("notes.txt"), "one\r\ntwo");
    EXPECT_EQ(status(), "Save " + folder / "notes.txt" + " OK, done! ");
    EXPECT_EQ(countText(viewer), fNoOfLinesC("one\r\ntwo"));
}

// What the form's View shows and Save writes back: the file as it was, whatever its letters and
// line ends; also after a change that was taken back, and under another name.
TEST_F(TextViewer, AnUneditedTextGoesBackByteForByte) {
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"UTF-8", "\xc4\x8d\xc5\xa1\xc5\xbe \xc3\xbc\r\n1 2\r\n"},
        {"code page 1250", "\xe8\x9a\x9e \xfc\r\n1 2\r\n"},
        {"code page bytes that read as UTF-8", "\xe8\x9a\x9e\n"},
        {"LF", "a\nb\n"},
        {"lone CR", "a\rb\r"},
        {"mixed line ends", "a\r\nb\nc\rd"},
        {"no last line end", "a\r\nb"},
        {"blank lines at the end", "a\r\n\r\n\r\n"},
        {"NUL and bytes without a letter", std::string("a\0b\x81\x98\xff\r\n", 8)},
        {"no-break space and tabs",
         "a\xa0"
         "b\tc\r\n"},
        {"empty", ""},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        folder.write("data.dat", f.bytes);
        const Ref<XbpDialog> shown = view("data.dat", false);
        fxMsg("");
        press(shown, 0);
        EXPECT_EQ(status(), "Save " + folder / "data.dat" + " OK, done! ");
        EXPECT_EQ(folder.read("data.dat"), f.bytes);
        shown->destroy();

        const Ref<XbpDialog> edited = view("data.dat");
        typeAtEnd(edited, "x");
        QTest::keyClick(editor(edited)->widget(), Qt::Key_Backspace);
        dispatchAll();
        press(edited, 0);
        EXPECT_EQ(folder.read("data.dat"), f.bytes) << "a change taken back";
        service.files.push_back(folder / "copy.dat");
        press(edited, 1);
        EXPECT_EQ(folder.read("copy.dat"), f.bytes);
        edited->destroy();
    }
}

// An edited text is written in the letters the file was read in (UTF-8 when its bytes are
// UTF-8, code page 1250 when they are not) and with the line end it used first; a text of
// ASCII alone takes what is typed in code page 1250 where that holds it.
TEST_F(TextViewer, AnEditedTextKeepsTheLettersAndLineEndsOfItsFile) {
    const struct {
        const char* name;
        std::string before;
        std::string after;  // with "ř" and a new line "x" typed at the end
    } files[] = {
        {"UTF-8, LF", "\xc4\x8d\xc5\xa1\xc5\xbe\n\xc3\xbc",
         "\xc4\x8d\xc5\xa1\xc5\xbe\n\xc3\xbc\xc5\x99\nx"},
        {"UTF-8, CR LF", "\xc3\xbc\r\n", "\xc3\xbc\r\n\xc5\x99\r\nx"},
        {"code page 1250, CR LF", "\xe8\x9a\x9e \xfc\r\n", "\xe8\x9a\x9e \xfc\r\n\xf8\r\nx"},
        {"code page 1250, LF", "\xfc\na", "\xfc\na\xf8\nx"},
        {"ASCII, lone CR", "a\rb", "a\rb\xf8\rx"},
        {"ASCII, one line", "a", "a\xf8\r\nx"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        folder.write("notes.txt", f.before);
        const Ref<XbpDialog> viewer = view("notes.txt");
        typeAtEnd(viewer, "ř");
        QTest::keyClick(editor(viewer)->widget(), Qt::Key_Return);
        typeText(editor(viewer)->widget(), "x");
        dispatchAll();
        press(viewer, 0);
        EXPECT_EQ(folder.read("notes.txt"), f.after);
        EXPECT_EQ(status(), "Save " + folder / "notes.txt" + " OK, done! ");
        viewer->destroy();
    }
}

// A letter that code page 1250 lacks, typed into a file of that code page, is not lost: the
// file goes over to UTF-8, and the status line says so.
TEST_F(TextViewer, ALetterTheCodePageLacksMakesTheFileUtf8AndIsTold) {
    folder.write("notes.txt", "\xfc\r\n");
    const Ref<XbpDialog> viewer = view("notes.txt");
    typeAtEnd(viewer, "数据");
    press(viewer, 0);
    EXPECT_EQ(folder.read("notes.txt"), "\xc3\xbc\r\n数据");
    EXPECT_EQ(status(), "Save " + folder / "notes.txt" +
                            " OK, done! In UTF-8 now: the file's code page 1250 has no place "
                            "for letters of the text.");
}

TEST_F(TextViewer, SaveAsWritesAtOnceAndSaveThenFollowsTheNewName) {
    folder.write("notes.txt", "one");
    const Ref<XbpDialog> viewer = view("notes.txt");
    service.files.push_back(folder / "copy.txt");
    press(viewer, 1);
    EXPECT_EQ(folder.read("copy.txt"), "one");
    ASSERT_EQ(service.count(ShownInteraction::FileDialog), 1u);
    EXPECT_EQ(service.shown.back().request.title, folder / "notes.txt");
    EXPECT_EQ(service.shown.back().request.proposedName, "notes.txt");

    typeAtEnd(viewer, "!");
    press(viewer, 0);
    EXPECT_EQ(folder.read("copy.txt"), "one!");
    EXPECT_EQ(folder.read("notes.txt"), "one");
    EXPECT_EQ(viewer->title(), folder / "notes.txt");
    EXPECT_EQ(box(viewer)->caption().str(), folder / "notes.txt");

    press(viewer, 1);  // cancelled: nothing written, and the next one proposes the pattern
    press(viewer, 1);
    const auto& requests = service.shown;
    EXPECT_EQ(requests.back().request.proposedName, folder.path() + "/*.txt");
    EXPECT_EQ(folder.read("copy.txt"), "one!");
}

TEST_F(TextViewer, AFileAboveTheLimitIsShownCutAndNeverWrittenOverItself) {
    setOsText("Windows 98 4.10");
    const std::string whole(kOldLimit, 'x');
    folder.write("whole.dat", whole);
    const Ref<XbpDialog> shownWhole = view("whole.dat");
    EXPECT_EQ(shownText(shownWhole).size(), whole.size());
    EXPECT_TRUE(button(shownWhole, 0)->isEnabled());

    const std::string big = std::string(kOldLimit, 'a') + "\r\nlast line\r\n" + "z";
    folder.write("big.dat", big);
    std::filesystem::create_symlink(folder / "big.dat", folder / "link.dat");
    const Ref<XbpDialog> viewer = view("big.dat");
    EXPECT_NE(status().find(" Warning, file to big! "), std::string::npos);
    EXPECT_EQ(shownText(viewer), std::string(kOldLimit, 'a') + "\n...\n\nlast line\nz");
    EXPECT_FALSE(button(viewer, 0)->isEnabled());

    const std::string sameFile[] = {
        folder / "big.dat", folder / "./big.dat", folder / "big.dat  ", folder / "link.dat",
        folder.path() + "/../" + std::filesystem::path(folder.path()).filename().string() +
            "/big.dat"};
    for (const std::string& name : sameFile) {
        const std::size_t before = boxes();
        service.files.push_back(name);
        press(viewer, 1);
        EXPECT_EQ(boxes(), before + 1) << name;
        EXPECT_EQ(service.shown.back().icon, kIconStop);
        EXPECT_EQ(service.shown.back().title, ALLTRIM(name));
        EXPECT_EQ(folder.read("big.dat"), big) << name;
    }
    // The button is off, and a press that reaches it all the same writes nothing either.
    PostAppEvent(kEventActivate, {}, {}, button(viewer, 0));
    dispatchAll();
    EXPECT_EQ(folder.read("big.dat"), big);

    service.files.push_back(folder / "head and tail.dat");
    press(viewer, 1);
    EXPECT_EQ(folder.read("head and tail.dat").size(), kOldLimit + 21);
    EXPECT_EQ(folder.read("big.dat"), big);
    // A file whose name ends in a blank is another file.
    folder.write("big.dat ", "other");
    service.files.push_back(folder / "big.dat ");
    press(viewer, 1);
    EXPECT_EQ(folder.read("big.dat ").size(), kOldLimit + 21);
    EXPECT_EQ(folder.read("big.dat"), big);
}

// A file that is there and cannot be read is told, and the empty editor shown in its place
// never goes over it, not even once the file may be read again (its rights mended meanwhile,
// or the program run by the superuser, who may write it).
TEST_F(TextViewer, AFileThatCannotBeReadIsToldAndNeverWrittenOver) {
    const std::string bytes = "precious\r\n1 2\r\n";
    folder.write("locked.dat", bytes);
    const std::string locked = folder / "locked.dat";
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    Ref<XbpDialog> viewer;
    {
        const OrdinaryUser user(folder);
        viewer = view("locked.dat");
    }
    ASSERT_EQ(service.boxes(),
              std::vector<std::string>{locked + ":  Error, not possible to open file! " + locked});
    EXPECT_EQ(service.shown.back().icon, kIconStop);
    EXPECT_EQ(shownText(viewer), "");
    EXPECT_FALSE(button(viewer, 0)->isEnabled());

    std::filesystem::permissions(
        locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    press(viewer, 0);
    PostAppEvent(kEventActivate, {}, {}, button(viewer, 0));
    dispatchAll();
    EXPECT_EQ(folder.read("locked.dat"), bytes);
    for (const std::string& name : {locked, folder / "./locked.dat"}) {
        service.shown.clear();
        service.files.push_back(name);
        press(viewer, 1);
        EXPECT_EQ(service.boxes(),
                  std::vector<std::string>{
                      name + ":  Error, the file could not be read, the text shown is not "
                             "written over it! "});
        EXPECT_EQ(folder.read("locked.dat"), bytes) << name;
    }
}

// A folder named as the file is told as the readers tell it, with its path, and the empty
// editor shown in its place has no Save, which could only fail; a text given for a folder's
// name is not read from it, and nothing is told.
TEST_F(TextViewer, AFolderIsToldAsAFolderAndHasNoSave) {
    std::filesystem::create_directory(folder / "sub");
    const std::string sub = folder / "sub";
    for (const std::string& name : {sub, sub + "/"}) {
        SCOPED_TRACE(name);
        service.shown.clear();
        const Ref<XbpDialog> viewer = fxDialogMle(size, pos, name, name, true, {}, true, {}, {});
        ASSERT_TRUE(viewer);
        EXPECT_EQ(service.boxes(),
                  std::vector<std::string>{" Warning! :  This is a folder, not a file! " + name});
        EXPECT_EQ(service.shown.back().icon, kIconStop);
        EXPECT_EQ(shownText(viewer), "");
        EXPECT_FALSE(button(viewer, 0)->isEnabled());
        viewer->destroy();
    }
    service.shown.clear();
    const Ref<XbpDialog> given = fxDialogMle(size, pos, "Given", sub, false, "text", true, {}, {});
    EXPECT_TRUE(service.boxes().empty());
    EXPECT_EQ(shownText(given), "text");
}

// A Save or Save as that writes nothing is told in a box that names the file and why, as a
// description or a picture that cannot be written is, and in red in the status line; the file
// there stays as it was, and the line count is refreshed.
TEST_F(TextViewer, AFailedWriteIsToldInABoxAndLeavesTheFileAsItWas) {
    namespace fs = std::filesystem;
    fs::create_directory(folder / "folder");
    fs::create_directory(folder / "locked");
    folder.write("locked/kept.txt", "kept");
    folder.write("read-only.txt", "read-only");
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::others_read;
    fs::permissions(folder / "read-only.txt", readOnly);
    // Its file may be written over, its folder not.
    fs::permissions(folder / "locked/kept.txt",
                    readOnly | fs::perms::owner_write | fs::perms::others_write);
    fs::permissions(folder / "locked", readOnly | fs::perms::owner_exec | fs::perms::others_exec);
    const struct {
        std::string target;
        std::string why;
    } cases[] = {
        {folder / "folder", folder / "folder" + " is a folder."},
        {folder / "missing/new.txt",
         "The folder of " + folder / "missing/new.txt" + " does not exist."},
        {folder / "read-only.txt",
         folder / "read-only.txt" + " is there without the rights to write it."},
        {folder / "locked/kept.txt",
         folder / "locked/kept.txt" +
             " could not be written: no rights to its folder, or a full disk."},
    };
    const OrdinaryUser user(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const Ref<XbpDialog> viewer =
            fxDialogMle(size, pos, "Notes", c.target, false, "text", true, {}, {}, false);
        // "Save", then "Save as" the same name.
        for (const std::size_t k : {0, 1}) {
            fxMsg("before");
            count(viewer)->setData("stale");
            service.shown.clear();
            service.files = {c.target};
            press(viewer, k);
            EXPECT_EQ(service.boxes(),
                      std::vector<std::string>{" Warning! : Text not written! " + c.why});
            EXPECT_EQ(service.shown.back().icon, kIconStop);
            EXPECT_EQ(status(), " Error, not possible to write file! " + c.target);
            EXPECT_EQ(statusColour(), kColorDarkRed);
            EXPECT_EQ(countText(viewer), fNoOfLinesC("text")) << "the count is refreshed";
        }
        viewer->destroy();
    }
    EXPECT_TRUE(fs::is_directory(folder / "folder"));
    EXPECT_EQ(folder.read("read-only.txt"), "read-only");
    EXPECT_EQ(folder.read("locked/kept.txt"), "kept");
}

// A big file is read and shown under the busy popup, which is gone once the viewer stands
// with the keys; a box of the reading shows over it. A small file shows no popup.
TEST_F(TextViewer, ABigFileIsReadUnderTheBusyPopup) {
    std::vector<std::vector<std::string>> whileBoxes;
    service.whileShown = [&] { whileBoxes.push_back(busyPopupLines()); };
    const std::string big = dataLines(kBusyFrom, "\r\n");
    for (const char* name : {"big.dat", "small.dat"}) {
        folder.write(name, name == std::string("big.dat") ? big : "1 2\r\n");
        std::filesystem::permissions(folder / name, std::filesystem::perms::none);
    }
    const struct {
        const char* name;
        std::vector<std::string> underTheBox;
    } cases[] = {
        {"big.dat", {"Working...", "Reading", folder / "big.dat", "into the viewer..."}},
        {"small.dat", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        whileBoxes.clear();
        Ref<XbpDialog> viewer;
        {
            const OrdinaryUser user(folder);
            viewer = view(c.name, false);
        }
        dispatchAll();
        EXPECT_EQ(whileBoxes, std::vector<std::vector<std::string>>{c.underTheBox});
        EXPECT_TRUE(busyPopupLines().empty());
        EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(viewer));
        viewer->destroy();
    }

    std::filesystem::permissions(folder / "big.dat", std::filesystem::perms::owner_read);
    whileBoxes.clear();
    const Ref<XbpDialog> viewer = view("big.dat", false);
    dispatchAll();
    EXPECT_TRUE(whileBoxes.empty());
    EXPECT_TRUE(busyPopupLines().empty());
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(viewer));
    EXPECT_EQ(shownText(viewer), STRTRAN(big, "\r\n", "\n"));
}

// A big file is shown whole and goes back byte for byte: lines of ASCII ended by CR LF, which
// the editor gives back as they were read, and lines of other letters and line ends, which it
// gives back in its own.
TEST_F(TextViewer, ABigFileIsShownWholeAndSavedBackByteForByte) {
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"ASCII, CR LF", dataLines(kBusyFrom, "\r\n")},
        {"UTF-8, LF", dataLines(kBusyFrom, "\n", "\xc4\x8d\xc5\xa1\xc5\xbe")},
        {"code page 1250, lone CR", dataLines(kBusyFrom, "\r", "\xe8\x9a\x9e")},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        folder.write("čšž ü.dat", f.bytes);
        const Ref<XbpDialog> viewer = view("čšž ü.dat", false);
        const std::string shown =
            fromQString(toQString(STRTRAN(STRTRAN(f.bytes, "\r\n", "\n"), "\r", "\n")));
        EXPECT_EQ(shownText(viewer), shown);
        EXPECT_EQ(countText(viewer), fNoOfLinesC(STRTRAN(shown, "\n", "\r\n")));
        QTest::keyClick(editor(viewer)->widget(), Qt::Key_End, Qt::ControlModifier);
        press(viewer, 0);
        EXPECT_EQ(folder.read("čšž ü.dat"), f.bytes);
        viewer->destroy();
    }
}

TEST_F(TextViewer, GivenTextsAndEmptyNames) {
    const Ref<XbpDialog> given =
        fxDialogMle(size, pos, "Given", folder / "given.txt", false, "a\r\nb", true, {}, {});
    EXPECT_EQ(shownText(given), "a\nb");
    press(given, 0);
    EXPECT_EQ(folder.read("given.txt"), "a\r\nb");
    press(given, 2);
    EXPECT_FALSE(given->isCreated()) << "closed";

    const Ref<XbpDialog> unnamed = fxDialogMle(size, pos, "Unnamed", "  ", true, "text");
    EXPECT_FALSE(button(unnamed, 0)->isEnabled());
    service.files.push_back(folder / "named.txt");
    press(unnamed, 1);
    EXPECT_EQ(folder.read("named.txt"), "text");

    const std::size_t dialogs = mainWindow()->drawingArea()->childList().size();
    EXPECT_FALSE(fxDialogMle(size, pos, Value(), "file.txt"));
    EXPECT_FALSE(fxDialogMle(size, pos, "Title", Value()));
    EXPECT_EQ(mainWindow()->drawingArea()->childList().size(), dialogs);
}

TEST_F(TextViewer, ASecondViewOfTheSameFileRebuildsTheOpenViewer) {
    folder.write("data.dat", "first");
    const Ref<XbpDialog> viewer = view("data.dat");
    const Ref<XbpWindow> oldEditor = editor(viewer);
    folder.write("data.dat", "second");
    EXPECT_EQ(view("data.dat"), viewer);
    EXPECT_FALSE(oldEditor->isCreated());
    EXPECT_EQ(shownText(viewer), "second");
    EXPECT_EQ(viewer->drawingArea()->childList().size(), 1u);
}

TEST_F(TextViewer, ANarrowBoxPutsWiderButtonsSideBySide) {
    // The box is the drawing area less 5 pixels each side; the drawing area the dialog less
    // its border.
    const struct {
        double boxWidth;
        double saveAsFrom, saveAsTo;
    } cases[] = {{500, 10.5, 20.5}, {501, 6, 11}};
    for (const auto& c : cases) {
        Array sized{c.boxWidth + 10 + 2 * kDialogBorder, 400};
        Array placed{10, 10};
        const Ref<XbpDialog> viewer =
            fxDialogMle(sized, placed, "Layout", folder / "x.txt", false, "");
        ASSERT_EQ(box(viewer)->currentSize().width, c.boxWidth);
        const Array r =
            fOffS(box(viewer), Array{45, 45}, Array{c.saveAsFrom, 0}, Array{c.saveAsTo, 2.5});
        EXPECT_EQ(button(viewer, 1)->currentPos().x, std::round(r[1].array()[1].num()));
        EXPECT_EQ(button(viewer, 1)->currentSize().width, std::round(r[2].array()[1].num()));
        viewer->destroy();
    }
}

}  // namespace
