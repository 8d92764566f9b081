// Pictures of windows taken from their own content (never from the screen) into picture
// files, picture files onto the clipboard, thumbnails and re-encoded copies.
#include <cmath>

#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics.h"

namespace {

// Gives the desktop's child named 1, cast to a dialog. fSaveScr2Bmp and fOknoOffsset test the
// result for null before using it.
Ref<XbpDialog> mainWindow() {
    return refCast<XbpDialog>(AppDesktop()->childFromName(1));
}

// A bitmap with a memory presentation space attached to it.
Ref<XbpBitmap> bitmapWithSpace() {
    // The space is attached while the bitmap still has no size. Callers give it one afterwards
    // with make or loadFile, and then draw through presSpace().
    auto bitmap = make<XbpBitmap>();
    bitmap->create();
    auto ps = make<XbpPresSpace>();
    ps->create();
    bitmap->presSpace(ps);
    return bitmap;
}

// A picture that was not written is told in a box, as a name of a format that is not written
// is: the user must name another file, and a line in the status line is easily missed.
bool notWritten(const std::string& why) {
    // The constant false lets a caller show the box and return failure in one expression.
    pictureNotWritten(why);
    return false;
}

// The right side of || runs only when saveFile fails, so a successful save shows no box and
// whyNotWritten is asked only after the failure.
bool writePicture(const XbpBitmap& picture, const std::string& name, int format, int compression) {
    return picture.saveFile(name, format, compression) || notWritten(whyNotWritten(name));
}

// The name under a file's folder with its extension replaced by `ending`.
std::string besideWith(std::string_view fileName, std::string_view ending) {
    return fOkleFilP(Value(fileName)).str() + std::string(ending);
}

}  // namespace

// The answer of the box is dropped, because OK is its only button.
void pictureNotWritten(std::string_view why) {
    fConfirm("Picture not written! " + std::string(why), " Warning! ", kIconStop, kButtonsOk);
}

// The extension of a file name, after the last point of its last part; "" for none.
std::string_view extensionOf(std::string_view name) {
    // The folders are cut off first, so a point in a folder name is not taken for an extension:
    // "a.b/pic" gives "", while "a.b/pic.tar.gz" gives "gz". A name ending in a point also gives
    // "". The result is a view into `name`, so the text behind it must outlive it.
    const std::size_t folder = name.find_last_of("/\\");
    const std::string_view last = folder == std::string_view::npos ? name : name.substr(folder + 1);
    const std::size_t dot = last.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : last.substr(dot + 1);
}

// A picture in one format under a name that says another is no picture to any program that
// opens it by its name: an extension chooses. Names without one keep the older rule, in which
// the folders count too ("JPG" anywhere makes a JPEG).
int fPictureFormat(std::string_view cName, const Value& nBits) {
    // `extension` is a view into `upper`, so this string has to stay alive as long as the
    // comparisons below.
    const std::string upper = UPPER(cName);
    const std::string_view extension = extensionOf(upper);
    if (extension == "BMP") return kBitmapFormatDefault;
    if (extension == "JPG" || extension == "JPEG") return kBitmapFormatJpeg;
    if (extension == "GIF") return kBitmapFormatGif;
    if (extension == "PNG") return kBitmapFormatPng;
    // Any other extension ends the choice here, before the older rule is reached: "JPG/pic.tif"
    // gives no format, while "JPG/pic" goes on and becomes a JPEG.
    if (!extension.empty()) return kPictureFormatNone;
    if (AT("JPG", upper) > 0) return kBitmapFormatJpeg;
    if (AT("GIF", upper) > 0) return kBitmapFormatGif;
    // nBits counts only for names without an extension: "pic.png" is a PNG whatever nBits is, but
    // "PNG/pic" with nBits 8 falls through to the default format.
    if (AT("PNG", upper) > 0 && nBits.numOr(0) == 1) return kBitmapFormatPng;
    return kBitmapFormatDefault;
}

// An empty result means the name may be used. Asking fPictureFormat itself keeps the refusal and
// the format chosen for the file in agreement.
std::optional<std::string> pictureFormatRefusal(std::string_view cName, const Value& nBits) {
    if (fPictureFormat(cName, nBits) != kPictureFormatNone) return std::nullopt;
    return "The extension of " + std::string(cName) +
           " names no format the program writes: .jpg, .jpeg, .gif, .png or .bmp.";
}

