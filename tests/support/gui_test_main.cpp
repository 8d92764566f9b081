// The main of test programs that use the GUI: headless unless told otherwise, no real box or
// dialog ever waits for a person, and the user's settings are left as they were.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <cstdio>

#include "platform/gui/gui.h"
#include "tests/support/scripted_service.h"
#include "tests/support/temp_folder.h"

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

// Whether Qt keeps its own settings (what its file dialogs remember: the folders visited, the
// last one) inside the folder.
bool qtSettingsIn(const TempFolder& folder) {
    const QString file = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    return !folder.path().empty() &&
           file.startsWith(QString::fromStdString(folder.path()) + QLatin1Char('/'));
}

}  // namespace

int main(int argc, char** argv) {
    qtHandler = qInstallMessageHandler(quietMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Pictures of text are compared with reference pictures: a font that only some machines
    // have must not stand in for a missing glyph, so the fonts are the project's own set.
    qputenv("FONTCONFIG_FILE", VANTOR_TEST_FONTS_CONF);
    // The file dialogs write their history into the user's configuration folder: each test
    // program has a fresh one of its own, so that a test run leaves the user's settings as
    // they were and no test starts from what another one left.
    const TempFolder settings;
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(settings.path()));
    QApplication application(argc, argv);
    if (!qtSettingsIn(settings)) {
        std::fprintf(stderr, "Qt's settings would go into the user's folder, not %s\n",
                     settings.path().c_str());
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    ScriptedService fallback;
    setGuiService(&fallback);
    const int result = RUN_ALL_TESTS();
    resetGui();
    setGuiService(nullptr);
    return result;
}
