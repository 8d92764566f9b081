#include "app/app.h"
#include "tests/support/main_window_test.h"
#include "tests/support/menu_clicks.h"
#include "tests/support/modal_runs.h"
#include "ulk2win/graphics/graphics.h"

namespace {

class About : public MainWindowTest {};

TEST_F(About, TheHelpMenusEntryShowsTheProgramAndTheToolsOfThisBuild) {
    const auto help = mainWindow()->menuBar()->getItem(3)[kMenuCaption].as<XbpMenu>();
    bool seen = false;
    whileOpen(
        "About Program",
        [&] {
            EXPECT_TRUE(clickMenuEntry(help, 4));
            dispatchAll();
            return 0;
        },
        [&](const Ref<XbpDialog>& box) {
            seen = true;
            EXPECT_EQ(box->currentSize(), (SizeWH{380, 260}));
            EXPECT_FALSE(box->isSizeable());
            EXPECT_EQ(box->drawingArea()->setFontCompoundName(), fBuiFont(1010));
            const auto children = box->drawingArea()->childList();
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

TEST_F(About, OnlyItemThreeOpensTheBoxButEveryItemFocusesTheMainWindow) {
    SetAppFocus(mainWindow()->drawingArea());
    fxHelp(1);
    EXPECT_FALSE(topLevelDialog("About Program"));
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(mainWindow()));
}

}  // namespace
