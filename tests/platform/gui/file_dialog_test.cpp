#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>

#include "tests/support/gui_test.h"
#include "tests/support/temp_folder.h"

namespace {

// How long a wait for an event may last before the test gives up on it, in milliseconds: far
// beyond what it takes on a loaded machine.
constexpr int kPatience = 120000;

// What keeps the focus from the name field while the keys reach it, as where the window system
// hands the focus over after the keys (a slow window manager, a loaded machine): no window of
// the program counts as active, or another one does, while the keys go to the dialog's window,
// which gives them to its name field; or the dialog's list holds the focus while the keys reach
// the field. Before the first key only, or again before every key.
struct Keeper {
    const char* what;
    bool everyKey;
    std::function<void(QFileDialog*)> keep;
    bool listHasIt = false;
};

// How the dialog is told to take what it holds.
enum class Taking { Return, Enter, Button };
std::string told(Taking taking) {
    const char* const names[] = {"Return", "Enter", "the button"};
    return names[static_cast<int>(taking)];
}

// The folders that the list of a file dialog has read, from the moment the dialog stands: Qt's
// file system model reads a folder in a thread of its own, and tells what it read as the event
// loop turns, which it does no sooner than the dialog stands.
class FoldersRead : public QObject {
  public:
    FoldersRead() { qApp->installEventFilter(this); }
    ~FoldersRead() override { qApp->removeEventFilter(this); }
    bool have(const std::string& folder) const {
        return folders_.contains(QString::fromStdString(folder));
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (!dialog || event->type() != QEvent::Show) return false;
        connect(dialog->findChild<QFileSystemModel*>(), &QFileSystemModel::directoryLoaded, this,
                [this](const QString& folder) { folders_ << folder; });
        return false;
    }

