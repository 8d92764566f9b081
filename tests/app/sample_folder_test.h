// Tests of the thirteen samples, each run in a folder of its own that holds the shipped sample
// data files, as the program's working folder does; the parameter is the sample's number.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/main_window_test.h"
#include "tests/support/test_helpers.h"

class SampleFolderTest : public MainWindowTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        for (const auto& file : std::filesystem::directory_iterator(VANTOR_SAMPLES_DIR))
            std::filesystem::copy(file.path(), work.path());
        setGlobal("cWrkDir", work.path() + "/");
    }

    TempFolder work;
    CurrentDirGuard here{work.path()};
};
