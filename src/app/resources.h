// The screen resources and the colour scheme: loaded and fixed once at
// start-up, read by every screen.
#pragma once

#include <vector>

#include "console/cell_memory.h"
#include "console/screen_files.h"

namespace voltrix {

// The colour scheme, chosen by the display type at start-up (colour / monochrome).
inline int KeyColor = 4;      // background of the highlighted key formula (7 mono)
inline int BarColor = 6;      // background of the formula bar and the headings (7 mono)
inline int FoundColor = 12;   // foreground of a solved value in a circuit picture (31 mono)
inline int ChoiceColor = 124; // attribute of the choice bar's key letters (15 mono)

// The menu backdrops, and the two libraries of intro screens, circuit pictures
// and help pages.
inline ScreenImage MainImage;  // SOLVE.BIN
inline ScreenImage DcImage;    // VOLTRIX.BIN
inline ScreenImage TcImage;    // RCSOLVE.BIN
inline ScreenLibrary ScreenLib;  // VOLTRIX.PSL
inline ScreenLibrary HelpLib;    // DCHELP.PSL

// Cell buffers: rows 1-24 of an intro screen kept for the return from its help
// page, and two blank screens (every cell the word 1792) to blank regions from.
inline std::vector<Cell> ScreenSave;
inline std::vector<Cell> BlankRC;
inline std::vector<Cell> BlankLR;

// Loads the images and libraries (found as data_files.h says) and prepares the
// cell buffers. A missing file leaves its screens blank.
void load_resources();

// Sets the colour scheme for a colour or a monochrome display.
void choose_colour_scheme(bool monochrome);

// Shows the program library's screen at `element` over the whole screen.
// Moves no cursor, changes no colour.
void show_program_screen(int element);

// Shows the help library's screen at `element` over the whole screen.
// Moves no cursor, changes no colour.
void show_help_screen(int element);

}  // namespace voltrix
