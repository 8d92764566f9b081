// The base of every window: the window tree, names, geometry, colours, fonts, data links,
// and the dispatch of events to the callback slots.
#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "platform/gui/gui_internal.h"

namespace {

// Qt takes no widget larger than this; held to it, every position and size stays a whole
// number of pixels that an int holds, also after the sums of the coordinate conversion.
constexpr double kLargestPixel = QWIDGETSIZE_MAX;

// NaN and infinities become 0, because std::clamp would let NaN through and casting it to int is
// undefined. Halves round away from zero: 10.5 gives 11 and -10.5 gives -11.
double roundPixel(double v) {
    return std::isfinite(v) ? std::clamp(std::round(v), -kLargestPixel, kLargestPixel) : 0.0;
}
PosXY rounded(PosXY p) {
    return {roundPixel(p.x), roundPixel(p.y)};
}
SizeWH rounded(SizeWH s) {
    return {roundPixel(s.width), roundPixel(s.height)};
}

// A number never equals a text, and NIL equals nothing, not even NIL, so a search for NIL does not
// find the unnamed windows.
bool sameName(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) return a.num() == b.num();
    if (a.isText() && b.isText()) return a.text() == b.text();
    return false;
}

// Elements count from 1. Anything that is not an array yields 0, so a missing pair reads as (0,
// 0).
double pairElement(const Value& pair, std::size_t n) {
    return pair.isArray() ? pair.array().get(n).numOr(0) : 0.0;
}

// The callback slot of each event code.
constexpr std::pair<int, Slot XbpWindow::*> kSlots[] = {
    {kEventMotion, &XbpWindow::motion},
    {kEventLbDown, &XbpWindow::lbDown},
    {kEventRbDown, &XbpWindow::rbDown},
    {kEventKeyboard, &XbpWindow::keyboard},
    {kEventLbUp, &XbpWindow::lbUp},
    {kEventRbUp, &XbpWindow::rbUp},
    {kEventLbClick, &XbpWindow::lbClick},
    {kEventRbClick, &XbpWindow::rbClick},
    {kEventWheel, &XbpWindow::wheel},
    {kEventActivate, &XbpWindow::activate},
    {kEventSelected, &XbpWindow::selected},
    {kEventItemSelected, &XbpWindow::itemSelected},
    {kEventItemMarked, &XbpWindow::itemMarked},
    {kEventTabActivate, &XbpWindow::tabActivate},
    {kEventScroll, &XbpWindow::scroll},
    {kEventMove, &XbpWindow::move},
    {kEventResize, &XbpWindow::resize},
    {kEventPaint, &XbpWindow::paint},
    {kEventSetInputFocus, &XbpWindow::setInputFocus},
    {kEventKillInputFocus, &XbpWindow::killInputFocus},
    {kEventKillDisplayFocus, &XbpWindow::killDisplayFocus},
    {kEventClose, &XbpWindow::close},
};

// The help of the nearest window, from this one outward, that links to one.
void showHelpLink(const XbpWindow* window) {
    for (; window; window = window->parent().get()) {
        if (window->helpLink) {
            window->helpLink->showHelp();
            return;
        }
    }
}

// The result points into the window itself and is valid only as long as the window is; null means
// that the code has no callback slot.
const Slot* slotOf(const XbpWindow& window, int code) {
    for (const auto& [slotCode, slot] : kSlots) {
        if (slotCode == code) return &(window.*slot);
    }
    return nullptr;
}

Ref<XbpFont> windowFont(const std::string& compoundName) {
    auto font = make<XbpFont>();
    font->create(compoundName);
    return font;
}

}  // namespace

// Moves a rectangle into an area whose y axis points up, without changing its size. A 250 by 120
// window at (-10, 5) in a 200 by 100 area goes to (0, -20): its left edge is flush, and its top
// edge at -20 + 120 = 100 meets the top of the area. An empty area sets no limits.
PosXY placedInside(PosXY pos, SizeWH size, SizeWH area) {
    if (area.width <= 0 || area.height <= 0) return pos;
    // Each second limit wins: the left edge over the right one, the top over the bottom.
    pos.x = std::max(0.0, std::min(pos.x, area.width - size.width));
    pos.y = std::min(std::max(pos.y, 0.0), area.height - size.height);
    return pos;
}

