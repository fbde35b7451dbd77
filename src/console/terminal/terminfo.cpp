// terminfo look-ups and the raw write to standard output.
#include "console/terminal/terminfo.h"

#include <unistd.h>

#include <cerrno>

#define NCURSES_NOMACROS
#include <curses.h>

namespace voltrix {

const char* terminfo_string(const char* name) {
  char* value = tigetstr(name);
  // (char*)-1 means "not a string capability".
  return (value == nullptr || value == reinterpret_cast<char*>(-1)) ? nullptr : value;
}

void write_to_terminal(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace voltrix
