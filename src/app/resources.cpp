// Loading the screen resources, and the colour scheme.
#include "app/resources.h"

#include "console/libshow.h"
#include "console/video.h"

namespace voltrix {

// Fills the global images, libraries, cell buffers and colours that the screens share, and draws
// full-screen pages out of the two libraries, which load_resources must have loaded first.
void load_resources() {
  MainImage = load_screen_image("SOLVE.BIN");
  DcImage = load_screen_image("VOLTRIX.BIN");
  TcImage = load_screen_image("RCSOLVE.BIN");
  BlankRC.assign(kScreenCells, kBlankCell);
  BlankLR.assign(kScreenCells, kBlankCell);
  // Room for rows 1-24 at full width, as REGIONSIZE counts it, plus one more cell.
  ScreenSave.assign(static_cast<std::size_t>(REGIONSIZE(1, 1, 24, 80) + 1), 0);
  ScreenLib = load_screen_library("VOLTRIX.PSL", kProgramLibraryWords);
  HelpLib = load_screen_library("DCHELP.PSL", kHelpLibraryWords);
}

void choose_colour_scheme(bool monochrome) {
  KeyColor = monochrome ? 7 : 4;
  BarColor = monochrome ? 7 : 6;
  FoundColor = monochrome ? 31 : 12;
  ChoiceColor = monochrome ? 15 : 124;
}

void show_program_screen(int element) { LIBSHOW(1, 1, 25, 80, ScreenLib.from(element)); }

void show_help_screen(int element) { LIBSHOW(1, 1, 25, 80, HelpLib.from(element)); }

}  // namespace voltrix
