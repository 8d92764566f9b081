// The text-file viewer and editor: one text file in a multi-line editor under a column ruler,
// with its line count and the buttons "Save", "Save as" and "Close".
//
// A file above the read-size limit is shown cut to its head and tail. Such a text never goes
// back over the file it came from, which would lose the file's middle: "Save" is off for it,
// and "Save as" to that same file is refused. The same holds for a file that is there and
// could not be read: the empty editor shown in its place would replace all that it holds. A
// folder named as the file is told, and its empty editor has no "Save" either.
//
// A text goes back as it came: unedited, byte for byte; edited, in the letters and line ends
// of the file it was read from, so that no other program finds it changed where no one
// changed it.
//
// A big file takes a moment to read and to show: the busy popup stands meanwhile. The text is
// held once as it was read and once as the editor gives it, which for a file of plain ASCII
// lines ended by CR LF is the same text.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

constexpr long kReadLimitOld = 60000;
constexpr long kReadLimit = 60000000;
// A file from this size on takes long enough to read and show for the busy popup to stand.
constexpr long kBusyFrom = 1000000;
constexpr double kNarrowBox = 500;
constexpr int kRulerColumns = 200;
// The editor's text starts 3 pixels inside it, the first of them its border.
constexpr int kRulerShift = 3;
constexpr int kEditorBorder = 1;
constexpr int kCountLength = 80;
constexpr std::string_view kViewerFont = "8.Courier New";
constexpr std::string_view kCountFont = "8.MS Sans Serif";

const Array kGrid{45, 45};

constexpr std::string_view kCutRefusal =
    " Error, the text shown is cut, it is not written over its own file! ";
constexpr std::string_view kUnreadRefusal =
    " Error, the file could not be read, the text shown is not written over it! ";

struct ButtonPlace {
    Array wideFrom, wideTo, narrowFrom, narrowTo;
};

// How the letters of the text came: ASCII alone reads alike in both.
enum class Letters { Ascii, Utf8, CodePage };

// What the viewer's buttons share for as long as the dialog stands.
struct Viewer {
    Value readText;   // the text as it came, written back while it is not edited
    Value shownText;  // the editor's text as it first showed readText
    Letters letters = Letters::Ascii;
    std::string lineEnd;  // the one readText uses, for an edited text
    std::string title;
    std::string fileInUse;         // "Save" writes here; "Save as" changes it
    Value lastSaveAs;              // the last "Save as" answer, NIL after a cancel
    std::string saveAsMask;        // proposed when there is no last answer
    std::string keptFile;          // the file the text is not whole of, "" when it may go anywhere
    std::string_view keptRefusal;  // why, told when a save names that file
    Ref<XbpWindow> mainArea;       // parent of the "Save as" file dialog
    WeakWindow dialog, editor, count, tens, units;
    double scrolled = 0;  // the pixels the editor's text is scrolled sideways
};

// The limit of what is read for display; old Windows versions held less.
long readLimit() {
    const std::string os = OS();
    const bool old = AT("Windows", os) > 0 && (AT(" 95", os) > 0 || AT(" 98", os) > 0);
    return old ? kReadLimitOld : kReadLimit;
}

// The size of a file in bytes, also of one that cannot be read; -1 when it cannot be told.
long fileSize(std::string_view name) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(fileSystemName(name), ec);
    return ec ? -1 : static_cast<long>(size);
}

// Whether two names may reach one file: through links, "." and ".." parts, another spelling,
// or blanks around a name typed into a form that names no file as written.
bool sameFile(std::string_view a, std::string_view b) {
    const std::filesystem::path pa = fileSystemName(writtenFileName(a)),
                                pb = fileSystemName(writtenFileName(b));
    std::error_code ec;
    if (std::filesystem::equivalent(pa, pb, ec)) return true;
    const std::filesystem::path ca = std::filesystem::weakly_canonical(pa, ec);
    if (ec) return false;
    const std::filesystem::path cb = std::filesystem::weakly_canonical(pb, ec);
    return !ec && ca == cb;
}

// The file a name leads to, through links, so that saving replaces the file and keeps the
// links to it; the name itself when that cannot be told. Either as the file system holds it.
std::string writeTarget(std::string_view name) {
    std::error_code ec;
    const std::filesystem::path target =
        std::filesystem::weakly_canonical(fileSystemName(name), ec);
    return ec ? fileSystemName(name) : target.string();
}

