// The radio buttons that both radio group builders put into their frames; not part of the
// public interface.
#pragma once

#include <optional>

#include "ulk2win/toolkit/toolkit.h"

// Where the stacked buttons start and how many rows they are laid out for; each left empty
// takes the builder's default: a tenth of the width in, a third of an entry's row up, one row
// per entry and one more.
struct RadioOffsets {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> rows;
};

// Fills a radio group's frame with one button per entry of aRadio and gives the frame the font
// aFonts when that is a text; see fxRadio.
void fillRadioFrame(const Ref<XbpStatic>& frame, const Value& aSize, const Array& aRadio,
                    const BoundValue& iRadio, const Value& cFun, const Value& lH,
                    const Value& aFonts, const RadioOffsets& offsets);
