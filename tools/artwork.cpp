// Screen sources, the manifest, packing and the layout of the data files.
#include "tools/artwork.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "console/cp437.h"
#include "console/libshow.h"
#include "console/screen_files.h"

namespace voltrix::artwork {
namespace {

// The lines of a text, without their line ends ("\n" or "\r\n"). A final line
// end does not start another line.
std::vector<std::string_view> split_lines(std::string_view text) {
  // The views point into the caller's text, which must outlive them. Empty lines in the middle are
  // kept, so an index into the result plus one is the line number used in diagnostics.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // Steps over the line end. For "a\n" this gives start 2, the size, and the loop stops with one
    // line; without a final line end, start passes the size and the loop stops as well.
    start = end + 1;
  }
  return lines;
}

// Blank-separated words of a line.
std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') ++pos;
    // Trailing blanks leave pos equal to start, and no empty word is stored. A blank line
    // therefore gives an empty vector.
    if (pos > start) words.push_back(line.substr(start, pos - start));
  }
  return words;
}

std::optional<int> parse_int(std::string_view word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The number must fill the whole word: "12a" stops early and is refused, as are an empty word
  // and a value too large for int. A leading minus is accepted, so callers check the range
  // themselves.
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// True for an empty line too, since all_of holds on an empty range.
bool is_blank_line(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

std::string code_point_name(char32_t ch) {
  std::ostringstream out;
  out << "U+" << std::hex << std::uppercase;
  // The width applies only to the next output, so it is set after "U+" has been written. 0x3A9
  // gives U+03A9, and longer values such as U+1F600 are printed in full.
  out.width(4);
  out.fill('0');
  out << static_cast<unsigned long>(ch);
  return out.str();
}

// Parses one source in a single pass over its sections: legend, text, colour. Errors in the
// content are collected and parsing goes on, so one run reports many of them; a missing section
// ends it at once. The object keeps references to the file name and the diagnostics, so both must
// outlive it, and its legend and failure flag serve one source only.
class SourceParser {
 public:
  SourceParser(const std::string& file, std::vector<Diagnostic>& diagnostics)
      : file_(file), diagnostics_(diagnostics) {}

  std::optional<ScreenCells> parse(std::string_view text) {
    const std::vector<std::string_view> lines = split_lines(text);
    std::size_t i = 0;
    // Comments and blank lines, then @legend.
    for (; i < lines.size(); ++i) {
      const std::string_view line = lines[i];
      // Section markers must match the whole line exactly; one with a trailing blank is not
      // recognised.
      if (line == "@legend") break;
      if (line.starts_with(';') || is_blank_line(line)) continue;
      error(i, "expected comment lines and then @legend, found \"" + std::string(line) + "\"");
      return std::nullopt;
    }
    if (i == lines.size()) {
      error(lines.empty() ? 0 : lines.size() - 1, "no @legend section");
      return std::nullopt;
    }
    // Remembers the marker's line, since an empty legend has no line of its own to report.
    const std::size_t legend_line = i++;
    for (; i < lines.size() && lines[i] != "@text"; ++i) {
      // Only blank lines are skipped here. Unlike above @legend, a line starting with ';' is read
      // as a legend entry.
      if (is_blank_line(lines[i])) continue;
      legend_entry(i, lines[i]);
    }
    if (legend_.empty()) error(legend_line, "the legend defines no colour");
    if (i == lines.size()) {
      error(lines.size() - 1, "no @text section");
      return std::nullopt;
    }
    const std::size_t text_line = i++;
    const std::size_t text_start = i;
    while (i < lines.size() && lines[i] != "@colour") ++i;
    if (i == lines.size()) {
      error(lines.size() - 1, "no @colour section");
      return std::nullopt;
    }
    // Every line between the markers counts as a row, empty ones included, so blank screen rows
    // must be present in the source.
    const std::size_t text_rows = i - text_start;
    if (text_rows != kScreenRows) {
      error(text_line, "the text has " + std::to_string(text_rows) + " lines, expected 25");
    }
    const std::size_t colour_line = i++;
    const std::size_t colour_start = i;
    // Blank lines after the 25th colour line are only the file's end.
    std::size_t colour_end = lines.size();
    while (colour_end > colour_start + kScreenRows && lines[colour_end - 1].empty()) --colour_end;
    // With 25 colour lines and two empty ones after them, the trimming leaves 25. It never goes
    // below 25, so empty lines within the first 25 remain rows in the first legend colour.
    const std::size_t colour_rows = colour_end - colour_start;
    if (colour_rows != kScreenRows) {
      error(colour_line, "the colours have " + std::to_string(colour_rows) + " lines, expected 25");
    }

    ScreenCells cells{};
    // A wrong line count has already been reported, but the rows that both sections have are still
    // checked. The minimum keeps the indexes inside both sections and the cell array.
    const std::size_t rows = std::min<std::size_t>(kScreenRows, std::min(text_rows, colour_rows));
    std::array<std::uint8_t, kScreenColumns> characters{};
    for (std::size_t row = 0; row < rows; ++row) {
      text_row(text_start + row, lines[text_start + row], characters);
      std::array<std::uint8_t, kScreenColumns> attributes{};
      colour_row(colour_start + row, lines[colour_start + row], attributes);
      for (int column = 0; column < kScreenColumns; ++column) {
        // Cells lie row after row: row 1, column 0 (both from zero) is cell 80.
        cells[row * kScreenColumns + column] = make_cell(characters[column], Attribute::from_byte(attributes[column]));
      }
    }
    // Decided only here, after all rows were read, so partly filled cells never reach the caller.
    if (failed_) return std::nullopt;
    return cells;
  }

 private:
  void error(std::size_t index, std::string message) {
    // Callers pass zero-based indexes into the lines; the diagnostic carries the 1-based line.
    diagnostics_.push_back(Diagnostic{file_, static_cast<int>(index) + 1, std::move(message), false});
    failed_ = true;
  }

  // Checks the fields from left to right and stops at the first bad one, so a legend line yields
  // at most one error and is stored only if it is wholly valid.
  void legend_entry(std::size_t index, std::string_view line) {
    const std::vector<std::string_view> words = split_words(line);
    const auto bad = [&](const std::string& why) {
      error(index, "bad legend line \"" + std::string(line) + "\": " + why +
                       " (expected: <letter> <foreground 0-15> <background 0-7> [blink])");
    };
    if (words.size() < 3 || words.size() > 4) return bad("wrong number of fields");
    // Bytes from 0x80 up are refused whether char is signed (negative, so below the blank) or
    // unsigned (above '~'). A blank can never be a colour letter either.
    if (words[0].size() != 1 || words[0][0] <= ' ' || words[0][0] > '~') {
      return bad("the letter must be one printable character");
    }
    const auto foreground = parse_int(words[1]);
    const auto background = parse_int(words[2]);
    if (!foreground || *foreground < 0 || *foreground > 15) return bad("foreground out of 0-15");
    if (!background || *background < 0 || *background > 7) return bad("background out of 0-7");
    bool blink = false;
    if (words.size() == 4) {
      if (words[3] != "blink") return bad("unknown flag \"" + std::string(words[3]) + "\"");
      blink = true;
    }
    const char letter = words[0][0];
    if (legend_.count(letter) != 0) return bad(std::string("letter '") + letter + "' is defined twice");
    // Foreground in bits 0-3, background in bits 4-6, blink in bit 7. For "14 1 blink" this is 128
    // + 16 + 14 = 158; the range checks above keep the sum at 255 or less.
    const auto attribute = static_cast<std::uint8_t>((blink ? 128 : 0) + *background * 16 + *foreground);
    // Must run before the insertion below, which makes the map non-empty. The map is ordered by
    // letter, so the first entry in source order has to be remembered separately.
    if (legend_.empty()) first_attribute_ = attribute;
    legend_[letter] = attribute;
  }

  void text_row(std::size_t index, std::string_view line, std::array<std::uint8_t, kScreenColumns>& out) {
    // Pads short lines with blanks, and clears the previous row, because parse passes the same
    // array for each row.
    out.fill(' ');
    std::size_t pos = 0;
    int column = 0;
    while (pos < line.size()) {
      char32_t ch = 0;
      if (!next_utf8(line, pos, ch)) {
        error(index, "not valid UTF-8 at column " + std::to_string(column + 1));
        // The rest of the line is given up here, as there is no valid character from which to go
        // on counting columns.
        return;
      }
      // Counts characters, not bytes, and does so before the checks, so a refused character still
      // takes up its column and later columns are reported correctly.
      ++column;
      if (ch == U'\t') {
        error(index, "a tab at column " + std::to_string(column) + " (use blanks)");
        continue;
      }
      const auto code = unicode_to_cp437(ch);
      if (!code) {
        error(index, code_point_name(ch) + " at column " + std::to_string(column) + " is not in code page 437");
        continue;
      }
      // Characters past column 80 are still decoded and checked but not stored, so the error below
      // can give the line's full length.
      if (column <= kScreenColumns) out[static_cast<std::size_t>(column - 1)] = *code;
    }
    if (column > kScreenColumns) {
      error(index, "the text line has " + std::to_string(column) + " characters, at most 80");
    }
  }

  void colour_row(std::size_t index, std::string_view line, std::array<std::uint8_t, kScreenColumns>& out) {
    // Cells past the end of a short colour line keep this value, and an empty line colours its
    // whole row with it.
    out.fill(first_attribute_);
    // Legend letters are single ASCII characters, so here bytes can stand for columns without
    // decoding UTF-8.
    if (line.size() > static_cast<std::size_t>(kScreenColumns)) {
      error(index, "the colour line has " + std::to_string(line.size()) + " letters, at most 80");
    }
    for (std::size_t column = 0; column < line.size(); ++column) {
      const char letter = line[column];
      const auto it = legend_.find(letter);
      if (it == legend_.end()) {
        // One byte of a multi-byte character would not be valid UTF-8 on its own in the message,
        // so a word is shown in its place.
        const std::string shown = static_cast<unsigned char>(letter) < 0x80 ? std::string(1, letter) : "non-ASCII";
        error(index, "unknown colour letter '" + shown + "' at column " + std::to_string(column + 1));
        return;  // one per line is enough to find it
      }
      if (column < static_cast<std::size_t>(kScreenColumns)) out[column] = it->second;
    }
  }

  const std::string& file_;
  std::vector<Diagnostic>& diagnostics_;
  std::map<char, std::uint8_t> legend_;  // colour letter to attribute byte
  // The legend's first colour (0 without one): cells past a short colour line take it.
  std::uint8_t first_attribute_ = 0;
  bool failed_ = false;
};

// Stores the low byte first: 0x1F41 becomes 41 1F. Bits above the lowest 16 are dropped, and both
// offset and offset + 1 must lie within the vector.
void put_word(std::vector<unsigned char>& bytes, std::size_t offset, unsigned value) {
  bytes[offset] = static_cast<unsigned char>(value & 0xFF);
  bytes[offset + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

// The inverse of put_word: 41 1F gives 0x1F41. The bytes are widened to int before the shift, so
// the high byte is not lost. The caller checks the bounds.
unsigned get_word(std::span<const unsigned char> bytes, std::size_t offset) {
  return bytes[offset] | (bytes[offset + 1] << 8);
}

// Header layout after the magic: word count, screen count, then per screen
// its element index, its words used and its name (NUL-padded).
constexpr std::size_t kTableStart = kLibraryMagic.size() + 4;
// Includes the closing NUL, so library_bytes keeps at most 27 bytes of a name.
constexpr std::size_t kNameBytes = 28;
// 32 bytes for each screen: two words and the name. The magic is 27 bytes, so the table starts at
// byte 31, and a 3735-byte header has room for 115 entries (31 + 115 * 32 = 3711).
constexpr std::size_t kEntryBytes = 4 + kNameBytes;

}  // namespace

std::string describe(const Diagnostic& d) {
  return d.file + ":" + std::to_string(d.line) + (d.warning ? ": warning: " : ": error: ") + d.message;
}

std::optional<ScreenCells> parse_screen_source(std::string_view text, const std::string& file,
                                               std::vector<Diagnostic>& diagnostics) {
  // A new parser for each source, so no legend entry or failure carries over from another.
  return SourceParser(file, diagnostics).parse(text);
}

// Works through each row from left to right, taking the longest stretch of equal cells at each
// step. Runs never cross a row, so a screen of one repeated cell packs to 25 runs, or 75 words,
// and not to a single run.
std::vector<Cell> pack_screen(const ScreenCells& cells) {
  std::vector<Cell> code;
  for (int row = 0; row < kScreenRows; ++row) {
    const int row_start = row * kScreenColumns;
    int column = 0;
    while (column < kScreenColumns) {
      const Cell cell = cells[row_start + column];
      int n = 1;
      while (column + n < kScreenColumns && cells[row_start + column + n] == cell) ++n;
      // Four equal cells cost four words as literals and three as a run; at three cells the cost
      // is equal and literals are kept. A literal marker would read as the start of a run, so even
      // a single marker cell takes three words.
      if (n > 3 || cell == kRunMarker) {
        code.insert(code.end(), {kRunMarker, static_cast<Cell>(n), cell});
      } else {
        code.insert(code.end(), static_cast<std::size_t>(n), cell);
      }
      column += n;
    }
  }
  return code;
}

std::optional<Manifest> parse_manifest(std::string_view text, const std::string& file,
                                       std::vector<Diagnostic>& diagnostics) {
  Manifest manifest;
  bool failed = false;
  // Records the error and lets the loop go on, so one call reports the faults of many lines. The
  // index is zero-based, as in the parser.
  const auto error = [&](std::size_t index, const std::string& message) {
    diagnostics.push_back(Diagnostic{file, static_cast<int>(index) + 1, message, false});
    failed = true;
  };
  const std::vector<std::string_view> lines = split_lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    // A comment may follow an entry on the same line, so a file name in the manifest cannot
    // contain ';'.
    if (const auto comment = line.find(';'); comment != std::string_view::npos) line = line.substr(0, comment);
    const std::vector<std::string_view> words = split_words(line);
    if (words.empty()) continue;
    if (words[0] == "image") {
      if (words.size() != 3) {
        error(i, "expected: image <file> <source>");
        continue;
      }
      manifest.images.push_back(ManifestImage{std::string(words[1]), std::string(words[2]), static_cast<int>(i) + 1});
    } else if (words[0] == "library") {
      // A wrong field count and an unreadable number both end up as an empty count, so one check
      // and one message cover them.
      const auto count = words.size() == 3 ? parse_int(words[2]) : std::nullopt;
      if (!count || *count < 1 || *count > 32767) {
        error(i, "expected: library <file> <words 1-32767>");
        continue;
      }
      manifest.libraries.push_back(
          ManifestLibrary{std::string(words[1]), *count, static_cast<int>(i) + 1, {}});
    } else if (const auto element = parse_int(words[0])) {
      if (words.size() != 2) {
        error(i, "expected: <element index> <source>");
        continue;
      }
      if (manifest.libraries.empty()) {
        error(i, "a library screen before any library line");
        continue;
      }
      // A screen line belongs to the nearest accepted library line above it, so the order of lines
      // in the manifest matters.
      ManifestLibrary& library = manifest.libraries.back();
      // Elements count from 1, so the last valid index equals the library's word count.
      if (*element < 1 || *element > library.words) {
        error(i, "element index " + std::to_string(*element) + " outside 1-" + std::to_string(library.words));
        continue;
      }
      library.screens.push_back(ManifestScreen{*element, std::string(words[1]), static_cast<int>(i) + 1});
    } else {
      error(i, "unknown manifest line \"" + std::string(words[0]) + "\"");
    }
  }
  // Waits until all lines are read, since screens may be listed in any order. Sorting puts equal
  // elements side by side for the check below and gives screen_room the ascending order it relies
  // on.
  for (ManifestLibrary& library : manifest.libraries) {
    std::stable_sort(library.screens.begin(), library.screens.end(),
                     [](const ManifestScreen& a, const ManifestScreen& b) { return a.element < b.element; });
    for (std::size_t k = 1; k < library.screens.size(); ++k) {
      if (library.screens[k].element == library.screens[k - 1].element) {
        // The stable sort keeps equal elements in manifest order, so the error falls on the later
        // line. One is subtracted because the lambda adds it again.
        error(static_cast<std::size_t>(library.screens[k].line - 1),
              "element index " + std::to_string(library.screens[k].element) + " is used twice in " + library.file);
      }
    }
  }
  if (failed) return std::nullopt;
  return manifest;
}

// Needs screens sorted by element and a valid index. In a library of 2000 words with screens at 1
// and 501, the first has 501 - 1 = 500 words and the last 2001 - 501 = 1500.
int screen_room(const ManifestLibrary& library, std::size_t screen) {
  const int start = library.screens[screen].element;
  const int end = screen + 1 < library.screens.size() ? library.screens[screen + 1].element : library.words + 1;
  return end - start;
}

bool BuildResult::ok() const {
  // Warnings alone leave the build successful, so a source that does not exist yet does not stop
  // the other files.
  return std::none_of(diagnostics.begin(), diagnostics.end(), [](const Diagnostic& d) { return !d.warning; });
}

std::vector<unsigned char> image_bytes(const ScreenCells& cells) {
  std::vector<unsigned char> bytes(kScreenImageBytes, 0);
  for (std::size_t k = 0; k < cells.size(); ++k) put_word(bytes, 2 * k, cells[k]);
  return bytes;
}

std::optional<std::vector<unsigned char>> library_bytes(std::span<const Cell> words,
                                                        const std::vector<LibraryEntry>& table) {
  // Checked before anything is laid out, so the table can never run into the words that follow the
  // header.
  if (kTableStart + table.size() * kEntryBytes > static_cast<std::size_t>(kLibraryHeaderBytes)) return std::nullopt;
  // The zero fill also provides the NULs after each name and the unused rest of the header.
  std::vector<unsigned char> bytes(static_cast<std::size_t>(kLibraryHeaderBytes) + 2 * words.size(), 0);
  std::copy(kLibraryMagic.begin(), kLibraryMagic.end(), bytes.begin());
  put_word(bytes, kLibraryMagic.size(), static_cast<unsigned>(words.size()));
  put_word(bytes, kLibraryMagic.size() + 2, static_cast<unsigned>(table.size()));
  for (std::size_t k = 0; k < table.size(); ++k) {
    const std::size_t at = kTableStart + k * kEntryBytes;
    put_word(bytes, at, static_cast<unsigned>(table[k].element));
    put_word(bytes, at + 2, static_cast<unsigned>(table[k].used));
    // Cut to 27 bytes, so at least one zero from the initial fill always ends the name.
    const std::string name = table[k].name.substr(0, kNameBytes - 1);
    std::copy(name.begin(), name.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
  }
  // Element N lies at the header size plus 2 * (N - 1), whatever the table says.
  for (std::size_t k = 0; k < words.size(); ++k) put_word(bytes, kLibraryHeaderBytes + 2 * k, words[k]);
  return bytes;
}

std::optional<LibraryHeader> read_library_header(std::span<const unsigned char> bytes) {
  // The size is tested first, so neither the comparison with the magic nor the two counts can read
  // past the end. The words after the header are not needed.
  if (bytes.size() < static_cast<std::size_t>(kLibraryHeaderBytes) ||
      !std::equal(kLibraryMagic.begin(), kLibraryMagic.end(), bytes.begin(),
                  [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; })) {
    return std::nullopt;
  }
  LibraryHeader header;
  header.words = static_cast<int>(get_word(bytes, kLibraryMagic.size()));
  const std::size_t count = get_word(bytes, kLibraryMagic.size() + 2);
  // The count comes from the file, so the second condition stops the loop before an entry would
  // reach beyond the bytes given.
  for (std::size_t k = 0; k < count && kTableStart + (k + 1) * kEntryBytes <= bytes.size(); ++k) {
    const std::size_t at = kTableStart + k * kEntryBytes;
    LibraryEntry entry;
    entry.element = static_cast<int>(get_word(bytes, at));
    entry.used = static_cast<int>(get_word(bytes, at + 2));
    // Ends at the first NUL or after 28 bytes, so a name that fills its whole field is read
    // without running into the next entry.
    for (std::size_t c = 0; c < kNameBytes && bytes[at + 4 + c] != 0; ++c) entry.name += static_cast<char>(bytes[at + 4 + c]);
    header.screens.push_back(std::move(entry));
  }
  return header;
}

std::optional<std::string> read_file(const std::filesystem::path& path) {
  // Binary mode keeps every byte as stored; split_lines deals with "\r\n" itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

BuildResult build_data_files(const Manifest& manifest, const std::filesystem::path& artwork_dir,
                             const std::string& manifest_file) {
  BuildResult result;
  // Each source is read once, though a backdrop serves an image and a library.
  std::map<std::string, std::optional<ScreenCells>> parsed;
  // Kept apart from the parsed cells because an empty result there can also mean an unreadable or
  // faulty source, which is an error and not a missing file.
  std::map<std::string, bool> missing;
  // Returns a reference into the map. References to std::map elements stay valid when others are
  // added, so callers can hold one while later sources are loaded.
  const auto source_cells = [&](const std::string& source, int line) -> const std::optional<ScreenCells>& {
    auto it = parsed.find(source);
    // Failures are remembered too, so a source named twice is reported once, at the manifest line
    // that asked for it first.
    if (it != parsed.end()) return it->second;
    const std::filesystem::path path = artwork_dir / source;
    std::optional<ScreenCells> cells;
    // Selects the overload of exists that does not throw; if the check itself fails, it returns
    // false and the source counts as missing.
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
      missing[source] = true;
      result.diagnostics.push_back(
          Diagnostic{manifest_file, line, source + " does not exist yet: its screen is left out", true});
    } else if (const auto text = read_file(path)) {
      // These findings carry the source's own path and lines, while those about finding or opening
      // it point at the manifest.
      cells = parse_screen_source(*text, path.string(), result.diagnostics);
    } else {
      result.diagnostics.push_back(Diagnostic{manifest_file, line, "cannot read " + path.string(), false});
    }
    return parsed.emplace(source, std::move(cells)).first->second;
  };

  std::vector<DataFile> files;
  for (const ManifestImage& image : manifest.images) {
    const auto& cells = source_cells(image.source, image.line);
    // The missing flag is set inside source_cells, so that call has to come first.
    ScreenReport report{image.file, 0, image.source, missing.count(image.source) != 0, 0, 0};
    result.screens.push_back(report);
    // Without cells an all-zero image of full size is laid out, so the file keeps its place and
    // length.
    files.push_back(DataFile{image.file, image_bytes(cells ? *cells : ScreenCells{})});
  }
  for (const ManifestLibrary& library : manifest.libraries) {
    // Starts as zeros, so gaps between screens and the places of screens left out stay zero.
    std::vector<Cell> words(static_cast<std::size_t>(library.words), 0);
    std::vector<LibraryEntry> table;
    for (std::size_t k = 0; k < library.screens.size(); ++k) {
      const ManifestScreen& screen = library.screens[k];
      const auto& cells = source_cells(screen.source, screen.line);
      ScreenReport report{library.file, screen.element, screen.source, missing.count(screen.source) != 0, 0,
                          screen_room(library, k)};
      if (cells) {
        const std::vector<Cell> code = pack_screen(*cells);
        report.used = static_cast<int>(code.size());
        // Room is measured to the next listed screen even if that one is missing, so its place
        // stays reserved.
        if (report.used > report.room) {
          const bool last = k + 1 == library.screens.size();
          result.diagnostics.push_back(Diagnostic{
              manifest_file, screen.line,
              screen.source + " packs to " + std::to_string(report.used) + " words but has room for " +
                  std::to_string(report.room) + " (element " + std::to_string(screen.element) +
                  (last ? " to the end of the library, word " + std::to_string(library.words)
                        : " up to the next screen at " + std::to_string(library.screens[k + 1].element)) +
                  ")",
              false});
        } else {
          // Element 1 goes to index 0 and element 501 to index 500. Since the code fits its room,
          // it ends before the next screen begins. Only screens placed here enter the header's
          // table.
          std::copy(code.begin(), code.end(), words.begin() + (screen.element - 1));
          table.push_back(LibraryEntry{screen.element, report.used, screen.source});
        }
      }
      // Added for every screen, also one that is missing or too long, so the report covers the
      // whole manifest.
      result.screens.push_back(report);
    }
    auto bytes = library_bytes(words, table);
    if (!bytes) {
      result.diagnostics.push_back(
          Diagnostic{manifest_file, library.line, "too many screens for the header's table", false});
      // Goes on to the next library so that its errors are reported in the same run.
      continue;
    }
    files.push_back(DataFile{library.file, std::move(*bytes)});
  }
  // All or nothing: a single error anywhere withholds every file, while the screen reports and
  // diagnostics are still returned.
  if (result.ok()) result.files = std::move(files);
  return result;
}

}  // namespace voltrix::artwork