PosXY PosXY::from(const Value& pair) {
    return {pairElement(pair, 1), pairElement(pair, 2)};
}
SizeWH SizeWH::from(const Value& pair) {
    return {pairElement(pair, 1), pairElement(pair, 2)};
}

// ---- Life cycle -----------------------------------------------------------------------------

XbpWindow::XbpWindow(Ref<XbpWindow> parent, Ref<XbpWindow> owner, PosXY pos, SizeWH size,
                     bool visible)
    : pos_(rounded(pos)),
      size_(rounded(size)),
      visible_(visible),
      parent_(std::move(parent)),
      owner_(std::move(owner)) {}

// The registries hold plain pointers to the window, so they are cleared first. The backing goes
// before the widget, which detaches a presentation space that a program may still hold.
XbpWindow::~XbpWindow() {
    GuiCore::forgetModal(this);
    forgetWhereKeysCameFrom(this);
    releaseBacking();
    deleteWidget();
}

void XbpWindow::create(Ref<XbpWindow> parent, Ref<XbpWindow> owner, PosXY pos, SizeWH size,
                       bool visible) {
    // A second call changes nothing, not even the stored geometry.
    if (created_) return;
    parent_ = std::move(parent);
    owner_ = std::move(owner);
    pos_ = rounded(pos);
    size_ = rounded(size);
    visible_ = visible;
    create();
}

// Builds the widget and then brings it up to the state stored so far, so members set before
// creation take effect here. A destroyed window is not created again.
void XbpWindow::create() {
    if (created_ || destroyed_) return;
    GuiState& st = GuiCore::state();
    if (!parent_) parent_ = st.desktop;
    // A parent that is not there (not made, or gone) takes no children.
    if (!parent_->isCreated()) return;
    // A child of the desktop gets no Qt parent and so becomes a top-level window.
    QWidget* qtParent = GuiCore::isDesktop(parent_.get()) ? nullptr : parent_->clientWidget();
    created_ = true;
    widget_ = createWidget(qtParent);
    parent_->addChild(Ref<XbpWindow>(this));
    // A window whose createWidget() returns nothing still counts as created and stands in the
    // tree; every later step needs a widget.
    if (!widget_) return;
    GuiCore::registerWidget(widget_, this);
    if (!font_.empty()) widget_->setFont(qFontOf(font_));
    widget_->setToolTip(toQString(tip_));
    // Must come before applyColors(), which for such windows redraws the backing image and does
    // nothing while there is none.
    if (keepsBackingImage()) resizeBacking();
    applyMembers();
    applyColors();
    // Corrects pos_ before placeWidget() uses it. Showing comes last but for afterCreate(), so the
    // window does not appear in a wrong place or colour.
    moveInsideParent();
    placeWidget();
    widget_->setEnabled(enabled_);
    widget_->setVisible(visible_);
    afterCreate();
}

void XbpWindow::configure() {
    if (!isCreated() || !widget_) return;
    applyMembers();
    applyColors();
    placeWidget();
}

void XbpWindow::destroy() {
    if (destroyed_) return;
    // The parent's child list may hold the last reference; without this one, delChild() could
    // delete the window in the middle of its own destruction.
    Ref<XbpWindow> keep(this);
    // Each child takes itself out of children_ through delChild(), which is what ends the loop.
    // The newest goes first.
    while (!children_.empty())
        children_.back()->destroy();
    if (parent_) parent_->delChild(keep);
    parent_ = nullptr;
    GuiCore::forgetModal(this);
    // Clearing the slots drops whatever the callbacks captured, including any reference back to
    // this window that would keep it alive. A callback now running is unaffected, since
    // invokeSlot() runs a copy.
    for (const auto& entry : kSlots)
        this->*entry.second = nullptr;
    dataLink = nullptr;
    destroyed_ = true;
    releaseBacking();
    GuiCore::deleteWidgetOf(this);
}

void XbpWindow::deleteWidget() {
    if (!widget_) return;
    // The widget may hold the focus: Qt reports its loss while deleting it, and the report
    // must not lead back to this window, which may be going itself.
    GuiCore::unregisterWidgets(widget_, this);
    delete widget_.data();
}

// ---- The window tree --------------------------------------------------------------------------

Ref<XbpWindow> XbpWindow::parent() const {
    // A window without a stored parent reports the desktop, even before creation. Only a destroyed
    // window and the desktop itself report none, which ends walks such as showHelpLink().
    if (parent_ || destroyed_ || GuiCore::isDesktop(this)) return parent_;
    return GuiCore::state().desktop;
}

