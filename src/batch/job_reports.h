// The reports of the technician's jobs of `voltrix solve`: one resistor
// (ohms), an LED's series resistor (led) and a voltage divider (divider).
//
// Each solves its problem with its pure solve function (one_resistor.h,
// led_resistor.h, voltage_divider.h) and writes the solution into a Report:
// given values as they were understood, in full (the echoes, "4.75kΩ"),
// found ones with the tables' displays ("600.000Ω", "240.00mW"), parts as
// resistor labels, changes as the series Rx's. With --explain the working:
// every value put into a step is a given one or one found before, with all
// its digits, so each line can be checked from the digits it prints. The
// resistors' power ratings come from rating_rows.h.
#pragma once

#include "batch/problem_request.h"
#include "batch/report.h"

namespace voltrix {

// The report of the job `request` asks for (BatchProblem::Ohms, Led or
// Divider).
Report job_report(const ProblemRequest& request);

}  // namespace voltrix
