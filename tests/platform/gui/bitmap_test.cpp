/*
 * Sends bitmaps through picture files and presentation spaces and compares what comes out, pixel
 * by pixel where the format allows it. The file tests draw on a Canvas, save into the fixture's
 * folder and read the result back through Qt's image reader, through giflib in readGif(), or
 * through the bitmap's own loadFile(). The last tests leave files aside and follow the tie between
 * a bitmap and the space drawing on it. Drawing uses page coordinates with y upward, while QImage
 * and GIF rows count from the top, so page y in the 80-high graph is image row 79 - y.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QImageReader>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "platform/gui/gui.h"
#include "tests/platform/gui/canvas.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture object for each test, so the folder member is new each time and
// no test finds files left by another.
class PictureFiles : public testing::Test {
  protected:
    std::string path(const std::string& name) const { return folder_ / name; }

  private:
    TempFolder folder_;
};

// A small graph: white ground, a dark blue frame, red and green curves, black text, a
// yellow block.
Canvas graph() {
    // Points used by the tests depend on these coordinates. The yellow block spans page rows 50 to
    // 68, which are image rows 29 down to 11, so image point (90, 20) is inside it; (1, 1) lies
    // outside the frame that starts at 5.
    Canvas c(120, 80);
    auto& ps = c.space();
    GraSetColor(ps, kColorDarkBlue);
    GraBox(ps, {5, 5}, {114, 74});
    GraSetColor(ps, kColorRed);
    GraLine(ps, GraPoint{10, 10}, {100, 60});
    GraSetColor(ps, kColorDarkGreen);
    GraSetAttrLine(ps, attrs(kLineAttrCount, {{kLineAttrWidth, 3}}));
    GraLine(ps, GraPoint{10, 60}, {100, 20});
    GraSetColor(ps, kColorBlack);
    GraStringAt(ps, GraPoint{20, 40}, "Graf");
    GraSetColor(ps, kColorYellow);
    GraBox(ps, {80, 50}, {100, 68}, kGraBoxFill);
    return c;
}

// The mask drops the alpha byte, so the set holds plain 0xRRGGBB values that can be compared with
// those from readGif().
std::set<QRgb> colorsOf(const QImage& image) {
    std::set<QRgb> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.insert(image.pixel(x, y) & 0xffffff);
    return out;
}

// A GIF file read with giflib's own decoder, as RGB pixels.
struct GifPicture {
    int width = 0;
    int height = 0;
    int paletteSize = 0;
    // Stays -1 when the file has no graphics control block; giflib also uses -1 for a block that
    // names no transparent colour.
    int transparentIndex = -1;
    std::vector<QRgb> palette;
    std::vector<QRgb> pixels;
    QRgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Gives an empty picture, with width 0 and no pixels, when the file does not open or does not hold
// exactly one image. Tests therefore assert on the width or the transparent index before they look
// at pixels.
GifPicture readGif(const std::string& name) {
    GifPicture out;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(name.c_str(), &error);
    if (!gif) return out;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount == 1) {
        const SavedImage& image = gif->SavedImages[0];
        // A GIF image may carry its own colour table, which takes precedence over the one shared
        // by the whole file.
        const ColorMapObject* map =
            image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        out.width = gif->SWidth;
        out.height = gif->SHeight;
        out.paletteSize = map->ColorCount;
        for (int i = 0; i < map->ColorCount; ++i)
            out.palette.push_back(
                qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue) & 0xffffff);
        for (int i = 0; i < out.width * out.height; ++i)
            out.pixels.push_back(out.palette[image.RasterBits[i]]);
        GraphicsControlBlock control;
        if (DGifSavedExtensionToGCB(gif, 0, &control) == GIF_OK)
            out.transparentIndex = control.TransparentColor;
    }
    // Closing frees the saved images and the colour tables, so everything needed must have been
    // copied into the result by now.
    DGifCloseFile(gif, &error);
    return out;
}

// The lossless formats must return every pixel. JPEG changes colours slightly, so it is compared
// only at two points inside flat areas, with 40 levels of tolerance for each channel.
TEST_F(PictureFiles, SavesEachFormatReadableByAnotherDecoder) {
    const Canvas c = graph();
    const QImage& drawn = c.image();
    struct Case {
        int format;
        const char* name;
        QByteArray readerFormat;
        bool exact;
    };
    const Case cases[] = {
        {kBitmapFormatDefault, "graf.bmp", "bmp", true},
        {kBitmapFormatPng, "graf.png", "png", true},
        {kBitmapFormatJpeg, "graf.jpg", "jpeg", false},
    };
    for (const auto& k : cases) {
        ASSERT_TRUE(c.bitmap->saveFile(path(k.name), k.format)) << k.name;
        QImageReader reader(QString::fromStdString(path(k.name)));
        EXPECT_EQ(reader.format(), k.readerFormat) << k.name;
        const QImage back = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(back.size(), drawn.size()) << k.name;
        for (const QPoint p : {QPoint(90, 20), QPoint(1, 1)}) {  // the block, the ground
            const QRgb want = drawn.pixel(p);
            const QRgb got = back.pixel(p);
            if (k.exact) {
                EXPECT_EQ(got, want) << k.name;
            } else {
                EXPECT_NEAR(qRed(got), qRed(want), 40) << k.name;
                EXPECT_NEAR(qGreen(got), qGreen(want), 40) << k.name;
                EXPECT_NEAR(qBlue(got), qBlue(want), 40) << k.name;
            }
        }
        if (k.exact) {
            // Two QImages are equal only if their formats match as well as their pixels, so both
            // sides are brought to RGB32 first.
            EXPECT_EQ(back, drawn.convertToFormat(QImage::Format_RGB32)) << k.name;
        }
    }
}

TEST_F(PictureFiles, GifKeepsTheColoursOfAGraphExact) {
    const Canvas c = graph();
    ASSERT_TRUE(c.bitmap->saveFile(path("graf.gif"), kBitmapFormatGif));
    const GifPicture gif = readGif(path("graf.gif"));
    ASSERT_EQ(gif.width, 120);
    ASSERT_EQ(gif.height, 80);
    const std::set<QRgb> drawnColors = colorsOf(c.image());
    // A GIF palette has at most 256 entries, so the exact comparison below makes sense only while
    // the drawing stays within that number.
    ASSERT_LE(drawnColors.size(), 256u);
    EXPECT_GE(gif.paletteSize, static_cast<int>(drawnColors.size()));
    EXPECT_LE(gif.paletteSize, 256);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_EQ(gif.at(x, y), c.image().pixel(x, y) & 0xffffff) << x << "," << y;
    EXPECT_EQ(gif.transparentIndex, -1);
}

// Of the 4096 pixels, 1024 each have a colour of their own, one is red and the other 3071 are the
// same blue. That makes 1026 colours for 256 palette entries: the blue must come back exact, while
// the gradient may move to a nearby entry.
TEST_F(PictureFiles, GifWithMoreThan256ColoursKeepsTheMostFrequentOnes) {
    Canvas c(64, 64);
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 128));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, qRgb(x * 8, y * 8, 77));  // 1024 colours
    image.setPixel(40, 40, qRgb(255, 0, 0));
    c.bitmap->setImage(image);
    ASSERT_TRUE(c.bitmap->saveFile(path("many.gif"), kBitmapFormatGif));
    const GifPicture gif = readGif(path("many.gif"));
    ASSERT_EQ(gif.width, 64);
    EXPECT_EQ(gif.paletteSize, 256);
    EXPECT_EQ(gif.at(50, 50), qRgb(0, 0, 128) & 0xffffffu);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb got = gif.at(x, y);
            // Neighbouring gradient colours differ by 8 in one channel, so a tolerance of 40
            // allows a replacement up to five steps away.
            EXPECT_NEAR(qRed(got), x * 8, 40);
            EXPECT_NEAR(qGreen(got), y * 8, 40);
        }
}

TEST_F(PictureFiles, GifAndPngMarkTheTransparentColour) {
    Canvas c = graph();
    c.bitmap->setTransparentClr(kColorWhite);
    ASSERT_TRUE(c.bitmap->saveFile(path("t.gif"), kBitmapFormatGif));
    const GifPicture gif = readGif(path("t.gif"));
    ASSERT_GE(gif.transparentIndex, 0);
    EXPECT_EQ(gif.palette[gif.transparentIndex], qRgb(255, 255, 255) & 0xffffff);

    ASSERT_TRUE(c.bitmap->saveFile(path("t.png"), kBitmapFormatPng));
    const QImage png = QImageReader(QString::fromStdString(path("t.png"))).read();
    // The corner is white ground and turns fully transparent. Image point (60, 40) is page point
    // (60, 39), covered by the green line, which is 3 wide and passes x = 60 at about y = 37.8, so
    // it must stay opaque.
    EXPECT_EQ(qAlpha(png.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(png.pixel(60, 40)), 255);
}

TEST_F(PictureFiles, ReportsAFailedSaveAndKeepsTheOldFile) {
    const Canvas c = graph();
    EXPECT_FALSE(c.bitmap->saveFile(path("missing/graf.bmp")));
    EXPECT_FALSE(fs::exists(path("missing")));

    {
        // The stream lives only in this block: its end writes the three bytes out before the file
        // size is compared.
        std::ofstream old(path("old.bmp"));
        old << "old";
    }
    // Neither an unknown format number nor, further down, a bitmap without an image may touch the
    // file that is already there.
    EXPECT_FALSE(c.bitmap->saveFile(path("old.bmp"), 12345));
    EXPECT_EQ(fs::file_size(path("old.bmp")), 3u);
    EXPECT_FALSE(XbpBitmap().saveFile(path("old.bmp")));
    EXPECT_EQ(fs::file_size(path("old.bmp")), 3u);

    EXPECT_TRUE(c.bitmap->saveFile(path("old.bmp")));
    EXPECT_GT(fs::file_size(path("old.bmp")), 3u);
    // No temporary file is left beside it.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path("")))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"old.bmp"});
}

// JPEG is left out because the loaded picture must equal the drawn one exactly.
TEST_F(PictureFiles, LoadsWhatItSaved) {
    const Canvas c = graph();
    for (const auto& [format, name] :
         {std::pair{kBitmapFormatDefault, "a.bmp"}, std::pair{kBitmapFormatPng, "a.png"},
          std::pair{kBitmapFormatGif, "a.gif"}}) {
        ASSERT_TRUE(c.bitmap->saveFile(path(name), format));
        XbpBitmap loaded;
        ASSERT_TRUE(loaded.loadFile(path(name))) << name;
        EXPECT_EQ(loaded.xSize(), 120);
        EXPECT_EQ(loaded.ySize(), 80);
        EXPECT_EQ(loaded.image().convertToFormat(QImage::Format_RGB32),
                  c.image().convertToFormat(QImage::Format_RGB32))
            << name;
    }
    {
        std::ofstream text(path("not-a-picture.bmp"));
        text << "no picture here";
    }
    XbpBitmap keeps;
    // The 3 by 2 image must outlive both failed loads, the unreadable file and the absent one.
    keeps.make(3, 2);
    EXPECT_FALSE(keeps.loadFile(path("not-a-picture.bmp")));
    EXPECT_FALSE(keeps.loadFile(path("absent.bmp")));
    EXPECT_EQ(keeps.xSize(), 3);
}

TEST(XbpBitmap, DrawsOntoAPresentationSpaceStretchedOrAtItsSize) {
    Canvas picture(4, 2);
    GraSetColor(picture.space(), kColorRed);
    // Box corners are inclusive, so this fills 2 by 2 pixels of the 4 by 2 picture.
    GraBox(picture.space(), {0, 0}, {1, 1}, kGraBoxFill);  // left half red

    Canvas target(20, 20);
    // The target rectangle is 12 - 4 = 8 wide and 8 - 4 = 4 high, twice the picture's size. The
    // red half becomes 4 by 4 pixels, from 4 to 7 both ways, so the rectangle's right and top
    // edges are exclusive, unlike a box's corners.
    EXPECT_TRUE(picture.bitmap->draw(target.space(), GraRect{4, 4, 12, 8}));
    EXPECT_EQ(target.count(0xff0000), 4 * 4);
    EXPECT_EQ(target.inkBounds(), (std::array<int, 4>{4, 4, 7, 7}));

    Canvas plain(20, 20);
    EXPECT_TRUE(picture.bitmap->draw(plain.space(), GraPoint{10, 15}));
    EXPECT_EQ(plain.inkBounds(), (std::array<int, 4>{10, 15, 11, 16}));
    EXPECT_FALSE(XbpBitmap().draw(plain.space()));
}

TEST(XbpBitmap, MakesAWhiteImageAndKeepsItsSpaceOnIt) {
    XbpBitmap bitmap;
    auto ps = make<XbpPresSpace>();
    ps->create();
    // A space may be attached before the bitmap has an image; it has nothing to paint on until
    // make() succeeds.
    EXPECT_TRUE(bitmap.presSpace(ps));
    EXPECT_EQ(ps->paintDevice(), nullptr);
    EXPECT_FALSE(bitmap.make(0, 5));
    ASSERT_TRUE(bitmap.make(8, 6));
    EXPECT_EQ(ps->device(), &bitmap);
    EXPECT_EQ(bitmap.image().pixel(3, 3), qRgb(255, 255, 255));
    EXPECT_EQ(bitmap.bits(), 24);
    EXPECT_EQ(bitmap.planes(), 1);
    GraLine(*ps, GraPoint{0, 0}, {7, 0});
    ASSERT_TRUE(bitmap.make(4, 4));  // a new image: drawing goes on there
    EXPECT_EQ(ps->pageSize().width, 4);
    // Page row 3 of the 4-high image is image row 0, which turns black. Image row 3 is page row 0,
    // where the first line was drawn on the old image, and must be white again.
    GraLine(*ps, GraPoint{0, 3}, {3, 3});
    EXPECT_EQ(bitmap.image().pixel(2, 0), qRgb(0, 0, 0));
    EXPECT_EQ(bitmap.image().pixel(2, 3), qRgb(255, 255, 255));
}

// The space outlives the bitmap here. Once the block releases the bitmap, the space must have let
// go of its paint device, so that drawing fails instead of reaching a destroyed image.
TEST(XbpBitmap, DetachesItsSpaceWhenItGoes) {
    auto ps = make<XbpPresSpace>();
    ps->create();
    {
        auto bitmap = make<XbpBitmap>();
        bitmap->presSpace(ps);
        bitmap->make(5, 5);
        GraLine(*ps, GraPoint{0, 0}, {4, 4});
    }
    EXPECT_EQ(ps->paintDevice(), nullptr);
    EXPECT_FALSE(GraLine(*ps, GraPoint{0, 0}, {4, 4}));
}

}  // namespace
