// XbpTabPage: pages of one parent lie on top of each other; a minimized page is cut down to
// its tab, so the pages below show through and take the clicks.
#include <qdrawutil.h>

#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/gui_internal.h"

namespace {

// Draws the tab and body of one page and turns clicks on the tab into events. It keeps no state of
// its own: the tab rectangle, caption and minimized flag are read from the page each time, so the
// page must outlive its use of the widget.
class TabPageWidget : public QWidget {
  public:
    TabPageWidget(XbpTabPage* page, QWidget* parent) : QWidget(parent), page_(page) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QPalette& pal = palette();
        const QRect tab = page_->tabRect();
        if (!page_->isMinimized()) {
            // The body begins on the tab's last row, so the two overlap by one pixel; the tab is
            // painted afterwards and covers that row.
            const QRect body = rect().adjusted(0, tab.height() - 1, 0, 0);
            p.fillRect(body, pal.color(QPalette::Window));
            qDrawWinPanel(&p, body, pal, false);
        }
        p.fillRect(
            tab, page_->isMinimized() ? pal.color(QPalette::Button) : pal.color(QPalette::Window));
        qDrawShadeRect(&p, tab, pal, false, 1);
        p.setPen(pal.color(QPalette::ButtonText));
        p.drawText(tab, Qt::AlignCenter, qtextOf(page_->caption()));
    }

    void mousePressEvent(QMouseEvent* ev) override {
        if (ev->button() == Qt::LeftButton && page_->tabRect().contains(ev->position().toPoint())) {
            GuiCore::post(kEventTabActivate, {}, {}, page_);
        }
        // Accepted even outside the tab or for another button, so the press does not travel on to
        // the parent widget.
        ev->accept();
    }

    // The tab's edges are percentages of the page width, so a mask made for the old width would no
    // longer fit.
    void resizeEvent(QResizeEvent*) override { applyMask(); }

  public:
    void applyMask() {
        if (page_->isMinimized()) {
            setMask(QRegion(page_->tabRect()));
        } else {
            clearMask();
        }
        update();
    }

  private:
    XbpTabPage* page_;
};

}  // namespace

QWidget* XbpTabPage::createWidget(QWidget* qtParent) {
    return new TabPageWidget(this, qtParent);
}

void XbpTabPage::applyMembers() {
    static_cast<TabPageWidget*>(widget())->applyMask();
}

// The offsets are percentages cut from the left and right of the page. With a width of 400,
// preOffset 20 and postOffset 60 the tab runs from 80 to 160. Offsets that together pass 100 give
// width 0, never a negative one.
QRect XbpTabPage::tabRect() const {
    const int w = static_cast<int>(size_.width);
    const int height =
        tabHeight > 0 ? tabHeight : (widget() ? widget()->fontMetrics().height() : 14) + 8;
    const int left = static_cast<int>(w * preOffset / 100);
    const int right = static_cast<int>(w * (100 - postOffset) / 100);
    return QRect(left, 0, std::max(0, right - left), height);
}

void XbpTabPage::maximize() {
    // Set even before creation: create() calls applyMembers(), which then applies the mask for the
    // stored state.
    minimized = false;
    if (!isCreated()) return;
    applyMembers();
    widget()->raise();
}

void XbpTabPage::minimize() {
    minimized = true;
    if (isCreated()) applyMembers();
}
