/*
 * Checks the program's own name and path, the operating system text and the numbered font
 * messages. setAppPath and setOsText change what later calls in the process return, so each test
 * that uses one ends by bringing the real value back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/runtime/runtime.h"

namespace {

TEST(Program, NameAndPathOfTheProgramFile) {
    EXPECT_EQ(APPNAME(), "test_platform_runtime");
    EXPECT_EQ(APPNAME(true), std::filesystem::canonical("/proc/self/exe").string());

    setAppPath("/opt/vantor/bin/vantor");
    EXPECT_EQ(APPNAME(true), "/opt/vantor/bin/vantor");
    EXPECT_EQ(APPNAME(), "vantor");
    // Backslashes count as separators, and a relative path is completed from the current
    // directory.
    setAppPath("bin\\..\\vantor");
    EXPECT_EQ(APPNAME(true), (std::filesystem::current_path() / "vantor").string());
    setAppPath("");
    EXPECT_EQ(APPNAME(), "test_platform_runtime");
}

TEST(Program, OperatingSystemText) {
    EXPECT_TRUE(OS().starts_with("Linux "));
    setOsText("Windows NT 5.1");
    EXPECT_EQ(OS(), "Windows NT 5.1");
    setOsText("");
    EXPECT_TRUE(OS().starts_with("Linux "));
}

TEST(Program, NationalMessagesAreFontNames) {
    for (int n = 110; n <= 129; ++n) {
        SCOPED_TRACE(n);
        const std::string text = NATIONMSG(n);
        EXPECT_GT(VAL(text), 0);  // a point size, "." and a face
        // AT counts from 1, so this asks for at least one character before the point.
        EXPECT_GT(AT(".", text), 1u);
    }
    EXPECT_EQ(NATIONMSG(110), "8.Arial");
    for (int n : {0, 109, 130, -1})
        EXPECT_EQ(NATIONMSG(n), "");
}

}  // namespace
