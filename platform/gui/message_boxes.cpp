// The interaction service: boxes, file dialogs, tones and the clipboard, through Qt unless a
// test or another user installed a service of its own.
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "platform/gui/gui_internal.h"

namespace {

// The Qt buttons of a buttons code, each with its answer.
using Buttons = std::vector<std::pair<QMessageBox::StandardButton, int>>;

Buttons buttonsOf(int code) {
    using B = QMessageBox;
    switch (code) {
        case kButtonsOkCancel:
            return {{B::Ok, kAnswerOk}, {B::Cancel, kAnswerCancel}};
        case kButtonsAbortRetryIgnore:
            return {{B::Abort, kAnswerAbort}, {B::Retry, kAnswerRetry}, {B::Ignore, kAnswerIgnore}};
        case kButtonsYesNoCancel:
            return {{B::Yes, kAnswerYes}, {B::No, kAnswerNo}, {B::Cancel, kAnswerCancel}};
        case kButtonsYesNo:
            return {{B::Yes, kAnswerYes}, {B::No, kAnswerNo}};
        case kButtonsRetryCancel:
            return {{B::Retry, kAnswerRetry}, {B::Cancel, kAnswerCancel}};
        default:
            return {{B::Ok, kAnswerOk}};
    }
}

QMessageBox::Icon iconOf(int icon) {
    switch (icon) {
        case kIconStop:
            return QMessageBox::Critical;
        case kIconQuestion:
            return QMessageBox::Question;
        case kIconWarning:
            return QMessageBox::Warning;
        case kIconInfo:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// The width that a window manager's title bar needs to show a title whole: the title in the
// bold title-bar font, or in the box's own, whichever is wider, and room for the icon and the
// three buttons beside it, which a window manager draws about as high as the text.
int titleBarWidth(const QMessageBox& box) {
    int widest = 0, height = 0;
    for (QFont font : {QFontDatabase::systemFont(QFontDatabase::TitleFont), box.font()}) {
        font.setBold(true);
        const QFontMetrics metrics(font);
        widest = std::max(widest, metrics.horizontalAdvance(box.windowTitle()));
        height = std::max(height, metrics.height());
    }
    constexpr int kFrameControls = 4;
    constexpr int kControlPadding = 10;
    return widest + kFrameControls * (height + kControlPadding) + 2 * height;
}

// Widens the box to its title's width, no wider than the screen: a box sized to a short text
// got a title bar in which a window manager cut the title ("Na... )!" of
// "Napaka, podatki(I0)!"). The box sizes itself to its layout's least width when it shows.
void fitTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const QMargins margins = grid->contentsMargins();
    int width = titleBarWidth(box) - margins.left() - margins.right();
    if (const QScreen* screen = box.screen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

class QtService : public GuiService {
  public:
    void msgBox(const std::string& text, const std::string& title) override {
        QMessageBox box(QMessageBox::NoIcon, toQString(title), toQString(text), QMessageBox::Ok,
                        GuiCore::modalParent(nullptr));
        fitTitle(box);
        box.exec();
    }

    int confirmBox(const Ref<XbpWindow>& owner, const std::string& text, const std::string& title,
                   int buttons, int icon, int defaultButton) override {
        QMessageBox box(iconOf(icon), toQString(title), toQString(text), QMessageBox::NoButton,
                        GuiCore::modalParent(owner.get()));
        const Buttons set = buttonsOf(buttons);
        for (const auto& [button, answer] : set)
            box.addButton(button);
        box.setEscapeButton(set.back().first);
        box.setDefaultButton(set[static_cast<std::size_t>(defaultButton)].first);
        fitTitle(box);
        const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
        for (const auto& [button, answer] : set) {
            if (button == pressed) return answer;
        }
        return set.back().second;
    }

    std::string fileDialog(const FileDialogRequest& request) override {
        return qtFileDialog(request);
    }

    void tone(double, double) override { QApplication::beep(); }

    bool setClipboard(const QImage& image) override {
        if (!qGuiApp) return false;
        if (image.isNull()) {
            QGuiApplication::clipboard()->clear();
        } else {
            QGuiApplication::clipboard()->setImage(image);
        }
        return true;
    }
};

// The shown windows of the program that tell of work under way: while a box asks the user, no
// work goes on, and such a window left standing under the box would say otherwise.
std::vector<QPointer<QWidget>> hideWindowsTellingOfWork() {
    std::vector<QPointer<QWidget>> hidden;
    for (const Ref<XbpWindow>& child : AppDesktop()->childList()) {
        QWidget* w = child->isCreated() ? child->widget() : nullptr;
        if (!w || !w->isVisible() || !w->property(kTellsOfWorkProperty).toBool()) continue;
        // A window manager that has not yet taken the window up would show it after all.
        awaitWindowManager(w->windowHandle(), true);
        w->hide();
        hidden.emplace_back(w);
    }
    return hidden;
}

// Back once the box is answered, where the program has not closed them meanwhile; a window
// manager must have let them go first, or it would not take them up again.
void showAgain(const std::vector<QPointer<QWidget>>& hidden) {
    for (const QPointer<QWidget>& w : hidden) {
        const XbpWindow* window = w ? GuiCore::registeredWindow(w) : nullptr;
        if (!window || !window->isCreated() || !window->isVisible()) continue;
        awaitWindowManager(w->windowHandle(), false);
        w->show();
    }
}

GuiService*& installed() {
    static GuiService* service = nullptr;
    return service;
}

}  // namespace

GuiService& guiService() {
    static QtService qtService;
    GuiService* service = installed();
    return service ? *service : qtService;
}

GuiService* setGuiService(GuiService* service) {
    GuiCore::state();  // with the service, the error handler that shows errors through it
    return std::exchange(installed(), service);
}

ServiceDialogScope::ServiceDialogScope() {
    // The first box hides them, and the last one to close shows them again.
    if (GuiCore::state().serviceDialogs++ == 0) {
        GuiCore::state().asideForBoxes = hideWindowsTellingOfWork();
    }
    if (QApplication::overrideCursor()) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        pointer_ = true;
    }
}

ServiceDialogScope::~ServiceDialogScope() {
    if (--GuiCore::state().serviceDialogs == 0) {
        showAgain(std::exchange(GuiCore::state().asideForBoxes, {}));
    }
    if (pointer_) QApplication::restoreOverrideCursor();
    // The keys go back to the program's window that has the focus, with its window made the
    // active one again: where no window manager hands them on, they would be left with no
    // window at all. A box or dialog still open keeps them.
    if (!QApplication::activeModalWidget()) SetAppFocus(SetAppFocus());
}

bool serviceDialogOpen() {
    return GuiCore::state().serviceDialogs > 0 || QApplication::activeModalWidget() != nullptr;
}

void MsgBox(std::string_view text, std::string_view title) {
    ServiceDialogScope open;
    guiService().msgBox(std::string(text), std::string(title));
}

int ConfirmBox(const Ref<XbpWindow>& owner, std::string_view text, std::string_view title,
               int buttons, int style) {
    // The style's lowest byte is the icon, the next one the default button; the higher bits
    // ask for modality, and every box here is application-modal.
    ServiceDialogScope open;
    const int count = static_cast<int>(buttonsOf(buttons).size());
    const int defaultButton = std::clamp((style & 0xF00) >> 8, 0, count - 1);
    return guiService().confirmBox(owner, std::string(text), std::string(title), buttons,
                                   style & 0xF0, defaultButton);
}

void TONE(double frequency, double duration) {
    guiService().tone(frequency, duration);
}
