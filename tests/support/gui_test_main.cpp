// The main of test programs that use the GUI: headless unless told otherwise, and no real box
// or dialog ever waits for a person.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "platform/gui/gui.h"
#include "tests/support/scripted_service.h"

namespace {

QtMessageHandler qtHandler = nullptr;

// The headless platform cannot raise windows or grab the keyboard for an open menu; the
// programs under test ask it to all the time.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains("does not support raise()")) return;
    if (message.contains("does not support grabbing the keyboard")) return;
    if (qtHandler) {
        qtHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

}  // namespace

int main(int argc, char** argv) {
    qtHandler = qInstallMessageHandler(quietMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Pictures of text are compared with reference pictures: a font that only some machines
    // have must not stand in for a missing glyph, so the fonts are the project's own set.
    qputenv("FONTCONFIG_FILE", VANTOR_TEST_FONTS_CONF);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ScriptedService fallback;
    setGuiService(&fallback);
    const int result = RUN_ALL_TESTS();
    resetGui();
    setGuiService(nullptr);
    return result;
}
