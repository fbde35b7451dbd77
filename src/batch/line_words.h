// One line of a problem file split into the words of a command line, as a
// shell splits them, so a line reads as `voltrix solve` would be typed:
// `series --find I --volts 12 1k 2k2`.
//
// Blanks and tabs part words; '...' keeps everything inside as it stands,
// "..." too but for \" and \\; outside quotes a backslash keeps the next
// character. A '#' that begins a word begins a comment to the end of the line.
// A trailing carriage return (a line of a DOS file) is dropped. Pure: it reads
// no file and prints nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace voltrix {

struct LineWords {
  std::vector<std::string> words;  // empty for a blank line or a comment
  std::string error;               // what is wrong with the line ("" when nothing is)
};

// Splits `line` (without its line feed) into words; an unclosed quote or a
// backslash at the end is an error, and leaves no words.
LineWords split_line(std::string_view line);

}  // namespace voltrix
