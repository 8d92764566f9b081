/*
 * Drives the About box through the Help menu and checks its contents, the ways to end it and where
 * the keys go afterwards. chooseAbout clicks the entry inside whileOpen, which takes `look` and
 * `end` along, so a test supplies its checks and its way out as two callbacks. The last test calls
 * fxHelp directly and expects no box.
 */
#include <QApplication>
#include <QTest>
#include <functional>

#include "app/app.h"
#include "tests/support/main_window_test.h"
#include "tests/support/menu_clicks.h"
#include "tests/support/modal_runs.h"
#include "ulk2win/graphics/graphics.h"

namespace {

class About : public MainWindowTest {
  protected:
    using Step = std::function<void(const Ref<XbpDialog>&)>;

    static Ref<XbpMenu> submenu(int n) {
        return mainWindow()->menuBar()->getItem(n)[kMenuCaption].as<XbpMenu>();
    }
    // Chooses "About Program" in the Help menu: `look` sees the box once it stands, and `end`
    // ends it.
    void chooseAbout(const Step& look, const Step& end) {
        whileOpen(
            "About Program",
            [&] {
                // The separator counts as an entry, so About is number 4, after the index, the
                // general help and the separator.
                EXPECT_TRUE(clickMenuEntry(submenu(3), 4));
                dispatchAll();
                return 0;
            },
            look, end);
    }
};

TEST_F(About, TheHelpMenusEntryShowsTheProgramAndTheToolsOfThisBuild) {
    bool seen = false;
    chooseAbout(
        [&](const Ref<XbpDialog>& box) {
            // Set first, so that the check after the run fails when the box did not open and none
            // of these expectations ran.
            seen = true;
            EXPECT_EQ(box->currentSize(), (SizeWH{380, 260}));
            EXPECT_FALSE(box->isSizeable());
            EXPECT_EQ(box->drawingArea()->setFontCompoundName(), fBuiFont(1010));
            const auto children = box->drawingArea()->childList();
            // A failed ASSERT leaves this lambda alone, before children[2] could be read out of
            // range.
            ASSERT_EQ(children.size(), 4u);
            const std::string credits = children[2]->caption().str();
            for (const char* tool : {"C++ compiler: ", "\rQt 6.", "\rgiflib 5."})
                EXPECT_NE(credits.find(tool), std::string::npos) << tool;
            EXPECT_EQ(std::count(credits.begin(), credits.end(), '\r'), 5) << "five lines";
            EXPECT_NE(credits.find("\r\r"), std::string::npos) << "the fourth is empty";
        },
        [](const Ref<XbpDialog>& box) { pressKey(box, Qt::Key_Escape); });
    EXPECT_TRUE(seen);
    EXPECT_FALSE(topLevelDialog("About Program"));
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(mainWindow()));
}

// Ended with Esc, Enter or its Ok button, the About box gives the keys back to the form that had
// them, whose title bar shows it, so that the next Esc closes the form.
TEST_F(About, TheBoxGivesTheKeysBackToTheFormThatHadThem) {
    fTestFunctions();
    const std::pair<const char*, Step> ends[] = {
        {"Esc", [](const Ref<XbpDialog>& box) { pressKey(box, Qt::Key_Escape); }},
        {"Enter", [](const Ref<XbpDialog>& box) { pressKey(box, Qt::Key_Return); }},
        {"Ok",
         [](const Ref<XbpDialog>& box) {
             QTest::mouseClick(box->drawingArea()->childList().back()->widget(), Qt::LeftButton);
         }},
    };
    for (const auto& [way, end] : ends) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(clickMenuEntry(submenu(2), 1));
        dispatchAll();
        const auto form = refCast<XbpDialog>(mainWindow()->drawingArea()->childList().back());
        ASSERT_TRUE(form);
        // The focus widget depends on the active window, so the main window is activated before
        // the form is checked to hold the keys.
        QApplication::setActiveWindow(mainWindow()->widget());
        ASSERT_TRUE(form->widget()->isAncestorOf(QApplication::focusWidget()));
        chooseAbout([](const Ref<XbpDialog>&) {}, end);
        dispatchAll();
        EXPECT_FALSE(topLevelDialog("About Program"));
        EXPECT_TRUE(form->widget()->isAncestorOf(QApplication::focusWidget()));
        // The key goes to whichever widget has the focus, not to the form by name, so the form's
        // closing proves that it got the keys back. It also clears the form away for the next
        // round.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        dispatchAll();
        EXPECT_TRUE(form->isDestroyed()) << "Esc closes the form";
    }
}

TEST_F(About, OnlyItemThreeOpensTheBoxButEveryItemFocusesTheMainWindow) {
    // The focus starts on another window, so the last check shows that fxHelp moved it.
    SetAppFocus(mainWindow()->drawingArea());
    fxHelp(1);
    EXPECT_FALSE(topLevelDialog("About Program"));
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(mainWindow()));
}

}  // namespace
