// Menu bars and menus, their entries held as menu lines {caption or submenu, block, style,
// attribute}. Qt's menus are rebuilt from the lines whenever an entry changes.
#include <QMenu>
#include <QMenuBar>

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
    auto* bar = new QMenuBar(host);
    bar->setFixedHeight(filledMenuBarHeight(host));
    return bar;
}

QWidget* XbpMenu::createWidget(QWidget* qtParent) {
    auto* menu = new QMenu(qtParent);
    menu->setTitle(mnemonicText(title_));
    return menu;
}

void XbpMenu::setTitle(std::string title) {
    title_ = std::move(title);
    if (auto* menu = qobject_cast<QMenu*>(widget())) menu->setTitle(mnemonicText(title_));
}
