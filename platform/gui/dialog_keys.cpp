// The keys every dialog answers alike, whatever control inside it has the focus: Esc closes
// it as its close box does, and Tab walks its controls in the order they stand on the screen.
#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <algorithm>
#include <map>

#include "platform/gui/gui_internal.h"

namespace {

// A control that Tab reaches, or a group box with the controls that stand inside it.
struct Stop {
    QWidget* widget;  // null for a group box
    QRect place;      // in the dialog's drawing area
    std::vector<Stop> inside = {};
};
using Stops = std::vector<Stop>;

bool takesTab(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() && w->isEnabled() &&
           !w->focusProxy();
}

// The radio buttons of one group (the buttons of one parent that exclude each other) are one
// stop: the checked one, or the first on the screen where none is.
bool inRadioGroup(const QWidget* w) {
    const auto* radio = qobject_cast<const QRadioButton*>(w);
    return radio && radio->autoExclusive();
}

bool isGroupBox(const QWidget* w) {
    const auto* box = dynamic_cast<const XbpStatic*>(GuiCore::registeredWindow(w));
    return box && box->type == kStaticGroupBox && w->isVisible();
}

int areaOf(const QRect& r) {
    return r.width() * r.height();
}

// The smallest of the boxes (but `self`) that holds the place; -1 for none.
int boxAround(const QRect& place, const std::vector<QRect>& boxes, int self = -1) {
    int found = -1;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        const QRect& box = boxes[static_cast<std::size_t>(i)];
        if (i == self || !box.contains(place)) continue;
        if (self >= 0 && areaOf(box) == areaOf(place) && i > self) continue;  // the same place
        if (found < 0 || areaOf(box) < areaOf(boxes[static_cast<std::size_t>(found)])) found = i;
    }
    return found;
}

// The controls and the group boxes (with the controls inside them) that stand in the box
// `within` (-1: in the dialog).
Stops nested(int within, const Stops& controls, const std::vector<int>& controlBox,
             const std::vector<QRect>& boxes, const std::vector<int>& boxBox) {
    Stops stops;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controlBox[i] == within) stops.push_back(controls[i]);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxBox[i] != within) continue;
        Stops inside = nested(static_cast<int>(i), controls, controlBox, boxes, boxBox);
        if (!inside.empty()) stops.push_back({nullptr, boxes[i], std::move(inside)});
    }
    return stops;
}

// The controls of the dialog itself that Tab reaches, a control inside a dialog within it left
// to that dialog; a group box holds the controls that stand inside it, whichever window they
// belong to, so that its controls are read together.
Stops stopsOf(XbpDialog* dialog) {
    QWidget* area = dialog->drawingArea() ? dialog->drawingArea()->widget() : nullptr;
    if (!area) return {};
    Stops controls;
    std::vector<QRect> boxes;
    for (QWidget* w : area->findChildren<QWidget*>()) {
        if (dialogAround(GuiCore::windowOf(w)) != dialog) continue;
        const QRect place(w->mapTo(area, QPoint(0, 0)), w->size());
        if (isGroupBox(w)) {
            boxes.push_back(place);
        } else if (takesTab(w)) {
            controls.push_back({w, place});
        }
    }
    std::vector<int> controlBox, boxBox;
    for (const Stop& c : controls)
        controlBox.push_back(boxAround(c.place, boxes));
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxBox.push_back(boxAround(boxes[i], boxes, static_cast<int>(i)));
    return nested(-1, controls, controlBox, boxes, boxBox);
}

// Controls whose places overlap by this much still stand one above the other, or side by side.
constexpr int kOverlap = 2;

// Splits the stops (sorted along one axis) where a gap crosses the whole of them; `from` and
// `to` give a stop's extent along that axis.
template <class From, class To>
std::vector<Stops> splitAtGaps(const Stops& sorted, From from, To to) {
    std::vector<Stops> parts{{sorted.front()}};
    int reach = to(sorted.front());
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (from(sorted[i]) > reach - kOverlap) parts.emplace_back();
        parts.back().push_back(sorted[i]);
        reach = std::max(reach, to(sorted[i]));
    }
    return parts;
}

