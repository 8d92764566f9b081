#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>

#include "tests/support/gui_test.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_helpers.h"

namespace {

class Service : public GuiTest {};

TEST_F(Service, BoxesAndTonesGoThroughTheService) {
    MsgBox("Column values, one data!", "Warning, data error!(Plot.1)");
    TONE(1000, 1);
    ASSERT_EQ(service.shown.size(), 2u);
    EXPECT_EQ(service.shown[0].kind, ShownInteraction::Message);
    EXPECT_EQ(service.shown[0].title, "Warning, data error!(Plot.1)");
    EXPECT_EQ(service.shown[1].kind, ShownInteraction::Tone);
    EXPECT_EQ(service.shown[1].frequency, 1000);
}

TEST_F(Service, ConfirmationBoxesAnswerFromTheScriptOrWithTheirFirstButton) {
    const struct {
        int buttons;
        int style;
        std::optional<int> scripted;
        int answer;
        int icon;
    } cases[] = {
        {kButtonsOk, kIconStop + 65536 + 65536, std::nullopt, kAnswerOk, kIconStop},
        {kButtonsYesNo, kIconQuestion, std::nullopt, kAnswerYes, kIconQuestion},
        {kButtonsYesNo, kIconQuestion + 131072, kAnswerNo, kAnswerNo, kIconQuestion},
        {kButtonsRetryCancel, 0, std::nullopt, kAnswerRetry, 0},
    };
    for (const auto& c : cases) {
        service.shown.clear();
        if (c.scripted) service.answers.push_back(*c.scripted);
        EXPECT_EQ(ConfirmBox({}, "data.ini, file exist! Overwrite? (Y/N): ", " Warning!", c.buttons,
                             c.style),
                  c.answer);
        ASSERT_EQ(service.shown.size(), 1u);
        EXPECT_EQ(service.shown[0].buttons, c.buttons);
        EXPECT_EQ(service.shown[0].icon, c.icon);
        EXPECT_EQ(service.shown[0].text, "data.ini, file exist! Overwrite? (Y/N): ");
    }
}

// The least width of a title bar that shows the title whole: the title in bold, in the
// title-bar font or the box's own, whichever is wider, beside the icon and three buttons of the
// frame, none narrower than the text is high.
int leastTitleBarWidth(const QMessageBox& box) {
    int width = 0;
    for (QFont font : {QFontDatabase::systemFont(QFontDatabase::TitleFont), box.font()}) {
        font.setBold(true);
        const QFontMetrics metrics(font);
        width =
            std::max(width, metrics.horizontalAdvance(box.windowTitle()) + 4 * metrics.height());
    }
    return width;
}

// Qt's own boxes, as the program shows them, are at least as wide as a window manager's title
// bar needs to show their title whole: openbox showed the box "Empty file!" titled
// "Napaka, podatki(I0)!" as "Na... )!". A box whose text is wider than its title stays as
// wide as the text.
TEST_F(Service, QtBoxesAreAtLeastAsWideAsTheirTitle) {
    GuiService* scripted = setGuiService(nullptr);
    const std::string longText(120, 'x');
    const struct {
        const char* what;
        std::function<void()> show;
        bool textWider = false;
    } boxes[] = {
        {"a message box", [] { MsgBox("Empty file!", "Napaka, podatki(I0)!"); }},
        {"an error box",
         [] { ConfirmBox({}, "Empty file!", "Napaka, podatki(I0)!", kButtonsOk, kIconStop); }},
        {"a question",
         [] {
             ConfirmBox({}, "a.ini Continue?", " Warning, file will be destroyed!", kButtonsYesNo,
                        kIconQuestion);
         }},
        {"a box with a long text", [&] { MsgBox(longText, "Error"); }, true},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.what);
        int width = 0, least = 0, textWidth = 0;
        QTimer look;
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            look.stop();
            width = box->width();
            least = leastTitleBarWidth(*box);
            textWidth = box->fontMetrics().horizontalAdvance(box->text());
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
        });
        look.start();
        b.show();
        ASSERT_GT(width, 0) << "the box did not show";
        EXPECT_GE(width, least);
        if (b.textWider) {
            EXPECT_GE(width, textWidth);
        }
    }
    setGuiService(scripted);
}

