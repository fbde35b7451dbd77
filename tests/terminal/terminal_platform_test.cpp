// The terminal platform on a terminal that misbehaves: one that refuses
// writes for a while or takes them a few bytes at a time, one whose write
// fails for good, one that trickles bytes without end. Each run is a child
// process on a pseudo-terminal of its own (curses and the session set its
// modes), the platform reading, writing and sleeping through the test
// terminal and its virtual clock: the screen the terminal ends with must be
// cell memory, the clock must be served, a signal answered within a tenth of
// a virtual second, and what follows a paste or a sequence that outlived its
// limit read as keys.
#include <gtest/gtest.h>

#include <csignal>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "console/cell_memory.h"
#include "console/key.h"
#include "support/own_terminal.h"
#include "support/terminal_emulator.h"
#include "support/test_terminal.h"
#include "terminal/screen_rows.h"
#include "terminal/terminal_platform.h"

namespace voltrix {
namespace {

using testing::TestTerminal;

constexpr double kNever = TestTerminal::kNever;
// How long a signal may wait for its answer, on the virtual clock.
constexpr double kAnswerBound = 0.1;

struct Size {
  int rows, columns;
};
// The screen at its own size, at 80x24 (without row 23), and centred in the
// larger terminal the issue found garbled.
const Size kSizes[] = {{25, 80}, {24, 80}, {60, 200}};

// A screen that costs many bytes: every cell another character and colour.
CellMemory busy_screen(int seed) {
  CellMemory screen;
  for (int i = 0; i < kScreenCells; ++i) {
    const auto character = static_cast<std::uint8_t>(1 + (i * 7 + seed) % 254);
    const auto attribute = static_cast<std::uint8_t>((i * 13 + seed * 5) % 256);
    screen.data()[i] = make_cell(character, Attribute::from_byte(attribute));
  }
  return screen;
}

// Each case of `cases` at each size of kSizes.
template <typename Case, std::size_t n>
std::vector<std::pair<Case, Size>> each_at_each_size(const Case (&cases)[n]) {
  std::vector<std::pair<Case, Size>> all;
  for (const Size size : kSizes) {
    for (const Case& c : cases) all.emplace_back(c, size);
  }
  return all;
}

CursorState no_cursor() {
  CursorState cursor;
  cursor.visible = false;
  return cursor;
}

// "" when the test terminal shows `screen` exactly (centred), else how not.
std::string differences(const TestTerminal& terminal, const TerminalPlatform& platform, const CellMemory& screen) {
  std::string out;
  for (const std::string& fault : terminal.screen().faults()) out += "the terminal could not follow: " + fault + "\n";
  if (!terminal.screen().idle()) out += "the output ends within a sequence\n";
  const ScreenRows placement(terminal.screen().rows(), terminal.screen().columns());
  return out + testing::shown_differences(terminal.screen(), std::span<const Cell, kScreenCells>(screen.data(), kScreenCells),
                                          platform.colour_mode(), placement);
}

// Runs `body` on a platform over `terminal` in a child on a terminal of its
// own; what it returns is the report.
std::string run_platform(const TestTerminal& terminal,
                         const std::function<std::string(TerminalPlatform&, TestTerminal&)>& body) {
  const testing::ChildReport child =
      testing::run_on_own_terminal(terminal.screen().rows(), terminal.screen().columns(), [&] {
        TestTerminal own = terminal;
        TerminalPlatform platform(SoundChoice::Off, own);
        return body(platform, own);
      });
  EXPECT_TRUE(child.finished) << child.report;
  return child.report;
}

// ---------------------------------------------------------------------------
// Output always arrives.

struct OutputCase {
  const char* what;
  std::function<void(TestTerminal&)> set_up;
};

TEST(TerminalPlatform, TheScreenArrivesWholeWhateverTheTerminalRefuses) {
  const OutputCase cases[] = {
      {"EAGAIN while the terminal is not read", [](TestTerminal& t) { t.refuse_writes(0.0, 0.5).refuse_writes(1.0, 1.4); }},
      {"short writes", [](TestTerminal& t) { t.take_at_most(7); }},
      {"short writes and EAGAIN between them",
       [](TestTerminal& t) { t.take_at_most(1000).fail_write(2, EAGAIN).refuse_writes(1.0, 1.2).fail_write(9, EAGAIN); }},
      {"interrupted writes", [](TestTerminal& t) { t.take_at_most(300).fail_write(2, EINTR).fail_write(7, EINTR); }},
  };
  for (const auto& [c, size] : each_at_each_size(cases)) {
    SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(size.columns) + "x" + std::to_string(size.rows));
    TestTerminal terminal(size.rows, size.columns);
    c.set_up(terminal);
    const std::string report = run_platform(terminal, [](TerminalPlatform& platform, TestTerminal& t) {
      std::ostringstream out;
      // A whole screen, then another in its place (most cells change).
      const CellMemory first = busy_screen(1);
      platform.wait(1.0, false, first, no_cursor());
      out << differences(t, platform, first);
      const CellMemory second = busy_screen(2);
      platform.wait(2.0, false, second, no_cursor());
      out << differences(t, platform, second);
      // Each refusal waited for the terminal once, in the device's wait: no spin, no retry without it.
      if (t.waits_for_output() != t.refused()) {
        out << t.refused() << " writes refused, " << t.waits_for_output() << " waits for output\n";
      }
      return out.str();
    });
    EXPECT_EQ(report, "");
  }
}

TEST(TerminalPlatform, AfterAWriteThatFailsForGoodTheScreenIsRedrawnWhole) {
  struct FailureCase {
    const char* what;
    bool change_a_cell;     // the next update has a change of its own
    bool type_ctrl_l;       // or the user presses Ctrl+L
  };
  const FailureCase cases[] = {
      {"the next update, with a change", true, false},
      {"the next update, without one", false, false},
      {"Ctrl+L", false, true},
  };
  for (const auto& [c, size] : each_at_each_size(cases)) {
    SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(size.columns) + "x" + std::to_string(size.rows));
    TestTerminal terminal(size.rows, size.columns);
    // The third piece of the first update is lost: the terminal shows only part of it.
    terminal.take_at_most(2000).fail_write(3, EIO);
    if (c.type_ctrl_l) terminal.arrive(1.5, "\x0c");
    const std::string report = run_platform(terminal, [&c = c](TerminalPlatform& platform, TestTerminal& t) {
      CellMemory screen = busy_screen(3);
      // A wait whose time has come: it draws once and returns.
      platform.wait(0.0, false, screen, no_cursor());
      if (differences(t, platform, screen).empty()) return std::string("the failed write lost nothing");
      if (c.change_a_cell) screen.data()[0] = make_cell('x', Attribute::from_byte(0x1F));
      platform.wait(2.0, false, screen, no_cursor());
      return differences(t, platform, screen);
    });
    EXPECT_EQ(report, "");
  }
}

