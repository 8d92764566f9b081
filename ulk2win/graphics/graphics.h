// Graphics layer: fonts chosen by the kind of window they are for.
#pragma once

#include <string>
#include <string_view>

#include "platform/gui/gui.h"

// The `CompoundFontName` of a `FontRole` for the running Windows version (judged afresh from
// the operating-system text at every call); a role the table does not name, or none, gives
// "8.Courier New". iReso is a resolution class (default 1), iTerminal 1 (the default) chooses
// the Terminal face for roles 9, 90, 91 and 92, and nDim (default 30) is the size figure of
// the roles chosen by size.
std::string fBuiFont(const Value& nBui = {}, const Value& iReso = {}, const Value& iTerminal = {},
                     const Value& nDim = {});
// A `CompoundFontName` by size figure: larger figures give larger fonts.
std::string fBuiFontDim(double nDim);
// A resource or window number by role: 0 becomes 101 (the program's icon), others stay.
double fBuiLogo(double nBui);
// The character height of a console font: 8 for "8.Terminal" (also Bold), 12 for
// "9.Terminal", 16 for every other name.
int fFontHight(std::string_view cFont);
