// The stored form of whole screens and their comparison (tests/support):
// what is written reads back as the same screen, a difference is shown at its
// cell, and the rewrite switch writes the file and keeps its symbols.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/cell_memory.h"
#include "support/scratch_directory.h"
#include "support/screen_picture.h"
#include "support/stored_screen.h"

namespace voltrix::testing {
using namespace colour;
namespace {

// A screen of every code page 437 character and many attributes, with code 0
// and blanks at the row ends.
CellMemory sample_screen() {
  CellMemory screen;
  for (int i = 0; i < kScreenCells; ++i) {
    const int column = i % kScreenColumns + 1;
    // The last five columns alternate code 0 and a blank. The rest count through the codes modulo
    // 256, and as each pass starts 16 columns further along its row, a code that falls in the
    // blanked columns in one pass appears in another.
    const auto character = static_cast<std::uint8_t>(column > 75 ? (i % 2 == 0 ? 0 : ' ') : i % 256);
    // Rows 1, 6, 11, 16 and 21 are plain 07. The others change attribute every seven cells through
    // 40 multiples of 5, from 0 to 195. That makes 41 attributes, which must stay within the 62 a
    // legend can hold.
    const auto attribute = static_cast<std::uint8_t>(i / 80 % 5 == 0 ? 0x07 : (i / 7) % 40 * 5);
    screen.data()[i] = make_cell(character, Attribute::from_byte(attribute));
  }
  return screen;
}

std::string read_file(const std::filesystem::path& path) {
  // Binary mode keeps line ends as they are on disk, so two versions of a file can be compared
  // exactly. A file that can't be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Without its trailing blanks, as an editor may leave a text row.
std::string trimmed_rows(const std::string& picture) {
  std::istringstream in(picture);
  std::string out;
  // Works on every line of the picture, not just the text rows, and ends each with a newline even
  // if the last one had none.
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out;
}

TEST(ScreenPicture, ReadsBackWhatItWrites) {
  const ShownScreen screen = ShownScreen::of(sample_screen());
  const std::string written = write_picture(screen, legend_for(screen, Legend{}), {"a sample"});
  // The same screen must come back from the picture as written and from the trimmed one, so the
  // reader has to supply the blanks missing at a row's end.
  for (const std::string& text : {written, trimmed_rows(written)}) {
    const ReadPicture read = read_picture(text);
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.screen.characters, screen.characters);
    EXPECT_EQ(read.screen.attributes, screen.attributes);
  }
  // Code 0 shows as the blank it is stored as.
  EXPECT_EQ(screen.characters[cell_index(1, 76)], U' ');
}

// The screen as a terminal of 24 rows shows it: the rows it shows, in
// order, written and read back as 24 rows; one of 24 rows is no screen of 25.
TEST(ScreenPicture, ATwentyFourRowPictureReadsBackAndDiffersFromTwentyFive) {
  const CellMemory cells = sample_screen();
  std::vector<int> rows;
  for (int row = 1; row <= kScreenRows; ++row) {
    // Leaving out row 23 moves the two rows below it up by one: row 23 of the short screen is row
    // 24 of the whole one, and 24 is 25. Rows 1 to 22 keep their numbers.
    if (row != 23) rows.push_back(row);
  }
  const ShownScreen screen = ShownScreen::of_rows(cells, rows);
  EXPECT_EQ(screen.rows, 24);
  const ShownScreen whole = ShownScreen::of(cells);
  EXPECT_EQ(text_row(screen, 22), text_row(whole, 22));
  EXPECT_EQ(text_row(screen, 23), text_row(whole, 24));
  EXPECT_EQ(text_row(screen, 24), text_row(whole, 25));
  const std::string written = write_picture(screen, legend_for(screen, Legend{}), {});
  const ReadPicture read = read_picture(written);
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.screen.rows, 24);
  EXPECT_EQ(read.screen.characters, screen.characters);
  EXPECT_EQ(read.screen.attributes, screen.attributes);
  EXPECT_EQ(screen_difference("sample", "sample.txt", written, screen), "");
  // Here the same 24-row picture is held against all 25 rows, and the report must name the
  // differing heights.
  EXPECT_NE(screen_difference("sample", "sample.txt", written, cells).find("has 24 rows; the screen now has 25"),
            std::string::npos);
}

TEST(ScreenPicture, LegendLettersNameTheColoursAndSurviveARewrite) {
  CellMemory screen;
  screen.fill(make_cell('x', Attribute(kBrightWhite, kBlack)));
  screen.at(3, 4) = make_cell('y', Attribute(kLightRed, kBlack));
  screen.at(3, 5) = make_cell('y', Attribute(kYellow, kCyan));
  // The attribute byte is the background times 16 plus the foreground, with bit 7 for blinking:
  // red (4) on cyan (3) is 34, and blinking makes it B4.
  screen.at(3, 6) = make_cell('y', Attribute(blinking(kRed), kCyan));
  const ShownScreen shown = ShownScreen::of(screen);
  const Legend legend = legend_for(shown, Legend{});
  EXPECT_EQ(legend.symbol_of(0x0F), 'W');
  EXPECT_EQ(legend.symbol_of(0x0C), 'R');
  EXPECT_EQ(legend.symbol_of(0x3E), 'a');
  EXPECT_EQ(legend.symbol_of(0xB4), 'd');
  EXPECT_EQ(describe_attribute(0xB4), "B4 red on cyan, blinking");
  // A rewrite keeps the symbols it finds, whatever they were, and gives the
  // new attribute a free one; the attribute gone leaves the legend.
  Legend earlier;
  // The earlier legend differs from a fresh one on purpose: q stands for 3E, which got an a above,
  // and z stands for 70, which no cell uses.
  earlier.entries = {{'q', 0x3E}, {'W', 0x0F}, {'z', 0x70}};
  screen.at(3, 4) = make_cell('y', Attribute(kLightCyan, kBlack));
  const Legend rewritten = legend_for(ShownScreen::of(screen), earlier);
  EXPECT_EQ(rewritten.symbol_of(0x3E), 'q');
  EXPECT_EQ(rewritten.symbol_of(0x0F), 'W');
  EXPECT_EQ(rewritten.symbol_of(0x0B), 'C');
  // symbol_of gives 0 for an attribute without an entry. The four entries left are 0F, 0B, 3E and
  // B4; 0C went when cell (3, 4) was recoloured.
  EXPECT_EQ(rewritten.symbol_of(0x70), 0);
  EXPECT_EQ(rewritten.entries.size(), 4u);
}

TEST(ScreenPicture, SixtyTwoAttributesAtMost) {
  CellMemory screen;
  screen.fill(make_cell('a', Attribute(kBlue, kBlack)));
  // Cells 0 to 61 get attributes 1 to 62. The fill behind them is blue on black, which is 01 and
  // so already among them, leaving exactly 62 different ones.
  for (int i = 0; i < 62; ++i) screen.data()[i] = make_cell('a', Attribute::from_byte(static_cast<std::uint8_t>(i + 1)));
  EXPECT_EQ(legend_for(ShownScreen::of(screen), Legend{}).entries.size(), 62u);
  // Blinking dark grey on red is C8, outside 1 to 62, so this one cell brings in the 63rd
  // attribute.
  screen.data()[62] = make_cell('a', Attribute(blinking(kDarkGrey), kRed));
  EXPECT_THROW(legend_for(ShownScreen::of(screen), Legend{}), std::runtime_error);
}

TEST(ScreenPicture, NamesWhatIsWrongWithAFile) {
  const ShownScreen screen = ShownScreen::of(sample_screen());
  const std::string good = write_picture(screen, legend_for(screen, Legend{}), {});
  // Damages a fresh copy of the good picture at the first place `from` occurs, so each case has
  // one fault. `from` must occur in the picture, or std::string::replace throws.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // The 12 is the length of "@attributes\n", so this is the offset of the first symbol of
  // attribute row 1. Adding 5 reaches column 6, the column the error must name; erasing one symbol
  // leaves that row 79 long.
  const std::size_t attributes = good.find("@attributes\n") + 12;
  std::string unknown_symbol = good;
  unknown_symbol[attributes + 5] = '~';
  std::string short_map = good;
  short_map.erase(attributes + 3, 1);
  struct Case {
    std::string text;
    std::string error;
  };
  // The legend runs until @text, so a misspelt @txt is read as one more legend line. The added "x
  // 07" clashes because the sample already uses 07 and has a symbol for it.
  const std::vector<Case> cases = {
      {"", "no @legend line after the comments"},
      {replaced("@text\n", "@txt\n"), "legend line \"@txt\" is not a symbol and an attribute in hex"},
      {replaced("@attributes\n", ""), "no @attributes line after 25 text rows"},
      {unknown_symbol, "symbol ~ at row 1, column 6 is not in the legend"},
      {short_map, "attribute row 1 is not 80 symbols"},
      {replaced("@legend\n", "@legend\nw 0G\n"), "legend line \"w 0G\" has no attribute in two hex digits"},
      {replaced("@legend\n", "@legend\nx 07\n"), "attribute 07 has two symbols"},
      {good + "extra\n", "more than 25 attribute rows"},
  };
  for (const Case& c : cases) EXPECT_EQ(read_picture(c.text).error, c.error);
}

TEST(StoredScreen, ADifferenceIsListedAndMarkedAtItsCell) {
  CellMemory screen = sample_screen();
  const ShownScreen shown = ShownScreen::of(screen);
  const std::string stored = write_picture(shown, legend_for(shown, Legend{}), {});
  EXPECT_EQ(screen_difference("sample", "sample.txt", stored, screen), "");

  // The cell held code 174 (index 686 modulo 256), so z is a real change. Keeping its attribute
  // leaves the attribute map as stored.
  screen.at(9, 47) = make_cell('z', cell_attribute(screen.at(9, 47)));
  const std::string report = screen_difference("sample", "sample.txt", stored, screen);
  EXPECT_NE(report.find("differs from the stored screen \"sample\" in 1 cell:"), std::string::npos) << report;
  EXPECT_NE(report.find("  row 9, column 47: stored "), std::string::npos) << report;
  EXPECT_NE(report.find("VOLTRIX_UPDATE_SCREENS=1 ctest --test-dir build"), std::string::npos) << report;
  EXPECT_NE(report.find("now attributes: as stored"), std::string::npos) << report;
  // Under the row of the screen now, a mark under column 47 alone.
  const std::string marks = "\n" + std::string(6 + 46, ' ') + "^" + std::string(80 - 47, ' ') + "\n";
  // The row label before the bar is six characters wide, which is the 6 in the mark line; 46
  // blanks then lead to column 47 and 33 fill the row to column 80. The newlines at both ends rule
  // out a second mark.
  EXPECT_NE(report.find(">  9 |"), std::string::npos) << report;
  EXPECT_NE(report.find(marks), std::string::npos) << report;

  // An attribute alone: the text agrees, the attribute map shows the mark.
  screen = sample_screen();
  // 4F is not a multiple of 5 and not 07, so the stored legend has no symbol for it, and the
  // report must still describe it.
  screen.at(25, 1) = make_cell(cell_character(screen.at(25, 1)), Attribute(kBrightWhite, kRed));
  const std::string attribute_report = screen_difference("sample", "sample.txt", stored, screen);
  EXPECT_NE(attribute_report.find("now text: as stored"), std::string::npos) << attribute_report;
  EXPECT_NE(attribute_report.find("4F white on red"), std::string::npos) << attribute_report;
  EXPECT_NE(attribute_report.find("\n      ^" + std::string(79, ' ') + "\n"), std::string::npos) << attribute_report;
}

// Keeps the switch as the run set it, for the tests after this one.
class SwitchKept {
 public:
  SwitchKept() {
    const char* value = std::getenv(kUpdateScreensVariable);
    // The value is copied because the pointer from getenv may not outlive a later setenv or
    // unsetenv. A null pointer, for an unset variable, must not reach the string.
    if (value != nullptr) value_ = value;
  }
  ~SwitchKept() {
    // An empty value_ stands for unset, so a switch that was set to nothing also comes back unset.
    if (value_.empty()) ::unsetenv(kUpdateScreensVariable);
    else ::setenv(kUpdateScreensVariable, value_.c_str(), 1);
  }

