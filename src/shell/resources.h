// The screen resources: the menu backdrops, the two libraries of intro
// screens, circuit pictures and help pages, and the cell buffers the screens
// save to and blank from. Loaded once at start-up; a fresh set (every screen
// blank) is what a missing data file leaves, and what a test starts from.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "console/cell_memory.h"
#include "console/screen_files.h"

namespace voltrix {

// A whole screen of blank cells (character 0, attribute 7: the word 1792), to
// blank regions from with RESTOREREGION.
using BlankScreen = std::array<Cell, kScreenCells>;

// Rows 1-24 of the screen, row after row.
inline constexpr int kSavedRows = 24;
using SavedRows = std::array<Cell, kSavedRows * kScreenColumns>;

struct ScreenResources {
  ScreenImage MainImage;  // SOLVE.BIN, the main menu's backdrop
  ScreenImage DcImage;    // VOLTRIX.BIN, the DC circuits menu's
  ScreenImage TcImage;    // RCSOLVE.BIN, the time-constants menu's
  ScreenLibrary ScreenLib{kProgramLibraryWords};  // VOLTRIX.PSL
  ScreenLibrary HelpLib{kHelpLibraryWords};       // DCHELP.PSL
  // Rows 1-24 of an intro screen, kept for the return from its help page.
  SavedRows ScreenSave{};
  BlankScreen BlankRC = blank_screen();
  BlankScreen BlankLR = blank_screen();

  static BlankScreen blank_screen();
};

// Loads the images and libraries (found as console/data_files.h says, a file
// that is not one of them passed over as data_file_refusal says). A missing
// file leaves its screens blank.
ScreenResources load_resources();

// Why load_resources passes over the file open on `fd` for the data file
// `name` (one of console/data_files.h's kDataFileNames): "" when it takes it;
// else the reason screen_files.h gives: an image of the wrong size, or a
// library without the header or with a screen of library_screens.h that does
// not unpack. "" for any other name. What `voltrix --files` checks with.
std::string data_file_refusal(std::string_view name, int fd);

// Shows the library screen at `element` over the whole screen.
// Moves no cursor, changes no colour.
void show_library_screen(const ScreenLibrary& library, int element);

}  // namespace voltrix
