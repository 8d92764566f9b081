// Scroll bars of a drawing area whose frames reach past its edges: the main window made smaller
// than a form keeps the form's title bar inside, and its bars reach the rest of it. Everything
// inside the area scrolls together; the program's places of the frames stay as they were.
#include <QChildEvent>
#include <QCoreApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <iterator>

#include "platform/gui/gui_internal.h"

namespace {

bool isFrame(const QWidget* widget) {
    const auto* dialog = dynamic_cast<const XbpDialog*>(GuiCore::registeredWindow(widget));
    return dialog && dialog->widget() == widget;
}

// How far to move a view of `viewLength` from `start` along one axis so that the stretch from
// `from` to `to` is in it, its start where it does not fit.
int shiftToShow(int from, int to, int start, int viewLength) {
    if (to - from > viewLength || from < start) return from - start;
    if (to > start + viewLength) return to - (start + viewLength);
    return 0;
}

}  // namespace

// The bars stand beside the area, in the window around it. The windows beside it are watched no
// more before they go: a bar on its way out is no bar to ask about.
CanvasWidget::~CanvasWidget() {
    if (QWidget* parent = parentWidget()) {
        parent->removeEventFilter(this);
        for (QObject* sibling : parent->children())
            sibling->removeEventFilter(this);
    }
    delete horizontal_.data();
    delete vertical_.data();
    delete corner_.data();
}

void CanvasWidget::hideEvent(QHideEvent*) {
    updateScrollingSoon();
}

void CanvasWidget::resizeEvent(QResizeEvent*) {
    updateScrollingSoon();
}

void CanvasWidget::moveEvent(QMoveEvent*) {
    updateScrollingSoon();
}

// The wheel over the area around the frames scrolls it, as it scrolls a list.
void CanvasWidget::wheelEvent(QWheelEvent* event) {
    QScrollBar* shown = vertical_ && vertical_->isVisible()       ? vertical_.data()
                        : horizontal_ && horizontal_->isVisible() ? horizontal_.data()
                                                                  : nullptr;
    if (!shown) {
        QWidget::wheelEvent(event);
        return;
    }
    QCoreApplication::sendEvent(shown, event);
}

// Frames come and go, move, change their size, show and hide.
bool CanvasWidget::event(QEvent* event) {
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (event->type() == QEvent::ChildAdded && child->isWidgetType()) {
            child->installEventFilter(this);
        }
        updateScrollingSoon();
    }
    return QWidget::event(event);
}

bool CanvasWidget::eventFilter(QObject* object, QEvent* event) {
    const bool beside =
        parentWidget() && object->parent() == parentWidget() && object != this && !isOwnBar(object);
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            if (object->parent() == this || beside) updateScrollingSoon();
            break;
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
            if (object != parentWidget()) break;
            if (QObject* child = static_cast<QChildEvent*>(event)->child();
                event->type() == QEvent::ChildAdded && child->isWidgetType()) {
                child->installEventFilter(this);
            }
            updateScrollingSoon();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(object, event);
}

void CanvasWidget::watchSiblings() {
    QWidget* parent = parentWidget();
    if (!parent) return;
    parent->installEventFilter(this);
    for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling != this) sibling->installEventFilter(this);
    }
}

bool CanvasWidget::isOwnBar(const QObject* object) const {
    return object && (object == horizontal_ || object == vertical_ || object == corner_);
}

// The main window's status line grows upward over the area's foot to show a long note whole;
// the bars stand above it, and the frames scroll into what it leaves free. A window beside the
// area covers its foot where it stands in front of it and reaches its bottom edge, or reaches
// down to a window that does so.
int CanvasWidget::coveredFoot() const {
    const QWidget* parent = parentWidget();
    if (!parent) return 0;
    const QRect place = geometry();
    const QObjectList& siblings = parent->children();
    const auto inFront = std::next(std::ranges::find(siblings, this));
    int covered = 0;
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = inFront; it < siblings.end(); ++it) {
            const auto* sibling = qobject_cast<const QWidget*>(*it);
            if (!sibling || sibling->isHidden() || isOwnBar(sibling)) continue;
            const QRect over = sibling->geometry() & place;
            if (over.isEmpty() || over.bottom() + covered < place.bottom()) continue;
            const int foot = place.bottom() + 1 - over.top();
            grew = grew || foot > covered;
            covered = std::max(covered, foot);
        }
    }
    return std::min(covered, place.height());
}

void CanvasWidget::updateScrollingSoon() {
    if (updatePending_) return;
    updatePending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (updatePending_) updateScrolling();
    });
}

