#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "tests/support/gui_test.h"
#include "tests/support/temp_folder.h"

namespace {

// Qt's own file dialog, as the program shows it, started in a folder that holds a file, a folder
// below it with a file, and a folder named beyond ASCII with a file.
class FileDialog : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        scripted_ = setGuiService(nullptr);
        std::filesystem::create_directories(folder / "sub");
        std::filesystem::create_directories(folder / "čšž ü");
        for (const char* name : {"data.dat", "sub/inner.dat", "čšž ü/my data.dat"})
            folder.write(name, "1,2\r\n");
    }
    void TearDown() override {
        setGuiService(scripted_);
        GuiTest::TearDown();
    }

    using Answer = std::function<void(QFileDialog*)>;
    // The path (as UTF-8) that the dialog of that kind gives back when `answer` has answered it
    // once it stands and takes the keys. A dialog left open is ended without a file, and
    // `leftOpen` says in which folder and with which name it stood.
    std::string chosen(FileDialogRequest::Kind kind, const Answer& answer) {
        FileDialogRequest request;
        request.kind = kind;
        request.title = "Data file, select:";
        request.folder = folder.path();
        request.proposedName = "*.DAT";
        request.filters = {{"*.DAT", "*.DAT"}, {"*.*", "*.*"}};
        leftOpen.clear();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            poll.stop();
            if (QTest::qWaitForWindowActive(dialog)) answer(dialog);
            if (!dialog->isVisible()) return;
            leftOpen = dialog->directory().absolutePath().toStdString() + " | " +
                       nameField(dialog)->text().toStdString();
            dialog->reject();
        });
        poll.start(10);
        return toQString(guiService().fileDialog(request)).toStdString();
    }

    static QLineEdit* nameField(QFileDialog* dialog) {
        return dialog->findChild<QLineEdit*>("fileNameEdit");
    }
    static void typeAndEnter(QFileDialog* dialog, const std::string& text,
                             Qt::Key enter = Qt::Key_Return) {
        typeText(nameField(dialog), QString::fromStdString(text));
        QTest::keyClick(nameField(dialog), enter);
    }
    // The list of files and folders the dialog shows: its list or its detail view.
    static QAbstractItemView* shownList(QFileDialog* dialog) {
        const bool details = dialog->viewMode() == QFileDialog::Detail;
        return dialog->findChild<QAbstractItemView*>(details ? "treeView" : "listView");
    }
    // Where the dialog's list shows the file or folder, once it does.
    static QPoint shownAt(QFileDialog* dialog, const std::string& path) {
        QAbstractItemView* list = shownList(dialog);
        auto* model = qobject_cast<QFileSystemModel*>(list->model());
        QRect place;
        const bool shown = QTest::qWaitFor([&] {
            place = list->visualRect(model->index(QString::fromStdString(path)));
            return !place.isEmpty();
        });
        EXPECT_TRUE(shown) << path;
        return place.center();
    }
    // A click, or a double-click, on the file or folder in the dialog's list, as the window
    // system hands them on: the list takes the focus, and a double-click is two presses, the
    // second of which is also told as a double-click.
    static void click(QFileDialog* dialog, const std::string& path) {
        const QPoint at = shownAt(dialog, path);
        QWidget* area = shownList(dialog)->viewport();
        shownList(dialog)->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(area, Qt::LeftButton, {}, at);
    }
    static void doubleClick(QFileDialog* dialog, const std::string& path) {
        click(dialog, path);
        const QPoint at = shownAt(dialog, path);
        QWidget* area = shownList(dialog)->viewport();
        QTest::mousePress(area, Qt::LeftButton, {}, at);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, area->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(area, &twice);
        QTest::mouseRelease(area, Qt::LeftButton, {}, at);
    }

    TempFolder folder;
    std::string leftOpen;

  private:
    GuiService* scripted_ = nullptr;
};

// A whole path typed into the name field and Enter give that file, also when the keys reach the
// field while its window does not count as the active one (no window is, or another one of the
// program is), as under a window manager slow to hand over the focus. The list, which follows
// the text as it is typed, kept every folder the path passed through selected, and Enter went
// into one of them with the name emptied.
TEST_F(FileDialog, EnterTakesAWholePathTypedWhileTheWindowDoesNotCountAsActive) {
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
    QWidget other;
    other.show();
    for (QWidget* active : {static_cast<QWidget*>(nullptr), &other}) {
        for (const auto& c : cases) {
            for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
                SCOPED_TRACE(std::string(c.name) + (active ? ", another window active" : ""));
                const std::string path = folder / c.name;
                EXPECT_EQ(chosen(c.kind,
                                 [&](QFileDialog* dialog) {
                                     QApplication::setActiveWindow(active);
                                     typeAndEnter(dialog, path, enter);
                                 }),
                          path)
                    << leftOpen;
            }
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
                         listed = QTest::qWaitFor([] { return QApplication::activePopupWidget(); });
                         QTest::keyClick(nameField(dialog), Qt::Key_Return);
                         listLeft = QApplication::activePopupWidget() != nullptr;
                     }),
              path)
        << leftOpen;
    EXPECT_TRUE(listed);
    EXPECT_FALSE(listLeft);
}

// A folder is entered as before, by its name typed and Enter or by a double-click in the list,
// and Enter takes a file clicked in the list.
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
                             way.enter(dialog);
                             EXPECT_EQ(dialog->directory().absolutePath().toStdString(), sub);
                             EXPECT_EQ(nameField(dialog)->text(), "");
                             click(dialog, inner);
                             EXPECT_EQ(nameField(dialog)->text(), "inner.dat");
                             QTest::keyClick(nameField(dialog), Qt::Key_Return);
                         }),
                  inner)
            << leftOpen;
    }
}

}  // namespace
