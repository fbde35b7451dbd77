// voltrix-probe: shows what the terminal platform receives and draws.
//
// The last keys as decimal codes ("0 59" for F1), every attribute (16
// foregrounds on 8 backgrounds, and blinking ones), code page 437 glyphs, and
// the two cursor shapes (Ins toggles); "s" sleeps a second without waiting
// for keys, "b" sounds the chirp. Quits on "q" or Ctrl+C. Used by the
// end-to-end tests of the terminal front end and by the benchmarks.
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <string>

#include "console/console.h"
#include "console/cp437.h"
#include "console/machine.h"
#include "terminal/terminal_platform.h"
#include "terminal/terminal_session.h"
#include "console/video.h"
#include "toolkit/text_field.h"

namespace voltrix {
using namespace colour;
namespace {

const char* mode_name(ColourMode mode) {
  switch (mode) {
    case ColourMode::Colours256: return "256 colours";
    case ColourMode::Colours16: return "16 colours";
    case ColourMode::Colours8: return "8 colours";
    case ColourMode::Monochrome: return "monochrome";
  }
  return "?";
}

// The key as DOS read it, in decimal codes: "0 59" for an extended key (F1),
// "13" for Enter.
std::string key_codes(Key key) { return (key.is_extended() ? "0 " : "") + std::to_string(key.code()); }

std::string hex(int value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return {kDigits[(value >> 4) & 15], kDigits[value & 15]};
}

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

class Probe {
 public:
  explicit Probe(TerminalPlatform& platform) : platform_(platform) {}

  void draw_fixed() {
    set_colour(kLightGrey, kBlack);
    clear_screen();
    FASTWRITE(" Voltrix probe: keys, attributes, glyphs, cursor ", 1, 1, Attribute(kBrightWhite, kBlue));
    locate(2, 2);
    print(Cp437Text::bytes(std::string("Mode: ") + mode_name(platform_.colour_mode()) +
          "   Monochrome: " + (platform_.monochrome() ? "yes" : "no")));
    locate(8, 2);
    print("Attributes  fg: 0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F");
    for (int background = 0; background < 8; ++background) {
      locate(9 + background, 2);
      print(Cp437Text::bytes("bg " + std::to_string(background)));
      for (int foreground = 0; foreground < 16; ++foreground) {
        const int attribute = background * 16 + foreground;
        FASTWRITE(Cp437Text::bytes(hex(attribute)), 9 + background, 17 + foreground * 3, Attribute::from_byte(static_cast<std::uint8_t>(attribute)));
      }
    }
    locate(17, 2);
    print("blink");
    for (int foreground = 0; foreground < 16; ++foreground) {
      const int attribute = 0x80 | (foreground == 0 ? 0x70 : 0) | foreground;
      FASTWRITE(Cp437Text::bytes(hex(attribute)), 17, 17 + foreground * 3, Attribute::from_byte(static_cast<std::uint8_t>(attribute)));
    }
    locate(19, 2);
    print("Glyphs:");
    std::string glyphs;
    for (int code = 1; code < 32; ++code) glyphs += static_cast<char>(code);
    glyphs += "⌂░▒▓█─═╔╗╚╝Ωµ°é"_cp.bytes();
    FASTWRITE(Cp437Text::bytes(glyphs), 19, 10, Attribute(kLightGrey, kBlack));
    // Code 0 shows as a blank between the brackets.
    FASTWRITE(Cp437Text::bytes(std::string("[") + '\0' + "]"), 19, 58, Attribute(kLightGrey, kBlack));
    locate(24, 2);
    print("Ins toggles the cursor shape, s sleeps a second.  q or Ctrl+C quits.");
  }

  void draw_state() {
    set_colour(kLightGrey, kBlack);
    locate(4, 2);
    print(Cp437Text::bytes(padded("Last key: " + (keys_.empty() ? std::string("none") : key_codes(keys_.back())), 40)));
    std::string recent = "Recent:";
    for (const Key key : keys_) recent += " [" + key_codes(key) + "]";
    locate(5, 2);
    print(Cp437Text::bytes(padded(recent, 78)));
    locate(6, 2);
    print(Cp437Text::bytes(padded("Keys received: " + std::to_string(count_), 30)));
    locate(21, 2);
    print(Cp437Text::bytes(padded(std::string("Cursor: ") + (underline_ ? "underline (scan lines 6-7)" : "block (scan lines 1-7)"),
                 50)));
    locate(22, 2);
    print("Cursor here: >");
    locate(22, 16, true, underline_ ? 6 : 1, 7);
  }

  // One second of sleep that does not wait for keys (as a wipe's tick waits
  // do); keys typed meanwhile must come afterwards, in order.
  void sleep_without_keys() {
    Machine& m = machine();
    FASTWRITE("Sleeping for a second ...", 23, 2, Attribute(kYellow, kBlack));
    const double until = m.platform().monotonic_seconds() + 1.0;
    while (m.platform().monotonic_seconds() < until) m.sleep_until(until, false);
    FASTWRITE("                         ", 23, 2, Attribute(kLightGrey, kBlack));
  }

  // Runs until "q"; ProgramInterrupted passes through.
  void run() {
    draw_fixed();
    draw_state();
    for (;;) {
      const Key key = wait_key();
      if (key == 'q') return;
      ++count_;
      keys_.push_back(key);
      if (keys_.size() > 6) keys_.pop_front();
      if (key == keys::kIns) underline_ = !underline_;
      draw_state();
      if (key == 's') sleep_without_keys();
      if (key == 'b') ERRBEEP();  // three tones queued one by one: one bell without a sound device
    }
  }

 private:
  TerminalPlatform& platform_;
  std::deque<Key> keys_;
  int count_ = 0;
  bool underline_ = true;
};

}  // namespace
}  // namespace voltrix

int main() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("voltrix-probe: standard input and output must be a terminal\n", stderr);
    return 2;
  }
  int signal_number = 0;
  bool typed_interrupt = false;
  {
    voltrix::TerminalPlatform platform;
    voltrix::Machine machine(platform);
    try {
      voltrix::Probe(platform).run();
    } catch (const voltrix::ProgramInterrupted& interrupted) {
      signal_number = interrupted.signal_number();
      typed_interrupt = signal_number == 0;
    }
  }
  if (signal_number != 0) voltrix::terminal_session::die_by_signal(signal_number);
  // A typed Ctrl+C ends with the status of SIGINT, as the program's does.
  return typed_interrupt ? 130 : 0;
}