// Writes the text as the file's whole content. A failed write leaves the file as it was; a
// replaced file keeps its permissions.
bool writeWhole(std::string_view name, std::string_view text) {
    const std::string target = writeTarget(name);
    struct stat before {};
    const bool existed = ::stat(target.c_str(), &before) == 0;
    ReplacingWriter writer(target);
    if (!writer.write(text) || !writer.commit()) return false;
    if (existed) ::chmod(target.c_str(), before.st_mode & 07777);
    return true;
}

Letters lettersOf(std::string_view text) {
    if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; }))
        return Letters::Ascii;
    return isValidUtf8(text) ? Letters::Utf8 : Letters::CodePage;
}

// The line end the text uses first; CR LF, the system's own, for a text without one.
std::string lineEndOf(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos || text.substr(at, 2) == "\r\n") return "\r\n";
    return std::string(1, text[at]);
}

struct FileText {
    std::string bytes;
    bool utf8InCodePage = false;  // letters that code page 1250 lacks made it UTF-8
};

// The editor's text (CR LF line ends, letters as the GUI gives them) as the file's bytes. A
// text whose letters came as ASCII alone takes them as the GUI gives them: code page 1250
// where it holds every letter, else UTF-8.
FileText fileText(const Viewer& viewer, std::string_view edited) {
    const std::string text =
        viewer.lineEnd == "\r\n" ? std::string(edited) : STRTRAN(edited, "\r\n", viewer.lineEnd);
    switch (viewer.letters) {
        case Letters::Ascii:
            return {text};
        case Letters::Utf8:
            return {toUtf8(text)};
        case Letters::CodePage:
            break;
    }
    const std::string utf8 = toUtf8(text);
    if (std::optional<std::string> bytes = utf8ToCodePage(utf8)) return {std::move(*bytes)};
    return {utf8, true};
}

// The rulers of the columns after the first `before` ones. The tens ruler holds the number k
// right-aligned in the ten columns that end at column 10k; the units ruler the last digit of
// every column's number.
std::string tensRuler(long before) {
    std::string ruler;
    for (long k = before / 10 + 1; std::ssize(ruler) < kRulerColumns + 10; ++k)
        ruler += PADL(std::to_string(k), 10);
    return ruler.substr(before % 10, kRulerColumns);
}

std::string unitsRuler(long before) {
    return REPLICATE("1234567890", kRulerColumns / 10 + 1).substr(before % 10, kRulerColumns);
}

// The text must not go over the file it is not the whole of: refused with a stop box.
bool refusedOverItsSource(const Viewer& viewer, std::string_view target) {
    if (viewer.keptFile.empty() || !sameFile(viewer.keptFile, target)) return false;
    fConfirm(viewer.keptRefusal, ALLTRIM(target), kIconStop, kButtonsOk);
    return true;
}

// A text that was not written is told in a box that says why, as a description or a picture
// that cannot be written is: the user must pick another name or mend the folder, and a line in
// the status line is easily missed. The line keeps it in red.
void notWritten(const std::string& name) {
    fxMsg(" Error, not possible to write file! " + name, "R");
    fConfirm("Text not written! " + whyNotWritten(name), " Warning! ", kIconStop, kButtonsOk);
}

void save(Viewer& viewer) {
    const Ref<XbpWindow> editor = viewer.editor.lock();
    if (!editor) return;
    const Value data = editor->getData();
    const std::string_view text = data.isText() ? data.text() : std::string_view();
    if (refusedOverItsSource(viewer, viewer.fileInUse)) return;
    const bool edited = text != viewer.shownText.text();
    const FileText file = edited ? fileText(viewer, text) : FileText();
    const bool written = writeWhole(viewer.fileInUse, edited ? file.bytes : viewer.readText.text());
    if (const Ref<XbpWindow> count = viewer.count.lock()) count->setData(fNoOfLinesC(text));
    if (!written) {
        notWritten(viewer.fileInUse);
    } else if (file.utf8InCodePage) {
        fxMsg("Save " + viewer.fileInUse +
              " OK, done! In UTF-8 now: the file's code page 1250 has no place for letters of the "
              "text.");
    } else {
        fxMsg("Save " + viewer.fileInUse + " OK, done! ");
    }
}

