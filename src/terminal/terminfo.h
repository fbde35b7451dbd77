// Reaching the terminal past ncurses: terminfo strings looked up by name, the
// sequences the screen writer uses, the check that a terminal type can show a
// full screen, and the session's write straight to standard output.
//
// The terminal session's modes, its restore and the emergency restore of a
// dying process are sent this way: ncurses cannot be called from a signal
// handler. Nothing here decides what to draw or reads keys.
#pragma once

#include <string>
#include <string_view>

#include "terminal/screen_writer.h"

namespace voltrix {

// The terminfo string capability `name` of the current terminal (after
// newterm), or nullptr when the entry lacks it.
const char* terminfo_string(const char* name);

// `text` without the padding ("$<2>") that slow terminals of old needed.
std::string without_padding(std::string_view text);

// The sequences of the current terminal (after newterm or setupterm) that the
// screen writer uses, for colour numbers of `mode`.
TerminalCodes terminal_codes(ColourMode mode);

// The number of colours the current terminal has (-1 without colours).
int terminal_colours();

// Makes the terminfo entry `name` the current terminal's, without touching
// any terminal (for the benchmarks and the tests); false when it is unknown.
// release_terminfo_entry frees it again.
bool use_terminfo_entry(const char* name);
void release_terminfo_entry();

// Before curses starts: why the terminal type that TERM names cannot show a
// full screen (not set, unknown, or unable to place the cursor, as
// TERM=dumb), or "" when it can. Leaves no terminal set up.
std::string terminal_type_problem();

// Writes all of `bytes` to standard output (write_fully on the system's
// terminal), waiting at most a second in all for a terminal that takes
// nothing, so that a terminal nobody reads cannot hold the way out; gives up
// quietly when it will not take them. Async-signal-safe.
void write_to_terminal(std::string_view bytes);

}  // namespace voltrix