  private:
    QStringList folders_;
};

// Qt's own file dialog, as the program shows it, started in a folder that holds a file, a folder
// below it with a file, and a folder named beyond ASCII with a file; and files whose names end
// in a blank, beside files of the name without it.
class FileDialog : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        scripted_ = setGuiService(nullptr);
        std::filesystem::create_directories(folder / "sub");
        std::filesystem::create_directories(folder / "čšž ü");
        for (const char* name :
             {"data.dat", "sub/inner.dat", "čšž ü/my data.dat", "Lines.DAT", "Lines.DAT ",
              "čšž ü .DAT ", "čšž ü/čšž ü .DAT", "čšž ü/čšž ü .DAT "})
            folder.write(name, "1,2\r\n");
    }
    void TearDown() override {
        setGuiService(scripted_);
        GuiTest::TearDown();
    }

    using Answer = std::function<void(QFileDialog*)>;
    // The path (as UTF-8) that the dialog of that kind gives back when `answer` has answered it
    // once it stands and takes the keys. A dialog left open is ended
    // without a file, and `leftOpen` says in which folder and with which name it stood; a box that
    // the dialog shows over itself (a name not found) is closed, and `leftOpen` tells its text.
    std::string chosen(FileDialogRequest::Kind kind, const Answer& answer) {
        FileDialogRequest request;
        request.kind = kind;
        request.title = "Data file, select:";
        request.folder = folder.path();
        request.proposedName = "*.DAT";
        request.filters = {{"*.DAT", "*.DAT"}, {"*.*", "*.*"}};
        leftOpen.clear();
        read_.emplace();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            poll.stop();
            if (QTest::qWaitForWindowActive(dialog, kPatience)) answer(dialog);
            if (!dialog->isVisible()) return;
            leftOpen += dialog->directory().absolutePath().toStdString() + " | " +
                        nameField(dialog)->text().toStdString();
            dialog->reject();
        });
        poll.start(10);
        QTimer boxes;
        QObject::connect(&boxes, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            leftOpen += "[" + box->text().toStdString() + "] ";
            box->reject();
        });
        boxes.start(10);
        return toQString(guiService().fileDialog(request)).toStdString();
    }

    static QLineEdit* nameField(QFileDialog* dialog) {
        return dialog->findChild<QLineEdit*>("fileNameEdit");
    }
    // Keys pressed at the keyboard, as the window system hands them on to the dialog's window:
    // the window gives them to its widget that has the focus, or to the list of completions
    // that the name field opened. A letter comes with its text, as an input method gives it.
    static void press(QFileDialog* dialog, int key, const QString& text = {}) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            qt_handleKeyEvent(dialog->windowHandle(), type, key, {}, text);
            QCoreApplication::processEvents();
        }
    }
    static void type(QFileDialog* dialog, const QString& text) {
        for (const QChar c : text)
            press(dialog, c.unicode() < 0x80 ? c.toUpper().unicode() : 0, c);
    }
    static void typeAndEnter(QFileDialog* dialog, const std::string& text,
                             Qt::Key enter = Qt::Key_Return) {
        type(dialog, QString::fromStdString(text));
        press(dialog, enter);
    }
    // The list of files and folders the dialog shows: its list or its detail view.
    static QAbstractItemView* shownList(QFileDialog* dialog) {
        const bool details = dialog->viewMode() == QFileDialog::Detail;
        return dialog->findChild<QAbstractItemView*>(details ? "treeView" : "listView");
    }
    static QFileSystemModel* files(QFileDialog* dialog) {
        return qobject_cast<QFileSystemModel*>(shownList(dialog)->model());
    }
    // Whether no file or folder that the list shows is selected.
    static bool nothingSelected(QFileDialog* dialog) {
        const QModelIndexList selected = shownList(dialog)->selectionModel()->selectedRows();
        return std::none_of(selected.begin(), selected.end(), [&](const QModelIndex& row) {
            return row.parent() == shownList(dialog)->rootIndex();
        });
    }
    // Where the dialog's list shows the file or folder now; an empty place where it does not.
    static QRect placeOf(QFileDialog* dialog, const std::string& path) {
        return shownList(dialog)->visualRect(files(dialog)->index(QString::fromStdString(path)));
    }
    // A point of the widget, found at the moment it is needed.
    using Point = std::function<QPoint()>;
    // Clicks of the left button at the widget's point, as the window system hands them on to
    // the window: each press and release on its own, the event loop turning between them, so
    // that the window gives the focus at the press, and Qt tells the second press of two quick
    // clicks also as a double-click, as it does. A click while the list of completions that the
    // name field opened stands only closes that list, as the user sees, who clicks again.
    static void clickAt(QWidget* widget, const Point& at, int clicks = 1) {
        if (QApplication::activePopupWidget()) pressAndRelease(widget, at, 1);
        pressAndRelease(widget, at, clicks);
    }
    static void pressAndRelease(QWidget* widget, const Point& at, int clicks) {
        QWindow* window = widget->window()->windowHandle();
        for (int i = 0; i < clicks; ++i) {
            const QPointF point(at());
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                const Qt::MouseButtons held =
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
                qt_handleMouseEvent(window, widget->mapTo(widget->window(), point),
                                    widget->mapToGlobal(point), held, Qt::LeftButton, type, {},
                                    ++QTest::lastMouseTimestamp);
                QCoreApplication::processEvents();
            }
        }
        // A click after these is one of its own.
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    }
    static Point middleOf(QWidget* widget) {
        return [widget] { return widget->rect().center(); };
    }
    // A click, or a double-click, on the file or folder in the dialog's list, once the list has
    // read the folder it shows and shows the file, where it shows it as each click begins.
    void click(QFileDialog* dialog, const std::string& path, int clicks = 1) {
        const std::string folder = dialog->directory().absolutePath().toStdString();
        const bool shown = QTest::qWaitFor(
            [&] { return read_->have(folder) && !placeOf(dialog, path).isEmpty(); }, kPatience);
        EXPECT_TRUE(shown) << path;
        clickAt(
            shownList(dialog)->viewport(), [=] { return placeOf(dialog, path).center(); }, clicks);
    }
    void doubleClick(QFileDialog* dialog, const std::string& path) { click(dialog, path, 2); }
    // The list shows every file, as the user has it with the last of the dialog's file types,
    // chosen from its list.
    static void showEveryFile(QFileDialog* dialog) {
        QComboBox* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        clickAt(types, middleOf(types));
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }, kPatience));
        press(dialog, Qt::Key_End);
        press(dialog, Qt::Key_Return);
    }
    // Whether `enter` went into the folder, once the dialog's list has read what the folder
    // holds, which Qt's file system model does in a thread of its own.
    static bool entered(QFileDialog* dialog, const std::string& folder,
                        const std::function<void()>& enter) {
        QSignalSpy loaded(files(dialog), &QFileSystemModel::directoryLoaded);
        enter();
        const QString path = QString::fromStdString(folder);
        const auto loadedThere = [&](const QList<QVariant>& a) { return a.value(0) == path; };
        return QTest::qWaitFor(
                   [&] { return std::any_of(loaded.begin(), loaded.end(), loadedThere); },
                   kPatience) &&
               dialog->directory().absolutePath() == path;
    }

    // The keepers of the focus, with another window of the program to take it.
    std::vector<Keeper> keepers() {
        other_.show();
        const auto noWindow = [](QFileDialog*) { QApplication::setActiveWindow(nullptr); };
        const auto otherWindow = [this](QFileDialog*) { QApplication::setActiveWindow(&other_); };
        const auto list = [](QFileDialog* dialog) { shownList(dialog)->setFocus(); };
        return {
            {"no window active before the first key", false, noWindow},
            {"another window active before the first key", false, otherWindow},
            {"no window active before every key", true, noWindow},
            {"another window active before every key", true, otherWindow},
            {"the list has the focus", true, list, true},
        };
    }
    static void typeKeptAway(QFileDialog* dialog, const QString& text, const Keeper& keeper) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (i == 0 || keeper.everyKey) keeper.keep(dialog);
            if (keeper.listHasIt) {
                typeText(nameField(dialog), text.mid(i, 1));
            } else {
                type(dialog, text.mid(i, 1));
            }
        }
    }
    static void take(QFileDialog* dialog, Taking taking, const Keeper& keeper) {
        if (taking == Taking::Button) {
            QDialogButtonBox* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
            QPushButton* button = buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave
                                                      ? QDialogButtonBox::Save
                                                      : QDialogButtonBox::Open);
            return clickAt(button, middleOf(button));
        }
        if (keeper.everyKey) keeper.keep(dialog);
        const Qt::Key key = taking == Taking::Return ? Qt::Key_Return : Qt::Key_Enter;
        if (keeper.listHasIt) return QTest::keyClick(nameField(dialog), key);
        press(dialog, key);
    }

    TempFolder folder;
    std::string leftOpen;
    std::optional<FoldersRead> read_;  // by the dialog shown last

  private:
    GuiService* scripted_ = nullptr;
    QWidget other_;
};

