// The one rule of the bottom row, on the scripted machine: a field names its
// keys there while it waits, a reason or notice wins over that hint until the
// next key, and the row comes back as the screen drew it, unless the screen
// has drawn over it meanwhile; a screen whose bottom row is its own gets its
// reasons on the row above, and a field on that row no hint.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "console/cell_memory.h"
#include "console/cp437.h"
#include "console/video.h"
#include "support/bottom_row_texts.h"
#include "support/key_script.h"
#include "support/scripted_machine.h"
#include "toolkit/bottom_row.h"
#include "toolkit/text_field.h"

namespace voltrix {
using namespace colour;
namespace {

using testing::hint_row;
using testing::kFieldKeys;
using testing::ScriptedMachine;

constexpr Cell kMarker = make_cell('x', Attribute(kYellow, kBlue));

// A screen whose bottom two rows hold markers, to see what comes back.
struct MarkedScreen : ScriptedMachine {
  MarkedScreen() {
    for (int column = 1; column <= kScreenColumns; ++column) {
      screen().at(kBottomRow, column) = kMarker;
      screen().at(kBottomRow - 1, column) = make_cell('y', Attribute(kRed, kBlack));
    }
  }
  std::string bottom() const { return text(kBottomRow, 1, kScreenColumns); }
};

const std::string kMarkedRow(80, 'x');

FieldWays problem_ways() {
  FieldWays ways;
  ways.help = [] {};
  ways.back = true;
  return ways;
}

// Opens a field on row 9 with `ways`; true when it waited for more keys.
bool field_waits(const FieldWays& ways) {
  try {
    edit_field({.row = 9, .column = 20, .width = 5, .foreground = kBrightWhite, .background = kBlue}, "", "", ways);
    return false;
  } catch (const ScriptExhausted&) {
    return true;
  }
}

TEST(BottomRow, AWaitingFieldNamesItsKeysAndTheRowComesBackAfterIt) {
  struct Case {
    const char* name;
    FieldWays ways;
    std::string hint;
  };
  FieldWays help_only;
  help_only.help = [] {};
  FieldWays back_only;
  back_only.back = true;
  const Case cases[] = {
      {"a problem's field", problem_ways(), kFieldKeys},
      {"help only", help_only, "F1 help · Enter accept"},
      {"the way back only", back_only, "Esc back · Enter accept"},
      {"a plain field", FieldWays{}, "Enter accept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MarkedScreen m;
    EXPECT_TRUE(field_waits(c.ways));
    EXPECT_EQ(m.bottom(), hint_row(c.hint));
    const int key_column = (80 - static_cast<int>(utf8_to_cp437(c.hint).size())) / 2 + 1;
    EXPECT_EQ(m.attribute(kBottomRow, key_column), 0x0B) << "a key in light cyan";
    EXPECT_EQ(m.attribute(kBottomRow, 1), 0x07) << "the rest light grey";
    m.platform.type("12\r");
    EXPECT_FALSE(field_waits(c.ways));
    EXPECT_EQ(m.bottom(), kMarkedRow) << "Enter puts the row back";
  }
  // Esc back out of the empty field puts it back too.
  MarkedScreen m;
  m.platform.press(keys::kEsc);
  EXPECT_EQ(edit_field({.row = 9, .column = 20, .width = 5, .foreground = kBrightWhite, .background = kBlue}, "", "",
                       problem_ways())
                .end,
            FieldEnd::Back);
  EXPECT_EQ(m.bottom(), kMarkedRow);
}

// The bottom row when the keys of `pieces` are used up in a problem's field
// on a marked screen, after `before` ran there (with the keys already typed).
std::string bottom_after(const std::vector<testing::ScriptPiece>& pieces,
                         const std::function<void()>& before = nullptr) {
  MarkedScreen m;
  for (const Key key : testing::key_script(pieces)) m.platform.pause(0.2).press(key);
  try {
    if (before) before();
  } catch (const ScriptExhausted&) {
    // A refusal's chirp waits for a key too: with none typed, it has shown its reason.
  }
  const bool waited = field_waits(problem_ways());
  return (waited ? "" : "ended: ") + m.bottom();
}

TEST(BottomRow, AReasonWinsOverTheHintUntilTheNextKey) {
  // One more than the field holds.
  EXPECT_EQ(bottom_after({"123456"}), hint_row("This field holds 5 characters"));
  EXPECT_EQ(bottom_after({"123456", keys::kBackspace}), hint_row(kFieldKeys)) << "the next key: the hint again";
  EXPECT_EQ(bottom_after({"123456", keys::kBackspace, keys::kEnter}), "ended: " + kMarkedRow);
  MarkedScreen m;
  m.platform.type("123456");
  EXPECT_TRUE(field_waits(problem_ways()));
  EXPECT_EQ(m.attribute(kBottomRow, 1), 0x0F) << "bright white on black, as the error trap";
}

// A whole entry refused after Enter (refuse_in_field), and the error trap's
// line (a notice that draws itself), stand over the hint of the field that
// opens next until its first key.
TEST(BottomRow, AReasonOrNoticeBeforeAFieldStandsOverItsHintUntilTheFirstKey) {
  const std::vector<std::pair<const char*, std::function<void()>>> before = {
      {"a refused entry", [] { refuse_in_field("The voltage must be at most 600 V"); }},
      {"a notice drawn by itself",
       [] { show_notice([] { PLACETEXT(kBottomRow, 14, kBrightWhite, kBlack, "The voltage must be at most 600 V"); }); }},
  };
  for (const auto& [name, show] : before) {
    SCOPED_TRACE(name);
    const std::string reason = bottom_after({}, show);
    EXPECT_NE(reason.find("The voltage must be at most 600 V"), std::string::npos) << reason;
    EXPECT_EQ(reason.find("F1"), std::string::npos) << reason;
    EXPECT_EQ(bottom_after({"5"}, show), hint_row(kFieldKeys));
    EXPECT_EQ(bottom_after({"5", keys::kEnter}, show), "ended: " + kMarkedRow) << "the row as it was before the reason";
  }
}

// The screen drew over a reason (a choice bar after the error line): the row
// is the screen's, and the next key leaves it as the screen drew it.
TEST(BottomRow, ARowTheScreenDrewOverIsTheScreens) {
  MarkedScreen m;
  show_reason("The current must be above zero");
  FASTWRITE("[R]epeat", kBottomRow, 8, Attribute(kBlack, kLightGrey));
  const std::string drawn = m.bottom();
  end_reason();
  EXPECT_EQ(m.bottom(), drawn);
  show_hint({{"F1", "help"}});
  FASTWRITE("bar", kBottomRow, 1, Attribute(kBlack, kLightGrey));
  const std::string bar = m.bottom();
  clear_hint();
  EXPECT_EQ(m.bottom(), bar);
}

// A screen that draws its own line on the bottom row (the choice bar) while
// a reason stands there (the notice of the last value entered): the line is
// drawn, the reason stands above it until the next key, and that row comes
// back as the drawing left it. Without a reason it only draws; a hint goes.
TEST(BottomRow, AScreensOwnLineMovesAReasonAboveIt) {
  MarkedScreen m;
  show_reason("1m is 1 M here");
  EXPECT_TRUE(reason_standing());
  draw_own_line([] {
    PLACETEXT(kBottomRow, 1, kBlack, kLightGrey, "the bar");
    PLACETEXT(kBottomRow - 1, 1, kRed, kBlack, "the tab");
  });
  EXPECT_EQ(m.text(kBottomRow, 1, 7), "the bar");
  EXPECT_EQ(m.text(kBottomRow - 1, 1, 80), hint_row("1m is 1 M here"));
  EXPECT_TRUE(reason_standing());
  end_reason();
  EXPECT_FALSE(reason_standing());
  EXPECT_EQ(m.text(kBottomRow - 1, 1, 7), "the tab");
  EXPECT_EQ(m.text(kBottomRow, 1, 7), "the bar");

  show_hint({{"F1", "help"}});
  draw_own_line([] { PLACETEXT(kBottomRow, 1, kBlack, kLightGrey, "alone  "); });
  EXPECT_EQ(m.text(kBottomRow, 1, 7), "alone  ");
  EXPECT_FALSE(reason_standing());
  clear_hint();
  EXPECT_EQ(m.text(kBottomRow, 1, 7), "alone  ") << "the hint is gone with what lay under it";
}

// Where the bottom row is the screen's own line, a reason goes on the row
// above and that row comes back after it; the own line is never touched. A
// field on the bottom row shows no hint.
TEST(BottomRow, OverAScreensOwnLineTheReasonStandsAbove) {
  MarkedScreen m;
  const std::string above = m.text(kBottomRow - 1, 1, 80);
  show_reason("Press R, L, M or E", BottomRowUse::ScreensOwn);
  EXPECT_EQ(m.text(kBottomRow - 1, 1, 80), hint_row("Press R, L, M or E"));
  EXPECT_EQ(m.bottom(), kMarkedRow);
  end_reason();
  EXPECT_EQ(m.text(kBottomRow - 1, 1, 80), above);

  m.platform.type("123");
  EXPECT_THROW(
      edit_field({.row = kBottomRow, .column = 10, .width = 2, .foreground = kBrightWhite, .background = kBlue}, "", "",
                 problem_ways()),
      ScriptExhausted);
  EXPECT_EQ(m.text(kBottomRow - 1, 1, 80), hint_row("This field holds 2 characters"));
  EXPECT_EQ(m.text(kBottomRow, 1, 8), "xxxxxxxx") << "no hint beside the field";
  EXPECT_EQ(m.text(kBottomRow, 9, 4), "►12◄");
}

}  // namespace
}  // namespace voltrix
