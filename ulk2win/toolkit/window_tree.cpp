// Enabling, disabling and destroying windows and their children. A destroyed window leaves its
// parent's child list at once, which the removal loops rely on.
#include <algorithm>

#include "ulk2win/toolkit/core_detail.h"

namespace {

// Destroys the child at a 1-based position; false when the child list did not get shorter,
// so that a child that would not go cannot hold a removal loop.
bool destroyAt(const Ref<XbpWindow>& parent, std::size_t pos) {
    const auto children = parent->childList();
    if (pos < 1 || pos > children.size()) return false;
    children[pos - 1]->destroy();
    return parent->childList().size() < children.size();
}

// Destroys, from the first position on, every direct child that passes the test; gives their
// number.
template <class Test>
int destroyWhere(const Ref<XbpWindow>& parent, Test test) {
    int count = 0;
    if (!parent) return count;
    for (std::size_t pos = 1; pos <= parent->childList().size();) {
        if (test(parent->childList()[pos - 1]) && destroyAt(parent, pos)) {
            ++count;
        } else {
            ++pos;
        }
    }
    return count;
}

}  // namespace

void fxDisable(const Ref<XbpWindow>& obj) {
    if (!obj) return;
    for (const auto& child : obj->childList())
        child->disable();
    obj->disable();
}

void fxEnable(const Ref<XbpWindow>& obj) {
    if (!obj) return;
    for (const auto& child : obj->childList())
        child->enable();
    obj->enable();
}

Ref<XbpWindow> fDestroyCh(const Ref<XbpWindow>& drawingArea, int nPos) {
    if (!drawingArea) return drawingArea;
    const std::size_t from = static_cast<std::size_t>(std::max(nPos, 1));
    while (drawingArea->childList().size() >= from && destroyAt(drawingArea, from)) {
    }
    return drawingArea;
}

int fDestroyClassW(const Ref<XbpWindow>& obj, std::string_view cClass, std::string_view cTitle) {
    return destroyWhere(obj, [&](const Ref<XbpWindow>& child) {
        return child->className() == cClass && detail::windowTitle(child) == cTitle;
    });
}

void fDestroyClass(const Ref<XbpWindow>& oBox, std::string_view cClass) {
    destroyWhere(oBox, [&](const Ref<XbpWindow>& child) { return child->className() == cClass; });
}

void fDestroy(const Ref<XbpWindow>& obj) {
    if (!obj) return;
    fDestroyCh(obj, 1);
    obj->destroy();
}

Ref<XbpWindow> fDestroyFN(const Ref<XbpWindow>& obj, const Value& nLogo) {
    if (!obj) return obj;
    while (const auto child = obj->childFromName(nLogo)) {
        const std::size_t before = obj->childList().size();
        child->destroy();
        if (obj->childList().size() >= before) break;
    }
    return obj;
}

void fCloseAllWinPar(const Ref<XbpWindow>& oParent) {
    if (!oParent) return;
    const auto children = oParent->childList();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (*it) (*it)->destroy();
    }
}
