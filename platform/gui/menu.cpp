// Menu bars and menus, their entries held as menu lines {caption or submenu, block, style,
// attribute}. Qt's menus are rebuilt from the lines whenever an entry changes.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <utility>

#include "platform/gui/gui_internal.h"

namespace {

bool isSeparator(const Array& line) {
    return line.get(kMenuCaption).isNil() ||
           wholeOr(line.get(kMenuStyle), 0) == kMenuStyleSeparator;
}

bool isChecked(const Array& line) {
    return (wholeOr(line.get(kMenuAttribute), 0) & kMenuAttrChecked) != 0;
}

// The height of a menu bar with entries, so that the client area does not change as a menu
// bar is filled.
int filledMenuBarHeight(QWidget* host) {
    QMenuBar probe(host);
    probe.addAction("M");
    return probe.sizeHint().height();
}

// The letter after a caption's mnemonic mark, upper-case; none for a caption without one.
QChar mnemonicLetter(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1].toUpper();
        ++i;  // a literal "&"
    }
    return {};
}

// The caption with a mnemonic mark before its first letter or digit that none of the `taken`
// letters is; unchanged where it has a mark already, or where every letter is taken.
QString markedFirstFree(const QString& text, const QString& taken) {
    if (!mnemonicLetter(text).isNull()) return text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            ++i;  // a literal "&"
            continue;
        }
        if (text[i].isLetterOrNumber() && !taken.contains(text[i].toUpper())) {
            return text.left(i) + '&' + text.mid(i);
        }
    }
    return text;
}

// Whether the user can choose the entry: Up and Down pass over the others.
bool choosable(const QAction* action) {
    return !action->isSeparator() && action->isVisible() && action->isEnabled();
}

QAction* firstEntry(const QMenu* menu) {
    const QList<QAction*> entries = menu->actions();
    const auto found = std::find_if(entries.begin(), entries.end(), choosable);
    return found == entries.end() ? nullptr : *found;
}

QAction* lastEntry(const QMenu* menu) {
    const QList<QAction*> entries = menu->actions();
    const auto found = std::find_if(entries.rbegin(), entries.rend(), choosable);
    return found == entries.rend() ? nullptr : *found;
}

// A menu in which Home and End go to the first and the last entry that can be chosen, as in a
// list; Qt's own menus answer them only where they scroll.
class KeyboardMenu : public QMenu {
  public:
    using QMenu::QMenu;

  protected:
    void keyPressEvent(QKeyEvent* ev) override {
        const bool plain = (ev->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!plain || (ev->key() != Qt::Key_Home && ev->key() != Qt::Key_End)) {
            QMenu::keyPressEvent(ev);
            return;
        }
        if (QAction* entry = ev->key() == Qt::Key_Home ? firstEntry(this) : lastEntry(this))
            setActiveAction(entry);
    }
};

// Keyboard navigation of the menu bar whatever the desktop's style says: Alt alone (or F10)
// selects the first title, the arrows walk the titles and open their menus, Enter chooses. A
// title selected from the keyboard shows as a title whose menu is open does, also where the
// style would show it only under the mouse.
class KeyboardMenuStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuBarItem || !item || !(item->state & State_Selected) || !widget ||
            !widget->hasFocus()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionMenuItem selected = *item;
        selected.state |= State_Sunken;
        QProxyStyle::drawControl(element, &selected, painter, widget);
    }
};

// The letter or digit of a key, upper-case; none for another key.
QChar keyLetter(const QKeyEvent* ev) {
    if (ev->key() > 0xffff) return {};
    const QChar c(static_cast<char16_t>(ev->key()));
    return c.isLetterOrNumber() ? c.toUpper() : QChar();
}

// The first of the actions whose caption marks the letter.
QAction* markedWith(const QList<QAction*>& actions, QChar letter) {
    for (QAction* action : actions) {
        if (action->isVisible() && action->isEnabled() && mnemonicLetter(action->text()) == letter)
            return action;
    }
    return nullptr;
}

// A menu bar that a user without a mouse reaches. Its titles are the program's captions; a
// title that marks no letter gets its first free one at this edge, so that Alt with that
// letter opens it while the program keeps its captions as they are. While a modal window of
// the program stands, the bar takes no keys, as it takes no clicks.
class MenuBarWidget : public QMenuBar {
  public:
    MenuBarWidget(XbpMenuBar* bar, QWidget* parent) : QMenuBar(parent), bar_(bar) {
        auto* style = new KeyboardMenuStyle;
        style->setParent(this);
        setStyle(style);
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
        QObject::connect(f10, &QShortcut::activated, this, [this] { selectFirstTitle(); });
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        const auto* key = dynamic_cast<QKeyEvent*>(event);
        if (key && GuiCore::blockedByModal(bar_)) return false;
        if (QMenu* menu = openMenu(object); menu && key && keyInOpenMenu(menu, key)) return true;
        return QMenuBar::eventFilter(object, event);
    }

  protected:
    void actionEvent(QActionEvent* event) override {
        QMenuBar::actionEvent(event);
        if (event->type() == QEvent::ActionRemoved) return;
        QAction* action = event->action();
        if (QMenu* menu = action->menu()) menu->installEventFilter(this);
        QString taken;
        for (const QAction* other : actions()) {
            if (other != action) taken += mnemonicLetter(other->text());
        }
        const QString marked = markedFirstFree(action->text(), taken);
        if (marked != action->text()) action->setText(marked);
    }

  private:
    // One of the bar's menus, while it is open.
    QMenu* openMenu(QObject* object) const {
        auto* menu = qobject_cast<QMenu*>(object);
        return menu && menu->isVisible() && actions().contains(menu->menuAction()) ? menu : nullptr;
    }

