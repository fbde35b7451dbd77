// terminfo look-ups and the session's write to standard output.
#include "terminal/terminfo.h"

#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "terminal/terminal_device.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>
// term.h names every capability as a macro; these are also names of ours.
#undef bold
#undef blink
#undef clear_screen
#undef cursor_left

namespace voltrix {

const char* terminfo_string(const char* name) {
  char* value = tigetstr(name);
  // (char*)-1 means "not a string capability".
  return (value == nullptr || value == reinterpret_cast<char*>(-1)) ? nullptr : value;
}

std::string without_padding(std::string_view text) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t pad = text.find("$<", at);
    const std::size_t end = pad == std::string_view::npos ? pad : text.find('>', pad);
    // A "$<" with no ">" after it counts as plain text, so the rest is copied and the loop ends;
    // text with no "$<" left takes the same way out.
    if (end == std::string_view::npos) {
      out += text.substr(at);
      break;
    }
    out += text.substr(at, pad - at);
    // Going on after the ">" lets one text hold several paddings: "a$<2>b$<5>c" becomes "abc".
    at = end + 1;
  }
  return out;
}

namespace {

std::string capability(const char* name) {
  const char* value = terminfo_string(name);
  return value == nullptr ? std::string() : without_padding(value);
}

// A parametrised capability as a function of its numbers; empty when missing.
template <typename... Numbers>
std::function<std::string(Numbers...)> parametrised(const char* name) {
  const char* value = terminfo_string(name);
  // An empty std::function throws when called, so callers must test it first.
  if (value == nullptr) return {};
  // The function keeps its own copy of the pattern, since the pointer from tigetstr belongs to the
  // terminal entry and dies with it. Padding is taken out after tiparm has put the numbers in.
  return [pattern = std::string(value)](Numbers... numbers) {
    const char* expanded = tiparm(pattern.c_str(), numbers...);
    return expanded == nullptr ? std::string() : without_padding(expanded);
  };
}

bool has_flag(const char* name) { return tigetflag(name) > 0; }

}  // namespace

int terminal_colours() { return tigetnum("colors"); }

TerminalCodes terminal_codes(ColourMode mode) {
  TerminalCodes codes;
  codes.reset = capability("sgr0");
  // ECMA-48's SGR 0 puts the colours back too; another reset may not.
  if (codes.reset.find("\x1b[m") == std::string::npos && codes.reset.find("\x1b[0m") == std::string::npos) {
    // A sgr0 of "\x1b(B\x1b[m" contains the first form and stays as it is; "\x1b[0;10m" contains
    // neither, so op is added.
    codes.reset += capability("op");
  }
  codes.clear_screen = capability("clear");
  codes.bold = capability("bold");
  codes.underline = capability("smul");
  codes.reverse = capability("rev");
  codes.blink = capability("blink");
  if (mode != ColourMode::Monochrome) {
    codes.foreground = parametrised<int>("setaf");
    codes.background = parametrised<int>("setab");
  }
  codes.cursor_to = parametrised<int, int>("cup");
  codes.column_to = parametrised<int>("hpa");
  codes.cursor_left = capability("cub1");
  codes.hide_cursor = capability("civis");
  codes.show_cursor = capability("cnorm");
  codes.cursor_shape = parametrised<int>("Ss");
  // With am the cursor wraps after the last column, which in the bottom right cell scrolls the
  // screen; with xenl the wrap waits for the next character, so that cell can be filled.
  codes.last_cell_scrolls = has_flag("am") && !has_flag("xenl");
  codes.margins_off = capability("rmam");
  codes.margins_on = capability("smam");
  return codes;
}

bool use_terminfo_entry(const char* name) {
  int error = 0;
  // Given a place for the error code, setupterm returns ERR for an unknown entry; with a null
  // pointer it would print a message and exit the program.
  return setupterm(name, STDOUT_FILENO, &error) == OK;
}

void release_terminfo_entry() {
  if (cur_term != nullptr) del_curterm(cur_term);
}

std::string terminal_type_problem() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || term[0] == '\0') return "TERM is not set";
  const std::string named = std::string("TERM=") + term;
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return "unknown terminal type (" + named + ")";
  // Looked up before del_curterm, as tigetstr reads the current entry; only the yes or no is kept.
  const bool addressable = terminfo_string("cup") != nullptr;
  del_curterm(cur_term);
  if (!addressable) return "this terminal (" + named + ") cannot place the cursor";
  return "";
}

void write_to_terminal(std::string_view bytes) {
  constexpr double kLongestWait = 1.0;
  SystemTerminal& terminal = system_terminal();
  write_fully(terminal, bytes, terminal.now() + kLongestWait);
}

}  // namespace voltrix
