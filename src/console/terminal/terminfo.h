// Reaching the terminal past ncurses: terminfo strings looked up by name, and
// the raw write that sends such strings straight to standard output.
//
// The cursor shape (DECSCUSR) and the emergency restore of a dying process are
// sent this way, because ncurses has no call for the one and must not be
// called for the other. Nothing here draws cells or reads keys.
#pragma once

#include <string_view>

namespace voltrix {

// The terminfo string capability `name` of the current terminal (after
// newterm), or nullptr when the entry lacks it.
const char* terminfo_string(const char* name);

// Writes all of `bytes` to standard output, retrying after a signal; gives up
// quietly when the terminal will not take them. Async-signal-safe.
void write_to_terminal(std::string_view bytes);

}  // namespace voltrix
