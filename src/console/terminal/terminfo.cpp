// terminfo look-ups and the raw write to standard output.
#include "console/terminal/terminfo.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace voltrix {

// tigetstr answers from the terminal entry that is current, so one must be loaded first, by
// newterm or, as below, by setupterm.
const char* terminfo_string(const char* name) {
  char* value = tigetstr(name);
  // (char*)-1 means "not a string capability".
  return (value == nullptr || value == reinterpret_cast<char*>(-1)) ? nullptr : value;
}

// Returns an empty string when the terminal can be used.
std::string terminal_type_problem() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || term[0] == '\0') return "TERM is not set";
  const std::string named = std::string("TERM=") + term;
  int error = 0;
  // With a place for the error code, setupterm returns on failure; given a null pointer instead,
  // it would print a message and end the process.
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return "unknown terminal type (" + named + ")";
  const bool addressable = terminfo_string("cup") != nullptr;
  // Only after the look-up of "cup", which reads this entry.
  del_curterm(cur_term);
  if (!addressable) return "this terminal (" + named + ") cannot place the cursor";
  return "";
}

void write_to_terminal(std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take only part of the bytes; the rest goes round again.
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace voltrix