// A whole path typed into the name field gives that file, on Enter and on the Open or Save
// button, wherever the focus is while it is typed. The list, which follows the text as it is
// typed, kept every folder the path passed through selected while the field had no focus, and
// put the name of a file it selected so in place of the path; Enter and the button took that
// selection before the text, and went into one of those folders with the name emptied.
TEST_F(FileDialog, AWholePathTypedIsTakenWhereverTheFocusIs) {
    const struct {
        const char* name;
        FileDialogRequest::Kind kind;
    } cases[] = {
        {"data.dat", FileDialogRequest::Open},
        {"sub/inner.dat", FileDialogRequest::Open},
        {"čšž ü/my data.dat", FileDialogRequest::Open},
        {"sub/new.ini", FileDialogRequest::Save},
        {"čšž ü/描述 čšž ü.ini", FileDialogRequest::Save},
    };
    for (const Keeper& keeper : keepers()) {
        for (const auto& c : cases) {
            for (const Taking taking : {Taking::Return, Taking::Enter, Taking::Button}) {
                SCOPED_TRACE(std::string(c.name) + ", " + keeper.what + ", taken by " +
                             told(taking));
                const std::string path = folder / c.name;
                EXPECT_EQ(chosen(c.kind,
                                 [&](QFileDialog* dialog) {
                                     typeKeptAway(dialog, QString::fromStdString(path), keeper);
                                     take(dialog, taking, keeper);
                                 }),
                          path)
                    << leftOpen;
            }
        }
    }
}

// A file clicked in the list after a path was typed is the one taken: the list was used last.
TEST_F(FileDialog, AFileClickedInTheListAfterTypingIsTaken) {
    const std::string typed = folder / "čšž ü/my data.dat", clicked = folder / "data.dat";
    for (const Keeper& keeper : keepers()) {
        for (const Taking taking : {Taking::Return, Taking::Button}) {
            SCOPED_TRACE(std::string(keeper.what) + ", taken by " + told(taking));
            EXPECT_EQ(chosen(FileDialogRequest::Open,
                             [&](QFileDialog* dialog) {
                                 typeKeptAway(dialog, QString::fromStdString(typed), keeper);
                                 click(dialog, clicked);
                                 EXPECT_EQ(nameField(dialog)->text(), "data.dat");
                                 take(dialog, taking, keeper);
                             }),
                      clicked)
                << leftOpen;
        }
    }
}