void XbpWindow::setParent(Ref<XbpWindow> parent) {
    if (!parent) parent = GuiCore::state().desktop;
    // Before creation the parent is only noted; create() checks it and enters the window in its
    // child list.
    if (!created_) {
        parent_ = std::move(parent);
        return;
    }
    if (destroyed_ || !parent->isCreated() || parent == parent_) return;
    // Between delChild() and addChild() no list holds the window, so this reference keeps it
    // alive.
    Ref<XbpWindow> keep(this);
    parent_->delChild(keep);
    parent_ = parent;
    parent_->addChild(keep);
    if (!widget_) return;
    moveInsideParent();
    const bool topLevel = GuiCore::isDesktop(parent_.get());
    // Qt hides a widget when its parent changes and resets its position, so it has to be placed
    // and shown again afterwards.
    widget_->setParent(topLevel ? nullptr : parent_->clientWidget(),
                       topLevel ? Qt::Window : Qt::Widget);
    placeWidget();
    widget_->setVisible(visible_);
}

void XbpWindow::addChild(const Ref<XbpWindow>& child) {
    children_.push_back(child);
}

void XbpWindow::delChild(const Ref<XbpWindow>& child) {
    std::erase(children_, child);
}

// Looks at direct children only; of several with the same name, the one added first wins.
Ref<XbpWindow> XbpWindow::childFromName(const Value& name) const {
    for (const auto& child : children_) {
        if (sameName(child->name_, name)) return child;
    }
    return {};
}

void XbpWindow::setCaption(Value caption) {
    caption_ = std::move(caption);
    if (isCreated() && widget_) applyMembers();
}

void XbpWindow::setTipText(std::string_view text) {
    tip_ = text;
    if (isCreated() && widget_) widget_->setToolTip(toQString(tip_));
}

// ---- State ------------------------------------------------------------------------------------

void XbpWindow::show() {
    // Recorded even without a widget, so that create() can apply it; hide(), enable() and
    // disable() work the same way.
    visible_ = true;
    if (isCreated() && widget_) widget_->show();
}

void XbpWindow::hide() {
    visible_ = false;
    if (isCreated() && widget_) widget_->hide();
}

void XbpWindow::toFront() {
    if (isCreated() && widget_) widget_->raise();
}

void XbpWindow::enable() {
    enabled_ = true;
    if (isCreated() && widget_) widget_->setEnabled(true);
}

void XbpWindow::disable() {
    enabled_ = false;
    if (isCreated() && widget_) widget_->setEnabled(false);
}

// ---- Geometry ---------------------------------------------------------------------------------

void XbpWindow::setPos(PosXY pos) {
    setPosAndSize(pos, size_);
}

void XbpWindow::setSize(SizeWH size) {
    setPosAndSize(pos_, size);
}

void XbpWindow::setPosAndSize(PosXY pos, SizeWH size) {
    // Before creation the position is stored as given, and create() fits it into the parent once
    // that is settled.
    if (isCreated()) pos = insideParent(rounded(pos), rounded(size));
    placeAt(pos, size);
}

// Places the window without the limits of insideParent(). The comparison uses rounded values, so
// moving from 10 to 10.2 touches no widget and posts no event.
void XbpWindow::placeAt(PosXY pos, SizeWH size) {
    const PosXY oldPos = pos_;
    const SizeWH oldSize = size_;
    pos_ = rounded(pos);
    size_ = rounded(size);
    if (!isCreated() || (pos_ == oldPos && size_ == oldSize)) return;
    placeWidget();
    geometryChanged(oldPos, oldSize);
}

// Takes over geometry without calling placeWidget(), unlike placeAt(); the events and the resizing
// of the contents still follow.
void XbpWindow::setGeometryFromUser(PosXY pos, SizeWH size) {
    const PosXY oldPos = pos_;
    const SizeWH oldSize = size_;
    pos_ = rounded(pos);
    size_ = rounded(size);
    geometryChanged(oldPos, oldSize);
}