void saveAs(Viewer& viewer) {
    const Value& last = viewer.lastSaveAs;
    const std::string proposed =
        last.isText() && !EMPTY(last.text()) ? fOkleFilD(last.text()) : viewer.saveAsMask;
    viewer.lastSaveAs = SaveFilename(viewer.mainArea, viewer.title, proposed, 0, Array());
    const Value& chosen = viewer.lastSaveAs;
    if (!chosen.isText() || EMPTY(chosen.text())) return;
    if (refusedOverItsSource(viewer, chosen.text())) return;
    viewer.fileInUse = chosen.str();
    save(viewer);
}

// The busy popup, while a big file is read and shown, whatever way the viewer's making ends.
// It gives the keys back to the window that had them before it came; then the viewer, once
// it stands, takes them.
class BusyPopup {
  public:
    BusyPopup(bool busy, std::string_view file) : busy_(busy) {
        if (busy_) fWorking1("Working...", Array{"Reading", file, "into the viewer..."});
    }
    ~BusyPopup() {
        if (!busy_) return;
        fWorking1();
        if (const Ref<XbpWindow> viewer = keysAfterwards.lock()) SetAppFocus(viewer);
    }
    BusyPopup(const BusyPopup&) = delete;
    BusyPopup& operator=(const BusyPopup&) = delete;

    WeakWindow keysAfterwards;

  private:
    bool busy_;
};

// The rulers number the columns in view, however far the text is scrolled sideways: the first
// column whose left edge is in view stands at their left. A column cut at the view's left edge
// has no number over it.
void followText(Viewer& viewer) {
    const Ref<XbpMLE> editor = refCast<XbpMLE>(viewer.editor.lock());
    const double column = editor ? editor->charWidth() : 0;
    if (column <= 0) return;
    // The text's margin scrolls out of view first. Within a hair of a column's edge the column
    // counts as whole: the text scrolls by whole pixels, its columns are fractions of them.
    const double hidden = viewer.scrolled - (kRulerShift - kEditorBorder);
    const long before = std::max(0L, std::lround(std::ceil(hidden / column - 0.01)));
    const double at = editor->currentPos().x + kRulerShift + before * column - viewer.scrolled;
    const double end = editor->currentPos().x + editor->currentSize().width + kRulerShift;
    for (const auto& [ruler, text] : {std::pair{viewer.tens.lock(), tensRuler(before)},
                                      std::pair{viewer.units.lock(), unitsRuler(before)}}) {
        if (!ruler) continue;
        ruler->setPosAndSize({at, ruler->currentPos().y}, {end - at, ruler->currentSize().height});
        ruler->setCaption(text);
    }
}

Slot action(const std::shared_ptr<Viewer>& viewer, void (*run)(Viewer&)) {
    return [viewer, run](const Value&, const Value&, const Ref<XbpWindow>&) { run(*viewer); };
}

Ref<XbpStatic> ruler(const Ref<XbpWindow>& box, const Array& from, const Array& to,
                     const std::string& text) {
    const Array r = fOffS(box, kGrid, from, to);
    Array pos = r[kRectPos].array();
    pos[kPosX] = pos[kPosX].num() + kRulerShift;
    return fxStaticLCR(box, box, pos, r[kRectSize], text, "L", "C", false);
}

Ref<XbpPushButton> button(const Ref<XbpWindow>& box, const ButtonPlace& place,
                          std::string_view caption) {
    const bool narrow = box->currentSize().width <= kNarrowBox;
    const Array r = fOffS(box, kGrid, narrow ? place.narrowFrom : place.wideFrom,
                          narrow ? place.narrowTo : place.wideTo);
    return fxButtonA(box, box, r[kRectPos], r[kRectSize], caption);
}

}  // namespace

