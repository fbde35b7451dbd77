// Loading the screen resources, and the colour scheme.
#include "shell/resources.h"

#include "console/libshow.h"
#include "shell/colour_scheme.h"

namespace voltrix {

// Gathers the start-up data of the screens and picks the colours for the display. load_resources
// replaces the two libraries and three backdrops of a fresh set, whose save and blanking buffers
// stay as constructed.
BlankScreen ScreenResources::blank_screen() {
  BlankScreen blank;
  blank.fill(kBlankCell);
  return blank;
}

ScreenResources load_resources() {
  ScreenResources resources;
  resources.MainImage = load_screen_image("SOLVE.BIN");
  resources.DcImage = load_screen_image("VOLTRIX.BIN");
  resources.TcImage = load_screen_image("RCSOLVE.BIN");
  resources.ScreenLib = load_screen_library("VOLTRIX.PSL", kProgramLibraryWords);
  resources.HelpLib = load_screen_library("DCHELP.PSL", kHelpLibraryWords);
  return resources;
}

void show_library_screen(const ScreenLibrary& library, int element) {
  LIBSHOW(1, 1, 25, 80, library.from(element));
}

ColourScheme ColourScheme::for_display(bool monochrome) {
  using namespace colour;
  // Values go by position, in the order ColourScheme declares its fields; blinking adds 16, so
  // bright white 15 becomes 31.
  if (monochrome) return {kBlack, kLightGrey, blinking(kBrightWhite), Attribute(kBrightWhite, kBlack), kBrightWhite};
  return {};
}

}  // namespace voltrix
