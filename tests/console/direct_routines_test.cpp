// The direct routines (FASTWRITE, the region copies, the tick waits, DOSREAD),
// console printing, the one-second event and code page 437 on the scripted
// machine.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "console/console.h"
#include "support/scripted_platform.h"
#include "console/cp437.h"
#include "console/ticks.h"
#include "console/video.h"
#include "support/scripted_machine.h"

namespace voltrix {
using namespace colour;
namespace {

using testing::ScriptedMachine;

TEST(RegionSize, UpperIndexOrMinusOne) {
  EXPECT_EQ(REGIONSIZE(1, 1, 24, 80), 1919);
  EXPECT_EQ(REGIONSIZE(5, 5, 4, 10), -1);
  EXPECT_EQ(REGIONSIZE(5, 10, 5, 9), -1);
  EXPECT_EQ(REGIONSIZE(3, 3, 3, 3), 0);
}

TEST(FastWrite, FillsTheLastTwoCellsOfTheScreen) {
  ScriptedMachine m;
  FASTWRITE("AB", 25, 79, Attribute(kBrightWhite, kBlue));
  EXPECT_EQ(m.screen().at(25, 79), make_cell('A', Attribute(kBrightWhite, kBlue)));
  EXPECT_EQ(m.screen().at(25, 80), make_cell('B', Attribute(kBrightWhite, kBlue)));
  EXPECT_EQ(m.screen().at(25, 78), kBlankCell);
  // The cursor and the colour are not the routine's business.
  EXPECT_EQ(m.machine.cursor.row, 1);
  EXPECT_EQ(m.machine.colour.foreground, kLightGrey);
}

TEST(FastWrite, DropsWhatWouldFallOffTheScreen) {
  ScriptedMachine m;
  FASTWRITE("XYZ", 25, 80, Attribute(kLightGrey, kBlack));
  EXPECT_EQ(m.screen().character(25, 80), 'X');
}

TEST(Regions, SaveAndRestoreRoundTrip) {
  ScriptedMachine m;
  for (int row = 1; row <= 25; ++row) {
    FASTWRITE(Cp437String::repeated(static_cast<char>('A' + row), 80), row, 1, Attribute::from_byte(static_cast<std::uint8_t>(row)));
  }
  const CellMemory before = m.screen();
  std::vector<Cell> saved(REGIONSIZE(1, 1, 24, 80) + 1);
  SAVEREGION(saved.data(), 1, 1, 24, 80);
  m.screen().fill(make_cell('.', Attribute(kCyan, kBlack)));
  RESTOREREGION(saved.data(), 1, 1, 24, 80);
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(m.screen().row_text(row), before.row_text(row));
  EXPECT_EQ(m.screen().row_text(25), std::string(80, '.'));
}

TEST(Regions, RestoringFromABlankBufferClearsTheRectangle) {
  ScriptedMachine m;
  m.screen().fill(make_cell('#', Attribute(kYellow, kRed)));
  const std::vector<Cell> blank(2001, kBlankCell);
  RESTOREREGION(blank.data(), 5, 40, 20, 77);
  int blanked = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const bool inside = row >= 5 && row <= 20 && column >= 40 && column <= 77;
      EXPECT_EQ(m.screen().at(row, column), inside ? kBlankCell : make_cell('#', Attribute(kYellow, kRed))) << row << "," << column;
      blanked += inside;
    }
  }
  EXPECT_EQ(blanked, 16 * 38);
}

TEST(Waits, WaitSecsIsEighteenTicks) {
  ScriptedMachine m;
  const std::uint32_t start = tick_count();
  WAITSECS(1);
  EXPECT_EQ(tick_count() - start, 18u);
  WAITTICKS(0);
  WAITSECS(0);
  EXPECT_EQ(tick_count() - start, 18u);
}

TEST(Waits, EndAfterTheirLengthAcrossMidnight) {
  ScriptedMachine m;
  m.platform.set_local_time(LocalTime{2024, 3, 5, 23, 59, 59, 0.5});
  WAITTICKS(30);
  const LocalTime after = m.platform.local_time();
  EXPECT_EQ(after.hour, 0);
  EXPECT_EQ(after.minute, 0);
  EXPECT_LT(after.seconds_since_midnight(), 2.0);
}

TEST(DosRead, ReadsWhatTheFileHoldsAndReportsZeroCountsAndErrors) {
  char name[] = "/tmp/voltrix-dosread-XXXXXX";
  const int fd = ::mkstemp(name);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "ABCDE", 5), 5);
  ::lseek(fd, 0, SEEK_SET);
  char buffer[16] = {};
  EXPECT_EQ(DOSREAD(fd, buffer, 0), -1);
  EXPECT_EQ(DOSREAD(fd, buffer, 3), 3);
  EXPECT_EQ(DOSREAD(fd, buffer + 3, 10), 2);  // the end of the file comes first
  EXPECT_EQ(std::string(buffer), "ABCDE");
  EXPECT_EQ(DOSREAD(fd, buffer, 10), 0);
  ::close(fd);
  ::unlink(name);
  EXPECT_EQ(DOSREAD(fd, buffer, 10), -1);  // no longer an open file
}

