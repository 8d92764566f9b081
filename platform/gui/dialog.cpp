// XbpDialog: a top-level window on the desktop, or a frame inside another window that the
// user can move, resize and close. Either way its size is the outer size and its drawing area
// fills the client area inside the frame and below the menu bar.
#include <qdrawutil.h>

#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QWindow>

#include "platform/gui/gui_internal.h"

namespace {

constexpr int kGrip = kDialogBorder + 2;  // the band along a frame's edge that resizes it
constexpr int kCorner = 14;

enum Edge { kNoEdge = 0, kLeft = 1, kRight = 2, kTop = 4, kBottom = 8, kTitle = 16 };

Qt::CursorShape cursorFor(int edges) {
    if ((edges & (kLeft | kTop)) == (kLeft | kTop) ||
        (edges & (kRight | kBottom)) == (kRight | kBottom)) {
        return Qt::SizeFDiagCursor;
    }
    if ((edges & (kRight | kTop)) == (kRight | kTop) ||
        (edges & (kLeft | kBottom)) == (kLeft | kBottom)) {
        return Qt::SizeBDiagCursor;
    }
    if (edges & (kLeft | kRight)) return Qt::SizeHorCursor;
    if (edges & (kTop | kBottom)) return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

// A size limit in one direction: none (Qt's largest widget) for 0, never below `least`.
int limitOr(double limit, int least) {
    if (limit <= 0) return QWIDGETSIZE_MAX;
    return std::max(least, static_cast<int>(std::min<double>(limit, QWIDGETSIZE_MAX)));
}

// The X window type a toolbar asks for, as Qt's X platform reads it from a window's
// property at each change of the window's flags: a window manager that gives every dialog a
// minimize and a maximize button whatever the window asks for (openbox) offers a toolbar
// neither, and still draws its title and close box.
constexpr const char* kX11WindowTypeProperty = "_q_xcb_wm_window_type";
constexpr int kX11ToolbarType = 0x8;

int titleHeight(const XbpDialog* d) {
    return d->titleBar ? kDialogTitleHeight : 0;
}

// The size of a top-level dialog's widget for an outer size: without the border and title
// bar that the window manager draws around it.
QSize widgetSizeOf(const XbpDialog* d, SizeWH outer) {
    return QSize(std::max(0, static_cast<int>(outer.width) - 2 * kDialogBorder),
                 std::max(0, static_cast<int>(outer.height) - 2 * kDialogBorder - titleHeight(d)));
}

}  // namespace

// The Qt widget of a dialog. As a frame it draws its border and title bar and lets the user
// move and resize it; as a top-level window it reports what the window manager did.
class DialogWidget : public QWidget {
  public:
    DialogWidget(XbpDialog* dialog, QWidget* parent)
        : QWidget(parent, parent ? Qt::Widget : Qt::Window), dialog_(dialog) {
        setMouseTracking(true);
        closeBox_ = new QToolButton(this);
        closeBox_->setText(QString(QChar(0x00D7)));
        closeBox_->setAutoRaise(true);
        closeBox_->setFocusPolicy(Qt::NoFocus);
        QObject::connect(closeBox_, &QToolButton::clicked, closeBox_, [this] {
            if (!GuiCore::blockedByModal(dialog_)) GuiCore::post(kEventClose, {}, {}, dialog_);
        });
        // Qt gives the keys of a press on the box, which takes none, to the window around the
        // frame: the frame that had them would be left without them, also after a press
        // released off the box, and closed by the box it would have none to hand on.
        QObject::connect(closeBox_, &QToolButton::pressed, closeBox_, keepKeysWhereTheyWere);
    }

    bool frameMode() const { return !isWindow(); }

