// The picture of a dialog's drawing area, taken from its parent's own content.
#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/render/render.h"

namespace {

// Time for the windows to repaint before the picture is taken.
constexpr double kRepaintSeconds = 2;

}  // namespace

bool fSaveScr2BmpSuper(const Ref<XbpWindow>& oParent, const Ref<XbpDialog>& oDlg,
                       const Value& cNameJpg) {
    if (!oDlg || !oDlg->drawingArea()) return false;
    const Ref<XbpDrawingArea> area = oDlg->drawingArea();
    const PosXY dialogPos = oDlg->currentPos();
    const PosXY areaPos = area->currentPos();
    const Array pos{dialogPos.x + areaPos.x + kDialogBorder,
                    dialogPos.y + areaPos.y + kDialogBorder};
    const Array size = area->currentSize().toArray();
    fWaitSec(kRepaintSeconds);
    // 1 allows PNG files.
    return fSaveScr2Bmp({}, {}, {}, {}, pos, size, cNameJpg, oParent, 1);
}
