// Helpers shared by the run-time's tests.
#pragma once

#include <filesystem>
#include <fstream>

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
