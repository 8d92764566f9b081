/*
 * Captures windows to picture files, bitmaps and the clipboard, then checks the format, size and
 * pixels of what came out. The fixture shows a window painted half red and half blue, so a colour
 * at a known point tells whether the right part was taken, the right way up. Tests name their
 * files relative to the temporary current folder and read them back through Picture, which counts
 * y from the bottom as the window code does. Message boxes gather in service.shown across calls,
 * so a test clears it before the step whose boxes it checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/main_window_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/graphics/graphics.h"

namespace fs = std::filesystem;

namespace {

// The top byte is left at zero, so these compare equal only to pixels whose alpha has been masked
// off, as Picture::at does.
constexpr QRgb kRed = 0xff0000;
constexpr QRgb kBlue = 0x0000ff;

enum class Format { Bmp, Jpeg, Gif, Png, Unknown };

// Goes by the first bytes of the content, so a file saved in the wrong format under a fitting name
// is caught. A missing file leaves the four zero bytes in head, which match no signature and give
// Unknown.
Format formatOfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    if (head.starts_with("BM")) return Format::Bmp;
    if (head.starts_with("\xFF\xD8")) return Format::Jpeg;
    if (head.starts_with("GIF8")) return Format::Gif;
    if (head.starts_with("\x89PNG")) return Format::Png;
    return Format::Unknown;
}

// Whether two colours are the same within what JPEG changes.
bool near(QRgb a, QRgb b) {
    // Each channel is judged by itself: a red of 230 against 255 differs by 25 and passes, while
    // red against blue differs by 255 in two channels and fails.
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 &&
           std::abs(qBlue(a) - qBlue(b)) < 40;
}

// A picture file read back, its pixels in platform coordinates.
struct Picture {
    QImage image;
    // A file that cannot be loaded leaves the image null, whose size is 0 by 0, so the size checks
    // in the tests fail before any pixel is looked at.
    explicit Picture(const std::string& path) {
        XbpBitmap bitmap;
        if (bitmap.loadFile(path)) image = bitmap.image();
    }
    QSize size() const { return image.size(); }
    // QImage counts rows from the top, so y is turned over: in a picture 100 high, y = 0 reads row
    // 99. The mask drops the alpha byte to match kRed and kBlue.
    QRgb at(int x, int y) const { return image.pixel(x, image.height() - 1 - y) & 0xffffff; }
};

// A top-level window whose drawing area paints its left half red and its right half blue,
// from the queue, and a temporary current folder for the pictures.
class Capture : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        window =
            make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{60, 80}, SizeWH{208, 136});
        window->create();
        area = window->drawingArea();
        // The two boxes meet without gap or overlap because their corners are inclusive: at a
        // width of 200 red covers x 0 to 99 and blue 100 to 199. The tests rely on this seam lying
        // at half the width.
        area->paint = [](const Value&, const Value&, const Ref<XbpWindow>& self) {
            const Ref<XbpPresSpace> ps = self->lockPS();
            const SizeWH size = self->currentSize();
            GraSetAttrArea(*ps, Array{kColorRed});
            GraBox(*ps, {0, 0}, {size.width / 2 - 1, size.height - 1}, kGraBoxFill);
            GraSetAttrArea(*ps, Array{kColorBlue});
            GraBox(*ps, {size.width / 2, 0}, {size.width - 1, size.height - 1}, kGraBoxFill);
            self->unlockPS(ps);
        };
        // The paint callback was set after create(), so the area is marked for repainting and the
        // queue is run here. Without both steps a test could capture the area before the colours
        // are in it.
        area->invalidateRect();
        dispatchAll();
        areaSize = area->currentSize();
    }

    // The whole drawing area into a file.
    bool captureArea(const Value& name, const Value& bits = {}) {
        // Position 0, 0 with the area's own size takes everything. An omitted bits stays nil,
        // which is a case of its own in the format rule.
        return fSaveScr2Bmp({}, {}, {}, {}, Array{0, 0}, areaSize.toArray(), name, area, bits);
    }

    // The order of these two matters: here is built from folder's path, and members are destroyed
    // in reverse, so the guard goes before the folder it points into.
    TempFolder folder;
    CurrentDirGuard here{folder.path()};
    Ref<XbpDialog> window;
    Ref<XbpDrawingArea> area;
    SizeWH areaSize;
};

// The extension names the format; a name without an extension keeps the older rule, in which
// "JPG" or "GIF" anywhere in it, its folders too, chooses.
TEST_F(Capture, TheNameChoosesTheFormat) {
    // The captures below write into these folders, so they must exist first. Their names hold JPG
    // and GIF to set the folder part of a name against its extension.
    fs::create_directory("jpg");
    fs::create_directories("c:/jpg");  // a backslash separates folders here too
    fs::create_directory("gif.d");
    const struct {
        const char* name;
        // Counts for names without an extension: grafpng with 1 becomes PNG, while grafpng2 with
        // nil stays BMP. With .png at the end the result is PNG for 1, 0 and nil alike.
        Value bits;
        Format format;
    } cases[] = {
        {"graf.jpg", Value(), Format::Jpeg},
        {"GRAF.JPG", Value(), Format::Jpeg},
        {"Graf.Jpeg", Value(), Format::Jpeg},
        {"jpg/graf.bmp", Value(), Format::Bmp},  // the folder's JPG gives way to the extension
        {"c:\\jpg\\graf.bmp", Value(), Format::Bmp},
        {"c:\\jpg\\graf", Value(), Format::Jpeg},  // without one, the folder's name chooses
        {"x.gif.jpg", Value(), Format::Jpeg},
        {"x.jpg.gif", Value(), Format::Gif},
        {"graf.gif", Value(), Format::Gif},
        {"gif.d/graf", Value(), Format::Gif},
        {"graf.png", 1, Format::Png},
        {"plain.png", Value(), Format::Png},
        {"PLAIN2.PNG", 0, Format::Png},
        {"grafpng", 1, Format::Png},
        {"grafpng2", Value(), Format::Bmp},
        {"graf.bmp", Value(), Format::Bmp},
        {"graf", Value(), Format::Bmp},
    };
    const int w = static_cast<int>(areaSize.width);
    const int h = static_cast<int>(areaSize.height);
    for (const auto& c : cases) {
        ASSERT_TRUE(captureArea(c.name, c.bits)) << c.name;
        std::string file = c.name;
        // The standard file streams take the name as it stands, so the separators are turned here
        // to find the file the capture made: c:\jpg\graf is opened as c:/jpg/graf.
        std::replace(file.begin(), file.end(), '\\', '/');
        EXPECT_EQ(formatOfFile(file), c.format) << c.name;
        const Picture picture(file);
        ASSERT_EQ(picture.size(), QSize(w, h)) << c.name;
        // Two points in each half, near opposite corners and a few pixels off the seam, where JPEG
        // blends the colours. At a width of 200 they lie at x = 2 and 97 for red, 102 and 197 for
        // blue.
        for (const auto& [x, y, rgb] :
             {std::tuple{2, 2, kRed}, std::tuple{w / 2 - 3, h - 3, kRed},
              std::tuple{w / 2 + 2, 2, kBlue}, std::tuple{w - 3, h - 3, kBlue}}) {
            EXPECT_TRUE(near(picture.at(x, y), rgb)) << c.name << " at " << x << ", " << y;
        }
    }
    EXPECT_EQ(status(), "") << "nothing to report";
}

// An extension of a format that is not written: no file of another format under that name,
// an old file of that name left as it was, and a box that names the extensions written.
TEST_F(Capture, AnExtensionOfAnotherFormatIsRefusedWithABox) {
    // The old file is there before the captures, so that writing over it would show in its text.
    ASSERT_TRUE(MEMOWRIT("old.tif", "an older picture"));
    // Graf.JPG.old is judged by its last extension, although JPG stands in the name. The folder of
    // the .svg name is not made in this test, yet the box speaks of the extension, so that check
    // comes before the one for the folder.
    for (const char* name : {"graf.tif", "old.tif", "Graf.JPG.old", "c:\\jpg\\graf.svg"}) {
        SCOPED_TRACE(name);
        service.shown.clear();
        EXPECT_FALSE(captureArea(name));
        EXPECT_EQ(service.boxes(),
                  std::vector<std::string>{" Warning! : Picture not written! The extension of " +
                                           std::string(name) +
                                           " names no format the program writes: .jpg, .jpeg, "
                                           ".gif, .png or .bmp."});
        // The format query gives the same answer without writing, so a caller can ask before it
        // captures.
        EXPECT_EQ(fPictureFormat(name), kPictureFormatNone);
    }
    EXPECT_FALSE(fs::exists("graf.tif"));
    EXPECT_FALSE(fs::exists("Graf.JPG.old"));
    EXPECT_EQ(MEMOREAD("old.tif"), "an older picture");
    EXPECT_EQ(status(), "") << "the box says it";
}

TEST_F(Capture, ThePartAtThePositionAndSizeOfTheWindowsOwnContent) {
    const int w = static_cast<int>(areaSize.width);
    // The part starts 4 pixels left of the seam and is 8 wide, so its columns 0 to 3 are red and 4
    // to 7 blue. Reading x = 3 and x = 4 pins the position to the pixel.
    ASSERT_TRUE(fSaveScr2Bmp({}, {}, {}, {}, Array{w / 2 - 4, 10}, Array{8, 5}, "part.bmp", area));
    const Picture part("part.bmp");
    ASSERT_EQ(part.size(), QSize(8, 5));
    EXPECT_EQ(part.at(3, 0), kRed);
    EXPECT_EQ(part.at(4, 4), kBlue);

    // The desktop holds the window where it stands: the drawing area begins inside the frame.
    const PosXY pos = window->currentPos();
    // The same pixels are reached through desktop coordinates: with the window at 60, 80 the part
    // begins at 64, 84. Whole images are compared below, so a shift by a single pixel would fail
    // wherever it moves the seam or an edge.
    ASSERT_TRUE(fSaveScr2Bmp({}, {}, {}, {}, Array{pos.x + 4, pos.y + 4}, areaSize.toArray(),
                             "desktop.bmp", AppDesktop()));
    ASSERT_TRUE(captureArea("area.bmp"));
    EXPECT_EQ(Picture("desktop.bmp").image, Picture("area.bmp").image);

    // Hidden under another window or not, the window's own content is what is taken.
    auto cover = make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), pos, SizeWH{300, 300});
    cover->create();
    dispatchAll();
    ASSERT_TRUE(captureArea("covered.bmp"));
    EXPECT_EQ(Picture("covered.bmp").image, Picture("area.bmp").image);
}

TEST_F(Capture, DefaultsForTheAreaTheWindowAndTheName) {
    // Without both area pairs: {-6, -22} and the main window's size less 2 in height.
    ASSERT_TRUE(fSaveScr2Bmp({}, {}, {}, {}, Array{0, 0}, Value(), "whole.bmp", area));
    // Arrays count from 1 here, so size[1] is the width and size[2] the height.
    EXPECT_EQ(Picture("whole.bmp").size(), QSize(size[1].num(), size[2].num() - 2));
    EXPECT_EQ(Picture("whole.bmp").at(6, 22), kRed) << "the area's lower-left pixel";
    EXPECT_EQ(Picture("whole.bmp").at(0, 0), 0xffffffu) << "outside the window: white";

    // Without a window: the main window's drawing area, grey.
    ASSERT_TRUE(fSaveScr2Bmp({}, {}, {}, {}, Array{0, 0}, Array{4, 4}, "main.bmp"));
    EXPECT_EQ(Picture("main.bmp").at(1, 1), 0x808080u);

    // Without a name: the first free of zap001.bmp, zap002.bmp ..., in BMP.
    ASSERT_TRUE(fSaveScr2Bmp({}, {}, {}, {}, Array{0, 0}, Array{4, 4}, Value(), area));
    EXPECT_EQ(formatOfFile("zap001.bmp"), Format::Bmp);
    // With 001 written and 003 taken, the next two captures have to fill the gap at 002 and then
    // step over 003 to 004.
    folder.write("zap003.bmp", "taken");
    ASSERT_TRUE(fSaveScr2Bmp({}, {}, {}, {}, Array{0, 0}, Array{4, 4}, Value(), area));
    ASSERT_TRUE(fSaveScr2Bmp({}, {}, {}, {}, Array{0, 0}, Array{4, 4}, Value(), area));
    EXPECT_EQ(formatOfFile("zap002.bmp"), Format::Bmp);
    EXPECT_EQ(formatOfFile("zap004.bmp"), Format::Bmp);
    EXPECT_EQ(folder.read("zap003.bmp"), "taken");
}

// A picture that is not written is told in a box, as a name of a format that is not written
// is, with the file and why; the status line says nothing.
TEST_F(Capture, AFailureIsToldInABoxAndKeepsTheOldFile) {
    // A folder that bears a picture's name, for the last case: its extension is accepted, so the
    // refusal has to come from what is on the disk.
    fs::create_directory("folder.jpg");
    const struct {
        Value name;
        std::string told;
    } cases[] = {
        {Value(""), "No file is named."},
        {Value("   "), "No file is named."},
        {Value(5), "No file is named."},
        {Value("missing/graf.jpg"), "The folder of missing/graf.jpg does not exist."},
        {Value("c:\\missing\\graf.jpg"), "The folder of c:\\missing\\graf.jpg does not exist."},
        {Value("folder.jpg"), "folder.jpg is a folder."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.strOr("5"));
        service.shown.clear();
        // The message is emptied for each case, which ties the status check below to this capture
        // alone.
        fxMsg("");
        EXPECT_FALSE(captureArea(c.name));
        EXPECT_EQ(service.boxes(),
                  std::vector<std::string>{" Warning! : Picture not written! " + c.told});
        EXPECT_EQ(service.shown.back().icon, kIconStop);
        EXPECT_EQ(status(), "");
    }

    fs::create_directory("locked");
    // The file has to be put there before the folder loses its write right.
    folder.write("locked/graf.jpg", "old");
    // Its file may be written over, its folder not.
    fs::permissions("locked/graf.jpg", fs::perms::owner_read | fs::perms::owner_write |
                                           fs::perms::others_read | fs::perms::others_write);
    // Read and execute without write: files in the folder can be reached and opened, but no entry
    // can be added, renamed or removed.
    fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    // The name mixes Chinese characters, a space and an umlaut, so the expected box also shows
    // that such a name comes through unchanged.
    folder.write("数据 ü.jpg", "read-only");
    fs::permissions("数据 ü.jpg", fs::perms::owner_read | fs::perms::others_read);
    // Both start as true, so a false below can only come from the captures.
    bool written = true, writtenOverReadOnly = true;
    service.shown.clear();
    {
        // Root is not held back by file permissions, so the captures run within this guard's
        // scope. The results are kept in variables and checked after it ends.
        const OrdinaryUser user(folder);
        written = captureArea("locked/graf.jpg");
        writtenOverReadOnly = captureArea("数据 ü.jpg");
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(writtenOverReadOnly);
    EXPECT_EQ(service.boxes(),
              (std::vector<std::string>{
                  " Warning! : Picture not written! locked/graf.jpg could not be written: no "
                  "rights to its folder, or a full disk.",
                  " Warning! : Picture not written! 数据 ü.jpg is there without the rights to "
                  "write it."}));
    EXPECT_EQ(folder.read("locked/graf.jpg"), "old");
    EXPECT_EQ(folder.read("数据 ü.jpg"), "read-only");
    // Exactly one entry, the old picture: the failed capture left no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator("locked"), fs::directory_iterator()), 1);
}

TEST_F(Capture, CopiesMagnifiedAndWithATransparentColour) {
    // The space below is given the address of this image, which is declared first and so outlives
    // it.
    QImage shown = area->snapshot();
    XbpPresSpace screen;
    screen.create(&shown, {}, kGraUnitPixel, area.get());
    // The last two pairs are position and size, and the factor applies to both directions: 10 by 6
    // at 2 gives 20 by 12. The far corner pixel being red shows that the enlarged copy fills its
    // whole image.
    const Ref<XbpBitmap> twice = GraSaveScreen(screen, {0, 0}, {10, 6}, 2);
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->image().size(), QSize(20, 12));
    EXPECT_EQ(twice->image().pixel(19, 11) & 0xffffff, kRed);
    EXPECT_FALSE(GraSaveScreen(screen, {0, 0}, {0, 6})) << "an empty area";

    const Ref<XbpBitmap> marked = GraSaveScreen(screen, {0, 0}, areaSize, 1, {}, kColorRed);
    ASSERT_TRUE(marked->saveFile("marked.png", kBitmapFormatPng));
    // Read with QImage directly, because Picture::at masks away the alpha that is checked here.
    QImage read("marked.png");
    EXPECT_EQ(qAlpha(read.pixel(1, 1)), 0) << "red is transparent";
    EXPECT_EQ(qAlpha(read.pixel(read.width() - 2, 1)), 255);

    // And drawn back.
    XbpBitmap target;
    target.make(30, 20);
    auto ps = make<XbpPresSpace>();
    ps->create();
    target.presSpace(ps);
    EXPECT_TRUE(GraRestScreen(*ps, {5, 5}, *twice));
    // Painting is ended before the target's pixels are read.
    ps->endPaint();
    // Row 14 of a picture 20 high is y = 5 from the bottom, so this is the lower-left pixel of the
    // copy placed at 5, 5. The pixel left of it still has the target's white ground.
    EXPECT_EQ(target.image().pixel(5, 14) & 0xffffff, kRed);
    EXPECT_EQ(target.image().pixel(4, 14) & 0xffffff, 0xffffffu);
}

TEST_F(Capture, APictureFileOntoTheClipboard) {
    ASSERT_TRUE(captureArea("graf.bmp"));
    service.shown.clear();
    EXPECT_TRUE(fBmp2Clipboard("graf.bmp"));
    // Two interactions are expected, in this order: the clipboard is emptied, then the picture is
    // put on it.
    ASSERT_EQ(service.count(ShownInteraction::Clipboard), 2u);
    EXPECT_TRUE(service.shown[0].image.isNull()) << "emptied first";
    // Both sides are brought to one pixel format, since QImages of different formats do not
    // compare equal even when they look the same.
    EXPECT_EQ(service.shown[1].image.convertToFormat(QImage::Format_RGB32),
              Picture("graf.bmp").image.convertToFormat(QImage::Format_RGB32));

    service.shown.clear();
    EXPECT_FALSE(fBmp2Clipboard("nothing.bmp"));
    // Neither a missing file nor an unreadable one may empty the clipboard, so the picture has to
    // be loaded before the clipboard is touched.
    folder.write("broken.bmp", "not a picture");
    EXPECT_FALSE(fBmp2Clipboard("broken.bmp"));
    EXPECT_TRUE(service.shown.empty()) << "the clipboard is left alone";
}

TEST_F(Capture, WholeSpacesThumbnailsAndReencodedCopies) {
    const Ref<XbpPresSpace> ps = area->lockPS();
    EXPECT_TRUE(fSave2FileMorle(*ps, "whole.png", kBitmapFormatPng));
    EXPECT_TRUE(fSaveBmp2FileQV(*ps, "whole.jpg", kBitmapFormatJpeg, 50));
    area->unlockPS(ps);
    EXPECT_EQ(formatOfFile("whole.png"), Format::Png);
    EXPECT_EQ(formatOfFile("whole.jpg"), Format::Jpeg);
    EXPECT_EQ(Picture("whole.png").size(), QSize(areaSize.width, areaSize.height));
    EXPECT_EQ(Picture("whole.png").at(1, 1), kRed);
    // This space is created with no image or window behind it, so there are no pixels to save and
    // the call answers false.
    XbpPresSpace empty;
    empty.create();
    EXPECT_FALSE(fSave2FileMorle(empty, "none.png", kBitmapFormatPng));

    ASSERT_TRUE(captureArea("graf.bmp"));
    EXPECT_EQ(ThumbNail_2("graf.bmp", Array{20, 10}, 80), "graf_tn.jpg");
    EXPECT_EQ(formatOfFile("graf_tn.jpg"), Format::Jpeg);
    const Picture thumb("graf_tn.jpg");
    EXPECT_EQ(thumb.size(), QSize(20, 10));
    EXPECT_TRUE(near(thumb.at(2, 5), kRed));
    EXPECT_TRUE(near(thumb.at(17, 5), kBlue));
    // With the source gone, the name can only come from the thumbnail already on the disk. The
    // next call has neither source nor thumbnail and gets an empty name.
    fs::remove("graf.bmp");
    EXPECT_EQ(ThumbNail_2("graf.bmp"), "graf_tn.jpg") << "there already";
    EXPECT_EQ(ThumbNail_2("nothing.bmp"), "");
    ASSERT_TRUE(captureArea("full.bmp"));
    // Without a size the thumbnail keeps the size of the picture.
    EXPECT_EQ(ThumbNail_2("full.bmp"), "full_tn.jpg");
    EXPECT_EQ(Picture("full_tn.jpg").size(), QSize(areaSize.width, areaSize.height));

    ASSERT_TRUE(captureArea("one.JPG"));
    ASSERT_TRUE(captureArea("two.jpg"));
    // The call works through the current folder, so it also meets whole.jpg and graf_tn.jpg from
    // the steps above. Each copy gets .NEW after its full name, and the upper-case extension of
    // one.JPG is accepted too.
    EXPECT_TRUE(fCONV80(window));
    for (const char* name : {"one.JPG.NEW", "two.jpg.NEW", "whole.jpg.NEW", "graf_tn.jpg.NEW"})
        EXPECT_EQ(formatOfFile(name), Format::Jpeg) << name;
    EXPECT_EQ(Picture("one.JPG.NEW").size(), QSize(areaSize.width, areaSize.height));
    folder.write("broken.jpg", "not a picture");
    EXPECT_FALSE(fCONV80(window));
}

TEST_F(Capture, ThePositionOfADialogInsideTheMainWindow) {
    auto inside = make<XbpDialog>(Ref<XbpWindow>(mainWindow()->drawingArea()), Ref<XbpWindow>(),
                                  PosXY{30, 40}, SizeWH{200, 150});
    inside->create();
    // The starting -1 marks a coordinate as untouched, because the call answers true whether or
    // not it sets anything. Only the dialog inside the main window's drawing area changes them, to
    // its own 30, 40.
    double x = -1;
    double y = -1;
    EXPECT_TRUE(fOknoOffsset(x, y, window));
    EXPECT_EQ(x, -1) << "a top-level window leaves them";
    EXPECT_TRUE(fOknoOffsset(x, y, area));
    EXPECT_EQ(x, -1);
    EXPECT_TRUE(fOknoOffsset(x, y, inside));
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    EXPECT_TRUE(fOknoOffsset(x, y, {}));
}

}  // namespace
