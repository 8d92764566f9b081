/*
 * Hands pictures to XbpClipboard and checks what arrives: first at the test service, which records
 * each request, then at the system's clipboard. A clipboard must be created and then opened before
 * clear() and setBuffer() are accepted.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "platform/gui/gui.h"
#include "tests/platform/gui/canvas.h"
#include "tests/support/gui_test.h"

namespace {

using Clipboard = GuiTest;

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
    // clear() is recorded as a request of its own with a null image, so the picture is the second
    // entry.
    ASSERT_EQ(service.count(ShownInteraction::Clipboard), 2u);
    EXPECT_TRUE(service.shown[0].image.isNull()) << "cleared first";
    EXPECT_EQ(service.shown[1].image, picture.image());

    // Drawing on afterwards does not change what was handed over.
    GraLine(picture.space(), GraPoint{0, 3}, {5, 3});
    EXPECT_NE(service.shown[1].image, picture.image());
}

TEST_F(Clipboard, RefusesWritesWhileClosed) {
    Canvas picture(2, 2);
    XbpClipboard clipboard;
    EXPECT_FALSE(clipboard.open());  // not created
    clipboard.create();
    EXPECT_FALSE(clipboard.clear());
    EXPECT_FALSE(clipboard.setBuffer(*picture.bitmap));
    clipboard.open();
    // An open clipboard still refuses a bitmap that has no image, and opening by itself records
    // nothing.
    EXPECT_FALSE(clipboard.setBuffer(XbpBitmap()));
    EXPECT_TRUE(service.shown.empty());
}

// The default service, which a test installs only here, hands the picture to the system.
class SystemClipboard : public testing::Test {
  protected:
    // A null service selects the default one. The service in force before is kept and put back in
    // TearDown(), so that the change does not reach other tests.
    void SetUp() override { previous_ = setGuiService(nullptr); }
    void TearDown() override { setGuiService(previous_); }

  private:
    GuiService* previous_ = nullptr;
};

TEST_F(SystemClipboard, ReceivesTheImageByDefault) {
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
    // The system may return the image in another pixel format, which alone would make the
    // comparison fail.
    EXPECT_EQ(got.convertToFormat(QImage::Format_RGB32), picture.image());
}

}  // namespace
