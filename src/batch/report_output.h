// Writing a Report: an aligned plain-text table, or JSON.
//
// Text: the title, then one line a quantity: its name (left-aligned), the
// screen's text (right-aligned, so the units line up) and its meaning, under a
// heading line; an unknown value shows the screen's marker "---". The notes
// follow, and a note on the unknown values and the faults when there are any.
//
// JSON: one object, {"problem", "find" (series), "resistors" or
// "time_constants", "quantities": [{"name", "value", "unit", "text", "given",
// "meaning"}...], "faults": [...], "notes": [...]}. A value is the float's
// shortest decimal that reads back to the same float, in base units, or null
// when unknown; texts are UTF-8 with the JSON escapes.
#pragma once

#include <ostream>
#include <string>

#include "batch/report.h"

namespace voltrix {

void write_text(const Report& report, std::ostream& out);
void write_json(const Report& report, std::ostream& out);

// The shortest decimal text of `value` that reads back (as a float) to the same
// float: "12", "0.0015189873", "3e+38". For a finite value only.
std::string shortest_float_text(float value);

}  // namespace voltrix
