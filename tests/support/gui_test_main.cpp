// The main of test programs that use the GUI: headless unless told otherwise, and no real box
// or dialog ever waits for a person.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/gui/gui.h"
#include "tests/support/scripted_service.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ScriptedService fallback;
    setGuiService(&fallback);
    const int result = RUN_ALL_TESTS();
    resetGui();
    setGuiService(nullptr);
    return result;
}