    void layout(QWidget* menuBar, QWidget* client) {
        const int inset = frameMode() ? kDialogBorder : 0;
        const int top = inset + (frameMode() ? titleHeight(dialog_) : 0);
        const int barHeight = menuBar ? menuBar->height() : 0;
        const int innerWidth = std::max(0, width() - 2 * inset);
        if (menuBar) menuBar->setGeometry(inset, top, innerWidth, barHeight);
        if (client) {
            client->setGeometry(inset, top + barHeight, innerWidth,
                                std::max(0, height() - top - barHeight - inset));
        }
        const int box = kDialogTitleHeight - 6;
        closeBox_->setGeometry(width() - inset - box - 2, inset + 3, box, box);
        closeBox_->setVisible(frameMode() && dialog_->titleBar && dialog_->sysMenu);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!frameMode()) return;
        QPainter p(this);
        const QPalette& pal = palette();
        qDrawWinPanel(&p, rect(), pal, false, &pal.brush(QPalette::Window));
        if (!dialog_->titleBar) return;
        const bool active = isAncestorOf(QApplication::focusWidget());
        const QRect bar(kDialogBorder, kDialogBorder, width() - 2 * kDialogBorder,
                        kDialogTitleHeight);
        p.fillRect(bar, active ? pal.color(QPalette::Highlight) : pal.color(QPalette::Mid));
        p.setPen(active ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Window));
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        const QRect text = bar.adjusted(6, 0, -(kDialogTitleHeight + 4), 0);
        p.drawText(
            text, Qt::AlignLeft | Qt::AlignVCenter,
            p.fontMetrics().elidedText(toQString(dialog_->title()), Qt::ElideRight, text.width()));
    }

    // A press on the frame (its title bar or its edges) makes it the active one, with the keys
    // where they were in it, as a click into it does.
    void mousePressEvent(QMouseEvent* ev) override {
        if (!frameMode() || ev->button() != Qt::LeftButton) return;
        edges_ = hit(ev->position().toPoint());
        start_ = ev->globalPosition().toPoint();
        startGeometry_ = geometry();
        raise();
        SetAppFocus(Ref<XbpWindow>(dialog_));
        ev->accept();
    }

    void mouseMoveEvent(QMouseEvent* ev) override {
        if (!frameMode()) return;
        if (edges_ == kNoEdge) {
            setCursor(cursorFor(hit(ev->position().toPoint())));
            return;
        }
        const QPoint d = ev->globalPosition().toPoint() - start_;
        QRect r = startGeometry_;
        if (edges_ & kTitle) {
            r.translate(d);
        } else {
            const int minW =
                std::max(static_cast<int>(dialog_->minSize.width), 2 * kDialogBorder + 60);
            const int minH = std::max(static_cast<int>(dialog_->minSize.height),
                                      dialog_->frameTop() + kDialogBorder + 10);
            const int maxW = limitOr(dialog_->maxSize.width, minW);
            const int maxH = limitOr(dialog_->maxSize.height, minH);
            if (edges_ & kLeft) {
                r.setLeft(std::clamp(r.left() + d.x(), r.right() - maxW + 1, r.right() - minW + 1));
            }
            if (edges_ & kRight) {
                r.setRight(std::clamp(r.right() + d.x(), r.left() + minW - 1, r.left() + maxW - 1));
            }
            if (edges_ & kTop) {
                r.setTop(std::clamp(r.top() + d.y(), r.bottom() - maxH + 1, r.bottom() - minH + 1));
            }
            if (edges_ & kBottom) {
                r.setBottom(std::clamp(r.bottom() + d.y(), r.top() + minH - 1, r.top() + maxH - 1));
            }
        }
        if (const auto* canvas = dynamic_cast<const CanvasWidget*>(parentWidget())) {
            r.translate(canvas->scrolled());
        }
        const double areaHeight = parentWidget()->height();
        GuiCore::userPlacement(dialog_,
                               {static_cast<double>(r.x()), areaHeight - r.y() - r.height()},
                               {static_cast<double>(r.width()), static_cast<double>(r.height())});
        ev->accept();
    }

    void mouseReleaseEvent(QMouseEvent* ev) override {
        edges_ = kNoEdge;
        ev->accept();
    }

    void resizeEvent(QResizeEvent*) override { reportGeometry(); }
    void moveEvent(QMoveEvent*) override { reportGeometry(); }

    void changeEvent(QEvent* ev) override {
        if (ev->type() == QEvent::ActivationChange && isWindow() && !isActiveWindow()) {
            GuiCore::post(kEventKillDisplayFocus, {}, {}, dialog_);
        }
        QWidget::changeEvent(ev);
    }

  private:
    int hit(QPoint p) const {
        int edges = kNoEdge;
        if (dialog_->isSizeable()) {
            const bool nearLeft = p.x() < kGrip, nearRight = p.x() >= width() - kGrip;
            const bool nearTop = p.y() < kGrip, nearBottom = p.y() >= height() - kGrip;
            const bool cornerX = p.x() < kCorner || p.x() >= width() - kCorner;
            const bool cornerY = p.y() < kCorner || p.y() >= height() - kCorner;
            if (nearLeft || (cornerY && p.x() < kCorner && (nearTop || nearBottom))) edges |= kLeft;
            if (nearRight || (cornerY && p.x() >= width() - kCorner && (nearTop || nearBottom))) {
                edges |= kRight;
            }
            if (nearTop || (cornerX && (nearLeft || nearRight) && p.y() < kCorner)) edges |= kTop;
            if (nearBottom || (cornerX && (nearLeft || nearRight) && p.y() >= height() - kCorner)) {
                edges |= kBottom;
            }
        }
        if (edges == kNoEdge && dialog_->titleBar && p.y() < kDialogBorder + kDialogTitleHeight) {
            edges = kTitle;
        }
        return edges;
    }

    // A top-level window moved or resized by the window manager (or by the program). Its
    // client area is what Qt places reliably; the frame around it is the nominal one.
    void reportGeometry() {
        if (frameMode() || !dialog_->isCreated()) return;
        const int title = titleHeight(dialog_);
        const QRect client = geometry();
        const SizeWH outer{static_cast<double>(client.width() + 2 * kDialogBorder),
                           static_cast<double>(client.height() + 2 * kDialogBorder + title)};
        const double frameTop = client.y() - kDialogBorder - title;
        const double screenHeight = AppDesktop()->currentSize().height;
        GuiCore::userGeometry(dialog_,
                              {static_cast<double>(client.x() - kDialogBorder),
                               screenHeight - frameTop - outer.height},
                              outer);
    }

    XbpDialog* dialog_;
    QToolButton* closeBox_;
    int edges_ = kNoEdge;
    QPoint start_;
    QRect startGeometry_;
};