void XbpWindow::geometryChanged(PosXY oldPos, SizeWH oldSize) {
    // Backing image and children are adjusted before the events are posted. If both changed, the
    // move is posted before the resize, each with the old pair first and the new one second.
    if (!(size_ == oldSize)) sizeChanged(oldSize);
    if (!(pos_ == oldPos)) GuiCore::post(kEventMove, oldPos.toArray(), pos_.toArray(), this);
    if (!(size_ == oldSize)) GuiCore::post(kEventResize, oldSize.toArray(), size_.toArray(), this);
}

PosXY XbpWindow::insideParent(PosXY pos, SizeWH size) const {
    if (!keptInside() || !parent_) return pos;
    return placedInside(pos, size, parent_->clientArea());
}

// Changes only pos_ and posts the move; the caller must follow with placeWidget() for the widget
// to go there.
void XbpWindow::moveInsideParent() {
    const PosXY oldPos = pos_;
    pos_ = insideParent(pos_, size_);
    if (!(pos_ == oldPos)) GuiCore::post(kEventMove, oldPos.toArray(), pos_.toArray(), this);
}

void XbpWindow::placeWidget() {
    if (!widget_ || !parent_) return;
    // Positions count up from the parent's lower edge while Qt counts down from the top, so the
    // conversion needs the parent's height.
    QRect place = qtRect(pos_, size_, parent_->clientArea().height);
    if (const auto* canvas = dynamic_cast<const CanvasWidget*>(widget_->parentWidget())) {
        // Only the widget is shifted by the scroll offset; pos_ stays relative to the unscrolled
        // contents.
        place.translate(-canvas->scrolled());
    }
    widget_->setGeometry(place);
}

void XbpWindow::sizeChanged(SizeWH) {
    // The new image carries only what renderBacking() draws, so the program is asked to paint the
    // whole window again.
    if (keepsBackingImage()) {
        resizeBacking();
        GuiCore::postPaint(this, GuiCore::fullRect(this));
    }
    placeChildren();
}

// A child's y is measured from the lower edge, so a change of this window's height moves the
// child's widget even when its pos_ stays the same.
void XbpWindow::placeChildren() {
    for (const auto& child : children_) {
        child->moveInsideParent();
        child->placeWidget();
    }
}

// ---- Colours and fonts --------------------------------------------------------------------------

int XbpWindow::setColorFG(int colorNumber) {
    const int old = colorFG_;
    colorFG_ = colorNumber;
    if (isCreated()) applyColors();
    return old;
}

int XbpWindow::setColorBG(int colorNumber) {
    const int old = colorBG_;
    colorBG_ = colorNumber;
    if (isCreated()) {
        applyColors();
        // The background is the ground the program draws on: it draws again.
        if (keepsBackingImage()) GuiCore::postPaint(this, GuiCore::fullRect(this));
    }
    return old;
}

QColor XbpWindow::backgroundColor() const {
    return qColorOf(colorBG_, QApplication::palette().color(QPalette::Window));
}

QColor XbpWindow::foregroundColor() const {
    return qColorOf(colorFG_, QApplication::palette().color(QPalette::WindowText));
}

void XbpWindow::applyColors() {
    if (!widget_) return;
    // Windows with a backing image use the colours while drawing it, so a redraw takes the place
    // of a palette.
    if (keepsBackingImage()) {
        renderAndFlush();
        return;
    }
    // Starts from the application's palette and not the widget's present one, so going back to
    // kColorDefault removes a colour set earlier.
    QPalette pal = QApplication::palette(widget_);
    if (colorFG_ != kColorDefault) {
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            pal.setColor(role, foregroundColor());
        }
    }
    if (colorBG_ != kColorDefault) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            pal.setColor(role, backgroundColor());
        }
    }
    widget_->setAutoFillBackground(colorBG_ != kColorDefault);
    widget_->setPalette(pal);
}

// The window's own font, or else that of the nearest window outward which has one, or the default.
std::string XbpWindow::setFontCompoundName() const {
    for (const XbpWindow* w = this; w; w = w->parent_.get()) {
        if (!w->font_.empty()) return w->font_;
    }
    return std::string(kDefaultWindowFont);
}

// Returns the font in effect before, which may have been inherited. An empty name removes the
// window's own font, so the effective font is looked up again before it reaches the widget and the
// presentation space.
std::string XbpWindow::setFontCompoundName(std::string_view compoundName) {
    std::string old = setFontCompoundName();
    font_ = compoundName;
    const std::string now = setFontCompoundName();
    if (isCreated() && widget_) widget_->setFont(qFontOf(now));
    if (ps_) GraSetFont(*ps_, windowFont(now));
    return old;
}

