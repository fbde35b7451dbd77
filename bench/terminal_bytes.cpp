// Bytes written to the terminal for small changes of cell memory.
//
// Runs the terminal platform on a pseudo-terminal of 80x25 and counts what it
// writes: the first full screen, a clock-sized change (13 cells of one row
// changed, as the clock tab on row 22), and a one-cell change (the seconds
// digit). Run by hand:  bench_terminal_bytes [TERM ...] [--show]
// Target: at most 60 bytes for the 13-cell change.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/machine.h"
#include "terminal/terminal_platform.h"
#include "console/video.h"

namespace {

using namespace voltrix;
using namespace voltrix::colour;

// The steps the child takes, each ended by one byte on the report pipe.
constexpr int kSteps = 3;
const char* const kStepNames[kSteps] = {"full screen", "13 cells of row 22", "1 cell (a seconds digit)"};

// `count` copies of a one-cell glyph.
Cp437String repeated(const Cp437String& glyph, int count) { return Cp437String::repeated(glyph.front(), count); }

// Something like a menu screen: a frame, text in a few colours, the clock tab.
void draw_menu(Machine& machine) {
  for (int row = 1; row <= 25; ++row) FASTWRITE(repeated("░"_cp, 80), row, 1, Attribute(kLightGrey, kBlue));
  FASTWRITE("╔"_cp + repeated("═"_cp, 78) + "╗"_cp, 1, 1, Attribute(kLightRed, kRed));
  for (int row = 2; row <= 23; ++row) {
    FASTWRITE("║"_cp, row, 1, Attribute(kLightRed, kRed));
    FASTWRITE("║"_cp, row, 80, Attribute(kLightRed, kRed));
  }
  FASTWRITE("╚"_cp + repeated("═"_cp, 78) + "╝"_cp, 24, 1, Attribute(kLightRed, kRed));
  FASTWRITE("  1  Direct current circuits  ", 8, 25, Attribute(kBrightWhite, kBlue));
  FASTWRITE("  2  Time constants           ", 10, 25, Attribute(kBrightWhite, kBlue));
  FASTWRITE("  3  Exit                     ", 12, 25, Attribute(kBrightWhite, kBlue));
  FASTWRITE(" 03-05-2024 ", 22, 5, Attribute(kBrightWhite, kRed));
  FASTWRITE(" 10:59:59 AM ", 22, 60, Attribute(kBrightWhite, kRed));
  FASTWRITE("Press the number of your choice, F1 for help", 25, 3, Attribute(kYellow, kBlack));
  machine.cursor.visible = false;
}

[[noreturn]] void run_child(int report, int go) {
  {
    TerminalPlatform platform;
    Machine machine(platform);
    const auto step_done = [&] {
      machine.sleep_until(0.0, false);  // presents, returns at once
      const char byte = 'D';
      if (write(report, &byte, 1) != 1) _exit(3);
      char next = 0;
      if (read(go, &next, 1) != 1) _exit(3);
    };
    draw_menu(machine);
    step_done();
    // Every one of the 13 cells of the tab changes.
    FASTWRITE("[21.00.00_pm]", 22, 60, Attribute(kBrightWhite, kRed));
    step_done();
    FASTWRITE("1", 22, 68, Attribute(kBrightWhite, kRed));
    step_done();
  }
  _exit(0);
}

std::string escaped(const std::string& bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (u == 27) {
      out += "\\e";
    } else if (u < 32 || u == 127) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02X", u);
      out += buffer;
    } else {
      out += c;
    }
  }
  return out;
}

// Reads what the terminal got until the child reports the end of a step and
// the terminal has been quiet for a moment.
std::string collect_step(int master, int report) {
  std::string bytes;
  bool reported = false;
  for (;;) {
    pollfd fds[2] = {{master, POLLIN, 0}, {report, POLLIN, 0}};
    const int ready = poll(fds, 2, reported ? 100 : 5000);
    if (ready <= 0) break;
    if (fds[0].revents & POLLIN) {
      char buffer[4096];
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n > 0) bytes.append(buffer, static_cast<std::size_t>(n));
    }
    if (fds[1].revents & POLLIN) {
      char byte = 0;
      if (read(report, &byte, 1) == 1) reported = true;
    }
    if ((fds[0].revents & (POLLHUP | POLLERR)) && !(fds[0].revents & POLLIN)) break;
  }
  return bytes;
}

int measure(const char* term, bool no_colour, bool show) {
  int report[2];
  int go[2];
  if (pipe(report) != 0 || pipe(go) != 0) return 1;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) {
    std::perror("forkpty");
    return 1;
  }
  if (child == 0) {
    setenv("TERM", term, 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    if (no_colour) setenv("NO_COLOR", "1", 1); else unsetenv("NO_COLOR");
    close(report[0]);
    close(go[1]);
    run_child(report[1], go[0]);
  }
  close(report[1]);
  close(go[0]);
  std::printf("TERM=%s%s\n", term, no_colour ? " NO_COLOR=1" : "");
  for (int step = 0; step < kSteps; ++step) {
    const std::string bytes = collect_step(master, report[0]);
    std::printf("  %-26s %6zu bytes\n", kStepNames[step], bytes.size());
    if (show && step > 0) std::printf("    %s\n", escaped(bytes).c_str());
    const char byte = 'G';
    if (write(go[1], &byte, 1) != 1) break;
  }
  collect_step(master, report[0]);  // the restore at exit
  int status = 0;
  waitpid(child, &status, 0);
  close(master);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  bool show = false;
  std::vector<const char*> terms;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--show") == 0) show = true; else terms.push_back(argv[i]);
  }
  if (terms.empty()) terms = {"tmux-256color", "xterm-256color", "screen"};
  int failures = 0;
  for (const char* term : terms) failures += measure(term, false, show);
  failures += measure(terms.front(), true, show);
  return failures == 0 ? 0 : 1;
}
