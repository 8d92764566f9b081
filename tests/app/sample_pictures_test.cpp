#include "app/app.h"
#include "tests/app/sample_folder_test.h"
#include "tests/support/reference_picture.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/plot/plot.h"

namespace {

const std::string kReferenceDir = VANTOR_SAMPLE_PICTURES_DIR;

// Each sample drawn from its own data file of the samples folder, as the form's "Plot" draws
// it, and compared with the picture kept for it.
using SamplePicture = SampleFolderTest;

TEST_P(SamplePicture, IsDrawnAsItsReference) {
    Array pod = fSuperPlotFillUp(sampleDescription(GetParam()).array());
    // The window's drawing is what a capture saves; the capture's own wait is not needed.
    pod[kPlotCapturePicture] = false;
    const Ref<XbpDialog> window = fSuperPlotPlot(pod);
    ASSERT_TRUE(window);
    dispatchAll();
    EXPECT_EQ(service.count(ShownInteraction::Confirm), 0u) << service.shown.front().text;

    XbpBitmap picture;
    picture.setImage(window->drawingArea()->snapshot());
    compareWithReferencePicture(
        picture, kReferenceDir + "/sample" + std::to_string(GetParam()) + ".png", 40);
}

INSTANTIATE_TEST_SUITE_P(Samples, SamplePicture, ::testing::Range(2, 15),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name = sampleCaptions()[info.param - 1].str();
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return std::to_string(info.param) + "_" + name;
                         });

}  // namespace