// ---------------------------------------------------------------------------
// Input never holds the loop, and signals are answered.

struct TrickleCase {
  const char* what;
  std::function<void(TestTerminal&)> set_up;
  std::string report;
  bool drawn = true;  // the terminal takes what is drawn
};

// What a menu does: serves its clock (a digit in cell memory) each second,
// between the keys it reads, until the program is interrupted; then the
// last picture. The report: the signal, how long after it was raised it was
// answered, the seconds served, and whether the screen was stale.
std::string serve_clock_until_interrupted(TerminalPlatform& platform, TestTerminal& terminal, bool drawn) {
  CellMemory screen = busy_screen(4);
  int seconds = 0;
  std::ostringstream out;
  try {
    for (;;) {
      while (platform.poll_key()) {
      }
      const double next_second = std::floor(terminal.now()) + 1.0;
      platform.wait(next_second, true, screen, no_cursor());
      if (terminal.now() >= next_second) {
        ++seconds;
        screen.data()[cell_index(22, 41)] = make_cell(static_cast<std::uint8_t>('0' + seconds % 10),
                                                       Attribute::from_byte(0x0A));
      }
    }
  } catch (const ProgramInterrupted& interrupted) {
    out << "signal " << interrupted.signal_number();
    const double delay = terminal.now() - terminal.raised_at();
    if (delay > kAnswerBound) out << " answered " << delay << " s after it was raised";
    out << ", " << seconds << " seconds served";
    // The last turn drew what the clock left in cell memory before the signal.
    if (drawn && !differences(terminal, platform, screen).empty()) out << ", the screen is stale";
    // The program's last picture, as main shows it: it returns, even to a
    // terminal that takes nothing, the signal having come.
    platform.present(screen, no_cursor());
  }
  return out.str();
}

TEST(TerminalPlatform, ATrickleOfInputKeepsNeitherTheClockNorASignalWaiting) {
  // The clock's three seconds are served before the SIGTERM at 3.5 s; where
  // the terminal takes nothing from half a second on, the drawing after the
  // first second waits for it until the signal ends that wait, which has
  // then seen its second go by.
  const std::string served = "signal 15, 3 seconds served";
  const TrickleCase cases[] = {
      {"a paste that never ends, a byte every half second",
       [](TestTerminal& t) { t.arrive(0.05, "\x1b[200~").trickle(0.5, 0.5, 30.0, "x"); }, served},
      {"a paste, a byte every tenth of a second",
       [](TestTerminal& t) { t.arrive(0.05, "\x1b[200~").trickle(0.1, 0.1, 30.0, "y"); }, served},
      {"a sequence that keeps growing",
       [](TestTerminal& t) { t.arrive(0.05, "\x1b[").trickle(0.07, 0.02, 30.0, "1;"); }, served},
      {"Esc held at 50 Hz", [](TestTerminal& t) { t.trickle(0.05, 0.02, 30.0, "\x1b"); }, served},
      {"a terminal that takes nothing", [](TestTerminal& t) { t.refuse_writes(0.5, kNever); },
       "signal 15, 2 seconds served", false},
  };
  for (const auto& [c, size] : each_at_each_size(cases)) {
    SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(size.columns) + "x" + std::to_string(size.rows));
    TestTerminal terminal(size.rows, size.columns);
    c.set_up(terminal);
    terminal.signal(3.5, SIGTERM);
    const std::string report = run_platform(terminal, [&c = c](TerminalPlatform& platform, TestTerminal& t) {
      return serve_clock_until_interrupted(platform, t, c.drawn);
    });
    EXPECT_EQ(report, c.report);
  }
}