// Enter that closes the dialog while the list of completions that the name field opened stands
// closes that list with it. The list, which holds the screen's pointer and keys while it is
// open, outlived the dialog's window for a while: a click made as soon as the dialog had gone
// went to the list, and was lost.
TEST_F(FileDialog, EnterClosesTheListOfCompletionsWithTheDialog) {
    const std::string path = folder / "sub/inner.dat";
    bool listed = false, listLeft = true;
    EXPECT_EQ(chosen(FileDialogRequest::Open,
                     [&](QFileDialog* dialog) {
                         typeText(nameField(dialog), QString::fromStdString(path));
                         listed = QTest::qWaitFor([] { return QApplication::activePopupWidget(); },
                                                  kPatience);
                         QTest::keyClick(nameField(dialog), Qt::Key_Return);
                         listLeft = QApplication::activePopupWidget() != nullptr;
                     }),
              path)
        << leftOpen;
    EXPECT_TRUE(listed);
    EXPECT_FALSE(listLeft);
}

// A folder is entered as before, by its name typed and Enter or by a double-click in the list,
// with the name field left empty and nothing selected in the folder entered, and Enter takes a
// file clicked in the list. The folder may have been read before (the dialog goes to the folder
// last visited before it goes to its own), so that its files stand at once where the folder
// was clicked.
TEST_F(FileDialog, FoldersAreEnteredAndEnterTakesAFileClickedInTheList) {
    const std::string sub = folder / "sub", inner = folder / "sub/inner.dat";
    const struct {
        const char* how;
        Answer enter;
    } ways[] = {
        {"its name and Enter", [](QFileDialog* dialog) { typeAndEnter(dialog, "sub"); }},
        {"a double-click", [&](QFileDialog* dialog) { doubleClick(dialog, sub); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        EXPECT_EQ(chosen(FileDialogRequest::Open,
                         [&](QFileDialog* dialog) {
                             EXPECT_TRUE(entered(dialog, sub, [&] { way.enter(dialog); }));
                             EXPECT_EQ(nameField(dialog)->text(), "");
                             EXPECT_TRUE(nothingSelected(dialog));
                             EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
                             click(dialog, inner);
                             EXPECT_EQ(nameField(dialog)->text(), "inner.dat");
                             QTest::keyClick(nameField(dialog), Qt::Key_Return);
                         }),
                  inner)
            << leftOpen;
    }
}

// A file whose name ends in a blank is the one taken, typed or picked in the list, also where
// a file of the name without the blank stands beside it; a name typed with blanks around it that
// names nothing as written names the file without them, as a name copied from elsewhere often
// comes. The dialog took every name typed without the blanks around it: such a file was "not
// found", or the file of the name without the blank was taken.
TEST_F(FileDialog, ANameThatEndsInABlankIsTakenAsWritten) {
    const std::string deeper = folder / "čšž ü/čšž ü .DAT ";
    const struct {
        bool picked;
        FileDialogRequest::Kind kind;
        std::string written, chosen;
    } cases[] = {
        {false, FileDialogRequest::Open, "Lines.DAT ", folder / "Lines.DAT "},
        {false, FileDialogRequest::Open, "Lines.DAT", folder / "Lines.DAT"},
        {false, FileDialogRequest::Open, "čšž ü .DAT ", folder / "čšž ü .DAT "},
        {false, FileDialogRequest::Open, deeper, deeper},
        {false, FileDialogRequest::Open, "  Lines.DAT", folder / "Lines.DAT"},
        {false, FileDialogRequest::Open, " " + deeper + " ", folder / "čšž ü/čšž ü .DAT"},
        {false, FileDialogRequest::Save, " " + folder / "čšž ü/描述 .ini  ",
         folder / "čšž ü/描述 .ini"},
        {false, FileDialogRequest::Save, "new čšž ü.ini ", folder / "new čšž ü.ini"},
        {true, FileDialogRequest::Open, "Lines.DAT ", folder / "Lines.DAT "},
        {true, FileDialogRequest::Open, "Lines.DAT", folder / "Lines.DAT"},
        {true, FileDialogRequest::Open, "čšž ü .DAT ", folder / "čšž ü .DAT "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.picked ? "picked [" : "typed [") + c.written + "]");
        EXPECT_EQ(chosen(c.kind,
                         [&](QFileDialog* dialog) {
                             if (!c.picked) return typeAndEnter(dialog, c.written);
                             showEveryFile(dialog);
                             click(dialog, folder / c.written);
                             EXPECT_EQ(nameField(dialog)->text().toStdString(), c.written);
                             press(dialog, Qt::Key_Return);
                         }),
                  c.chosen)
            << leftOpen;
    }
}

}  // namespace
