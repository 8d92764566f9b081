// The "About Program" action of the Help menu.
#include <gif_lib.h>

#include <QtGlobal>

#include "app/app.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/shell/shell.h"

namespace {

#define VANTOR_TEXT(x) #x
#define VANTOR_NUMBER(x) VANTOR_TEXT(x)

#if defined(__clang__)
constexpr const char* kCompiler = "C++ compiler: Clang " __clang_version__;
#else
constexpr const char* kCompiler = "C++ compiler: GCC " __VERSION__;
#endif

// The title, the platforms and the copyright, each line ended by CR.
std::string aboutText() {
    return "Vantor, Version 1.1.4, 23.11.2005\r"
           "Windows 95/98, Windows NT/2000\r"
           "Copyright 2004, the makers of Vantor\r";
}

// The tools this build is made with, an empty line and a line about them.
std::string creditsText() {
    return std::string(kCompiler) + "\r" + "Qt " + qVersion() + "\r" +
           "giflib " VANTOR_NUMBER(GIFLIB_MAJOR) "." VANTOR_NUMBER(GIFLIB_MINOR) "." VANTOR_NUMBER(
               GIFLIB_RELEASE) "\r"
           "\r"
           "Built with free software tools and libraries.\r";
}

}  // namespace

void fxHelp(const Value& item, const Value&) {
    SetAppFocus(AppDesktop()->childFromName(1));
    if (!item.isNumber() || item.num() != 3) return;
    fMakeAbout("About Program", fBuiFont(1010), 201, aboutText(), creditsText(), Value(),
               Array{380, 260}, Array{36, 36}, Value(), Value(), Value(), Value(), Value(), true);
}
