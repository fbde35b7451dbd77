// Writing and reading the stored form of a screen.
#include "support/screen_picture.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>

#include "console/cp437.h"

namespace voltrix::testing {
namespace {

// The symbols of the attribute map. A colour on black is the letter of its
// foreground, lower case for the dim eight and upper case for the bright
// ones (w light grey, W white, y brown, Y yellow, k black, K dark grey);
// other attributes take the remaining letters, then the digits.
constexpr std::string_view kSymbols = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// The position is the attribute itself, so 0x06 (brown on black) gives 'y' and 0x0E gives 'Y'.
// Reordering the string would change the symbol of every colour on black.
constexpr std::string_view kForegroundLetters = "kbgcrmywKBGCRMYW";
// The 46 letters and digits that kForegroundLetters leaves over. The two strings together make up
// the 62 characters of kSymbols, so read_picture accepts whatever symbol Legend::add gives out.
constexpr std::string_view kOtherSymbols = "adefhijlnopqstuvxzADEFHIJLNOPQSTUVXZ0123456789";

constexpr const char* kColourNames[16] = {
    "black",    "blue",       "green",       "cyan",       "red",           "magenta", "brown",  "light grey",
    "dark grey", "light blue", "light green", "light cyan", "light red", "light magenta", "yellow", "white"};

std::string hex(std::uint8_t value) {
  // Two digits and the closing NUL.
  char text[3];
  std::snprintf(text, sizeof text, "%02X", value);
  return text;
}

// The lines of `text`, without their line ends (a CR before the LF too).
std::vector<std::string_view> lines_of(std::string_view text) {
  // The views point into the caller's text, which must outlive them. A final line end adds no
  // empty last line, but an empty line in the middle is kept: "a\n\nb" gives "a", "" and "b".
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Reads one text row into the characters of `row`; an error text or "".
std::string read_text_row(std::string_view line, int row, ShownScreen& screen) {
  std::size_t pos = 0;
  int column = 0;
  while (pos < line.size()) {
    char32_t ch = 0;
    if (!next_utf8(line, pos, ch)) return "text row " + std::to_string(row) + " is not UTF-8";
    // Tested only once another character has been decoded, so a row of exactly 80 passes and the
    // 81st is refused before it could land in the next row. Characters are counted, not bytes.
    if (column == kScreenColumns) return "text row " + std::to_string(row) + " is longer than 80 characters";
    screen.characters[static_cast<std::size_t>(cell_index(row, column + 1))] = ch;
    ++column;
  }
  // A short row is filled up with spaces, so a picture whose trailing spaces were stripped still
  // reads the same.
  for (; column < kScreenColumns; ++column) screen.characters[static_cast<std::size_t>(cell_index(row, column + 1))] = U' ';
  return "";
}

}  // namespace

ShownScreen ShownScreen::of(const CellMemory& screen) {
  ShownScreen shown;
  for (int i = 0; i < kScreenCells; ++i) {
    const Cell cell = screen.data()[i];
    shown.characters[static_cast<std::size_t>(i)] = cp437_to_unicode(cell_character(cell));
    shown.attributes[static_cast<std::size_t>(i)] = cell_attribute(cell).byte();
  }
  return shown;
}

// `cell_rows` holds row numbers counted from 1, in the order they are to appear: {1, 3} gives a
// picture of two rows, the second taken from row 3. Rows past the last one stay blank, light grey
// on black.
ShownScreen ShownScreen::of_rows(const CellMemory& screen, const std::vector<int>& cell_rows) {
  const ShownScreen whole = of(screen);
  ShownScreen shown;
  shown.characters.fill(U' ');
  shown.attributes.fill(0x07);
  shown.rows = static_cast<int>(cell_rows.size());
  for (int row = 1; row <= shown.rows; ++row) {
    const auto from = static_cast<std::size_t>(cell_index(cell_rows[static_cast<std::size_t>(row - 1)], 1));
    const auto to = static_cast<std::size_t>(cell_index(row, 1));
    std::copy_n(whole.characters.begin() + from, kScreenColumns, shown.characters.begin() + to);
    std::copy_n(whole.attributes.begin() + from, kScreenColumns, shown.attributes.begin() + to);
  }
  return shown;
}

char Legend::symbol_of(std::uint8_t attribute) const {
  for (const Entry& entry : entries) {
    if (entry.attribute == attribute) return entry.symbol;
  }
  // No symbol is the NUL character, so 0 can only mean that the attribute has no entry.
  return 0;
}

// Does not look whether the attribute already has a symbol: legend_for asks symbol_of first, or
// one attribute would get two entries. False means that all 62 symbols are taken.
bool Legend::add(std::uint8_t attribute) {
  auto used = [&](char symbol) {
    for (const Entry& entry : entries) {
      if (entry.symbol == symbol) return true;
    }
    return false;
  };
  // Below 16 the background and blink bits are all zero, which makes it a colour on black. If its
  // letter is already taken, it goes to the pools below like the others.
  if (attribute < 16 && !used(kForegroundLetters[attribute])) {
    entries.push_back({kForegroundLetters[attribute], attribute});
    return true;
  }
  // The foreground letters come last, so they are kept for colours on black as long as another
  // symbol is free. In an empty legend 0x1F takes 'a', and the next such attribute 'd'.
  for (const std::string_view pool : {kOtherSymbols, kForegroundLetters}) {
    for (const char symbol : pool) {
      if (used(symbol)) continue;
      entries.push_back({symbol, attribute});
      return true;
    }
  }
  return false;
}

std::string describe_attribute(std::uint8_t attribute) {
  // The low four bits are the foreground, the next three the background and the top one blinking:
  // 0x9E reads "9E yellow on blue, blinking".
  std::string words = hex(attribute) + " " + kColourNames[attribute & 0x0F] + " on " + kColourNames[(attribute >> 4) & 0x07];
  if ((attribute & 0x80) != 0) words += ", blinking";
  return words;
}

Legend legend_for(const ShownScreen& screen, const Legend& earlier) {
  std::array<bool, 256> present{};
  // Only the rows in the picture count, so the blank filling below them puts nothing in the
  // legend.
  const auto shown_cells = static_cast<std::size_t>(screen.rows * kScreenColumns);
  for (std::size_t i = 0; i < shown_cells; ++i) present[screen.attributes[i]] = true;
  Legend legend;
  // The earlier symbols first, in their order, then the new attributes.
  for (const Legend::Entry& entry : earlier.entries) {
    // An attribute still on the screen keeps its earlier symbol, so its cells read the same in
    // both pictures. The second test drops a repeated attribute.
    if (present[entry.attribute] && legend.symbol_of(entry.attribute) == 0) legend.entries.push_back(entry);
  }
  // New attributes get their symbols in order of first appearance, row by row, so the same screen
  // and earlier legend always give the same result.
  for (std::size_t i = 0; i < shown_cells; ++i) {
    const std::uint8_t attribute = screen.attributes[i];
    if (legend.symbol_of(attribute) != 0) continue;
    // A symbol the earlier legend gave to an attribute now gone may be taken again.
    if (!legend.add(attribute)) throw std::runtime_error("a screen with more than 62 attributes");
  }
  return legend;
}

std::string text_row(const ShownScreen& screen, int row) {
  std::string out;
  for (int column = 1; column <= kScreenColumns; ++column) {
    append_utf8(out, screen.characters[static_cast<std::size_t>(cell_index(row, column))]);
  }
  return out;
}

std::string symbol_row(const ShownScreen& screen, const Legend& legend, int row) {
  std::string out;
  for (int column = 1; column <= kScreenColumns; ++column) {
    const char symbol = legend.symbol_of(screen.attributes[static_cast<std::size_t>(cell_index(row, column))]);
    // '?' is not among the legend's symbols, so read_picture refuses a picture written with a
    // legend that lacks an attribute.
    out += symbol != 0 ? symbol : '?';
  }
  return out;
}

std::string write_picture(const ShownScreen& screen, const Legend& legend, const std::vector<std::string>& comments) {
  std::string out;
  // Each comment must be a single line: what followed a line end would lack the '#' and stop
  // read_picture before @legend.
  for (const std::string& comment : comments) out += "# " + comment + "\n";
  out += "@legend\n";
  for (const Legend::Entry& entry : legend.entries) {
    out += entry.symbol;
    out += " " + describe_attribute(entry.attribute) + "\n";
  }
  out += "@text\n";
  for (int row = 1; row <= screen.rows; ++row) out += text_row(screen, row) + "\n";
  out += "@attributes\n";
  for (int row = 1; row <= screen.rows; ++row) out += symbol_row(screen, legend, row) + "\n";
  return out;
}

// Stops at the first error and returns what was read up to then, so `error` has to be checked
// before the screen or legend is used.
ReadPicture read_picture(std::string_view text) {
  ReadPicture read;
  const std::vector<std::string_view> lines = lines_of(text);
  std::size_t at = 0;
  while (at < lines.size() && (lines[at].empty() || lines[at].front() == '#')) ++at;
  auto fail = [&](const std::string& error) {
    read.error = error;
    return read;
  };
  if (at == lines.size() || lines[at] != "@legend") return fail("no @legend line after the comments");
  // The legend: "<symbol> <two hex digits>[ words]".
  for (++at; at < lines.size() && lines[at] != "@text"; ++at) {
    const std::string_view line = lines[at];
    if (line.empty()) continue;
    // The length is tested first, which makes the four characters looked at here and below safe to
    // index. "w 07 light grey on black" passes, and so does "w 07" alone.
    if (line.size() < 4 || kSymbols.find(line[0]) == std::string_view::npos || line[1] != ' ') {
      return fail("legend line \"" + std::string(line) + "\" is not a symbol and an attribute in hex");
    }
    const auto hex_digit = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    if (!hex_digit(line[2]) || !hex_digit(line[3]) || (line.size() > 4 && line[4] != ' ')) {
      return fail("legend line \"" + std::string(line) + "\" has no attribute in two hex digits");
    }
    // Both digits are already checked, so the conversion cannot throw and the value fits a byte.
    const unsigned attribute = static_cast<unsigned>(std::stoul(std::string(line.substr(2, 2)), nullptr, 16));
    if (read.legend.symbol_of(static_cast<std::uint8_t>(attribute)) != 0) {
      return fail("attribute " + hex(static_cast<std::uint8_t>(attribute)) + " has two symbols");
    }
    for (const Legend::Entry& entry : read.legend.entries) {
      if (entry.symbol == line[0]) return fail(std::string("symbol ") + line[0] + " stands for two attributes");
    }
    read.legend.entries.push_back({line[0], static_cast<std::uint8_t>(attribute)});
  }
  if (at == lines.size()) return fail("no @text line");
  ++at;
  // 25 rows, or the 24 a terminal of 24 rows shows.
  int rows = 0;
  // Unlike in the legend, an empty line counts here: it is a row of 80 spaces. A written row is 80
  // characters wide, so it can never equal "@attributes" and end the loop early.
  for (; rows < kScreenRows && at < lines.size() && lines[at] != "@attributes"; ++rows, ++at) {
    const std::string error = read_text_row(lines[at], rows + 1, read.screen);
    if (!error.empty()) return fail(error);
  }
  if (rows < kScreenRows - 1) return fail("fewer than 24 text rows");
  if (at == lines.size() || lines[at] != "@attributes") return fail("no @attributes line after 25 text rows");
  read.screen.rows = rows;
  // The row that a picture of 24 lacks gets the same blank filling as in of_rows.
  for (int row = rows + 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      read.screen.characters[static_cast<std::size_t>(cell_index(row, column))] = U' ';
      read.screen.attributes[static_cast<std::size_t>(cell_index(row, column))] = 0x07;
    }
  }
  ++at;
  for (int row = 1; row <= rows; ++row, ++at) {
    if (at == lines.size()) return fail("fewer than " + std::to_string(rows) + " attribute rows");
    const std::string_view line = lines[at];
    // Symbols are one byte each, so bytes can be counted here. A short row is an error and is not
    // filled up, since no symbol stands for a missing one.
    if (line.size() != kScreenColumns) return fail("attribute row " + std::to_string(row) + " is not 80 symbols");
    for (int column = 1; column <= kScreenColumns; ++column) {
      const char symbol = line[static_cast<std::size_t>(column - 1)];
      bool known = false;
      for (const Legend::Entry& entry : read.legend.entries) {
        if (entry.symbol != symbol) continue;
        read.screen.attributes[static_cast<std::size_t>(cell_index(row, column))] = entry.attribute;
        known = true;
      }
      if (!known) {
        return fail(std::string("symbol ") + symbol + " at row " + std::to_string(row) + ", column " +
                    std::to_string(column) + " is not in the legend");
      }
    }
  }
  // Empty lines at the end are let through; anything else means a row too many.
  for (; at < lines.size(); ++at) {
    if (!lines[at].empty()) return fail("more than " + std::to_string(rows) + " attribute rows");
  }
  return read;
}

}  // namespace voltrix::testing
