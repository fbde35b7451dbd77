// Writing a Report: an aligned plain-text table, or JSON.
//
// Text: the title, then one line a quantity: its name (left-aligned), the
// screen's text (right-aligned, so the units line up) and its meaning, under a
// heading line; an unknown value shows the screen's marker "---". The notes
// follow, and a note on the unknown values and the faults when there are any.
//
// JSON: one object, {"problem", "find" (series), "resistors" or
// "time_constants", "quantities": [{"name", "value", "unit", "text", "given",
// "meaning"}...], "faults": [...], "notes": [...]}, indented a member and an
// item a line, or all on one line (a line of JSON Lines). A value is the
// guarded double (console/numbers.h: rounded to 12 significant digits) in its
// shortest decimal, in base units, or null when unknown; texts are UTF-8 with
// the JSON escapes (a byte that is no UTF-8 becomes U+FFFD).
//
// The append_ forms add to a string and never write anywhere; the write_
// forms put the same text on a stream.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "batch/report.h"

namespace voltrix {

// The text table, its title after `heading` ("line 4: ").
void append_text(const Report& report, std::string& out, std::string_view heading = "");
// The JSON object, without a line end after it: indented, or on one line.
void append_json(const Report& report, std::string& out, bool indented);

void write_text(const Report& report, std::ostream& out);
// The indented JSON object and a line end.
void write_json(const Report& report, std::ostream& out);

// The JSON number of a finite `value`: the shortest decimal of the guarded
// double, "12", "0.00151898734177", "3e+38"; "300" for 299.99999999999994.
std::string json_number(double value);
void append_json_number(std::string& out, double value);

// `text` as a JSON string, quotes included.
std::string json_string(std::string_view text);
void append_json_string(std::string& out, std::string_view text);

}  // namespace voltrix