Ref<XbpDialog> fxDialogMle(const Array& aSizMle, const Array& aPosMle, const Value& cTitle,
                           const Value& cPoloFile, const Value& lRead, const Value& cMleStr,
                           const Value& lE, const Ref<XbpWindow>& oPar, const Ref<XbpWindow>& oOwn,
                           const Value& lV) {
    if (!cTitle.isText() || !cPoloFile.isText()) return {};
    const auto viewer = std::make_shared<Viewer>();
    const Ref<XbpDialog> main = refCast<XbpDialog>(AppDesktop()->childFromName(kIdMainWindow));
    viewer->mainArea = main ? Ref<XbpWindow>(main->drawingArea()) : Ref<XbpWindow>();
    viewer->title = cTitle.str();
    viewer->fileInUse = cPoloFile.str();
    viewer->lastSaveAs = cPoloFile;
    viewer->saveAsMask = global("cWrkDir").strOr("") + "*.txt";
    const Ref<XbpWindow> parent = oPar ? oPar : viewer->mainArea;
    const Ref<XbpWindow> owner = oOwn ? oOwn : viewer->mainArea;

    const std::string_view file = cPoloFile.text();
    // A folder is told as the readers tell it; the empty editor shown for it has nothing to
    // save there.
    const bool folder = lRead.logicalOr(true) && ISDIR(file);
    if (folder) fFileExist(cPoloFile);
    const bool reading = lRead.logicalOr(true) && FILEEXISTS(file);
    const long size = reading ? fileSize(file) : 0;
    BusyPopup busy(size >= kBusyFrom, file);
    viewer->readText = cMleStr.isText() ? cMleStr : Value("");
    if (reading) {
        const long limit = readLimit();
        std::optional<std::string> read = fReadBigFile(file, limit);
        if (!read || size > limit) {
            viewer->keptFile = cPoloFile.str();
            viewer->keptRefusal = read ? kCutRefusal : kUnreadRefusal;
        }
        viewer->readText = read ? Value(*read) : Value("");
    }
    viewer->letters = lettersOf(viewer->readText.text());
    viewer->lineEnd = lineEndOf(viewer->readText.text());

    const Ref<XbpDialog> dialog =
        fxSuperDlg(parent, owner, cTitle.text(), aPosMle, aSizMle, kViewerFont);
    viewer->dialog = WeakWindow(dialog);
    busy.keysAfterwards = viewer->dialog;
    const Ref<XbpWindow> area = dialog->drawingArea();
    Array r = fOffS(area, kGrid, Array{0, 0}, Array{45, 45});
    const Ref<XbpStatic> box = fxBox(area, r[kRectPos], r[kRectSize], ALLTRIM(file));
    viewer->tens = WeakWindow(ruler(box, Array{0, 41.5}, Array{45, 43}, tensRuler(0)));
    viewer->units = WeakWindow(ruler(box, Array{0, 40}, Array{45, 41.5}, unitsRuler(0)));
    r = fOffS(box, kGrid, Array{0, 6}, Array{45, 40});
    const Ref<XbpMLE> editor =
        fxMLE(box, r[kRectPos], r[kRectSize], viewer->readText, false, lV.logicalOr(false), false,
              lE.logicalOr(true), {}, Value(kViewerFont));
    viewer->editor = WeakWindow(editor);
    editor->scroll = [viewer](const Value& mp1, const Value&, const Ref<XbpWindow>&) {
        viewer->scrolled = mp1.array()[1].num();
        followText(*viewer);
    };
    // A resize of the dialog moves and sizes its controls in proportion, which puts the rulers
    // off the text's columns.
    editor->resize = [viewer](const Value&, const Value&, const Ref<XbpWindow>&) {
        followText(*viewer);
    };
    viewer->shownText = editor->getData();
    r = fOffS(box, kGrid, Array{0, 3}, Array{45, 6});
    const Ref<XbpSLE> count =
        fxSLE(box, r[kRectPos], r[kRectSize], kCountLength, fNoOfLinesC(viewer->shownText.text()),
              {}, {}, false, false, false);
    count->setFontCompoundName(kCountFont);
    viewer->count = WeakWindow(count);

    const Ref<XbpPushButton> saveButton =
        button(box, {Array{0, 0}, Array{5, 2.5}, Array{0, 0}, Array{10, 2.5}}, "Save");
    saveButton->activate = action(viewer, save);
    if (EMPTY(file) || folder || !viewer->keptFile.empty()) saveButton->disable();
    button(box, {Array{6, 0}, Array{11, 2.5}, Array{10.5, 0}, Array{20.5, 2.5}}, "Save as")
        ->activate = action(viewer, saveAs);
    button(box, {Array{12, 0}, Array{17, 2.5}, Array{21, 0}, Array{31, 2.5}}, "Close")->activate =
        [viewer](const Value&, const Value&, const Ref<XbpWindow>&) {
            PostAppEvent(kEventClose, {}, {}, viewer->dialog.lock());
        };
    return dialog;
}