Ref<XbpBitmap> GraSaveScreen(XbpPresSpace& oSourcePS, PosXY aPos, SizeWH aSize, double nPM,
                             const Value&, std::optional<double> nTransC) {
    // The bitmap needs whole pixels, so the magnified size is rounded: a width of 101 at nPM 0.5
    // is 50.5 and makes a bitmap 51 wide.
    const int width = static_cast<int>(std::round(aSize.width * nPM));
    const int height = static_cast<int>(std::round(aSize.height * nPM));
    // This also catches areas that vanish by scaling: a width of 10 at nPM 0.04 is 0.4, which
    // rounds to 0.
    if (width <= 0 || height <= 0) return {};
    Ref<XbpBitmap> bitmap = bitmapWithSpace();
    if (nTransC) bitmap->setTransparentClr(nTransC);
    if (!bitmap->make(width, height)) return {};
    // Rectangles are given by two corners, not by corner and size: aPos {10, 20} with aSize {100,
    // 50} reads {10, 20, 110, 70}. The target starts at 0, 0 and keeps the unrounded magnified
    // size.
    const GraRect source{aPos.x, aPos.y, aPos.x + aSize.width, aPos.y + aSize.height};
    const GraRect target{0, 0, aSize.width * nPM, aSize.height * nPM};
    if (!GraBitBlt(*bitmap->presSpace(), oSourcePS, target, source)) return {};
    // Painting ends before the bitmap is handed out, since callers go on to save it.
    bitmap->presSpace()->endPaint();
    return bitmap;
}

bool GraRestScreen(XbpPresSpace& oTargetPS, PosXY aPos, const XbpBitmap& oBitmap) {
    return oBitmap.draw(oTargetPS, GraPoint{aPos.x, aPos.y});
}

Ref<XbpBitmap> windowPicture(const Ref<XbpWindow>& oWindow, PosXY aPos, SizeWH aSize,
                             const Value& nBits, std::optional<double> nTransC) {
    if (!oWindow || !oWindow->isCreated()) return {};
    // The space below receives a pointer to this local image, so the image is declared first and
    // is destroyed after the space.
    QImage shown = oWindow->snapshot();
    XbpPresSpace screen;
    // A null snapshot is passed on as no image at all, which makes GraSaveScreen give null instead
    // of an empty picture.
    screen.create(shown.isNull() ? nullptr : &shown, {}, kGraUnitPixel, oWindow.get());
    return GraSaveScreen(screen, aPos, aSize, 1, nBits, nTransC);
}

// The result reads the other way round from a bool: empty means the file was written, a text says
// why it was not. No box is shown here.
std::optional<std::string> writePictureFile(const Ref<XbpBitmap>& picture, const Value& cNamBmp,
                                            const Value& nBits) {
    std::string name;
    // NIL asks for a generated name. A value that is neither NIL nor text leaves `name` empty and
    // ends in the refusal below.
    if (cNamBmp.isNil()) {
        name = fCreFilN("zap000.bmp");
    } else if (cNamBmp.isText()) {
        name = cNamBmp.str();
    }
    if (EMPTY(std::string_view(name))) return "No file is named.";
    // The name is judged before the picture, so a wrong extension is reported even when there is
    // no picture either. Past this line fPictureFormat cannot give kPictureFormatNone for the same
    // arguments.
    if (std::optional<std::string> refused = pictureFormatRefusal(name, nBits)) return refused;
    if (!picture) return "The window has no picture to write into " + name + ".";
    if (!picture->saveFile(name, fPictureFormat(name, nBits), 0)) return whyNotWritten(name);
    return std::nullopt;
}

bool fSaveScr2Bmp(const Value&, const Value&, const Value&, const Value&, const Value& aPosBmp,
                  const Value& aSizBmp, const Value& cNamBmp, const Ref<XbpWindow>& oPareI,
                  const Value& nBits, std::optional<double> nTransC) {
    const Ref<XbpDialog> main = mainWindow();
    Ref<XbpWindow> source = oPareI;
    if (!source && main) source = main->drawingArea();
    // The default area belongs to the main window's size: at 800 by 600 it starts at {-6, -22} and
    // measures 800 by 598. Without a main window the size of oPareI serves.
    PosXY pos{-6, -22};
    SizeWH size = main ? main->currentSize() : source ? source->currentSize() : SizeWH{};
    size.height -= 2;
    // Both arrays are needed to replace the default; one alone is ignored. The size given by the
    // caller is used as it is, without the 2 taken off above.
    if (aPosBmp.isArray() && aSizBmp.isArray()) {
        pos = PosXY::from(aPosBmp);
        size = SizeWH::from(aSizBmp);
    }
    // The picture is taken as an argument, before writePictureFile looks at the name, so a window
    // is captured even when its name is then refused.
    const std::optional<std::string> why =
        writePictureFile(windowPicture(source, pos, size, nBits, nTransC), cNamBmp, nBits);
    return !why || notWritten(*why);
}

bool fBmp2Clipboard(std::string_view cFileName) {
    if (!FILEEXISTS(cFileName)) return false;
    const Ref<XbpBitmap> bitmap = bitmapWithSpace();
    if (!bitmap->loadFile(cFileName)) return false;
    XbpClipboard clipboard;
    clipboard.create();
    clipboard.open();
    clipboard.clear();
    // The outcome is kept in a variable so that the clipboard is closed whether or not it took the
    // bitmap.
    const bool taken = clipboard.setBuffer(*bitmap);
    clipboard.close();
    return taken;
}

