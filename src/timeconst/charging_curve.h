// The charging curve of a solved RC or L/R problem as data, for the worked
// solution's page: what to plot and the texts to label it with.
//
// The curve is Vc or IL against time from 0 to n time constants: a fraction
// 1 − e^(−x) of the final value (Vs, or Imax = Vs ÷ R) after x time
// constants. The table's own lines are its computed points. Every label is a
// text the program shows elsewhere (the tables' displays, the echoes of the
// working), except the times under the axis, which are short SI times
// (axis_time_text). Nothing here draws, waits or raises a fault; the page
// (app/curve_plot.h) draws it.
#pragma once

#include <string>
#include <vector>

#include "solution/time_constant_circuit.h"

namespace voltrix {

struct ChargingCurve {
  std::string quantity;  // "Vc" or "IL"
  // The formula with the values put in, UTF-8:
  // "Vc = Vs ∙ (1 − e^(−t/τ)) = 10V ∙ (1 − e^(−t/1.000 ms))".
  std::string formula;
  int time_constants = 0;  // n: the curve runs from 0 to n τ
  double final_value = kUnknown;  // what it rises toward
  std::string final_text;         // that value as the tables show it: "10.00V"
  std::string zero_text;          // "0V" or "0A"
  // Each line's value as a fraction of the final value (line i at i − 1;
  // unknown where the line's value is), and as the table shows it ("6.32V").
  std::vector<double> point_fractions;
  std::vector<std::string> point_texts;
  // The times under the τ ticks, 0 first: "0", "1ms", "2ms" ...
  std::vector<std::string> time_labels;

  // True when there is a curve to plot: at least one time constant, a known
  // time constant above zero and a known final value other than zero.
  bool drawable = false;
};

// The curve of a solved RC or L/R problem, through the times and values of
// its lines.
ChargingCurve charging_curve(const TimeConstantSolution& s);

// The fraction of the final value reached after `x` time constants: 1 − e^(−x).
double charged_fraction(double x);

// A time for the axis: three significant digits, trailing zeros dropped, in
// ps, ns, µs, ms or s, from 1000 s on in min, from 1000 min on in h (UTF-8:
// "470µs", "14.1ms", "2.5s", "16.7min"); "0" for zero; an exponent beyond
// the hours ("2.78E6h") and below the picoseconds ("1E-15s"); "---" when unknown.
std::string axis_time_text(double seconds);

}  // namespace voltrix
