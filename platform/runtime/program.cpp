/*
 * Tells which program and system are running, from a value the caller set or else from Linux
 * itself. An empty stored text means "not set", so the readers ask the system afresh on each call
 * until a setter stores something.
 */
#include <sys/utsname.h>

#include <filesystem>

#include "platform/runtime/detail.h"
#include "platform/runtime/runtime.h"

namespace {

std::string& appPath() {
    static std::string path;
    return path;
}

std::string& osText() {
    static std::string text;
    return text;
}

std::string runningProgram() {
    std::error_code error;
    // The error-code form reports a failed read as "" instead of throwing.
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

// Font names for the national message numbers 110 to 129: five faces, each at 8 and 10
// points, plain and bold.
constexpr const char* kNationMessages[] = {
    "8.Arial",           "10.Arial",           "8.Arial Bold",           "10.Arial Bold",
    "8.Times New Roman", "10.Times New Roman", "8.Times New Roman Bold", "10.Times New Roman Bold",
    "8.Courier New",     "10.Courier New",     "8.Courier New Bold",     "10.Courier New Bold",
    "8.Tahoma",          "10.Tahoma",          "8.Tahoma Bold",          "10.Tahoma Bold",
    "8.MS Sans Serif",   "10.MS Sans Serif",   "8.MS Sans Serif Bold",   "10.MS Sans Serif Bold"};
constexpr int kFirstNationMessage = 110;

}  // namespace

std::string APPNAME(bool full) {
    const std::string path = appPath().empty() ? runningProgram() : appPath();
    if (full) return path;
    const std::size_t slash = path.find_last_of('/');
    // "/opt/app/tool" gives "tool"; a path without a slash is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void setAppPath(std::string_view fullPath) {
    if (fullPath.empty()) {
        appPath().clear();
        return;
    }
    std::error_code error;
    // Fixed here, so a later change of the current directory does not alter it. Normalizing works
    // on the text alone: "/a/b/../tool" becomes "/a/tool" without following links.
    const auto absolute = std::filesystem::absolute(fileSystemName(fullPath), error);
    appPath() = error ? fileSystemName(fullPath) : absolute.lexically_normal().string();
}

std::string OS() {
    if (!osText().empty()) return osText();
    utsname name{};
    if (::uname(&name) != 0) return "Linux";
    return std::string("Linux ") + name.release;
}

void setOsText(std::string_view text) {
    osText() = text;
}

std::string NATIONMSG(int number) {
    const int index = number - kFirstNationMessage;
    // 110 gives index 0 and 129 index 19; 109 (-1) and 130 (20) give "".
    if (index < 0 || index >= static_cast<int>(std::size(kNationMessages))) return {};
    return kNationMessages[index];
}