QRect CanvasWidget::framesExtent(const QRect& view) const {
    QRect extent = view;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && isFrame(child)) extent |= child->geometry().translated(scrolled_);
    }
    return extent;
}

QScrollBar* CanvasWidget::bar(Qt::Orientation orientation) {
    QPointer<QScrollBar>& held = orientation == Qt::Horizontal ? horizontal_ : vertical_;
    if (held || !parentWidget()) return held;
    held = new QScrollBar(orientation, parentWidget());
    held->setFocusPolicy(Qt::NoFocus);
    held->hide();
    QObject::connect(held, &QScrollBar::valueChanged, this, [this, orientation](int value) {
        scrollTo(orientation == Qt::Horizontal ? QPoint(value, scrolled_.y())
                                               : QPoint(scrolled_.x(), value));
    });
    return held;
}

void CanvasWidget::updateScrolling() {
    updatePending_ = false;
    const QRect free = rect().adjusted(0, 0, 0, -coveredFoot());
    const QRect extent = isVisible() ? framesExtent(free) : free;
    const int thickness = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool across = extent.width() > width();
    const bool down = extent.height() > free.height() - (across ? thickness : 0);
    across = extent.width() > width() - (down ? thickness : 0);
    const QSize view(width() - (down ? thickness : 0), free.height() - (across ? thickness : 0));
    const QRect place = geometry();
    const struct {
        Qt::Orientation orientation;
        bool shown;
        int first, last, page;  // the scroll positions, the view's length
        QRect at;
    } bars[] = {
        {Qt::Horizontal, across, extent.left(), extent.right() + 1 - view.width(), view.width(),
         QRect(place.left(), place.top() + view.height(), view.width(), thickness)},
        {Qt::Vertical, down, extent.top(), extent.bottom() + 1 - view.height(), view.height(),
         QRect(place.left() + view.width(), place.top(), thickness, view.height())},
    };
    QPoint wanted;
    for (const auto& b : bars) {
        const int now = b.orientation == Qt::Horizontal ? scrolled_.x() : scrolled_.y();
        const int value = b.shown ? std::clamp(now, b.first, b.last) : 0;
        (b.orientation == Qt::Horizontal ? wanted.rx() : wanted.ry()) = value;
        QScrollBar* scrollBar =
            b.shown ? bar(b.orientation)
                    : (b.orientation == Qt::Horizontal ? horizontal_.data() : vertical_.data());
        if (!scrollBar) continue;
        if (!b.shown) {
            scrollBar->hide();
            continue;
        }
        const QSignalBlocker quiet(scrollBar);
        scrollBar->setRange(b.first, b.last);
        scrollBar->setPageStep(b.page);
        scrollBar->setSingleStep(20);
        scrollBar->setValue(value);
        scrollBar->setGeometry(b.at);
        scrollBar->show();
        scrollBar->raise();
    }
    if (across && down && !corner_ && parentWidget()) {
        corner_ = new QWidget(parentWidget());
        corner_->setAutoFillBackground(true);
    }
    if (corner_) {
        corner_->setGeometry(place.left() + view.width(), place.top() + view.height(), thickness,
                             thickness);
        corner_->setVisible(across && down);
        corner_->raise();
    }
    scrollTo(wanted);
}

void CanvasWidget::scrollTo(QPoint point) {
    const QPoint by = point - scrolled_;
    if (by.isNull()) return;
    scrolled_ = point;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->move(child->pos() - by);
    for (QScrollBar* scrollBar : {horizontal_.data(), vertical_.data()}) {
        if (!scrollBar) continue;
        const QSignalBlocker quiet(scrollBar);
        scrollBar->setValue(scrollBar->orientation() == Qt::Horizontal ? point.x() : point.y());
    }
}

void CanvasWidget::bringIntoView(const QWidget* widget) {
    if (!widget || !isAncestorOf(widget)) return;
    updateScrolling();
    const bool across = horizontal_ && horizontal_->isVisible();
    const bool down = vertical_ && vertical_->isVisible();
    if (!across && !down) return;
    const QSize view(down ? vertical_->x() - x() : width(),
                     across ? horizontal_->y() - y() : height() - coveredFoot());
    const QRect place(widget->mapTo(this, QPoint(0, 0)), widget->size());
    QPoint to = scrolled_;
    if (across) {
        to.rx() += shiftToShow(place.left(), place.right() + 1, 0, view.width());
        to.setX(std::clamp(to.x(), horizontal_->minimum(), horizontal_->maximum()));
    }
    if (down) {
        to.ry() += shiftToShow(place.top(), place.bottom() + 1, 0, view.height());
        to.setY(std::clamp(to.y(), vertical_->minimum(), vertical_->maximum()));
    }
    scrollTo(to);
}
