// The application: start-up, the global state, the main window, the event loop and the exit.
#pragma once

#include "platform/gui/gui.h"

// Start-up: run-time switches, the global state, the main window.
void AppSys();
// The event loop; it ends only when a callback ends the program (ProgramEnd).
[[noreturn]] void Main();
// AppSys, then Main until the program ends; gives the exit code.
int runApplication();

// Builds and shows the main window (window 1) at the size aSizWl, at aPosWl or centred on the
// desktop when an element of aPosWl is NIL (the centred position is written into aPosWl); its
// moves and resizes are written into the two arrays. It becomes the application window and
// gets the focus.
void CreateAppWindow(Array aSizWl, Array aPosWl);
// The main window's menu bar: "Plot", the "Samples" submenu, the "Help" submenu and "Quit".
void CreateMenuSystem(const Ref<XbpMenuBar>& oMenubar);
// Makes the application's functions that menu actions name callable from action texts.
void registerAppFunctions();
// The "About Program" action: the focus goes to the main window, and for item 3 the About box
// shows the program's title, platforms, copyright and the tools of this build.
void fxHelp(const Value& item, const Value& iSubItem = {});

// The sample catalogue: item 1 is the current description, 2 to 14 the samples of the
// "Samples" menu in its order.
// Opens the description form in the plot dialog of an item, after a sample has become the
// current description (aPodPlot); an open dialog of the same title is emptied and used again.
// Any other item is item 1.
void fxPlMenu1(const Value& item);
// A new array with the description of sample `item`; NIL for an item that is no sample.
Value sampleDescription(const Value& item);
// The plot dialog's title for an item: "Plot:", then a sample's data file, with "_" for the
// second sample over a data file shared with another.
std::string sampleTitle(const Value& item);
// The captions of the "Samples" menu.
Array sampleCaptions();

// The global state: the main window's pair, then the folders, the plot dialog's pair and the
// graph description with its start-up default.
void fxReBegin();
// The main window's pair: aPosMain ({NIL, NIL}) and aSizMain ({800, 700}).
void fPublicPosX();
// The folders, the plot dialog's pair and the graph description.
void fPublicX();
// Reads the settings file, when there is one, into the graph description. A file that is no
// description is told in a box and kept beside it under a numbered name ("VantorWin.1.INI"),
// and the description stays the start-up one.
void fxPlSuper();
// The start-up self-test; what lasts of it is the plot dialog's start: centred, 600 x 500.
void fTestFunctions();
// The first text of the status line: program, system, folders, date and time.
std::string startUpLine();

// Saves the graph description, removes the work logs of the current directory and ends the
// program. When the settings file cannot be written, a box asks first: the user may stay in
// the program (this returns) or quit anyway.
void fxQuit();
void fDeleteLog();