bool fSave2FileMorle(XbpPresSpace& oPS, std::string_view cFilename, int nFormat, int nCompression) {
    const GraSize page = oPS.pageSize();
    // The empty position is the origin, so the copy covers the whole page at its own scale.
    const Ref<XbpBitmap> bitmap = GraSaveScreen(oPS, {}, {page.width, page.height});
    const std::string name(cFilename);
    if (!bitmap) return notWritten("The page has no picture to write into " + name + ".");
    // The format is the caller's nFormat; the extension of the name is not consulted, unlike in
    // writePictureFile.
    return writePicture(*bitmap, name, nFormat, nCompression);
}

bool fSaveBmp2FileQV(XbpPresSpace& oPS, std::string_view cFilename, int nFormat, int nCompression) {
    return fSave2FileMorle(oPS, cFilename, nFormat, nCompression);
}

std::string ThumbNail_2(std::string_view cFileName, const Value& aSize, int nCompr) {
    const std::string thumbnail = besideWith(cFileName, "_tn.jpg");
    // An existing thumbnail is returned before the source is looked at, so aSize and nCompr then
    // have no effect and the source need not exist.
    if (FILEEXISTS(thumbnail)) return thumbnail;
    const Ref<XbpBitmap> picture = bitmapWithSpace();
    if (!FILEEXISTS(cFileName) || !picture->loadFile(cFileName)) return {};
    // Width and height are taken separately and proportions are not kept: a picture of 400 by 300
    // with aSize {100, 100} is squeezed into a square.
    const SizeWH size = aSize.isArray() ? SizeWH::from(aSize)
                                        : SizeWH{static_cast<double>(picture->xSize()),
                                                 static_cast<double>(picture->ySize())};
    const Ref<XbpBitmap> small = bitmapWithSpace();
    // The copy takes the planes and bits of the source. Fractions of the size are cut off here,
    // not rounded: 100.7 makes 100 pixels.
    if (!small->make(static_cast<int>(size.width), static_cast<int>(size.height), picture->planes(),
                     picture->bits()))
        return {};
    const GraRect whole{0, 0, static_cast<double>(picture->xSize()),
                        static_cast<double>(picture->ySize())};
    if (!GraBitBlt(*small->presSpace(), *picture->presSpace(), {0, 0, size.width, size.height},
                   whole, kGraBltSmooth))
        return {};
    small->presSpace()->endPaint();
    return small->saveFile(thumbnail, kBitmapFormatJpeg, nCompr) ? thumbnail : std::string();
}

bool fCONV80(const Ref<XbpDialog>& oDlg) {
    // Without a dialog both `area` and `ps` stay null; the files are still converted, just not
    // shown.
    const Ref<XbpWindow> area = oDlg ? Ref<XbpWindow>(oDlg->drawingArea()) : Ref<XbpWindow>();
    const Ref<XbpPresSpace> ps = area ? area->lockPS() : Ref<XbpPresSpace>();
    const Ref<XbpBitmap> bitmap = bitmapWithSpace();
    bool all = true;
    // The directory is read once, before the first file is written. The single bitmap is loaded
    // anew for each entry.
    for (const Value& entry : DIRECTORY("*.JPG")) {
        const std::string name = entry.array()[kDirName].str();
        if (!bitmap->loadFile(name)) {
            all = false;
            continue;
        }
        if (ps) bitmap->draw(*ps);
        // The save stands left of && so that it runs even after an earlier file failed; the other
        // order would skip the remaining files.
        all = bitmap->saveFile(name + ".NEW", kBitmapFormatJpeg, 80) && all;
    }
    // The space stays locked for the whole loop and is given back once, after the last file.
    if (area) area->unlockPS(ps);
    return all;
}

// The result says nothing about success: nXof and nYof keep the caller's values unless each test
// passes, so set them beforehand.
bool fOknoOffsset(double& nXof, double& nYof, const Ref<XbpWindow>& oXbp) {
    const Ref<XbpDialog> main = mainWindow();
    if (!oXbp || oXbp->className() != "XbpDialog" || !oXbp->parent() || !main) return true;
    // Two steps up, because a dialog placed inside another is a child of that one's drawing area.
    // The main window is then recognised by class name and title, not by identity.
    const Ref<XbpDialog> holder = refCast<XbpDialog>(oXbp->parent()->parent());
    if (!holder || holder->className() != "XbpDialog" || holder->title() != main->title())
        return true;
    const PosXY pos = oXbp->currentPos();
    nXof = pos.x;
    nYof = pos.y;
    return true;
}
