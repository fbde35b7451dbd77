// What the DC solver tests share: a scripted machine with the program's state
// reset, an error trap that counts, and checks of cell texts and attributes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/screen_files.h"
#include "shell/colour_scheme.h"
#include "shell/program_state.h"
#include "shell/screens.h"
#include "support/error_trap.h"
#include "support/scripted_machine.h"

namespace voltrix::testing {

// One expected run of cells: the text (UTF-8) from (row, column), every cell of
// it in `attribute`.
struct Shown {
  int row;
  int column;
  std::string text;
  Attribute attribute;
};

// The number of screen cells a UTF-8 text fills.
inline int cells_of(std::string_view utf8) {
  int count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// A rule across the panel as it shows: ╞, 41 ═ (columns 37-77), ╡.
inline std::string full_rule() { return "╞" + repeated_text("═", 41) + "╡"; }

class DcScreenTest : public ::testing::Test {
 protected:
  // Puts a library screen at `element` of ScreenLib whose every cell is
  // `marker` (in runs of 80), so a test can tell which picture was shown.
  void picture_at(int element, char marker) {
    ScreenLibrary& library = state.resources.ScreenLib;
    int word = element;
    for (int row = 0; row < 25; ++row) {
      library.element(word++) = 26;
      library.element(word++) = 80;
      library.element(word++) = make_cell(static_cast<std::uint8_t>(marker), attribute::kLabel);
    }
  }

  // Runs a solver's first step; a wait past the end of the script ends it.
  // Returns true when the solver went on to `expected`.
  ::testing::AssertionResult runs_to(Next (*entry)(ProgramState&), Screen expected) {
    try {
      const Next next = entry(state);
      if (next.screen == expected) return ::testing::AssertionSuccess();
      return ::testing::AssertionFailure() << "went to screen " << static_cast<int>(next.screen) << "\n"
                                           << m.screen().dump();
    } catch (const ScriptExhausted&) {
      return ::testing::AssertionFailure() << "waited for more keys\n" << m.screen().dump();
    }
  }

  // Runs a solver's first step expecting it to wait for a key the script lacks.
  ::testing::AssertionResult waits_for_keys(Next (*entry)(ProgramState&)) {
    try {
      const Next next = entry(state);
      return ::testing::AssertionFailure() << "went to screen " << static_cast<int>(next.screen) << "\n"
                                           << m.screen().dump();
    } catch (const ScriptExhausted&) {
      return ::testing::AssertionSuccess();
    }
  }

  // The cells hold the text, each in the attribute.
  ::testing::AssertionResult shows(const Shown& expected) {
    const int count = cells_of(expected.text);
    const std::string actual = m.text(expected.row, expected.column, count);
    if (actual != expected.text) {
      return ::testing::AssertionFailure() << "at (" << expected.row << ", " << expected.column << ") \""
                                           << actual << "\" instead of \"" << expected.text << "\"\n"
                                           << m.screen().dump();
    }
    for (int i = 0; i < count; ++i) {
      const int attribute = m.attribute(expected.row, expected.column + i);
      if (attribute != expected.attribute.byte()) {
        return ::testing::AssertionFailure() << "attribute " << attribute << " instead of " << int{expected.attribute.byte()}
                                             << " at (" << expected.row << ", " << expected.column + i
                                             << ") of \"" << expected.text << "\"";
      }
    }
    return ::testing::AssertionSuccess();
  }

  void expect_shown(const std::vector<Shown>& cells) {
    for (const Shown& cell : cells) EXPECT_TRUE(shows(cell));
  }

  // How many refusal tunes were played: each is a g and then a c of octave 3.
  int refusal_tunes() const {
    const std::vector<Tone>& tones = m.platform.tones();
    int tunes = 0;
    for (std::size_t i = 0; i + 1 < tones.size(); ++i) {
      if (near(tones[i].frequency, 783.99) && near(tones[i + 1].frequency, 523.25)) ++tunes;
    }
    return tunes;
  }

  // The faults the error trap has shown.
  int faults() const { return trap.count(); }

  // The solution the last solved problem left for the choice bar.
  template <typename Solution>
  const Solution& solved() const {
    return std::get<Solution>(state.solved);
  }

  ScriptedMachine m;
  CountingErrorTrap trap;
  ProgramState state;

 private:
  static bool near(double a, double b) { return a > b - 0.5 && a < b + 0.5; }
};

// Attributes the DC screens use (colour scheme of a colour display).
inline constexpr Attribute kGrey = attribute::kLabel;          // labels
inline constexpr Attribute kWhite = attribute::kPictureLabel;  // picture labels and typed values
inline constexpr Attribute kRed(colour::kLightRed, colour::kBlack);  // results
inline constexpr Attribute kGreen = attribute::kRule;          // rules
inline constexpr Attribute kBar(colour::kBlack, ColourScheme{}.BarColor);
inline constexpr Attribute kFrame(colour::kRed, colour::kBlack);  // the frame lines of the backdrops

}  // namespace voltrix::testing
