// What the graphics layer's sources share among themselves; not part of its interface.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ulk2win/graphics/graphics.h"

namespace detail {

// A `CompoundFontName` split at its first ".".
struct FontName {
    double size = 0;
    std::string face;
};
FontName splitFontName(std::string_view compoundName);

// What a font is made of before it is created.
struct FontSpec {
    std::string face;
    double size = 0;
    std::optional<double> codePage;  // set on the font only when not 0
    bool bold = false;
    bool italic = false;
};
Ref<XbpFont> makeFont(const FontSpec& spec);
// A created font of a compound name's face and size alone.
Ref<XbpFont> makeFont(const FontName& name);

// Width and height of a text's box in the space's current font.
SizeWH textExtent(XbpPresSpace& ps, std::string_view text);

// A window's presentation space, locked for the lifetime of the guard. Fonts that a function
// makes current on it for a measurement go with the function: the guard gives the space
// back its font.
class WindowLock {
  public:
    explicit WindowLock(const Ref<XbpWindow>& window);
    ~WindowLock();
    WindowLock(const WindowLock&) = delete;
    WindowLock& operator=(const WindowLock&) = delete;
    XbpPresSpace& ps() { return *ps_; }

  private:
    Ref<XbpWindow> window_;
    Ref<XbpPresSpace> ps_;
    Ref<XbpFont> font_;
};

}  // namespace detail
