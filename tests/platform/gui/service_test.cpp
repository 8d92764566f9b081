#include <filesystem>
#include <optional>

#include "tests/support/gui_test.h"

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
