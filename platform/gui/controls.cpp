// The controls over Qt's widgets. A control's Qt signals only queue platform events; the
// program's callbacks run when it dispatches them.
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/gui/gui_internal.h"

namespace {

// Lines end in CR LF outside, in LF inside Qt; CR LF and a lone CR each end one. Changed in one
// pass, in place: a replace of Qt's moves all that follows at each line of a long text.
QString fromCrLf(std::string_view text) {
    QString lines = toQString(text);
    QChar* const start = lines.data();
    const QChar* const end = start + lines.size();
    QChar* to = start;
    for (const QChar* from = start; from != end; ++from) {
        const bool cr = *from == u'\r';
        *to++ = cr ? QChar(u'\n') : *from;
        if (cr && from + 1 != end && from[1] == u'\n') ++from;
    }
    lines.truncate(to - start);
    return lines;
}

std::string toCrLf(const QString& text) {
    return STRTRAN(fromQString(text), "\n", "\r\n");
}

// Whether Qt gives the text back as it was given: printable ASCII and tabs in lines ended by
// CR LF, as data files hold them, need no reading back.
bool comesBackAsItIs(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        } else if (c != '\t' && (c < ' ' || c > '~')) {
            return false;
        }
    }
    return true;
}

// Qt lays every line out anew whenever the editor's width changes, and keeps a layout of each
// line from then on: for a text of a million lines seconds and some hundred megabytes, at its
// first showing and at every resize. Lines that are not wrapped break alike at any width: Qt
// is told of a new height only, and lays out the lines that it shows when it shows them.
class PlainTextArea : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

  protected:
    void resizeEvent(QResizeEvent* event) override {
        if (lineWrapMode() != NoWrap) {
            QPlainTextEdit::resizeEvent(event);
            return;
        }
        QResizeEvent taller(event->size(), {event->size().width(), event->oldSize().height()});
        QPlainTextEdit::resizeEvent(&taller);
    }

    void paintEvent(QPaintEvent* event) override {
        keepLongLinesInView();
        QPlainTextEdit::paintEvent(event);
    }

    // A read-only text's keys move its view, where Qt's End and Home go to the text's bottom
    // and top and leave a line longer than the view where it is. End shows the end of the line
    // and Ctrl+End the end of the text, as in an editable one; Home and Ctrl+Home their starts.
    void keyPressEvent(QKeyEvent* event) override {
        const std::optional<QTextCursor::MoveOperation> to =
            isReadOnly() ? endOrStart(*event) : std::nullopt;
        if (!to) {
            QPlainTextEdit::keyPressEvent(event);
            return;
        }
        if (*to == QTextCursor::End || *to == QTextCursor::Start) {
            verticalScrollBar()->triggerAction(*to == QTextCursor::End
                                                   ? QAbstractSlider::SliderToMaximum
                                                   : QAbstractSlider::SliderToMinimum);
        }
        QTextCursor place = lineInView();
        place.movePosition(*to);
        showSideways(cursorRect(place));
        event->accept();
    }

  private:
    static std::optional<QTextCursor::MoveOperation> endOrStart(const QKeyEvent& event) {
        const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
        const bool control = modifiers == Qt::ControlModifier;
        if (modifiers != Qt::NoModifier && !control) return std::nullopt;
        if (event.key() == Qt::Key_End) return control ? QTextCursor::End : QTextCursor::EndOfBlock;
        if (event.key() == Qt::Key_Home)
            return control ? QTextCursor::Start : QTextCursor::StartOfBlock;
        return std::nullopt;
    }

    // A read-only text shows no cursor, and its keys leave Qt's where the user clicked: its
    // line is the one clicked while that is in view, else the first line in view.
    QTextCursor lineInView() const {
        const int clicked = textCursor().blockNumber();
        const std::vector<QTextBlock> lines = linesInView();
        const bool shown = std::ranges::any_of(
            lines, [clicked](const QTextBlock& line) { return line.blockNumber() == clicked; });
        return shown ? textCursor() : QTextCursor(lines.front());
    }

    // The lines that show, whole or in part, the first at the top.
    std::vector<QTextBlock> linesInView() const {
        std::vector<QTextBlock> lines;
        const int bottom = viewport()->height();
        for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
            if (blockBoundingGeometry(block).translated(contentOffset()).top() > bottom) break;
            lines.push_back(block);
        }
        return lines.empty() ? std::vector{firstVisibleBlock()} : lines;
    }

    // Scrolls sideways, where the place is out of view, to show it in the middle, as Qt shows
    // the cursor.
    void showSideways(const QRect& place) {
        if (place.left() >= 0 && place.right() < viewport()->width()) return;
        QScrollBar* bar = horizontalScrollBar();
        bar->setValue(bar->value() + place.center().x() - viewport()->width() / 2);
    }

    // Qt shapes a line's letters anew each time it draws the line, unless the line's layout
    // keeps them: on a line of two million characters every step sideways took a quarter of a
    // second and more. The long lines in view keep theirs; a line that leaves the view lets
    // them go, so that a file of long lines scrolled through does not keep all of them. A short
    // line is shaped in a moment, and keeping it would only cost memory.
    void keepLongLinesInView() {
        std::vector<int> inView;
        for (const QTextBlock& block : linesInView()) {
            if (block.length() < kLongLine) continue;
            block.layout()->setCacheEnabled(true);
            inView.push_back(block.blockNumber());
        }
        for (const int number : kept_) {
            if (std::ranges::find(inView, number) != inView.end()) continue;
            const QTextBlock block = document()->findBlockByNumber(number);
            if (!block.isValid() || !block.layout()->cacheEnabled()) continue;
            block.layout()->setCacheEnabled(false);
            block.layout()->clearLayout();
        }
        kept_ = std::move(inView);
    }

    static constexpr int kLongLine = 4096;
    std::vector<int> kept_;  // the numbers of the blocks that keep their shaping
};