// A platform told to end by SIGUSR1, as the terminal's is by any signal
// that ends the program.
volatile sig_atomic_t g_told_to_end = 0;
void note_told_to_end(int) { g_told_to_end = 1; }

class EndingPlatform : public ScriptedPlatform {
 public:
  void check_interrupt() override {
    if (g_told_to_end) throw ProgramInterrupted(SIGUSR1);
  }
};

// A read that waits (a pipe here; a stalled network file for real) ends when a
// signal tells the program to end, instead of being tried again for ever.
TEST(DosRead, ASignalThatEndsTheProgramEndsAWaitingRead) {
  EndingPlatform platform;
  Machine machine(platform);
  struct sigaction action {}, previous {};
  action.sa_handler = note_told_to_end;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // the read is interrupted, as with the terminal's handlers
  ASSERT_EQ(::sigaction(SIGUSR1, &action, &previous), 0);
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  g_told_to_end = 0;
  const pthread_t reader = ::pthread_self();
  std::atomic<bool> done{false};
  std::thread signaller([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::pthread_kill(reader, SIGUSR1);
    // Should the read go on waiting, a byte ends it, and the test fails.
    for (int i = 0; i < 200 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!done) [[maybe_unused]] const ssize_t n = ::write(pipe_ends[1], "x", 1);
  });
  char byte = 0;
  int result = 0;
  int ended_by = 0;
  try {
    result = DOSREAD(pipe_ends[0], &byte, 1);
  } catch (const ProgramInterrupted& interrupted) {
    ended_by = interrupted.signal_number();
  }
  done = true;
  signaller.join();
  ::sigaction(SIGUSR1, &previous, nullptr);
  ::close(pipe_ends[0]);
  ::close(pipe_ends[1]);
  EXPECT_EQ(ended_by, SIGUSR1) << "the read returned " << result << " instead";
}

TEST(Console, PrintWrapsAtColumn80AndNeverScrolls) {
  ScriptedMachine m;
  set_colour(kYellow, kBlue);
  locate(24, 79);
  print("abc");
  EXPECT_EQ(m.text(24, 79, 2), "ab");
  EXPECT_EQ(m.text(25, 1, 1), "c");
  EXPECT_EQ(m.attribute(25, 1), 0x1E);
  print_line();
  EXPECT_EQ(m.machine.cursor.row, 25);
  EXPECT_EQ(m.machine.cursor.column, 1);
}

TEST(Console, BlinkingForegroundSetsTheBlinkBit) {
  ScriptedMachine m;
  EXPECT_EQ(Attribute(blinking(kLightCyan), kBlack).byte(), 0x8B);
  EXPECT_EQ(Attribute(kBrightWhite, kLightBlue).byte(), 0x1F);
  set_colour(blinking(kRed), kCyan);
  clear_screen();
  EXPECT_EQ(m.screen().at(13, 40), make_cell(' ', Attribute(blinking(kRed), kCyan)));
}

TEST(OneSecondEvent, RunsOnceHowEverManySecondsFellDue) {
  ScriptedMachine m;
  int runs = 0;
  OneSecondEvent& event = m.machine.clock_event;
  event.set_handler([&] { ++runs; });
  event.on();
  event.serve();
  EXPECT_EQ(runs, 0);
  m.platform.advance(5);
  event.serve();
  event.serve();
  EXPECT_EQ(runs, 1);
}

TEST(OneSecondEvent, HeldSecondsRunOnceOnResumeAndOffDropsThem) {
  ScriptedMachine m;
  int runs = 0;
  OneSecondEvent& event = m.machine.clock_event;
  event.set_handler([&] { ++runs; });
  event.on();
  event.hold();
  m.platform.advance(3);
  event.serve();
  EXPECT_EQ(runs, 0);
  event.on();
  event.serve();
  EXPECT_EQ(runs, 1);
  event.off();
  m.platform.advance(3);
  event.on();
  event.serve();
  EXPECT_EQ(runs, 1);
}

TEST(Cp437, RoundTripsTheProgramsGlyphs) {
  const Cp437String text = "╡ Ω µ ► ◄ ═ ▌▐ ∙ ÷ é"_cp;
  EXPECT_EQ(text.size(), 20u);
  EXPECT_EQ(static_cast<unsigned char>(text[2]), 234);
  EXPECT_EQ(cp437_to_utf8(text), "╡ Ω µ ► ◄ ═ ▌▐ ∙ ÷ é");
  EXPECT_EQ(try_utf8_to_cp437("\xE2\x82\xAC"), std::nullopt);  // the euro sign has no place
  EXPECT_EQ(try_utf8_to_cp437("a\xE2\x82"), std::nullopt);      // a sequence cut short
  // The lenient reading: a '?' for every character without a place and every malformed byte.
  EXPECT_EQ(utf8_to_cp437("a\xE2\x82\xAC b").bytes(), "a? b");
  EXPECT_EQ(utf8_to_cp437("a\xE2\x82" "b\xFF").bytes(), "a??b?");
}

}  // namespace
}  // namespace voltrix
