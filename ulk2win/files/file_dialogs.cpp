// The open and save dialogs, started in the proposed file's folder.
#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"

namespace {

// The window name the dialogs carry.
constexpr int kDialogName = 13;

// A text of blanks counts as no name, so the callers then fall back to the mask and the program's
// folder.
bool isNamed(const Value& name) {
    return name.isText() && !EMPTY(name);
}

// The drawing area of the main window (the desktop's child named 1), or nothing.
Ref<XbpWindow> mainDrawingArea() {
    const Ref<XbpDialog> main = refCast<XbpDialog>(AppDesktop()->childFromName(1));
    // Without a main window the parent is an empty reference, which runDialog tests before it uses
    // it.
    return main ? Ref<XbpWindow>(main->drawingArea()) : Ref<XbpWindow>();
}

// The folder of the proposed name, or the program's folder.
std::string startFolder(const Value& proposed) {
    // A bare name such as "data.txt" has no folder part, so it too starts in the program's folder.
    const std::string folder = isNamed(proposed) ? fFilePath(proposed) : std::string();
    return folder.empty() ? fGetDirExe(APPNAME(true)) : folder;
}

Array filters(std::string_view mask) {
    return Array{Array{mask, mask}, Array{"*.* - All files", "*.*"}};
}

// Shows the dialog for opening or saving and gives its answer, NIL on cancel; the current
// directory and the focus are as before afterwards.
Value runDialog(bool save, const Ref<XbpWindow>& oPare, std::string_view cTitle,
                std::string_view cOpenF, const Value& nLogoC, const Value& aFileFil) {
    // Read before the dialog exists, so that fCurDriDir below can undo any move the user makes in
    // it.
    const std::string drive = CURDRIVE(), dir = CURDIR();
    const Ref<XbpWindow> focus = SetAppFocus();
    const Ref<XbpFileDialog> dialog = make<XbpFileDialog>();
    dialog->title = cTitle;
    if (!aFileFil.isNil()) dialog->fileFilters = aFileFil;
    dialog->setName(nLogoC);
    dialog->create();
    const Value chosen = save ? dialog->saveAs(cOpenF) : dialog->open(cOpenF);
    // The parent is used only here; the dialog is made and created without it.
    if (oPare) oPare->delChild(dialog);
    dialog->destroy();
    fCurDriDir(drive, dir);
    SetAppFocus(focus);
    return chosen;
}

}  // namespace

std::string fxSuperOpen(const Value& aRead, const Value& cFileO, std::string_view cExt,
                        std::string_view cOpenComm, bool lReadFile) {
    const std::string noted = fDefDir();
    // Without a usable name the mask itself, for example "*.txt", is what the dialog proposes.
    const std::string proposed = isNamed(cFileO) ? cFileO.str() : std::string(cExt);
    // runDialog restores the directory it finds, which is this start folder; the caller's own
    // directory comes back only through `noted` at the end.
    fSetDefDir(startFolder(cFileO));
    const std::string chosen =
        GetFilename(mainDrawingArea(), cOpenComm, proposed, kDialogName, filters(cExt));
    // The returned array is dropped: the lines reach the caller because aRead.array() shares its
    // elements, and its length decides how many lines are taken.
    if (!chosen.empty() && lReadFile && aRead.isArray()) fReadArray(chosen, aRead.array());
    fSetDefDir(noted);
    return chosen;
}

Value fxSuperSave(const Value& cSave, const Value& cFileW, std::string_view cExt,
                  std::string_view cSaveComm, bool lSaveFile) {
    // Leaves before the directory is touched, so nothing has to be restored.
    if (!cSave.isText() || EMPTY(cSave)) return {};
    const std::string noted = fDefDir();
    Array offered = filters(cExt);
    std::string proposed(cExt);
    if (isNamed(cFileW)) {
        proposed = cFileW.str();
        // A proposed "report.prn" with the mask "*.txt" adds "*.prn" as a third filter, so files
        // of the proposed kind can be listed too.
        const std::string mask = "*." + fOkleFilE(cFileW);
        offered.push(Array{mask, mask});
    }
    fSetDefDir(startFolder(cFileW));
    const Value chosen = SaveFilename(mainDrawingArea(), cSaveComm, proposed, kDialogName, offered);
    // NIL means cancel. The chosen name is returned whether or not the write succeeds; only the
    // status line tells the two apart.
    if (chosen.isText() && lSaveFile) {
        if (MEMOWRIT(chosen.text(), cSave.text())) {
            fxMsg("Saved to: " + chosen.str());
        } else {
            fxMsg(" Error, not possible to write file! " + chosen.str(), "R");
        }
    }
    fSetDefDir(noted);
    return chosen;
}

std::string GetFilename(const Ref<XbpWindow>& oPare, std::string_view cTitle,
                        std::string_view cOpenF, const Value& nLogoC, const Value& aFileFil) {
    const Value chosen = runDialog(false, oPare, cTitle, cOpenF, nLogoC, aFileFil);
    return chosen.isText() ? chosen.str() : std::string();
}

Value SaveFilename(const Ref<XbpWindow>& oPare, std::string_view cTitle, std::string_view cOpenF,
                   const Value& nLogoC, const Value& aFileFil) {
    return runDialog(true, oPare, cTitle, cOpenF, nLogoC, aFileFil);
}

Value fFileName(const Value& cFileIn, const Value& cFileOut) {
    return isNamed(cFileIn) ? cFileIn : cFileOut;
}
