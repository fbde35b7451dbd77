// Loading the screen resources, and the colour scheme.
#include "shell/resources.h"

#include <span>

#include "console/libshow.h"
#include "shell/colour_scheme.h"
#include "shell/library_screens.h"

namespace voltrix {

// Fills the screen resources from three menu images and two screen libraries, shows a library
// screen and picks the colour scheme. One table entry per library holds its file name, word count
// and screen indexes. Loading and the refusal check both read that entry, so they judge a library
// by the same numbers.
BlankScreen ScreenResources::blank_screen() {
  BlankScreen blank;
  blank.fill(kBlankCell);
  return blank;
}

namespace {

// The two libraries as the program reads them: the words read and the
// screens that must unpack.
struct LibraryFile {
  std::string_view name;
  int words;
  // A view only: the index lists in library_screens.h have static lifetime, so it stays valid.
  std::span<const int> screens;
};
constexpr LibraryFile kProgramLibrary{"VOLTRIX.PSL", kProgramLibraryWords, program_screen::kAll};
constexpr LibraryFile kHelpLibrary{"DCHELP.PSL", kHelpLibraryWords, help_page::kAll};

ScreenLibrary load(const LibraryFile& library) {
  return load_screen_library(std::string(library.name), library.words, library.screens);
}

}  // namespace

ScreenResources load_resources() {
  ScreenResources resources;
  resources.MainImage = load_screen_image("SOLVE.BIN");
  resources.DcImage = load_screen_image("VOLTRIX.BIN");
  resources.TcImage = load_screen_image("RCSOLVE.BIN");
  resources.ScreenLib = load(kProgramLibrary);
  resources.HelpLib = load(kHelpLibrary);
  return resources;
}

std::string data_file_refusal(std::string_view name, int fd) {
  for (const LibraryFile& library : {kProgramLibrary, kHelpLibrary}) {
    if (name == library.name) return screen_library_refusal(fd, library.words, library.screens);
  }
  // These names repeat those in load_resources; an image missing here would fall through to "" and
  // count as taken.
  if (name == "SOLVE.BIN" || name == "VOLTRIX.BIN" || name == "RCSOLVE.BIN") return screen_image_refusal(fd);
  return "";
}

void show_library_screen(const ScreenLibrary& library, int element) {
  LIBSHOW(1, 1, 25, 80, library.from(element));
}

ColourScheme ColourScheme::for_display(bool monochrome) {
  using namespace colour;
  // Filled by position, so the order must follow the fields of ColourScheme.
  if (monochrome) return {kBlack, kLightGrey, blinking(kBrightWhite), Attribute(kBrightWhite, kBlack), kBrightWhite};
  return {};
}

}  // namespace voltrix
