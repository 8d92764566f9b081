// The thirteen samples drawn by the graph road, compared pixel for pixel with the pictures an
// earlier road drew of them (data/road).

#include "app/app.h"
#include "tests/app/sample_folder_test.h"
#include "tests/support/graph_pictures.h"
#include "tests/support/test_helpers.h"

namespace {

const std::string kPictureDir = VANTOR_SAMPLE_ROAD_PICTURES_DIR;

using SampleRoadPicture = SampleFolderTest;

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
