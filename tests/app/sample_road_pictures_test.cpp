// The thirteen samples drawn by the graph road, compared pixel for pixel with the pictures an
// earlier road drew of them (data/road).
#include <filesystem>

#include "app/app.h"
#include "tests/support/graph_pictures.h"
#include "tests/support/main_window_test.h"
#include "tests/support/test_helpers.h"

namespace {

const std::string kSamplesDir = VANTOR_SAMPLES_DIR;
const std::string kPictureDir = VANTOR_SAMPLE_ROAD_PICTURES_DIR;

class SampleRoadPicture : public MainWindowTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        for (const auto& file : std::filesystem::directory_iterator(kSamplesDir))
            std::filesystem::copy(file.path(), work.path());
        setGlobal("cWrkDir", work.path() + "/");
    }

    TempFolder work;
    CurrentDirGuard here{work.path()};
};

TEST_P(SampleRoadPicture, IsThePictureOfTheEarlierRoad) {
    std::optional<PlotGraph> graph =
        fSuperPlotGraph(fSuperPlotFillUp(sampleDescription(GetParam()).array()));
    ASSERT_TRUE(graph);
    EXPECT_EQ(service.count(ShownInteraction::Confirm), 0u);
    expectKeptPicture(*paintedGraph(std::move(*graph)),
                      kPictureDir + "/sample" + std::to_string(GetParam()) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleRoadPicture, ::testing::Range(2, 15));

}  // namespace
