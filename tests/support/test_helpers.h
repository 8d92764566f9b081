// Helpers shared by the tests of the library and the app: the current directory and the user
// for a test's length, and values written out whole.
#pragma once

#include <unistd.h>

#include <cstdio>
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

// Runs the test with an ordinary user's rights while it lives, when the process is the
// superuser, so that file permissions hold; `folder` is opened to that user. The files the
// test then makes belong to that user.
class OrdinaryUser {
  public:
    explicit OrdinaryUser(const TempFolder& folder) {
        std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
        if (::geteuid() != 0) return;
        switched_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
    }
    ~OrdinaryUser() {
        if (!switched_) return;
        if (::seteuid(0) != 0 || ::setegid(0) != 0) std::perror("seteuid");
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

  private:
    static constexpr uid_t kNobody = 65534;
    bool switched_ = false;
};

// A value written out whole, for comparing arrays in tests: {"a", 12, {.T., NIL}}. Control
// characters in texts show as \xNN.
inline std::string show(const Value& v) {
    switch (v.type()) {
        case Type::Nil:
            return "NIL";
        case Type::Logical:
            return v.logical() ? ".T." : ".F.";
        case Type::Number: {
            char digits[32];
            std::snprintf(digits, sizeof digits, "%.15g", v.num());
            return digits;
        }
        case Type::Text: {
            std::string out = "\"";
            for (char c : v.text()) {
                if (static_cast<unsigned char>(c) >= 32) {
                    out += c;
                    continue;
                }
                char code[8];
                std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(c));
                out += code;
            }
            return out + "\"";
        }
        case Type::Array: {
            std::string out = "{";
            for (const Value& item : v.array()) {
                if (out.size() > 1) out += ", ";
                out += show(item);
            }
            return out + "}";
        }
        default:
            return VALTYPE(v);
    }
}