int menuBarHeight(const XbpMenuBar* bar) {
    return bar && bar->isCreated() && bar->widget() ? bar->widget()->height() : 0;
}

// ---- XbpDialog --------------------------------------------------------------------------------

void XbpDialog::setTitle(std::string title) {
    title_ = std::move(title);
    if (isCreated() && widget()) applyMembers();
}

bool XbpDialog::isTopLevel() const {
    return GuiCore::isDesktop(parent().get());
}

int XbpDialog::frameTop() const {
    return kDialogBorder + titleHeight(this) + menuBarHeight(menuBar_.get());
}

SizeWH XbpDialog::clientSize() const {
    return {std::max(0.0, size_.width - 2 * kDialogBorder),
            std::max(0.0, size_.height - frameTop() - kDialogBorder)};
}

QWidget* XbpDialog::createWidget(QWidget* qtParent) {
    auto* frame = new DialogWidget(this, qtParent);
    client_ = new QWidget(frame);
    GuiCore::registerWidget(client_, this);
    return frame;
}

void XbpDialog::afterCreate() {
    lastClient_ = clientSize();
    drawingArea_ =
        make<XbpDrawingArea>(Ref<XbpWindow>(this), Ref<XbpWindow>(), PosXY{}, lastClient_);
    drawingArea_->create();
    if (modalState_ == kAppModal) GuiCore::state().modal.push_back(this);
}

void XbpDialog::applyMembers() {
    QWidget* w = widget();
    w->setWindowTitle(toQString(title_));
    if (const QImage picture = resourceImage(icon); !picture.isNull()) {
        w->setWindowIcon(QIcon(QPixmap::fromImage(picture)));
    }
    if (isTopLevel()) applyWindowFlags();
    w->update();
}