// ---- Backing image --------------------------------------------------------------------------

void XbpWindow::resizeBacking() {
    const int w = std::max(0, static_cast<int>(size_.width));
    const int h = std::max(0, static_cast<int>(size_.height));
    std::unique_ptr<QImage> fresh;
    // QImage cannot have an empty size, so a window without width or height has no backing image,
    // and the code that draws checks for that.
    if (w > 0 && h > 0) {
        fresh = std::make_unique<QImage>(w, h, QImage::Format_ARGB32_Premultiplied);
        renderBacking(*fresh);
    }
    // The presentation space moves to the new image before the assignment below frees the old one;
    // in the other order it would point to a deleted image for a while.
    if (ps_) ps_->configure(fresh.get(), {}, kGraUnitPixel, this);
    backing_ = std::move(fresh);
}

void XbpWindow::releaseBacking() {
    if (ps_) ps_->configure(nullptr);
    backing_.reset();
}

void XbpWindow::endPainting() {
    if (ps_) ps_->endPaint();
}

void XbpWindow::renderAndFlush() {
    if (!backing_) return;
    // Qt allows one active painter per image, so the presentation space must let go before
    // renderBacking() opens its own.
    endPainting();
    renderBacking(*backing_);
    flushBacking();
}

// Creates the window's one presentation space on first use and hands out the same one afterwards.
// Nothing is actually locked; resizeBacking() keeps the space on the current image.
Ref<XbpPresSpace> XbpWindow::lockPS() {
    if (!ps_) {
        ps_ = make<XbpPresSpace>();
        ps_->create(backing_.get(), {}, kGraUnitPixel, this);
        GraSetFont(*ps_, windowFont(setFontCompoundName()));
    }
    return ps_;
}

void XbpWindow::unlockPS(const Ref<XbpPresSpace>& ps) {
    // Only the window's own space brings the image to the screen; a foreign or empty one is
    // ignored.
    if (ps && ps == ps_) flushBacking();
}

