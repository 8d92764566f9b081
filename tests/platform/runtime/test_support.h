// Helpers shared by the run-time's tests.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/runtime/runtime.h"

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

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vantor-rt-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    void write(const std::string& name, const std::string& content) const {
        std::ofstream(*this / name, std::ios::binary) << content;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(*this / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    std::string path_;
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
