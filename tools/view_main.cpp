// voltrix-view: shows a screen source or a packed screen in the terminal, in
// colour, for review.
//
//   voltrix-view [--plain|--256] SOURCE.scr
//   voltrix-view [--plain|--256] IMAGE.BIN
//   voltrix-view [--plain|--256] LIBRARY.PSL ELEMENT
//   voltrix-view LIBRARY.PSL              lists the library's screens
//
// Prints the 25 rows with 24-bit colour escapes (--256: the 256-colour
// palette; --plain: the characters only) and exits. A library screen is
// unpacked with the program's own LIBSHOW.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/libshow.h"
#include "console/machine.h"
#include "console/screen_files.h"
#include "terminal/cell_style.h"
#include "tools/artwork.h"

namespace fs = std::filesystem;
using namespace voltrix;

namespace {

// A platform with nothing behind it: the viewer only needs cell memory.
class StillPlatform : public Platform {
 public:
  // Reports that no key is waiting, whatever the terminal holds; main never reads keys.
  std::optional<Key> poll_key() override { return std::nullopt; }
  double monotonic_seconds() override { return 0.0; }
  LocalTime local_time() override { return {}; }
  // Returns at once and shows nothing: the cells reach the terminal only through print_screen,
  // after the screen is complete.
  void wait(double, bool, const CellMemory&, const CursorState&) override {}
  void play(const std::vector<Tone>&) override {}
  bool monochrome() override { return false; }
};

// Plain writes no escapes at all, so colour_escape is only called for the other two.
enum class Colours { Plain, Palette256, TrueColour };

// Components run from 0 to 255, as the 24-bit escape expects.
struct Rgb {
  int r, g, b;
};
// The colour adapter's sixteen colours.
constexpr Rgb kCga[16] = {{0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
                          {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
                          {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
                          {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255}};
// Their nearest entries of the 256-colour cube.
std::string colour_escape(int attribute, Colours colours) {
  // The low four bits are the foreground, the next three the background and the top bit blink.
  // Attribute 30 (0x1E) gives foreground 14 and background 1; 158 (0x9E) gives the same pair,
  // blinking.
  const int foreground = attribute & 15;
  const int background = (attribute >> 4) & 7;
  // The leading 0 resets everything first, so blink from the previous cell does not carry over
  // into one without it.
  std::string escape = "\x1b[0";
  if (attribute & 128) escape += ";5";
  if (colours == Colours::TrueColour) {
    const Rgb f = kCga[foreground], b = kCga[background];
    escape += ";38;2;" + std::to_string(f.r) + ';' + std::to_string(f.g) + ';' + std::to_string(f.b);
    escape += ";48;2;" + std::to_string(b.r) + ';' + std::to_string(b.g) + ';' + std::to_string(b.b);
  } else {
    escape += ";38;5;" + std::to_string(curses_colour(foreground, ColourMode::Colours256)) + ";48;5;" +
              std::to_string(curses_colour(background, ColourMode::Colours256));
  }
  return escape + "m";
}

void print_screen(const CellMemory& screen, Colours colours) {
  std::string out;
  for (int row = 1; row <= kScreenRows; ++row) {
    // No attribute byte equals -1, so the first cell of a row always emits its escape. That is
    // needed because the row before ended with a reset.
    int last_attribute = -1;
    for (int column = 1; column <= kScreenColumns; ++column) {
      const int attribute = screen.attribute(row, column).byte();
      if (colours != Colours::Plain && attribute != last_attribute) {
        out += colour_escape(attribute, colours);
        last_attribute = attribute;
      }
      append_utf8(out, cp437_to_unicode(screen.character(row, column)));
    }
    // Resetting before the newline keeps the last cell's background from spilling into the rest of
    // the terminal line.
    if (colours != Colours::Plain) out += "\x1b[0m";
    out += '\n';
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
}

// `extension` must be given in lower case with its dot, since only the path's side is folded:
// "A.PSL" matches ".psl".
bool has_extension(const fs::path& path, const char* extension) {
  std::string found = path.extension().string();
  // The cast to unsigned char matters: std::tolower is undefined for negative values other than
  // EOF, which a plain char may hold.
  for (char& c : found) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return found == extension;
}

// Returns the exit status so that main can report and leave in one statement.
int fail(const std::string& message) {
  std::cerr << "voltrix-view: " << message << '\n';
  return 1;
}

int usage() {
  std::fputs(
      "usage: voltrix-view [--plain|--256] SOURCE.scr | IMAGE.BIN | LIBRARY.PSL ELEMENT\n"
      "       voltrix-view LIBRARY.PSL\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Colours colours = Colours::TrueColour;
  std::vector<std::string> arguments;
  // Options may stand anywhere among the arguments, and the last one given wins.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--plain") == 0) {
      colours = Colours::Plain;
    } else if (std::strcmp(argv[i], "--256") == 0) {
      colours = Colours::Palette256;
    } else {
      arguments.emplace_back(argv[i]);
    }
  }
  if (arguments.empty() || arguments.size() > 2) return usage();
  const fs::path path = arguments[0];
  // The program's loaders create a missing file; the viewer must not.
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return fail("no such file: " + path.string());

  StillPlatform platform;
  Machine machine(platform);
  machine.screen.fill(0);

  if (has_extension(path, ".scr")) {
    const auto text = artwork::read_file(path);
    if (!text) return fail("cannot read " + path.string());
    std::vector<artwork::Diagnostic> diagnostics;
    const auto cells = artwork::parse_screen_source(*text, path.string(), diagnostics);
    // Printed before the result is tested, so warnings show even when the source parses.
    for (const auto& d : diagnostics) std::cerr << artwork::describe(d) << '\n';
    if (!cells) return 1;
    std::copy(cells->begin(), cells->end(), machine.screen.data());
  } else if (has_extension(path, ".psl")) {
    const auto bytes = artwork::read_file(path);
    if (!bytes) return fail("cannot read " + path.string());
    // Only a view: `bytes` must outlive it.
    const std::span<const unsigned char> raw(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size());
    const auto header = artwork::read_library_header(raw);
    if (arguments.size() == 1) {
      if (!header) return fail(path.string() + " has no table of screens; give an element index");
      std::printf("%s: %d words\n", path.filename().c_str(), header->words);
      for (const auto& entry : header->screens) {
        std::printf("  %5d  %5d words  %s\n", entry.element, entry.used, entry.name.c_str());
      }
      return 0;
    }
    // Text that is not a number becomes 0, which the range check below rejects.
    const int element = std::atoi(arguments[1].c_str());
    // Whole words after the header; an odd last byte is dropped. With a 3735-byte header, a
    // 3935-byte file holds 100 words. Testing the size first keeps the unsigned subtraction from
    // wrapping on a short file.
    const int stored = bytes->size() > static_cast<std::size_t>(kLibraryHeaderBytes)
                           ? static_cast<int>((bytes->size() - kLibraryHeaderBytes) / 2)
                           : 0;
    // The header's own count takes precedence; the file size serves only libraries without a
    // readable header.
    const int words = header ? header->words : stored;
    if (element < 1 || element > words) return fail("element " + arguments[1] + " is outside 1-" + std::to_string(words));
    const ScreenLibrary library = load_screen_library(path.string(), words);
    LIBSHOW(1, 1, 25, 80, library.from(element));
  } else {
    // Any other extension is taken for an image, which holds one screen and so accepts no element.
    if (arguments.size() != 1) return usage();
    const ScreenImage image = load_screen_image(path.string());
    std::copy(image.data(), image.data() + kScreenCells, machine.screen.data());
  }
  print_screen(machine.screen, colours);
  return 0;
}
