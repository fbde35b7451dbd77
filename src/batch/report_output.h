// Writing a Report: an aligned plain-text table, or JSON.
//
// Text: the title, then one line a quantity: its name (left-aligned), the
// screen's text (right-aligned, so the units line up) and its meaning, under a
// heading line; an unknown value shows the screen's marker "---". The notes
// follow, and a note on the unknown values and the faults when there are any.
//
// JSON: one object, {"problem", "find" (series), "resistors" or
// "time_constants", "quantities": [{"name", "value", "unit", "text", "given",
// "meaning"}...], "faults": [...], "notes": [...]}. A value is the guarded
// double (console/numbers.h: rounded to 12 significant digits) in its shortest
// decimal, in base units, or null when unknown; texts are UTF-8 with the JSON
// escapes.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "batch/report.h"

namespace voltrix {

void write_text(const Report& report, std::ostream& out);
void write_json(const Report& report, std::ostream& out);

// The JSON number of a finite `value`: the shortest decimal of the guarded
// double, "12", "0.00151898734177", "3e+38"; "300" for 299.99999999999994.
std::string json_number(double value);

// `text` as a JSON string, quotes included.
std::string json_string(std::string_view text);

}  // namespace voltrix
