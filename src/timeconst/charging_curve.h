// The charging curve of a solved RC or L/R problem as data, for the worked
// solution's page: what to plot and the texts to label it with.
//
// The curve is Vc or IL against time from 0 to n time constants: a fraction
// 1 − e^(−x) of the final value (Vs, or Imax = Vs ÷ R) after x time
// constants. The table's own lines are its computed points. Every label is a
// text the program shows elsewhere (the tables' displays, the echoes and
// carried digits of the working), except the times under the axis, which are
// short SI times in one unit (axis_time_text). Nothing here draws, waits or
// raises a fault; the page
// (app/curve_plot.h) draws it.
#pragma once

#include <string>
#include <vector>

#include "solution/time_constant_circuit.h"

namespace voltrix {

struct ChargingCurve {
  std::string quantity;  // "Vc" or "IL"
  // The formula with the values put in as the working puts them in, UTF-8:
  // "Vc = Vs ∙ (1 − e^(−t/τ)) = 10V ∙ (1 − e^(−t/1 ms))",
  // "IL = Imax ∙ (1 − e^(−t/τ)) = 1.714285714A ∙ (1 − e^(−t/1.428571429 ms))".
  std::string formula;
  int time_constants = 0;  // n: the curve runs from 0 to n τ
  double final_value = kUnknown;  // what it rises toward
  std::string final_text;         // that value as the tables show it: "10.00V"
  std::string zero_text;          // "0V" or "0A"
  // Each line's value as a fraction of the final value (line i at i − 1;
  // unknown where the line's value is), and as the table shows it ("6.32V").
  std::vector<double> point_fractions;
  std::vector<std::string> point_texts;
  // The times under the τ ticks, 0 first, all in one unit (axis_unit): "0",
  // "1ms", "2ms" ...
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

// A unit of the time axis: its name and its worth in seconds.
struct AxisUnit {
  std::string name;  // "ps" "ns" "µs" "ms" "s" "min" "h"
  double seconds = 1;
};

// The one unit of a curve's time axis, from the table's texts of its times
// ("1.000 ms", "16.667 min"): the table's unit where every line has the same,
// else that of its last line, the longest time; seconds when none is known.
AxisUnit axis_unit(const std::vector<std::string>& table_times);

// A time for the axis in `unit`: three significant digits, trailing zeros
// dropped ("470µs", "0.5min", "16.7min"); "0" for zero; an exponent from a
// thousand units on and below a thousandth of one ("3.6E6s"); "---" when
// unknown.
std::string axis_time_text(double seconds, const AxisUnit& unit);

}  // namespace voltrix