QImage XbpWindow::snapshot() {
    if (!isCreated() || !widget_) return {};
    endPainting();
    QImage picture(widget_->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    widget_->render(&picture, {}, {}, QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return picture;
}

// Finishes drawing on the image and asks Qt for a repaint, which comes later from the event loop.
// A null rectangle stands for the whole widget.
void XbpWindow::flushBacking(const QRect& imageRect) {
    endPainting();
    if (!isCreated() || !widget_) return;
    if (imageRect.isNull()) {
        widget_->update();
    } else {
        widget_->update(imageRect);
    }
}

void XbpWindow::invalidateRect(const Value& rect) {
    if (!isCreated()) return;
    GuiCore::postPaint(this, rect.isArray() ? rect : GuiCore::fullRect(this));
}

// ---- Data ---------------------------------------------------------------------------------------

Value XbpWindow::getData() {
    if (!isCreated()) return {};
    Value v = currentValue();
    // The link receives the value to store it; its own result is not used, and the caller gets
    // what the control holds.
    if (dataLink) dataLink(v);
    return v;
}

void XbpWindow::setData(const Value& value) {
    if (!isCreated()) return;
    // NIL with a data link means "load from the link"; without one, NIL itself is shown.
    showValue(value.isNil() && dataLink ? dataLink(Value()) : value);
}

// ---- Events -------------------------------------------------------------------------------------

void XbpWindow::handleEvent(int code, const Value& mp1, const Value& mp2) {
    if (!isCreated()) return;
    const Slot* slot = slotOf(*this, code);
    if (code == kEventPaint && backing_) {
        // Erase what the paint is about to draw again.
        endPainting();
        renderBacking(*backing_);
    }
    if (slot && *slot) GuiCore::invokeSlot(*slot, mp1, mp2, this);
    if (code == kEventPaint) flushBacking();
    if (code == kEventKeyboard && wholeOr(mp1, 0) == kKeyF1) showHelpLink(this);
    // isCreated() is asked again because the callback may just have destroyed the window.
    if (code == kEventKeyboard && wholeOr(mp1, 0) == kKeyEsc && isCreated()) {
        closeDialogOnEsc(this);
    }
}

void GuiCore::invokeSlot(const Slot& slot, const Value& mp1, const Value& mp2, XbpWindow* w) {
    // A copy: the callback may destroy the window and with it the slot it runs in.
    const Slot run = slot;
    // Counts nested callbacks, since one may run events that call another. The destructor also
    // runs when the callback throws, and only the outermost one deletes the retired widgets, when
    // no callback is running any more.
    struct Running {
        Running() { ++state().callbacks; }
        ~Running() {
            if (--state().callbacks == 0) deleteRetiredWidgets();
        }
    } running;
    // A standard exception from the callback is reported and stops here, so it does not pass
    // through Qt's event handling.
    try {
        run(mp1, mp2, Ref<XbpWindow>(w));
    } catch (const std::exception& e) {
        reportError(e.what());
    }
}

// Deletes the widget at once if no callback is running. Otherwise a signal of that very widget may
// be further up the call stack, so the widget is hidden and kept until the outermost callback
// returns.
void GuiCore::deleteWidgetOf(XbpWindow* window) {
    GuiState& st = state();
    if (window->widget_) leaveKeys(window, window->widget_);
    forgetWhereKeysCameFrom(window);
    if (st.callbacks == 0 || !window->widget_) {
        window->deleteWidget();
        return;
    }
    // Hidden and out of the registry, the widget takes no input and leads no event back to
    // the window, which the list keeps alive for the widget's signals until then.
    QWidget* widget = window->widget_;
    unregisterWidgets(widget, window);
    widget->hide();
    st.retired.push_back(Ref<XbpWindow>(window));
}

void GuiCore::deleteRetiredWidgets() {
    // The list is emptied before the deletions start, so a window retired meanwhile goes into a
    // fresh list and does not disturb this loop.
    for (const Ref<XbpWindow>& window : std::exchange(state().retired, {}))
        window->deleteWidget();
}

// ---- The desktop
// ----------------------------------------------------------------------------------

XbpDesktop::XbpDesktop() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect r = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    size_ = {static_cast<double>(r.width()), static_cast<double>(r.height())};
    created_ = true;
}

QImage XbpDesktop::snapshot() {
    QImage screen(static_cast<int>(size_.width), static_cast<int>(size_.height),
                  QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::transparent);
    QPainter p(&screen);
    // Pictures are laid down in the order of the child list, so where windows overlap, the one
    // added later covers the earlier.
    for (const auto& window : children_) {
        if (!window->isVisible()) continue;
        const QImage picture = window->snapshot();
        if (picture.isNull()) continue;
        const QRect place = qtRect(window->pos_, window->size_, size_.height);
        p.drawImage(place.topLeft(), picture);
    }
    return screen;
}

// ---- Canvas
// ---------------------------------------------------------------------------------------

CanvasWidget::CanvasWidget(XbpWindow* window, QWidget* parent) : QWidget(parent), window_(window) {
    // The canvas covers its whole area from the image, so Qt need not erase it first, which avoids
    // flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports mouse moves only while a button is held.
    setMouseTracking(true);
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    const QImage* image = window_->backingImage();
    if (!image) return;
    QPainter painter(this);
    // Image and widget share the same pixel coordinates, so just the exposed part is copied,
    // unscaled.
    painter.drawImage(event->rect(), *image, event->rect());
}

void CanvasWidget::showEvent(QShowEvent*) {
    GuiCore::postPaint(window_, GuiCore::fullRect(window_));
    updateScrollingSoon();
}

void CanvasWidget::changeEvent(QEvent* event) {
    // The backing image may be drawn with the widget's font and palette, so it has to be made
    // anew. During create() the font is set before there is an image, and the redraw then does
    // nothing.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        GuiCore::renderAndFlush(window_);
    }
    QWidget::changeEvent(event);
}

// The canvas takes the mouse itself, so that a click on it never reaches the window below.
void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}
void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

// Tab from a control inside: Qt's chain runs in the order the controls were made, which is
// not the order they stand in.
bool CanvasWidget::focusNextPrevChild(bool next) {
    return tabInScreenOrder(next) || QWidget::focusNextPrevChild(next);
}

QWidget* XbpDrawingArea::createWidget(QWidget* qtParent) {
    auto* canvas = new CanvasWidget(this, qtParent);
    // A click gives the drawing area the keyboard, but Tab passes it by.
    canvas->setFocusPolicy(Qt::ClickFocus);
    canvas->watchSiblings();
    return canvas;
}
