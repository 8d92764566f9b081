// Font roles: one table decides the fonts of the library's standard windows, with variants
// for the Windows versions that the operating-system text names.
#include <algorithm>
#include <array>

#include "ulk2win/graphics/graphics_internal.h"

namespace {

// The flags are not exclusive: a text holding "Windows 95" sets both w95Pair and w95Text, while
// one with "Windows" and "95" apart sets only w95Pair.
struct WindowsVersion {
    bool w95Pair;  // "Windows" and "95"
    bool w95Text;  // "Windows 95"
    bool nt2000;   // "Windows" and "NT" or "2000"
};

WindowsVersion windowsVersion() {
    const std::string os = OS();
    // AT gives a position counted from 1, and 0 when the part does not occur.
    auto has = [&os](std::string_view part) { return AT(part, os) > 0; };
    return {has("Windows") && has("95"), has("Windows 95"),
            has("Windows") && (has("NT") || has("2000"))};
}

// Joins size and face into a compound name, so 14 gives "14." followed by kConsoleFontFace.
std::string consoleFont(int points) {
    return std::to_string(points) + "." + std::string(kConsoleFontFace);
}

// Roles whose font has no variant.
struct FixedRole {
    int role;
    std::string_view font;
};

// fBuiFont returns from this table before its version and resolution rules, so a role added here
// is no longer reached by them.
constexpr std::array<FixedRole, 13> kFixedRoles = {{
    {14, "8.Courier New"},
    {201, "8.Courier New"},
    {2010, "10.Courier New"},
    {1002, "8.Arial"},
    {1021, "10.Arial"},
    {1003, "12.Arial"},
    {1004, "8.MS Serif"},
    {10041, "10.MS Serif"},
    {1005, "8.Courier New"},
    {100620, "7.Small Fonts"},
    {1008, "8.MS Sans Serif"},
    {1009, "8.Times New Roman"},
    {10091, "10.Times New Roman"},
}};

// The roles that name the run-time's national message texts 110 to 129, in message order.
constexpr std::array<int, 20> kNationalRoles = {1100, 1101, 1102, 1103, 1110, 1111, 1112,
                                                1113, 1120, 1121, 1122, 1123, 1130, 1131,
                                                1132, 1133, 1140, 1141, 1142, 1143};

// Roles come as doubles, and a fraction such as 3.5 must not pass as role 3. The range is tested
// before the cast, because casting a double too large for int is undefined.
bool isSizeRole(double role) {
    return role == 12 || (role >= 1 && role <= 8 && role == static_cast<int>(role)) || role == 10 ||
           role == 11 || role == 13 || (role >= 30 && role <= 36 && role == static_cast<int>(role));
}

// The national message of a role, 0 for none.
int nationalMessage(double role) {
    const auto k = std::find(kNationalRoles.begin(), kNationalRoles.end(), role);
    // The place in the list is the offset from message 110: role 1110 stands at index 4 and gives
    // 114, the last role 1143 gives 129.
    if (k != kNationalRoles.end()) return 110 + static_cast<int>(k - kNationalRoles.begin());
    // The range first: only a role inside it is a whole number worth converting.
    const bool shortCode = ((role >= 21 && role <= 29) || (role >= 37 && role <= 40)) &&
                           role == static_cast<int>(role);
    // One offset serves both ranges: 21 to 29 give 110 to 118, and 37 to 40 give 126 to 129. The
    // gap between them, 30 to 36, belongs to the size roles.
    return shortCode ? static_cast<int>(role) + 89 : 0;
}

}  // namespace

// Only exactly 28 gives "7.Arial": 28.5 is already "8.Arial", and 27.9 falls to "6.Small Fonts".
std::string fBuiFontDim(double nDim) {
    if (nDim > 28) return "8.Arial";
    if (nDim == 28) return "7.Arial";
    if (nDim >= 24) return "6.Small Fonts";
    if (nDim >= 18) return "5.Small Fonts";
    return "4.Small Fonts";
}

