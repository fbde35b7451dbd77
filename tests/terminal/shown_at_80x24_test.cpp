// What a terminal of 80x24 shows of a few representative screens: the
// stored screen of the program (tests/screens/<name>.txt, which the app's
// tests hold against the program) sent by the screen writer to a terminal of
// 24 rows, the terminal's picture read back and compared whole with its
// stored form (tests/screens/<name>_80x24.txt). Every row but row 23, the
// banner's or the worked page's title, in order, colours included.
//
// The 80x24 forms follow the screens they are made from: after rewriting
// those (VOLTRIX_UPDATE_SCREENS=1), run the switch once more for these.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "console/cp437.h"
#include "support/screen_picture.h"
#include "support/stored_screen.h"
#include "terminal/cell_style.h"
#include "terminal/screen_writer.h"
#include "terminal/terminfo.h"
#include "support/terminal_emulator.h"

namespace voltrix {
namespace {

using testing::TerminalEmulator;
using testing::ShownScreen;

struct ShownCase {
  const char* screen;  // the stored screen of 80x25
  const char* about;
};

const ShownCase kScreens[] = {
    {"main_menu", "the main menu at start-up"},
    {"series_solved_for_i", "series: the current of 10 V across 1 kΩ and 4 kΩ, the choice bar under it"},
    {"series_help", "the series circuit's help page"},
    {"worked_series_v", "the worked solution of the series problem for V"},
    {"series_field_after_help", "series: a field waiting, its keys on the bottom row"},
    {"error_line", "the error line over the series problem"},
    {"practice_right_and_a_slip", "practice: marks beside the fields, a slip on the bottom row"},
    {"practice_wrong_twice", "practice: a slip above \"Press any key\" after a second wrong try"},
};

// The stored screen `name` as cell memory: each character back in code page
// 437, each attribute as stored.
CellMemory stored_cells(const std::string& name) {
  std::ifstream in(testing::stored_screens_folder() / (name + ".txt"), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const testing::ReadPicture picture = testing::read_picture(text.str());
  EXPECT_EQ(picture.error, "") << name;
  CellMemory cells;
  for (int i = 0; i < kScreenCells; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const std::optional<std::uint8_t> character = unicode_to_cp437(picture.screen.characters[at]);
    EXPECT_TRUE(character.has_value()) << name << ": a character outside code page 437";
    cells.data()[i] = make_cell(character.value_or('?'), Attribute::from_byte(picture.screen.attributes[at]));
  }
  return cells;
}

// The attribute each style stands for in 256 colours, for reading the
// terminal's picture back as attributes.
std::map<std::tuple<int, int, bool>, std::uint8_t> attributes_by_style() {
  std::map<std::tuple<int, int, bool>, std::uint8_t> by_style;
  for (int byte = 255; byte >= 0; --byte) {
    const CellStyle style = cell_style(Attribute::from_byte(static_cast<std::uint8_t>(byte)), ColourMode::Colours256);
    by_style[{style.foreground, style.background, style.blink}] = static_cast<std::uint8_t>(byte);
  }
  return by_style;
}

TEST(ShownAt80x24, EveryRowButTheBannersInOrder) {
  testing::Terminfo terminfo("xterm-256color");
  ASSERT_TRUE(terminfo.ok());
  const auto by_style = attributes_by_style();
  for (const ShownCase& c : kScreens) {
    SCOPED_TRACE(c.screen);
    const CellMemory cells = stored_cells(c.screen);
    ScreenWriter writer(terminal_codes(ColourMode::Colours256), ColourMode::Colours256);
    writer.resize(24, 80);
    TerminalEmulator terminal(24, 80);
    CursorState cursor;
    cursor.visible = false;
    terminal.run(writer.update(std::span<const Cell, kScreenCells>(cells.data(), kScreenCells), cursor));
    ASSERT_EQ(terminal.scrolled(), 0);
    ASSERT_TRUE(terminal.faults().empty()) << terminal.faults().front();

    ShownScreen shown;
    shown.rows = 24;
    for (int row = 0; row < 24; ++row) {
      for (int column = 0; column < 80; ++column) {
        const testing::ShownCell& cell = terminal.at(row, column);
        const auto at = static_cast<std::size_t>(cell_index(row + 1, column + 1));
        shown.characters[at] = cell.ch;
        const auto attribute = by_style.find({cell.style.foreground, cell.style.background, cell.style.blink});
        ASSERT_NE(attribute, by_style.end()) << "a style no attribute gives, at " << row << "," << column;
        shown.attributes[at] = attribute->second;
      }
    }
    EXPECT_TRUE(testing::matches_stored_screen(shown, std::string(c.screen) + "_80x24",
                                               std::string(c.about) + ", as a terminal of 80x24 shows it"));
  }
}

}  // namespace
}  // namespace voltrix