// A modal window on the desktop is a dialog window that the window manager keeps over the
// window it blocks: else a click on that window, or a box that belongs to it, brings that
// window to the front and hides the modal one, which still takes all the input. It stays a
// dialog window when it leaves modal state, which it mostly does to close: made a plain window
// again, it would first be shown anew. A window made anew forgets that its place was the
// frame's: placed again, it does not slide by the window manager's title bar.
void XbpDialog::applyWindowFlags() {
    QWidget* w = widget();
    const bool dialog = modalState_ == kAppModal || w->windowType() == Qt::Dialog;
    Qt::WindowFlags flags = (dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint;
    if (!titleBar) flags |= Qt::FramelessWindowHint;
    flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (sysMenu) flags |= Qt::WindowCloseButtonHint;
    if (minButton) flags |= Qt::WindowMinimizeButtonHint;
    if (maxButton) flags |= Qt::WindowMaximizeButtonHint;
    const bool shown = w->isVisible();
    if (w->property(kTellsOfWorkProperty).toBool()) {
        w->winId();
        w->windowHandle()->setProperty(kX11WindowTypeProperty, kX11ToolbarType);
    }
    if (w->windowFlags() != flags) {
        if (shown) awaitWindowManager(w->windowHandle(), true);
        w->setWindowFlags(flags);
        placeWidget();
    }
    if (shown && w->isVisible()) return;
    standOverBlocked();
    if (!shown) return;
    awaitWindowManager(w->windowHandle(), false);
    w->show();
}

// The window manager reads the window that a dialog window stands over when it is shown.
void XbpDialog::standOverBlocked() {
    QWidget* w = widget();
    if (w->windowType() != Qt::Dialog) return;
    w->winId();
    QWidget* over = GuiCore::modalParent(owner().get(), w);
    w->windowHandle()->setTransientParent(over ? over->windowHandle() : nullptr);
}

void XbpDialog::placeWidget() {
    auto* frame = static_cast<DialogWidget*>(widget());
    if (!frame) return;
    if (isTopLevel()) {
        const QSize inner = widgetSizeOf(this, size_);
        if (isSizeable()) {
            frame->setMinimumSize(widgetSizeOf(this, minSize));
            const QSize most = widgetSizeOf(this, maxSize);
            frame->setMaximumSize(maxSize.width > 0 ? most.width() : QWIDGETSIZE_MAX,
                                  maxSize.height > 0 ? most.height() : QWIDGETSIZE_MAX);
        } else {
            frame->setFixedSize(inner);
        }
        const double frameTop = AppDesktop()->currentSize().height - pos_.y - size_.height;
        frame->setGeometry(
            QRect(QPoint(static_cast<int>(pos_.x) + kDialogBorder,
                         static_cast<int>(frameTop) + kDialogBorder + titleHeight(this)),
                  inner));
    } else {
        XbpWindow::placeWidget();
    }
    layoutFrame();
}

void XbpDialog::layoutFrame() {
    auto* frame = static_cast<DialogWidget*>(widget());
    if (!frame) return;
    frame->layout(menuBar_ && menuBar_->isCreated() ? menuBar_->widget() : nullptr, client_);
}

void XbpDialog::sizeChanged(SizeWH) {
    layoutFrame();
    clientChanged();
}

void XbpDialog::clientChanged() {
    const SizeWH client = clientSize();
    if (drawingArea_ && drawingArea_->isCreated()) {
        const SizeWH da = drawingArea_->currentSize();
        drawingArea_->setSize({da.width + client.width - lastClient_.width,
                               da.height + client.height - lastClient_.height});
    }
    lastClient_ = client;
    placeChildren();
}

Ref<XbpMenuBar> XbpDialog::menuBar() {
    if (menuBar_ || !isCreated()) return menuBar_;
    menuBar_ = make<XbpMenuBar>(Ref<XbpWindow>(this));
    menuBar_->create();
    layoutFrame();
    clientChanged();
    return menuBar_;
}

void XbpDialog::setModalState(int state) {
    modalState_ = state;
    GuiCore::forgetModal(this);
    if (state == kAppModal && isCreated()) GuiCore::state().modal.push_back(this);
    if (isCreated() && widget() && isTopLevel()) applyWindowFlags();
}

int XbpDialog::getFrameState() const {
    if (!isCreated() || !widget() || !isTopLevel()) return 1;
    if (widget()->isMaximized()) return 2;
    return widget()->isMinimized() ? 3 : 1;
}

QImage XbpDialog::snapshot() {
    if (!isCreated() || !widget() || !isTopLevel()) return XbpWindow::snapshot();
    const QImage client = XbpWindow::snapshot();
    QImage picture(static_cast<int>(size_.width), static_cast<int>(size_.height),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(widget()->palette().color(QPalette::Window));
    QPainter p(&picture);
    p.drawImage(QPoint(kDialogBorder, kDialogBorder + titleHeight(this)), client);
    return picture;
}

void XbpDialog::show() {
    if (isCreated() && widget() && isTopLevel() && !widget()->isVisible()) standOverBlocked();
    XbpWindow::show();
    if (!isCreated() || !widget()) return;
    if (!isTopLevel()) {
        widget()->raise();
        return;
    }
    // The newest modal window takes the keys, also where no window manager hands them to it.
    if (modalState_ == kAppModal) widget()->activateWindow();
}