int bufferLimit(int bufferLength) {
    return bufferLength > 0 ? bufferLength : 32767;
}

// A text the program puts into a field is read from its start: the field shows its beginning,
// the cursor before the first character (Qt puts it after the last, showing the end of a long
// text). What the user types moves the cursor as it goes.
void showFromStart(QLineEdit& edit, const QString& text) {
    edit.setText(text);
    edit.setCursorPosition(0);
}

// The next control that the Tab key would reach.
void focusNext(QWidget* from) {
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace

QString mnemonicText(const Value& caption) {
    QString text = qtextOf(caption);
    text.replace('&', "&&");
    text.replace('~', '&');
    return text;
}

// ---- Push button -----------------------------------------------------------------------------

// A push button that Enter presses as Space does, wherever it stands: Qt's own buttons take
// Enter only inside its dialogs.
class PushButtonWidget : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!enter || (event->modifiers() & ~Qt::KeypadModifier)) {
            QPushButton::keyPressEvent(event);
            return;
        }
        if (!event->isAutoRepeat()) click();
        event->accept();
    }
};

QWidget* XbpPushButton::createWidget(QWidget* qtParent) {
    auto* button = new PushButtonWidget(qtParent);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button,
                     [this] { GuiCore::post(kEventActivate, {}, {}, this); });
    return button;
}

void XbpPushButton::applyMembers() {
    static_cast<QPushButton*>(widget())->setText(mnemonicText(caption()));
}

// ---- Check box ---------------------------------------------------------------------------------

QWidget* XbpCheckBox::createWidget(QWidget* qtParent) {
    auto* box = new QCheckBox(qtParent);
    box->setChecked(selection);
    QObject::connect(box, &QCheckBox::clicked, box,
                     [this](bool checked) { GuiCore::post(kEventSelected, checked, {}, this); });
    return box;
}

void XbpCheckBox::applyMembers() {
    static_cast<QCheckBox*>(widget())->setText(mnemonicText(caption()));
}

Value XbpCheckBox::currentValue() {
    return static_cast<QCheckBox*>(widget())->isChecked();
}

void XbpCheckBox::showValue(const Value& v) {
    static_cast<QCheckBox*>(widget())->setChecked(v.logicalOr(false));
}

// ---- Radio button ------------------------------------------------------------------------------

QWidget* XbpRadioButton::createWidget(QWidget* qtParent) {
    auto* button = new QRadioButton(qtParent);
    button->setChecked(selection);
    QObject::connect(button, &QRadioButton::clicked, button,
                     [this] { GuiCore::post(kEventSelected, true, {}, this); });
    return button;
}

void XbpRadioButton::applyMembers() {
    static_cast<QRadioButton*>(widget())->setText(mnemonicText(caption()));
}

Value XbpRadioButton::currentValue() {
    return static_cast<QRadioButton*>(widget())->isChecked();
}

void XbpRadioButton::showValue(const Value& v) {
    auto* button = static_cast<QRadioButton*>(widget());
    if (v.logicalOr(false)) {
        button->setChecked(true);
        return;
    }
    // Qt keeps one button of a group checked; the platform can leave all unchecked.
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

// ---- Entry field
// ---------------------------------------------------------------------------------

QWidget* XbpSLE::createWidget(QWidget* qtParent) {
    auto* edit = new QLineEdit(qtParent);
    edit->setContextMenuPolicy(Qt::NoContextMenu);  // the right button belongs to the program
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this, edit](const QString& text) {
        if (autoTab && text.size() >= edit->maxLength()) focusNext(edit);
    });
    return edit;
}