// The keys a program waiting for keys reads until `until`, as text: a
// character as itself, an extended key as <code>, a pasted one as [c], with
// the moment each was read when `timed`.
std::string keys_read(TerminalPlatform& platform, TestTerminal& terminal, double until, bool timed) {
  const CellMemory screen;
  std::ostringstream out;
  while (terminal.now() < until) {
    platform.wait(until, true, screen, no_cursor());
    while (const std::optional<Key> key = platform.poll_key()) {
      if (key->is_extended()) {
        out << "<" << static_cast<int>(key->code()) << ">";
      } else if (key->is_pasted()) {
        out << "[" << static_cast<char>(key->code()) << "]";
      } else {
        out << static_cast<char>(key->code());
      }
      if (timed) out << "@" << std::round(terminal.now() * 1000.0) / 1000.0 << " ";
    }
  }
  return out.str();
}

TEST(TerminalPlatform, WhatOutlivesItsLimitEndsByTheClockAndWhatFollowsIsKeys) {
  struct LimitCase {
    const char* what;
    std::function<void(TestTerminal&)> set_up;
    bool timed;
    std::string keys;
  };
  const LimitCase cases[] = {
      // Nothing after the Esc: it is the Esc key once the escape delay has
      // passed, without waiting for another byte.
      {"a lone Esc", [](TestTerminal& t) { t.arrive(0.1, "\x1b"); }, true, "\x1b@0.125 "},
      // The paste's first line is typed; its end marker never comes; F1
      // half a second later is F1.
      {"a paste without its end marker, then F1",
       [](TestTerminal& t) { t.arrive(0.1, "\x1b[200~hello").arrive(0.6, "\x1bOP"); }, false, "[h][e][l][l][o]<59>"},
      // A byte every half second after the paste's start: each comes after
      // the paste's limit, and is a key.
      {"a paste that trickles", [](TestTerminal& t) { t.arrive(0.1, "\x1b[200~").trickle(0.6, 0.5, 2.0, "z"); }, true,
       "z@0.6 z@1.1 z@1.6 "},
      // A sequence whose parts keep coming within the escape delay ends a
      // tenth of a second after its Esc: the unknown key, then what is typed.
      {"a sequence that keeps growing, then typing",
       [](TestTerminal& t) { t.arrive(0.1, "\x1b[").arrive(0.12, "1;").arrive(0.14, "1;").arrive(0.16, "1;")
                                 .arrive(0.18, "1;").arrive(0.205, "2").arrive(0.225, "x"); }, false, "<0>2x"},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestTerminal terminal(25, 80);
    c.set_up(terminal);
    const std::string report = run_platform(terminal, [&c](TerminalPlatform& platform, TestTerminal& t) {
      return keys_read(platform, t, 3.0, c.timed);
    });
    EXPECT_EQ(report, c.keys);
  }
}

// ---------------------------------------------------------------------------
// Waking.

TEST(TerminalPlatform, AtRestItWakesOnceASecondAndNotAtAllForAKeyAlone) {
  TestTerminal terminal(25, 80);
  terminal.arrive(40.0, "k");
  const std::string report = run_platform(terminal, [](TerminalPlatform& platform, TestTerminal& t) {
    std::ostringstream out;
    CellMemory screen = busy_screen(5);
    // A menu: a wait until each of ten seconds, the clock drawn in between.
    for (int second = 1; second <= 10; ++second) {
      platform.wait(second, true, screen, no_cursor());
      screen.data()[cell_index(22, 41)] = make_cell(static_cast<std::uint8_t>('0' + second % 10), Attribute::from_byte(0x0A));
    }
    out << "menu: " << t.waits() << " waits, " << t.polls() << " without sleeping";
    // A help page holds the clock: one wait for the key, however long it takes.
    const int before = t.waits();
    platform.wait(kNever, true, screen, no_cursor());
    out << "; help page: " << t.waits() - before << " wait for the key at " << t.now();
    if (platform.poll_key() != Key('k')) out << ", not the key typed";
    return out.str();
  });
  EXPECT_EQ(report, "menu: 10 waits, 0 without sleeping; help page: 1 wait for the key at 40");
}

}  // namespace
}  // namespace voltrix