// Reading order: the rows that a gap across the whole dialog parts, from the top; inside a row
// the columns that a gap from its top to its bottom parts, from the left; and so on inside
// those. A tall list beside a column of buttons is thus read before the column, the column from
// its top; a row of a form is read from the left before the row below it.
Stops inScreenOrder(Stops stops) {
    if (stops.size() < 2) return stops;
    const auto byTop = [](const Stop& a, const Stop& b) { return a.place.top() < b.place.top(); };
    const auto byLeft = [](const Stop& a, const Stop& b) {
        return a.place.left() < b.place.left();
    };
    std::stable_sort(stops.begin(), stops.end(), byTop);
    std::vector<Stops> parts = splitAtGaps(
        stops, [](const Stop& s) { return s.place.top(); },
        [](const Stop& s) { return s.place.bottom(); });
    if (parts.size() == 1) {
        std::stable_sort(stops.begin(), stops.end(), byLeft);
        parts = splitAtGaps(
            stops, [](const Stop& s) { return s.place.left(); },
            [](const Stop& s) { return s.place.right(); });
    }
    if (parts.size() == 1) {
        // Controls laid over each other: from the top, then from the left.
        std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
            return a.place.top() != b.place.top() ? a.place.top() < b.place.top()
                                                  : a.place.left() < b.place.left();
        });
        return stops;
    }
    Stops ordered;
    for (Stops& part : parts) {
        const Stops inside = inScreenOrder(std::move(part));
        ordered.insert(ordered.end(), inside.begin(), inside.end());
    }
    return ordered;
}

// The controls in reading order, those of a group box where the box stands, in their own order.
Stops controlsInScreenOrder(Stops stops) {
    Stops controls;
    for (Stop& s : inScreenOrder(std::move(stops))) {
        if (s.widget) {
            controls.push_back(std::move(s));
            continue;
        }
        const Stops inside = controlsInScreenOrder(std::move(s.inside));
        controls.insert(controls.end(), inside.begin(), inside.end());
    }
    return controls;
}

// One stop per radio group, at the place of its checked button (or its first one).
std::vector<QWidget*> withOneStopPerGroup(const Stops& ordered) {
    const auto checked = [](QWidget* w) { return static_cast<QAbstractButton*>(w)->isChecked(); };
    std::map<QWidget*, QWidget*> groupStop;  // by the group's parent
    for (const Stop& s : ordered) {
        if (!inRadioGroup(s.widget)) continue;
        const auto [held, first] = groupStop.try_emplace(s.widget->parentWidget(), s.widget);
        if (!first && !checked(held->second) && checked(s.widget)) held->second = s.widget;
    }
    std::vector<QWidget*> chain;
    for (const Stop& s : ordered) {
        if (inRadioGroup(s.widget) && groupStop[s.widget->parentWidget()] != s.widget) continue;
        chain.push_back(s.widget);
    }
    return chain;
}

}  // namespace

void closeDialogOnEsc(XbpWindow* window) {
    XbpDialog* dialog = dialogAround(window);
    if (!dialog || !dialog->isCreated() || !dialog->titleBar || !dialog->sysMenu) return;
    // The main window's close ends the program: Esc is no way to quit.
    if (dialog == GuiCore::state().mainWindow.get()) return;
    GuiCore::post(kEventClose, {}, {}, dialog);
}

QWidget* controlTakingKeys(XbpDialog* dialog) {
    QWidget* frame = dialog->widget();
    if (!frame) return nullptr;
    QWidget* last = frame->focusWidget();
    const QWidget* area = dialog->drawingArea() ? dialog->drawingArea()->widget() : nullptr;
    if (last && last != area && last->isVisible() && last->isEnabled() &&
        dialogAround(GuiCore::windowOf(last)) == dialog) {
        return last;
    }
    const std::vector<QWidget*> chain = withOneStopPerGroup(controlsInScreenOrder(stopsOf(dialog)));
    return chain.empty() ? nullptr : chain.front();
}

bool tabInScreenOrder(bool next) {
    QWidget* focus = QApplication::focusWidget();
    XbpDialog* dialog = focus ? dialogAround(GuiCore::windowOf(focus)) : nullptr;
    if (!dialog) return false;
    const std::vector<QWidget*> chain = withOneStopPerGroup(controlsInScreenOrder(stopsOf(dialog)));
    if (chain.empty()) return false;
    const auto holds = [focus](QWidget* stop) {
        return stop == focus || stop->isAncestorOf(focus) ||
               (inRadioGroup(focus) && inRadioGroup(stop) &&
                stop->parentWidget() == focus->parentWidget());
    };
    const auto at = std::find_if(chain.begin(), chain.end(), holds);
    const auto count = static_cast<std::ptrdiff_t>(chain.size());
    std::ptrdiff_t index = at - chain.begin();
    if (at == chain.end()) {
        index = next ? 0 : count - 1;
    } else {
        index = (index + (next ? 1 : count - 1)) % count;
    }
    chain[static_cast<std::size_t>(index)]->setFocus(next ? Qt::TabFocusReason
                                                          : Qt::BacktabFocusReason);
    return true;
}