void XbpSLE::applyMembers() {
    auto* edit = static_cast<QLineEdit*>(widget());
    edit->setMaxLength(bufferLimit(bufferLength));
    edit->setReadOnly(!editable);
    edit->setEchoMode(unReadable ? QLineEdit::Password : QLineEdit::Normal);
}

Value XbpSLE::currentValue() {
    return fromQString(static_cast<QLineEdit*>(widget())->text());
}

void XbpSLE::showValue(const Value& v) {
    showFromStart(*static_cast<QLineEdit*>(widget()), qtextOf(v));
}

// ---- Multi-line edit
// -----------------------------------------------------------------------------

QWidget* XbpMLE::createWidget(QWidget* qtParent) {
    auto* edit = new PlainTextArea(qtParent);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    // The text starts 3 pixels inside the area's left edge, border included, where the
    // program puts the column rulers that it shows above an editor.
    edit->document()->setDocumentMargin(2);
    QObject::connect(edit->document(), &QTextDocument::contentsChanged, edit,
                     [this] { lastValue_ = {}; });
    // Also without a horizontal bar shown: the text scrolls sideways with the cursor.
    QObject::connect(edit->horizontalScrollBar(), &QScrollBar::valueChanged, edit,
                     [this](int value) {
                         GuiCore::post(kEventScroll, Array{value, kScrollPosition}, {}, this);
                     });
    return edit;
}

void XbpMLE::applyMembers() {
    auto* edit = static_cast<QPlainTextEdit*>(widget());
    edit->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
    edit->setHorizontalScrollBarPolicy(horizScroll ? Qt::ScrollBarAsNeeded
                                                   : Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(vertScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    edit->setReadOnly(!editable);
}

double XbpMLE::charWidth() const {
    return widget() ? QFontMetricsF(widget()->font()).horizontalAdvance(u'0') : 0;
}

Value XbpMLE::currentValue() {
    if (lastValue_.isNil())
        lastValue_ = toCrLf(static_cast<QPlainTextEdit*>(widget())->toPlainText());
    return lastValue_;
}

void XbpMLE::showValue(const Value& v) {
    const std::string_view text = v.isText() ? v.text() : std::string_view();
    static_cast<QPlainTextEdit*>(widget())->setPlainText(fromCrLf(text));
    if (comesBackAsItIs(text)) lastValue_ = v.isText() ? v : Value("");
}

// ---- List box
// ------------------------------------------------------------------------------------

QWidget* XbpListBox::createWidget(QWidget* qtParent) {
    auto* list = new QListWidget(qtParent);
    for (const std::string& item : items_)
        list->addItem(toQString(item));
    QObject::connect(list, &QListWidget::itemActivated, list, [this, list](QListWidgetItem* item) {
        GuiCore::post(kEventItemSelected, list->row(item) + 1, {}, this);
    });
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this, list] {
        GuiCore::post(kEventItemMarked, list->currentRow() + 1, {}, this);
    });
    return list;
}

void XbpListBox::applyMembers() {
    static_cast<QListWidget*>(widget())->setSelectionMode(
        markMode == 2 ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}

int XbpListBox::addItem(std::string_view text) {
    items_.emplace_back(text);
    if (isCreated()) static_cast<QListWidget*>(widget())->addItem(toQString(text));
    return numItems();
}

std::string XbpListBox::getItem(int index) const {
    return index >= 1 && index <= numItems() ? items_[index - 1] : std::string();
}

int XbpListBox::numItems() const {
    return static_cast<int>(items_.size());
}

void XbpListBox::delItem(int index) {
    if (index < 1 || index > numItems()) return;
    items_.erase(items_.begin() + (index - 1));
    if (!isCreated()) return;
    const QSignalBlocker quiet(widget());
    delete static_cast<QListWidget*>(widget())->takeItem(index - 1);
}

void XbpListBox::clear() {
    items_.clear();
    if (!isCreated()) return;
    const QSignalBlocker quiet(widget());
    static_cast<QListWidget*>(widget())->clear();
}

Value XbpListBox::currentValue() {
    auto* list = static_cast<QListWidget*>(widget());
    Array marked;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected()) marked.push(row + 1);
    }
    return marked;
}

