// The keys every dialog answers alike, whatever control inside it has the focus: Esc closes
// it as its close box does, and Tab walks its controls in the order they stand on the screen.
#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <algorithm>
#include <map>

#include "platform/gui/gui_internal.h"

namespace {

// The innermost dialog around a window, the window itself included.
XbpDialog* dialogAround(XbpWindow* window) {
    for (XbpWindow* w = window; w; w = w->parent().get()) {
        if (auto* dialog = dynamic_cast<XbpDialog*>(w)) return dialog;
    }
    return nullptr;
}

struct Stop {
    QWidget* widget;
    QRect place;  // in the dialog's drawing area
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

// The controls of the dialog itself that Tab reaches, a control inside a dialog within it left
// to that dialog.
Stops stopsOf(XbpDialog* dialog) {
    QWidget* area = dialog->drawingArea() ? dialog->drawingArea()->widget() : nullptr;
    if (!area) return {};
    Stops stops;
    for (QWidget* w : area->findChildren<QWidget*>()) {
        if (!takesTab(w) || dialogAround(GuiCore::windowOf(w)) != dialog) continue;
        stops.push_back({w, QRect(w->mapTo(area, QPoint(0, 0)), w->size())});
    }
    return stops;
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

bool tabInScreenOrder(bool next) {
    QWidget* focus = QApplication::focusWidget();
    XbpDialog* dialog = focus ? dialogAround(GuiCore::windowOf(focus)) : nullptr;
    if (!dialog) return false;
    const std::vector<QWidget*> chain = withOneStopPerGroup(inScreenOrder(stopsOf(dialog)));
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
