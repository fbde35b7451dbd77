// Comparing screens with their stored results, showing the difference, and
// rewriting the stored files on request.
#include "support/stored_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "console/cp437.h"
#include "support/screen_picture.h"

namespace voltrix::testing {
namespace {

namespace fs = std::filesystem;

// At most this many differing cells are listed one by one; the pictures show them all.
constexpr int kListedCells = 24;

// The comparison is with the exact text "1", so an unset variable, an empty one, "0" or "true" all
// leave the run comparing and the stored files untouched.
bool updating() {
  const char* value = std::getenv(kUpdateScreensVariable);
  return value != nullptr && std::string(value) == "1";
}

// The name becomes a file name in the screens folder, so only lower-case letters, digits and '_'
// pass: no dot or path separator can lead out of that folder, and no two names differ merely in
// case. An empty name is refused too.
bool valid_name(const std::string& name) {
  if (name.empty()) return false;
  for (const char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

std::string shown_character(char32_t ch) {
  std::string out = "\"";
  append_utf8(out, ch);
  return out + "\"";
}

// Where two screens differ, cell by cell, in each layer.
struct Differences {
  // Both layers are indexed like the screen's cells, row after row. Flags beyond the compared rows
  // keep their initial false, which later loops over the whole array rely on.
  std::array<bool, kScreenCells> text{};
  std::array<bool, kScreenCells> attributes{};
  int cells = 0;
  bool any_text = false, any_attributes = false;

  Differences(const ShownScreen& stored, const ShownScreen& now) {
    // The larger row count is taken so that a row present on one side only is compared as well,
    // against the blank cells of the other.
    const auto shown = static_cast<std::size_t>(std::max(stored.rows, now.rows) * kScreenColumns);
    for (std::size_t i = 0; i < shown; ++i) {
      text[i] = stored.characters[i] != now.characters[i];
      attributes[i] = stored.attributes[i] != now.attributes[i];
      // A cell counts once even when its character and its attribute both differ, so `cells` can
      // be less than the flags set in the two layers together.
      cells += text[i] || attributes[i];
      any_text = any_text || text[i];
      any_attributes = any_attributes || attributes[i];
    }
  }
  // `row` is 1-based, as cell_index is called here with rows and columns that start at 1.
  static bool in_row(const std::array<bool, kScreenCells>& layer, int row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      if (layer[static_cast<std::size_t>(cell_index(row, column))]) return true;
    }
    return false;
  }
};

// The six leading blanks match the width of the row prefix in layer_picture ("> 12 |"), so the
// digits stand above their columns; change both together. Column 40 gets '4' in the upper line and
// '0' in the lower; columns that are not multiples of ten leave the upper line blank.
std::string ruler() {
  std::string tens = "      ", units = "      ";
  for (int column = 1; column <= kScreenColumns; ++column) {
    tens += column % 10 == 0 ? static_cast<char>('0' + column / 10 % 10) : ' ';
    units += static_cast<char>('0' + column % 10);
  }
  return tens + "\n" + units + "\n";
}

// One layer of a screen, its `rows` framed rows: '>' before a row that
// differs and, when `marks`, a line of '^' under its differing cells.
std::string layer_picture(const std::string& title, const std::array<bool, kScreenCells>& differs, bool marks,
                          int rows, const auto& row_text) {
  std::string out = title + "\n";
  for (int row = 1; row <= rows; ++row) {
    const bool differing = Differences::in_row(differs, row);
    char number[16];  // room for any int: at -O1 the compiler cannot tell the row is 1-25
    std::snprintf(number, sizeof number, "%c %2d |", differing ? '>' : ' ', row);
    out += number + row_text(row) + "|\n";
    if (marks && differing) {
      // Again the width of the row prefix, so that each '^' falls under its cell.
      out += "      ";
      for (int column = 1; column <= kScreenColumns; ++column) {
        out += differs[static_cast<std::size_t>(cell_index(row, column))] ? '^' : ' ';
      }
      out += "\n";
    }
  }
  return out;
}

std::string legend_text(const Legend& legend) {
  std::string out;
  for (const Legend::Entry& entry : legend.entries) {
    out += "    ";
    out += entry.symbol;
    out += " " + describe_attribute(entry.attribute) + "\n";
  }
  return out;
}

// An empty result means the screens are equal; callers test for just that.
std::string difference_report(const std::string& name, const std::string& where, const ReadPicture& stored,
                              const ShownScreen& now) {
  // This has to come first: everything below uses the row count of the present screen for both
  // pictures.
  if (stored.screen.rows != now.rows) {
    return "The stored screen \"" + name + "\" (" + where + ") has " + std::to_string(stored.screen.rows) +
           " rows; the screen now has " + std::to_string(now.rows) + ".\n";
  }
  const Differences d(stored.screen, now);
  // Equality is judged by characters and attribute values, not by symbols, so a file whose legend
  // names the same attributes by other letters still matches.
  if (d.cells == 0) return "";
  // The now screen in the symbols a rewrite would give it: the stored ones, and new ones.
  const Legend now_legend = legend_for(now, stored.legend);
  std::ostringstream out;
  out << "The screen differs from the stored screen \"" << name << "\" in " << d.cells
      << (d.cells == 1 ? " cell" : " cells") << ":\n";
  int listed = 0;
  for (int i = 0; i < kScreenCells; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (!d.text[at] && !d.attributes[at]) continue;
    // With 30 differing cells, 24 are listed; the 25th finds `listed` at 24, prints "and 6 more
    // cells" and ends the loop. With exactly 24 the line never appears.
    if (listed++ == kListedCells) {
      out << "  ... and " << d.cells - kListedCells << " more cells (marked below)\n";
      break;
    }
    const std::uint8_t was = stored.screen.attributes[at], is = now.attributes[at];
    // The index turns into 1-based positions: with 80 columns, index 85 is row 2, column 6. Each
    // attribute is looked up in the legend of its own side, since the stored legend may lack a new
    // one.
    out << "  row " << i / kScreenColumns + 1 << ", column " << i % kScreenColumns + 1 << ": stored "
        << shown_character(stored.screen.characters[at]) << " " << stored.legend.symbol_of(was) << " ("
        << describe_attribute(was) << "), now " << shown_character(now.characters[at]) << " "
        << now_legend.symbol_of(is) << " (" << describe_attribute(is) << ")\n";
  }
  out << "Stored in " << where << ". If the change is intended, rewrite the stored "
      << "screens with\n    " << kUpdateScreensVariable << "=1 ctest --test-dir build\n"
      << "and review them with git diff tests/screens.\n\n";

  out << ruler();
  const auto stored_text = [&](int row) { return text_row(stored.screen, row); };
  const auto now_text = [&](int row) { return text_row(now, row); };
  out << layer_picture("stored text", d.text, false, now.rows, stored_text);
  // The present layer is drawn only when it differs, as it would otherwise repeat the stored
  // picture above it.
  if (d.any_text) {
    out << layer_picture("now text ('^' marks the cells that differ)", d.text, true, now.rows, now_text);
  } else {
    out << "now text: as stored\n";
  }
  out << "\n" << ruler();
  const auto stored_symbols = [&](int row) { return symbol_row(stored.screen, stored.legend, row); };
  const auto now_symbols = [&](int row) { return symbol_row(now, now_legend, row); };
  out << layer_picture("stored attributes", d.attributes, false, now.rows, stored_symbols);
  if (d.any_attributes) {
    out << layer_picture("now attributes ('^' marks the cells that differ)", d.attributes, true, now.rows, now_symbols);
  } else {
    out << "now attributes: as stored\n";
  }
  out << "legend (stored, and any symbol new now):\n" << legend_text(now_legend);
  // The new legend drops attributes the screen no longer holds, yet the stored picture above still
  // shows their symbols, so they are explained here.
  for (const Legend::Entry& entry : stored.legend.entries) {
    if (now_legend.symbol_of(entry.attribute) == 0) out << "    " << entry.symbol << " " << describe_attribute(entry.attribute) << " (stored only)\n";
  }
  return out.str();
}

// Binary mode keeps the line ends as they are, which the byte comparison before a rewrite needs. A
// file that cannot be opened gives an empty text and `found` false.
std::string file_text(const fs::path& path, bool& found) {
  std::ifstream in(path, std::ios::binary);
  found = static_cast<bool>(in);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// These lines take no part in comparing screens: a changed `about` does not fail a test, but does
// cause a rewrite in an updating run.
std::vector<std::string> head_comments(const std::string& name, const std::string& about, int rows) {
  return {"Stored screen \"" + name + "\": " + about + ".",
          "The " + std::to_string(rows) + " rows of text, then the attribute of every cell as a symbol of the legend.",
          std::string("After an intended change: ") + kUpdateScreensVariable + "=1 ctest --test-dir build"};
}

}  // namespace

fs::path stored_screens_folder() { return fs::path(VOLTRIX_SOURCE_DIR) / "tests" / "screens"; }

std::string screen_difference(const std::string& name, const std::string& where, const std::string& stored,
                              const CellMemory& now) {
  return screen_difference(name, where, stored, ShownScreen::of(now));
}

// An unreadable stored form is reported as a difference, so it can't pass for a match.
std::string screen_difference(const std::string& name, const std::string& where, const std::string& stored,
                              const ShownScreen& now) {
  const ReadPicture picture = read_picture(stored);
  if (!picture.error.empty()) return "The stored screen " + where + " cannot be read: " + picture.error + "\n";
  return difference_report(name, where, picture, now);
}

::testing::AssertionResult matches_stored_screen(const CellMemory& screen, const std::string& name,
                                                 const std::string& about) {
  return matches_stored_screen(screen, name, about, stored_screens_folder());
}

::testing::AssertionResult matches_stored_screen(const CellMemory& screen, const std::string& name,
                                                 const std::string& about, const fs::path& folder) {
  return matches_stored_screen(ShownScreen::of(screen), name, about, folder);
}

::testing::AssertionResult matches_stored_screen(const ShownScreen& now, const std::string& name,
                                                 const std::string& about) {
  return matches_stored_screen(now, name, about, stored_screens_folder());
}

::testing::AssertionResult matches_stored_screen(const ShownScreen& now, const std::string& name,
                                                 const std::string& about, const fs::path& folder) {
  // Checked before the path is built, so a bad name neither reads nor writes a file, even when
  // updating.
  if (!valid_name(name)) return ::testing::AssertionFailure() << "\"" << name << "\" is no name for a stored screen";
  const fs::path path = folder / (name + ".txt");
  bool found = false;
  const std::string stored = file_text(path, found);

  // Updating comes before the check for a missing file, because this is also how a new screen gets
  // its first file.
  if (updating()) {
    // The symbols of the file as it was, where it can be read.
    const std::string written =
        write_picture(now, legend_for(now, read_picture(stored).legend), head_comments(name, about, now.rows));
    // The whole text is compared, comment lines included, and an unchanged file is not written
    // again.
    if (written == stored) return ::testing::AssertionSuccess();
    // A folder that cannot be created needs no report of its own: opening the file then fails, and
    // the check after the flush catches it.
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << written;
    // Flushing first brings out write errors that would otherwise stay in the buffer until the
    // stream closes, after success had been returned.
    if (!out.flush()) return ::testing::AssertionFailure() << "cannot write " << path.string();
    std::cerr << "rewrote the stored screen " << path.string() << "\n";
    return ::testing::AssertionSuccess();
  }
  // A missing file fails the test instead of being created silently; the message holds the full
  // picture that an updating run would store.
  if (!found) {
    return ::testing::AssertionFailure()
           << "There is no stored screen \"" << name << "\" (" << path.string() << "); write it with "
           << kUpdateScreensVariable << "=1 and review it. The screen now:\n"
           << write_picture(now, legend_for(now, Legend{}), head_comments(name, about, now.rows));
  }
  const std::string difference = screen_difference(name, path.string(), stored, now);
  if (!difference.empty()) return ::testing::AssertionFailure() << difference;
  return ::testing::AssertionSuccess();
}

}  // namespace voltrix::testing
