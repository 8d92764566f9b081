// Conversion and message utilities: the status-line writer and its colour letters.
#pragma once

#include <string>
#include <string_view>

#include "platform/gui/gui.h"

// Shows a text in the status line (the last child of the main window, window 1) in the colour
// of `ColorLetters` (NIL: "B", dark blue), and gives the text it replaced. With cMessage NIL the
// text is the current one followed by cMessageAdd; with all three NIL nothing changes. Without
// a main window it does nothing and gives "".
std::string fxMsg(const Value& cMessage = {}, const Value& cColor = {},
                  const Value& cMessageAdd = {});

// The palette colour of text-mode colour letters ("N", "B", "G", "BG", "R", "RB", "GR", "W",
// bright with "+"), or nFor when they name none.
int fColorPretvorba(std::string_view cFor, int nFor);

// {foreground, background} of a pair of colour letters "fore/back"; {1, 0} for NIL or blanks,
// -3 and -2 for letters that name no colour.
Array fCli2XbaC(const Value& cCliC);

// Sets the caption of oParent's child named nName to cMessage and gives the caption it had;
// "" when cMessage is NIL or no child has the name.
std::string fxMsg1(const Ref<XbpWindow>& oParent, const Value& nName, const Value& cMessage);