// Size roles and fixed roles return early. The rest pass through a run of ifs in which a later
// assignment overrides an earlier one, so the order of the rules is their priority.
std::string fBuiFont(const Value& nBui, const Value& iReso, const Value& iTerminal,
                     const Value& nDim) {
    const WindowsVersion windows = windowsVersion();
    const double reso = iReso.numOr(1);
    const bool highResolution = reso == 3 || reso == 4 || reso == 5;
    const bool terminal = iTerminal.numOr(1) == 1;
    std::string result = "8.Courier New";
    if (!nBui.isNumber()) return result;
    const double role = nBui.num();
    // Role 12 counts as a size role but has one font whatever nDim is. For the others a missing
    // nDim counts as 30, which gives "8.Arial".
    if (isSizeRole(role)) return role == 12 ? "10.Arial Bold" : fBuiFontDim(nDim.numOr(30));

    for (const FixedRole& fixed : kFixedRoles) {
        if (fixed.role == role) return std::string(fixed.font);
    }
    if (role == 0 && highResolution) result = consoleFont(10);
    // Whole roles 31 to 36 have already returned, and 37 to 39 are replaced by their national
    // message below, so this font remains for fractions such as 33.5.
    if (role > 30 && role < 40) result = "8.Proportional";
    if (role == 9 || role == 90 || role == 91 || role == 92) {
        // The strongest rule comes last: high resolution beats Windows 95, which beats the choice
        // by iTerminal.
        result = terminal ? "9.Terminal" : "8.Courier New";
        if (windows.w95Text) result = "8.Terminal";
        if (highResolution) result = consoleFont(14);
    }
    if (role == 900 && highResolution) result = consoleFont(14);
    if (role == 1006) {
        result = "12.Terminal";
        if (windows.w95Text) result = "8.Terminal";
        // Tested after Windows 95, so it wins should the system text match both.
        if (windows.nt2000) result = "8.Tahoma";
    }
    if (role == 10061) result = windows.w95Text ? "8.Terminal" : "12.Terminal";
    if (role == 10062) {
        result = "9.Terminal";
        if (windows.w95Text) result = "8.Terminal";
        if (windows.nt2000) result = "6.Terminal";
    }
    if (role == 1007) result = consoleFont(windows.w95Pair || windows.nt2000 ? 12 : 14);
    if (role == 1017) result = consoleFont(12);
    if (role == 1010) result = windows.nt2000 ? "8.Tahoma" : "9.Tahoma";
    // Message 0 means the role has none and leaves `result` alone; role 21 takes the text of
    // message 110.
    if (const int message = nationalMessage(role)) result = NATIONMSG(message);
    return result;
}

double fBuiLogo(double nBui) {
    return nBui == 0 ? 101 : nBui;
}

// Names are compared whole, so "9.Terminal Bold" is not "9.Terminal" and gives 16.
int fFontHight(std::string_view cFont) {
    if (cFont == "8.Terminal" || cFont == "8.Terminal Bold") return 8;
    if (cFont == "9.Terminal") return 12;
    return 16;
}

double fFontAttrib(std::string_view cFont, double* nWidth, double* nHeight,
                   std::string* cFontComp) {
    const detail::FontName name = detail::splitFontName(cFont);
    // The lock lasts until the function returns, so the font is made, measured and destroyed under
    // it.
    detail::WindowLock lock(SetAppWindow());
    const Ref<XbpFont> font = detail::makeFont(name);
    if (nWidth) *nWidth = font->width;
    if (nHeight) *nHeight = font->height;
    if (cFontComp) *cFontComp = font->compoundName();
    font->destroy();
    // The size comes from the name, not from the font made: "10.Arial" gives 10. The font serves
    // only the values asked for through pointers, which are read before it is destroyed.
    return name.size;
}
