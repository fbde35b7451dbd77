// The date tab, the clock tab and the clock event: exact texts and columns,
// and when the clock may and may not be drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/clock.h"
#include "app/date_tab.h"
#include "shell/steps.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/video.h"
#include "support/scripted_machine.h"
#include "toolkit/text_field.h"

namespace voltrix {
using namespace colour;
namespace {

using testing::ScriptedMachine;

// Row 22 as the backdrops draw it: a red double line.
void draw_frame_line(int row) { FASTWRITE(Cp437String::repeated(static_cast<char>(205), 80), row, 1, Attribute(kRed, kBlack)); }

TEST(DispDate, WritesTheTabWithItsBrackets) {
  struct Case {
    int year, month, day;
    std::string tab;  // from the opening bracket at column 3 to the closing one
  };
  const std::vector<Case> cases = {
      {2024, 3, 5, "╡ March 5, 2024 ╞"},
      {2024, 1, 9, "╡ January 9, 2024 ╞"},
      {2024, 12, 10, "╡ December 10, 2024 ╞"},
      {2023, 2, 1, "╡ February 1, 2023 ╞"},
      {2025, 5, 31, "╡ May 31, 2025 ╞"},
      {2024, 9, 30, "╡ September 30, 2024 ╞"},  // the longest tab
      {2024, 6, 19, "╡ June 19, 2024 ╞"},
      {1999, 11, 11, "╡ November 11, 1999 ╞"},
  };
  for (const Case& c : cases) {
    ScriptedMachine m;
    draw_frame_line(22);
    m.platform.set_local_time(LocalTime{c.year, c.month, c.day, 8, 30, 0, 0.0});
    DISPDATE(22, 4, kBrightWhite, kBlack, kRed, kBlack);
    const int length = static_cast<int>(utf8_to_cp437(c.tab).size());
    const int closing = 3 + length - 1;
    EXPECT_EQ(m.text(22, 3, length), c.tab);
    EXPECT_EQ(m.text(22, 2, 1) + m.text(22, closing + 1, 1), "══") << c.tab;
    EXPECT_EQ(m.attribute(22, 3), 4) << c.tab;
    for (int column = 4; column < closing; ++column) EXPECT_EQ(m.attribute(22, column), 15) << c.tab;
    EXPECT_EQ(m.attribute(22, closing), 4) << c.tab;
    EXPECT_LT(closing, 33) << c.tab;  // clear of the clock tab
  }
}

TEST(DispTime, ThirteenCellsOfTwelveHourTime) {
  struct Case {
    int hour, minute, second;
    std::string text;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, " 12:00:00 AM "},   // midnight
      {12, 0, 0, " 12:00:00 PM "},  // noon
      {13, 5, 9, " 1:05:09  PM "},
      {9, 5, 7, " 9:05:07  AM "},
      {12, 30, 0, " 12:30:00 PM "},
      {11, 59, 59, " 11:59:59 AM "},
      {23, 59, 59, " 11:59:59 PM "},
      {0, 0, 1, " 12:00:01 AM "},
      {10, 0, 0, " 10:00:00 AM "},
      {22, 10, 0, " 10:10:00 PM "},
  };
  for (const Case& c : cases) {
    ScriptedMachine m;
    draw_frame_line(22);
    m.platform.set_local_time(LocalTime{2024, 3, 5, c.hour, c.minute, c.second, 0.25});
    set_colour(kYellow, kBlue);
    locate(9, 70);
    DISPTIME(22, 34, kLightGreen, kBlack);
    EXPECT_EQ(m.text(22, 34, 13), c.text);
    EXPECT_EQ(m.text(22, 33, 1) + m.text(22, 47, 1), "══") << c.text;
    for (int column = 34; column <= 46; ++column) EXPECT_EQ(m.attribute(22, column), 10) << c.text;
    EXPECT_EQ(m.machine.cursor.row, 9);
    EXPECT_EQ(m.machine.cursor.column, 70);
    EXPECT_EQ(m.machine.colour.foreground, kYellow);
    EXPECT_EQ(m.machine.colour.background, kBlue);
  }
}

TEST(ClockTick, DrawsTheTabAndLeavesCursorAndColour) {
  ScriptedMachine m;
  draw_frame_line(22);
  m.platform.set_local_time(LocalTime{2024, 3, 5, 13, 5, 9, 0.0});
  set_colour(blinking(kRed), kCyan);
  locate(12, 49, false, 1, 7);
  const CursorState cursor = m.machine.cursor;
  CLOCKTICK();
  EXPECT_EQ(m.text(22, 32, 17), "═╡ 1:05:09  PM ╞═");
  EXPECT_EQ(m.attribute(22, 33), 4);
  EXPECT_EQ(m.attribute(22, 47), 4);
  EXPECT_EQ(m.attribute(22, 40), 10);
  EXPECT_EQ(m.machine.cursor, cursor);
  EXPECT_EQ(m.machine.colour.foreground, blinking(kRed));
  EXPECT_EQ(m.machine.colour.background, kCyan);
}

// The clock tab's cells, cleared back to the frame line so that a redraw shows.
std::string clock_tab(ScriptedMachine& m) { return m.text(22, 33, 15); }
const std::string kNoClock = "═══════════════";

TEST(ClockEvent, RunsOnceAfterAHeldStretch) {
  ScriptedMachine m;
  draw_frame_line(22);
  arm_clock();
  hold_clock();  // a help page is up
  m.platform.advance(10);
  step([] {});
  EXPECT_EQ(clock_tab(m), kNoClock);
  resume_clock();
  step([] {});
  EXPECT_EQ(clock_tab(m), "╡ 10:00:10 AM ╞");
  draw_frame_line(22);
  step([] {});
  EXPECT_EQ(clock_tab(m), kNoClock);  // once, not once for every second held
  m.platform.advance(1);
  step([] {});
  EXPECT_EQ(clock_tab(m), "╡ 10:00:11 AM ╞");
}

TEST(ClockEvent, OffDropsTheSeconds) {
  ScriptedMachine m;
  draw_frame_line(22);
  arm_clock();
  clock_off();
  m.platform.advance(5);
  step([] {});
  EXPECT_EQ(clock_tab(m), kNoClock);
  arm_clock();
  step([] {});
  EXPECT_EQ(clock_tab(m), kNoClock);  // armed again: the first tick is a second away
  m.platform.advance(1);
  step([] {});
  EXPECT_EQ(clock_tab(m), "╡ 10:00:06 AM ╞");
}

TEST(ClockEvent, NeverRunsInsideLineEdit) {
  ScriptedMachine m;
  draw_frame_line(22);
  arm_clock();
  m.platform.type("4").pause(5).type("7").pause(5).type("\r");
  Cp437String text;
  step([&] {
    text = LINEEDIT({.row = 9, .column = 70, .width = 2, .foreground = kBrightWhite, .background = kBlack}, "", "");
  });
  EXPECT_EQ(cp437_to_utf8(text), "47");
  EXPECT_EQ(clock_tab(m), kNoClock);  // ten seconds with the field open, no tick
  step([] {});
  EXPECT_EQ(clock_tab(m), "╡ 10:00:10 AM ╞");
}

TEST(ClockEvent, ATickBetweenTwoStepsLeavesTheirCursorAndColour) {
  ScriptedMachine m;
  draw_frame_line(22);
  arm_clock();
  // One step places the cursor and sets the colour, the next prints there.
  step([] {
    set_colour(kLightRed, kBlack);
    locate(11, 45);
  });
  m.platform.advance(2);
  step([] { print("IT ="); });
  EXPECT_EQ(clock_tab(m), "╡ 10:00:02 AM ╞");
  EXPECT_EQ(m.text(11, 45, 4), "IT =");
  EXPECT_EQ(m.attribute(11, 45), 12);
}

}  // namespace
}  // namespace voltrix