    // Alt with a title's letter, pressed while a menu of the bar is open, does what it does with
    // the menus closed: it opens that title's menu in place of the open one, or closes the menus
    // and chooses a title without one (Quit). The open menu keeps the keys until the letter
    // comes: closed at Alt, it would leave the letter to whichever window the keyboard reaches
    // first. Alt alone closes the menus and leaves the bar. A letter that an entry of the open
    // menu marks stays that entry's.
    bool keyInOpenMenu(QMenu* menu, const QKeyEvent* ev) {
        if (ev->key() == Qt::Key_Alt) {
            if (ev->type() == QEvent::KeyPress) {
                altAlone_ = true;
                return true;
            }
            if (ev->type() != QEvent::KeyRelease || !std::exchange(altAlone_, false)) return false;
            leaveMenus();
            return true;
        }
        if (ev->type() != QEvent::KeyPress) return false;
        altAlone_ = false;
        const QChar letter = keyLetter(ev);
        if (!(ev->modifiers() & Qt::AltModifier) || letter.isNull() ||
            markedWith(menu->actions(), letter)) {
            return false;
        }
        QAction* title = markedWith(actions(), letter);
        if (!title) return false;
        if (title->menu() == menu) return true;
        if (QMenu* next = title->menu()) {
            setActiveAction(title);
            if (QAction* first = firstEntry(next)) next->setActiveAction(first);
            return true;
        }
        leaveMenus();
        title->trigger();
        return true;
    }

    // Closes the bar's open menus and gives the keys back where they were before the bar.
    void leaveMenus() {
        while (QMenu* menu = openMenu(QApplication::activePopupWidget()))
            menu->hide();
        QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        keyPressEvent(&leave);
    }

    // What Alt pressed and released alone does: the bar takes the keys with its first title
    // selected, and gives them back where they were when the user leaves it.
    void selectFirstTitle() {
        if (GuiCore::blockedByModal(bar_) || actions().isEmpty()) return;
        // A modifier key's event is made with the modifiers from before it.
        QKeyEvent altDown(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(parentWidget(), &altDown);
        QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(this, &altUp);
    }

    XbpMenuBar* bar_;
    bool altAlone_ = false;  // Alt pressed in an open menu, no other key yet
};

}  // namespace

int XbpMenuBase::addItem(const Array& menuLine) {
    items_.push_back(menuLine.clone());
    rebuild();
    return numItems();
}

void XbpMenuBase::insItem(int index, const Array& menuLine) {
    if (index < 1 || index > numItems() + 1) return;
    items_.insert(items_.begin() + (index - 1), menuLine.clone());
    rebuild();
}

void XbpMenuBase::setItem(int index, const Array& menuLine) {
    if (index < 1 || index > numItems()) return;
    items_[index - 1] = menuLine.clone();
    rebuild();
}

Array XbpMenuBase::getItem(int index) const {
    return index >= 1 && index <= numItems() ? items_[index - 1].clone() : Array();
}

void XbpMenuBase::delItem(int index) {
    if (index < 1 || index > numItems()) return;
    items_.erase(items_.begin() + (index - 1));
    rebuild();
}

void XbpMenuBase::rebuild() {
    QWidget* host = widget();
    if (!isCreated() || !host) return;
    for (QAction* action : host->actions()) {
        host->removeAction(action);
        if (action->parent() == host) delete action;
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Array& line = items_[i];
        const int number = static_cast<int>(i) + 1;
        if (const auto submenu = line.get(kMenuCaption).as<XbpMenu>()) {
            if (auto* menu = qobject_cast<QMenu*>(submenu->widget()))
                host->addAction(menu->menuAction());
            continue;
        }
        auto* action = new QAction(host);
        if (isSeparator(line)) {
            action->setSeparator(true);
        } else {
            const bool checked = isChecked(line);
            action->setText(mnemonicText(line.get(kMenuCaption)));
            action->setCheckable(checked);
            action->setChecked(checked);
            QObject::connect(action, &QAction::triggered, action, [this, action, number, checked] {
                action->setChecked(checked);  // the menu line, not Qt, keeps the check mark
                GuiCore::post(kEventItemSelected, number, {}, this);
            });
        }
        host->addAction(action);
    }
}

void XbpMenuBase::handleEvent(int code, const Value& mp1, const Value& mp2) {
    if (!isCreated()) return;
    if (code == kEventItemSelected) {
        const Value action = getItem(wholeOr(mp1, 0)).get(kMenuBlock);
        if (action.isBlock()) {
            const Block block = action.block();
            GuiCore::invokeSlot(
                [block](const Value& n, const Value&, const Ref<XbpWindow>& menu) {
                    block.call(n, Value(), menu);
                },
                mp1, mp2, this);
        }
    }
    XbpWindow::handleEvent(code, mp1, mp2);
}

QWidget* XbpMenuBar::createWidget(QWidget* qtParent) {
    auto* dialog = dynamic_cast<XbpDialog*>(parent().get());
    QWidget* host = dialog ? dialog->widget() : qtParent;
    auto* bar = new MenuBarWidget(this, host);
    bar->setFixedHeight(filledMenuBarHeight(host));
    return bar;
}

QWidget* XbpMenu::createWidget(QWidget* qtParent) {
    auto* menu = new KeyboardMenu(qtParent);
    menu->setTitle(mnemonicText(title_));
    return menu;
}

void XbpMenu::setTitle(std::string title) {
    title_ = std::move(title);
    if (auto* menu = qobject_cast<QMenu*>(widget())) menu->setTitle(mnemonicText(title_));
}
