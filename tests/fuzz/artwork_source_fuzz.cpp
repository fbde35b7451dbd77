// The packer's readers on any text: a screen source (first byte even) or the
// manifest (odd). A source is refused exactly when an error is reported, and
// every report names a line of the text; a source that is read gives cells
// that, written out again as a source, read back the same. A manifest that is
// read lists each library's screens by ascending element.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "console/cp437.h"
#include "fuzz_check.h"
#include "tools/artwork.h"

namespace {

using voltrix::fuzz::require;
namespace artwork = voltrix::artwork;

// The cells as a source of our own: one legend letter per attribute.
std::string source_of(const artwork::ScreenCells& cells, bool& representable) {
  static const std::string kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::map<std::uint8_t, char> letter;
  for (const voltrix::Cell cell : cells) {
    const std::uint8_t attribute = voltrix::cell_attribute(cell).byte();
    if (letter.count(attribute) != 0) continue;
    if (letter.size() == kLetters.size()) {
      representable = false;
      return "";
    }
    letter[attribute] = kLetters[letter.size()];
  }
  std::string text = "@legend\n";
  for (const auto& [attribute, name] : letter) {
    text += std::string(1, name) + " " + std::to_string(attribute & 15) + " " + std::to_string((attribute >> 4) & 7) +
            ((attribute & 0x80) ? " blink\n" : "\n");
  }
  text += "@text\n";
  for (int row = 0; row < voltrix::kScreenRows; ++row) {
    voltrix::Cp437String characters;
    for (int column = 0; column < voltrix::kScreenColumns; ++column) {
      characters.push_back(static_cast<char>(voltrix::cell_character(cells[row * 80 + column])));
    }
    text += voltrix::cp437_to_utf8(characters) + "\n";
  }
  text += "@colour\n";
  for (int row = 0; row < voltrix::kScreenRows; ++row) {
    for (int column = 0; column < voltrix::kScreenColumns; ++column) {
      text += letter[voltrix::cell_attribute(cells[row * 80 + column]).byte()];
    }
    text += "\n";
  }
  representable = true;
  return text;
}

void check_diagnostics(const std::vector<artwork::Diagnostic>& diagnostics, std::string_view text, bool read) {
  const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  bool error = false;
  for (const artwork::Diagnostic& d : diagnostics) {
    require(d.line >= 1 && d.line <= lines, "a report names a line the text does not have");
    require(!d.message.empty(), "a report without a message");
    error = error || !d.warning;
  }
  require(read != error, "refused without an error, or read despite one");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<artwork::Diagnostic> diagnostics;
  if (data[0] & 1) {
    const auto manifest = artwork::parse_manifest(text, "manifest.txt", diagnostics);
    check_diagnostics(diagnostics, text, manifest.has_value());
    if (!manifest) return 0;
    for (const artwork::ManifestLibrary& library : manifest->libraries) {
      for (std::size_t s = 1; s < library.screens.size(); ++s) {
        require(library.screens[s - 1].element <= library.screens[s].element, "screens out of order");
      }
    }
    return 0;
  }
  const auto cells = artwork::parse_screen_source(text, "fuzz.scr", diagnostics);
  check_diagnostics(diagnostics, text, cells.has_value());
  if (!cells) return 0;
  bool representable = false;
  const std::string again = source_of(*cells, representable);
  if (!representable) return 0;
  std::vector<artwork::Diagnostic> second;
  const auto reread = artwork::parse_screen_source(again, "again.scr", second);
  require(reread.has_value(), "the cells written out as a source do not read back");
  require(*reread == *cells, "the cells read back differ");
  return 0;
}
