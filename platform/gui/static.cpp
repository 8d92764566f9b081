// XbpStatic: what its type shows (text, group box, boxes, lines) is drawn into its backing
// image, on which the program may draw further.
#include <qdrawutil.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/gui/gui_internal.h"

namespace {

// Translates the option bits to Qt flags. The lowest two bits choose the horizontal alignment and
// the next two the vertical one, each as a single value and not as separate switches; a value
// matching neither case means left or top. Without the word-break bit Qt sets the text on one line
// and treats line breaks as spaces.
int textFlags(int options) {
    int flags = 0;
    switch (options & 3) {
        case kTextCenter:
            flags |= Qt::AlignHCenter;
            break;
        case kTextRight:
            flags |= Qt::AlignRight;
            break;
        default:
            flags |= Qt::AlignLeft;
            break;
    }
    switch (options & 12) {
        case kTextVCenter:
            flags |= Qt::AlignVCenter;
            break;
        case kTextBottom:
            flags |= Qt::AlignBottom;
            break;
        default:
            flags |= Qt::AlignTop;
            break;
    }
    flags |= (options & kTextWordBreak) ? Qt::TextWordWrap : Qt::TextSingleLine;
    return flags;
}

// A 2-pixel line along the longer side: light above dark (raised) or dark above light.
void drawLine(QPainter& p, const QRect& r, const QPalette& pal, bool raised) {
    const QColor first = raised ? pal.color(QPalette::Light) : pal.color(QPalette::Dark);
    const QColor second = raised ? pal.color(QPalette::Dark) : pal.color(QPalette::Light);
    // A square counts as horizontal. A rectangle only one pixel thick gets just the first colour,
    // since the second line would fall outside it.
    if (r.width() >= r.height()) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), first);
        if (r.height() > 1) p.fillRect(QRect(r.left(), r.top() + 1, r.width(), 1), second);
    } else {
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), first);
        if (r.width() > 1) p.fillRect(QRect(r.left() + 1, r.top(), 1, r.height()), second);
    }
}

// CR LF, CR and LF each end a line of a caption that may take several.
QString captionLines(const Value& caption) {
    // The pair has to be replaced first: with CR handled before it, "a\r\nb" would turn into two
    // line breaks instead of one.
    return qtextOf(caption).replace("\r\n", "\n").replace('\r', '\n');
}

}  // namespace

// Gives the space the caption needs when wrapped to the given width, using the same flags and
// line-break handling as the text case of renderBacking(), so measured and drawn text agree.
// Before the widget exists the application font stands in for its font.
SizeWH XbpStatic::captionExtent(double width) const {
    const QFont font = widget() ? widget()->font() : QApplication::font();
    // Measured on an image, as the caption is drawn.
    const QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    const QFontMetrics metrics(font, &probe);
    constexpr int kAnyHeight = 1 << 20;
    // Vertical alignment is replaced by top, because the room is over a million pixels high and
    // centring or bottom alignment has no meaning in it.
    const int flags = (textFlags(options) & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
    const QRect room(0, 0, std::max(static_cast<int>(width), 1), kAnyHeight);
    const QRect taken = metrics.boundingRect(room, flags, captionLines(caption()));
    return {static_cast<double>(taken.width()), static_cast<double>(taken.height())};
}

QWidget* XbpStatic::createWidget(QWidget* qtParent) {
    auto* canvas = new CanvasWidget(this, qtParent);
    // NoFocus keeps the control out of the Tab order and stops clicks from giving it the keyboard.
    canvas->setFocusPolicy(Qt::NoFocus);
    return canvas;
}

void XbpStatic::renderBacking(QImage& image) {
    const QRect r = image.rect();
    const QPalette pal = widget() ? widget()->palette() : QApplication::palette();
    const QString text = qtextOf(caption());
    QPainter p(&image);
    // The whole image is filled first, so drawing again leaves no trace of an earlier caption or
    // of what the program drew on it.
    p.fillRect(r, backgroundColor());
    p.setFont(widget() ? widget()->font() : QApplication::font());
    p.setPen(foregroundColor());
    switch (type) {
        case kStaticText:
            p.drawText(r, textFlags(options), captionLines(caption()));
            break;
        case kStaticGroupBox: {
            const QFontMetrics fm = p.fontMetrics();
            // The frame starts half a text line down so that its top edge runs through the middle
            // of the title. With a font height of 16 the frame begins at row 8 and the title
            // covers rows 0 to 15.
            qDrawShadeRect(&p, r.adjusted(0, fm.height() / 2, 0, 0), pal, true, 1);
            if (text.isEmpty()) break;
            const QRect title(8, 0, fm.horizontalAdvance(text) + 6, fm.height());
            // Filling behind the title breaks the frame line there. The 6 extra pixels leave 3 on
            // each side of the centred text; an empty caption has already left the switch, so its
            // frame stays unbroken.
            p.fillRect(title, backgroundColor());
            p.drawText(title, Qt::AlignCenter, text);
            break;
        }
        case kStaticRaisedBox:
            qDrawShadePanel(&p, r, pal, false, 1);
            break;
        case kStaticRecessedBox:
            qDrawShadePanel(&p, r, pal, true, 1);
            break;
        case kStaticRecessedRect:
            qDrawShadeRect(&p, r, pal, true, 1);
            break;
        case kStaticRaisedLine:
            drawLine(p, r, pal, true);
            break;
        case kStaticRecessedLine:
            drawLine(p, r, pal, false);
            break;
        case kStaticBitmap: {
            // For this type the caption is a resource number, not text. An id without a picture
            // gives a null image, and only the background is shown.
            const QImage picture = resourceImage(wholeOr(caption(), 0));
            if (picture.isNull()) break;
            p.drawImage(
                QPoint((r.width() - picture.width()) / 2, (r.height() - picture.height()) / 2),
                picture);
            break;
        }
        default:
            break;
    }
}
