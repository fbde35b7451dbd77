// The power rating of every resistor a report gives a power for, as the
// reports of `voltrix solve` show it: a row "rating(R1)" right after the
// resistor's power, its step in the working, and a note where it needs a
// power resistor (power_rating.h).
//
// The row: its value the rating in watts (for a power resistor the least
// rating it needs, twice its power), its text "1/2W" or "power resistor", "---"
// for an unknown power. Nothing here computes a power or prints.
#pragma once

#include <string>

#include "batch/report.h"

namespace voltrix {

// Adds the rating of the resistor `resistor` ("R1", "R") whose power is the
// quantity named `power` ("PR1", "P") of `report`: the row after the power's
// row, and, when the report has a working, its step after the power's step
// (at the end where the power has none). A power resistor gets a note, and a
// power whose double is too large to double ("overflow") is unknown and adds
// its fault. Nothing when the report has no quantity `power`. Called as each
// power is given, it costs no search.
void add_power_rating(Report& report, const std::string& resistor, const std::string& power);

// The steps of the ratings of R1 to R(count), whose powers are PR1 to
// PR(count) as the DC problems name them, for a working made after the rows
// had their ratings.
void add_rating_steps(Report& report, int count);

}  // namespace voltrix
