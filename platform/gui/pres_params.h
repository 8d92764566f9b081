// Presentation parameters: the colours and the font a window takes from the array of pairs
// {attribute, value} that its maker hands over with it.
#pragma once

#include "platform/gui/gui.h"

enum PresParamAttribute {
    kPPForeground = 1,  // a ColorNumber
    kPPBackground = 2,  // a ColorNumber
    kPPFont = 3,        // a CompoundFontName
};

// Gives the window the attributes of the pairs; a pair that is no pair, names another
// attribute or holds a value of the wrong type changes nothing. NIL changes nothing.
void setPresParams(XbpWindow& window, const Value& presParams);
