// Helpers shared by the run-time's tests.
#pragma once

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/runtime/runtime.h"
#include "tests/support/temp_folder.h"

// Sets a run-time switch for the lifetime of the guard and gives the old value back after.
class SwitchGuard {
  public:
    SwitchGuard(int which, const Value& v) : which_(which), old_(SET(which, v)) {}
    ~SwitchGuard() { SET(which_, old_); }
    SwitchGuard(const SwitchGuard&) = delete;
    SwitchGuard& operator=(const SwitchGuard&) = delete;

  private:
    int which_;
    Value old_;
};

// Whether this process can write into a file that has no write permission (a superuser
// can), in which case cases about read-only files do not apply.
inline bool writesIgnorePermissions(const TempFolder& folder) {
    folder.write("probe", "x");
    std::filesystem::permissions(folder / "probe", std::filesystem::perms::owner_read);
    const bool writable = std::ofstream(folder / "probe", std::ios::app).good();
    std::filesystem::remove(folder / "probe");
    return writable;
}

// Begins to write `text` over `target` as every file is written, through a temporary file
// beside it, and is killed on the way, as a run killed while it writes is: the body of an
// EXPECT_EXIT(..., ::testing::KilledBySignal(SIGKILL), "").
inline void killedWhileWriting(const std::string& target, std::string_view text) {
    ReplacingWriter writer(target);
    writer.write(text);
    std::raise(SIGKILL);
}