TEST_F(Service, FileDialogsAskTheServiceAndGiveNilOnCancel) {
    auto dialog = make<XbpFileDialog>();
    dialog->title = "Data file, select:";
    dialog->fileFilters = Array{Array{"*.DAT", "*.DAT"}, Array{"*.* - All files", "*.*"}};
    dialog->setName(13);
    dialog->create();
    service.files.push_back("/data/lines.dat");

    EXPECT_EQ(dialog->open("lines.DAT").str(), "/data/lines.dat");
    EXPECT_TRUE(dialog->open("*.DAT").isNil()) << "no scripted answer: cancel";
    EXPECT_TRUE(dialog->saveAs("graph.ini").isNil());

    ASSERT_EQ(service.count(ShownInteraction::FileDialog), 3u);
    const FileDialogRequest& first = service.shown[0].request;
    EXPECT_EQ(first.kind, FileDialogRequest::Open);
    EXPECT_EQ(first.title, "Data file, select:");
    EXPECT_EQ(first.proposedName, "lines.DAT");
    EXPECT_EQ(first.folder, std::filesystem::current_path().string());
    const std::vector<std::pair<std::string, std::string>> filters{{"*.DAT", "*.DAT"},
                                                                   {"*.* - All files", "*.*"}};
    EXPECT_EQ(first.filters, filters);
    EXPECT_EQ(service.shown[2].request.kind, FileDialogRequest::Save);
}

// Qt's own file dialog, as the program shows it: a name typed into it with blanks around it,
// as a name copied from elsewhere often comes, names the file without them, whether it is a
// whole path or a name in the dialog's folder, to save or to open. Open found no such file,
// and a whole path was joined to the dialog's folder.
TEST_F(Service, QtFileDialogsTakeATypedNameWithoutTheBlanksAroundIt) {
    TempFolder folder;
    folder.write("desc.ini", "");
    const CurrentDirGuard inFolder(folder.path());
    GuiService* scripted = setGuiService(nullptr);
    const struct {
        bool save;
        std::string typed, chosen;
    } cases[] = {
        {true, "  " + folder / "new.ini  ", folder / "new.ini"},
        {true, " other.ini ", folder / "other.ini"},
        {false, " " + folder / "desc.ini ", folder / "desc.ini"},
        {false, "  desc.ini  ", folder / "desc.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("[" + c.typed + "]");
        auto dialog = make<XbpFileDialog>();
        dialog->create();
        QTimer type;
        type.setInterval(10);
        QObject::connect(&type, &QTimer::timeout, [&] {
            auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* name = shown ? shown->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            if (!name || !shown->isVisible() || !name->hasFocus()) return;
            type.stop();
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(name, Qt::Key_Delete);
            QTest::keyClicks(name, QString::fromStdString(c.typed));
            // A dialog that did not take the name is ended, so that the test goes on: Qt's box
            // that says so, which Enter shows over it and waits in, and then the dialog itself.
            QTimer::singleShot(0, shown, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->reject();
            });
            QTest::keyClick(name, Qt::Key_Return);
            if (shown->isVisible()) shown->reject();
        });
        type.start();
        const Value chosen = c.save ? dialog->saveAs("graph.ini") : dialog->open("*.ini");
        EXPECT_EQ(chosen.strOr("<none>"), c.chosen);
        dialog->destroy();
    }
    setGuiService(scripted);
}

TEST_F(Service, AFileDialogWithoutParentBelongsToTheApplicationWindowsDrawingArea) {
    auto main = make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{}, SizeWH{300, 200});
    main->create();
    SetAppWindow(main);
    auto dialog = make<XbpFileDialog>();
    dialog->create();
    auto area = main->drawingArea();
    ASSERT_EQ(area->childList().size(), 1u);
    area->delChild(dialog);
    EXPECT_TRUE(area->childList().empty());
}

TEST_F(Service, RunTimeErrorsAreShownInABox) {
    reportError("Unknown function: fxFoo");
    ASSERT_EQ(service.count(ShownInteraction::Message), 1u);
    EXPECT_EQ(service.shown[0].text, "Unknown function: fxFoo");
}

}  // namespace