void XbpListBox::setData(const Value& indexes, bool mark) {
    if (!isCreated()) return;
    auto* list = static_cast<QListWidget*>(widget());
    const QSignalBlocker quiet(list);
    const Array rows = indexes.isArray() ? indexes.array() : Array{indexes};
    for (const Value& n : rows) {
        const int row = wholeOr(n, 0) - 1;
        if (row < 0 || row >= list->count()) continue;
        if (mark && markMode != 2) list->setCurrentRow(row);
        list->item(row)->setSelected(mark);
    }
}

// ---- Combo box
// -------------------------------------------------------------------------------------

QWidget* XbpComboBox::createWidget(QWidget* qtParent) {
    auto* combo = new QComboBox(qtParent);
    for (const std::string& item : items_)
        combo->addItem(toQString(item));
    QObject::connect(combo, &QComboBox::activated, combo,
                     [this](int index) { GuiCore::post(kEventItemSelected, index + 1, {}, this); });
    return combo;
}

void XbpComboBox::applyMembers() {
    auto* combo = static_cast<QComboBox*>(widget());
    combo->setEditable(type == 2);
    if (combo->lineEdit()) combo->lineEdit()->setMaxLength(bufferLimit(bufferLength));
}

int XbpComboBox::addItem(std::string_view text) {
    items_.emplace_back(text);
    if (isCreated()) static_cast<QComboBox*>(widget())->addItem(toQString(text));
    return numItems();
}

std::string XbpComboBox::getItem(int index) const {
    return index >= 1 && index <= numItems() ? items_[index - 1] : std::string();
}

int XbpComboBox::numItems() const {
    return static_cast<int>(items_.size());
}

void XbpComboBox::delItem(int index) {
    if (index < 1 || index > numItems()) return;
    items_.erase(items_.begin() + (index - 1));
    if (isCreated()) static_cast<QComboBox*>(widget())->removeItem(index - 1);
}

void XbpComboBox::clear() {
    items_.clear();
    if (isCreated()) static_cast<QComboBox*>(widget())->clear();
}

Value XbpComboBox::currentValue() {
    return fromQString(static_cast<QComboBox*>(widget())->currentText());
}

void XbpComboBox::showValue(const Value& v) {
    auto* combo = static_cast<QComboBox*>(widget());
    if (combo->isEditable() && combo->lineEdit()) {
        showFromStart(*combo->lineEdit(), qtextOf(v));
    } else {
        combo->setCurrentIndex(combo->findText(qtextOf(v)));
    }
}

// ---- Scroll bar
// ------------------------------------------------------------------------------------

QWidget* XbpScrollBar::createWidget(QWidget* qtParent) {
    auto* bar = new QScrollBar(type == 2 ? Qt::Vertical : Qt::Horizontal, qtParent);
    QObject::connect(bar, &QScrollBar::actionTriggered, bar, [this, bar](int action) {
        int command = 0;
        switch (action) {
            case QAbstractSlider::SliderSingleStepSub:
                command = kScrollPrevLine;
                break;
            case QAbstractSlider::SliderSingleStepAdd:
                command = kScrollNextLine;
                break;
            case QAbstractSlider::SliderPageStepSub:
                command = kScrollPrevPage;
                break;
            case QAbstractSlider::SliderPageStepAdd:
                command = kScrollNextPage;
                break;
            case QAbstractSlider::SliderMove:
                command = autoTrack ? kScrollTrack : 0;
                break;
            case QAbstractSlider::SliderToMinimum:
            case QAbstractSlider::SliderToMaximum:
                command = kScrollPosition;
                break;
            default:
                break;
        }
        if (command != 0) {
            GuiCore::post(kEventScroll, Array{bar->sliderPosition(), command}, {}, this);
        }
    });
    QObject::connect(bar, &QScrollBar::sliderReleased, bar, [this, bar] {
        GuiCore::post(kEventScroll, Array{bar->sliderPosition(), kScrollPosition}, {}, this);
    });
    return bar;
}

void XbpScrollBar::applyMembers() {
    auto* bar = static_cast<QScrollBar*>(widget());
    const QSignalBlocker quiet(bar);
    bar->setRange(wholeOr(range.get(1), 1), wholeOr(range.get(2), 100));
    bar->setPageStep(boxSize_);
}

void XbpScrollBar::setScrollBoxSize(int size) {
    boxSize_ = size;
    if (isCreated()) static_cast<QScrollBar*>(widget())->setPageStep(size);
}

Value XbpScrollBar::currentValue() {
    return static_cast<QScrollBar*>(widget())->value();
}

void XbpScrollBar::showValue(const Value& v) {
    auto* bar = static_cast<QScrollBar*>(widget());
    const QSignalBlocker quiet(bar);
    bar->setValue(wholeOr(v, bar->value()));
}
