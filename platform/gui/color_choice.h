// What the colour dialog of the interaction service is given and gives back.
#pragma once

#include <array>
#include <cstdint>

// Flags of the colour dialog.
inline constexpr int kChooseColorRgbInit = 1;          // start on the given colour
inline constexpr int kChooseColorFullOpen = 2;         // the custom colours shown at once
inline constexpr int kChooseColorPreventFullOpen = 4;  // the custom colours not offered
inline constexpr int kChooseColorSolidColor = 128;     // solid colours only

// Colours as COLORREFs: R + G * 256 + B * 65536.
struct ColorChoice {
    std::uint32_t color = 0;
    std::array<std::uint32_t, 16> customColors{};
    int flags = 0;
};