 private:
  std::string value_;
};

TEST(StoredScreen, TheSwitchWritesAndRewritesTheFile) {
  // Restores the switch when the test ends, even if an ASSERT leaves it early, since the test sets
  // and clears the variable as it goes.
  const SwitchKept kept;
  const ScratchDirectory directory;
  const std::filesystem::path file = directory.path() / "sample.txt";
  CellMemory screen = sample_screen();
  ::unsetenv(kUpdateScreensVariable);
  // With the switch off, a missing file is a failure that names the screen, and nothing is
  // written.
  const ::testing::AssertionResult missing = matches_stored_screen(screen, "sample", "a sample", directory.path());
  EXPECT_FALSE(missing);
  EXPECT_NE(std::string(missing.message()).find("There is no stored screen \"sample\""), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(file));

  ::setenv(kUpdateScreensVariable, "1", 1);
  // With the switch on the comparison succeeds and writes the file, both when there is none yet
  // and when the stored screen differs.
  EXPECT_TRUE(matches_stored_screen(screen, "sample", "a sample", directory.path()));
  const std::string first = read_file(file);
  EXPECT_EQ(first.rfind("# Stored screen \"sample\": a sample.\n", 0), 0u) << first;
  // White on blue is 1F, new to the sample, so the legend gains a line. The cell's old attribute,
  // 37 in hex, is still used by its neighbours, so no legend line goes.
  screen.at(2, 2) = make_cell('#', Attribute(kBrightWhite, kBlue));
  EXPECT_TRUE(matches_stored_screen(screen, "sample", "a sample", directory.path()));
  const std::string second = read_file(file);
  ::unsetenv(kUpdateScreensVariable);

  // The rewrite changed one text row, one attribute row and added one legend line.
  EXPECT_TRUE(matches_stored_screen(screen, "sample", "a sample", directory.path()));
  std::istringstream a(first), b(second);
  std::vector<std::string> old_lines, new_lines;
  for (std::string line; std::getline(a, line);) old_lines.push_back(line);
  for (std::string line; std::getline(b, line);) new_lines.push_back(line);
  // The loop below pairs old and new lines by position, which only works if exactly one line was
  // added, so the test stops here otherwise.
  ASSERT_EQ(new_lines.size(), old_lines.size() + 1);
  int changed = 0;
  for (std::size_t i = 0, j = 0; i < old_lines.size(); ++i, ++j) {
    // Steps over the added legend line; from there on new line j pairs with old line j - 1. Had
    // the rewrite handed out other symbols, many attribute rows would differ and the count would
    // pass 2.
    if (new_lines[j].find("1F white on blue") != std::string::npos) ++j;
    changed += old_lines[i] != new_lines[j];
  }
  EXPECT_EQ(changed, 2);
  // The file now holds the changed cell (2, 2), so the unchanged sample no longer matches it.
  EXPECT_FALSE(matches_stored_screen(sample_screen(), "sample", "a sample", directory.path()));
  EXPECT_FALSE(matches_stored_screen(screen, "Not A Name", "", directory.path()));
}

}  // namespace
}  // namespace voltrix::testing
