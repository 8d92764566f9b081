// Helpers shared by the tests of the file and array utilities.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "tests/platform/runtime/test_support.h"

// Makes a folder the current directory for the lifetime of the guard.
class CurrentDirGuard {
  public:
    explicit CurrentDirGuard(const std::string& folder) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentDirGuard() {
        std::error_code ignored;
        std::filesystem::current_path(old_, ignored);
    }
    CurrentDirGuard(const CurrentDirGuard&) = delete;
    CurrentDirGuard& operator=(const CurrentDirGuard&) = delete;

  private:
    std::filesystem::path old_;
};
