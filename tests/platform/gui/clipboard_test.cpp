#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "platform/gui/gui.h"
#include "tests/platform/gui/canvas.h"

namespace {

class RecordingClipboard : public ClipboardService {
  public:
    void clear() override { events.push_back("clear"); }
    bool setImage(const QImage& image) override {
        events.push_back("image");
        images.push_back(image);
        return true;
    }
    std::vector<std::string> events;
    std::vector<QImage> images;
};

class Clipboard : public testing::Test {
  protected:
    void SetUp() override { previous_ = setClipboardService(&recorder); }
    void TearDown() override { setClipboardService(previous_); }
    RecordingClipboard recorder;

  private:
    ClipboardService* previous_ = nullptr;
};

TEST_F(Clipboard, TakesABitmapThroughTheService) {
    Canvas picture(6, 4);
    GraSetColor(picture.space(), kColorRed);
    GraLine(picture.space(), GraPoint{0, 0}, {5, 0});

    XbpClipboard clipboard;
    clipboard.create();
    ASSERT_TRUE(clipboard.open());
    EXPECT_TRUE(clipboard.clear());
    EXPECT_TRUE(clipboard.setBuffer(*picture.bitmap));
    EXPECT_TRUE(clipboard.close());
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"clear", "image"}));
    ASSERT_EQ(recorder.images.size(), 1u);
    EXPECT_EQ(recorder.images[0], picture.image());

    // Drawing on afterwards does not change what was handed over.
    GraLine(picture.space(), GraPoint{0, 3}, {5, 3});
    EXPECT_NE(recorder.images[0], picture.image());
}

TEST_F(Clipboard, RefusesWritesWhileClosed) {
    Canvas picture(2, 2);
    XbpClipboard clipboard;
    EXPECT_FALSE(clipboard.open());  // not created
    clipboard.create();
    EXPECT_FALSE(clipboard.clear());
    EXPECT_FALSE(clipboard.setBuffer(*picture.bitmap));
    clipboard.open();
    EXPECT_FALSE(clipboard.setBuffer(XbpBitmap()));
    EXPECT_TRUE(recorder.events.empty());
}

TEST(SystemClipboard, ReceivesTheImageByDefault) {
    Canvas picture(5, 3);
    GraSetColor(picture.space(), kColorBlue);
    GraLine(picture.space(), GraPoint{0, 1}, {4, 1});
    XbpClipboard clipboard;
    clipboard.create();
    clipboard.open();
    ASSERT_TRUE(clipboard.setBuffer(*picture.bitmap));
    clipboard.close();
    const QImage got = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(got.isNull());
    EXPECT_EQ(got.convertToFormat(QImage::Format_RGB32), picture.image());
}

}  // namespace
