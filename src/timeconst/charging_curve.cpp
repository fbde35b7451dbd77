// The charging curve's data and the axis times.
#include "timeconst/charging_curve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "engvalue/value_display.h"
#include "engvalue/value_echo.h"
#include "solution/working.h"
#include "timeconst/time_display.h"

namespace voltrix {
namespace {

// `value` (above 0) rounded to three significant digits.
double rounded_to_three_digits(double value) {
  char text[32];
  // Going through decimal text gives the double nearest to the three digits: 1234.5 becomes
  // "1.23e+03" and then 1230.
  std::snprintf(text, sizeof text, "%.2e", value);
  return std::strtod(text, nullptr);
}

// "2.78E6" for a value (above 0) far outside the unit.
std::string exponent_form(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2e", value);
  const std::string s = text;
  // The exponent is split off first so that only the mantissa loses zeros: "1.00e-04" gives
  // "1.00", then "1", and stoi reads "-04" as -4, for "1E-4".
  const std::size_t e = s.find('e');
  std::string mantissa = s.substr(0, e);
  while (mantissa.back() == '0') mantissa.pop_back();
  if (mantissa.back() == '.') mantissa.pop_back();
  return mantissa + "E" + std::to_string(std::stoi(s.substr(e + 1)));
}

// `value` (0.001 to below 1000) with three significant digits, trailing
// zeros dropped: "470", "14.1", "0.5".
std::string three_digits(double value) {
  char text[32];
  // The decimals follow from the power of ten: 470 gets 0, 14.1 gets 1, and 0.5 (logarithm rounded
  // down to -1) gets 3, printed "0.500". The value must be above zero, or the logarithm has no int
  // to become.
  const int decimals = std::max(0, 2 - static_cast<int>(std::floor(std::log10(value))));
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string s = text;
  // Only zeros after a point may go; without this test "470" would become "47".
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

constexpr std::array<std::pair<std::string_view, double>, 7> kUnits{
    {{"ps", 1e-12}, {"ns", 1e-9}, {"µs", 1e-6}, {"ms", 1e-3}, {"s", 1}, {"min", 60}, {"h", 3600}}};

// The unit of a table's time text ("16.667 min": min), if it has one.
std::optional<AxisUnit> unit_of(const std::string& table_time) {
  const std::size_t blank = table_time.rfind(' ');
  if (blank == std::string::npos) return std::nullopt;
  const std::string_view name = std::string_view(table_time).substr(blank + 1);
  for (const auto& [unit, seconds] : kUnits) {
    if (unit == name) return AxisUnit{std::string(unit), seconds};
  }
  return std::nullopt;
}

}  // namespace

double charged_fraction(double x) { return 1.0 - std::exp(-x); }

AxisUnit axis_unit(const std::vector<std::string>& table_times) {
  std::optional<AxisUnit> first, last;
  bool one = true;
  for (const std::string& time : table_times) {
    const std::optional<AxisUnit> unit = unit_of(time);
    // A time without a known unit neither breaks the agreement nor counts as the last.
    if (!unit) continue;
    if (!first) first = unit;
    one = one && unit->name == first->name;
    last = unit;
  }
  if (!last) return {"s", 1};
  // For "500 µs", "1.000 ms", "1.500 ms" the second text clears `one`, so the unit is that of the
  // last, ms.
  return one ? *first : *last;
}

std::string axis_time_text(double seconds, const AxisUnit& unit) {
  if (!std::isfinite(seconds)) return "---";
  if (seconds == 0) return "0";
  const std::string sign = seconds < 0 ? "-" : "";
  // Rounded first, so that the form follows the digits: 999.7 reads 1E3.
  const double v = rounded_to_three_digits(std::fabs(seconds) / unit.seconds);
  // The tests keep v in the range three_digits needs. 30 s in minutes is 0.5 and reads "0.5min";
  // 0.0001 s in seconds is below the limit and reads "1E-4s".
  return sign + (v >= 1000 || v < 1e-3 ? exponent_form(v) : three_digits(v)) + unit.name;
}

ChargingCurve charging_curve(const TimeConstantSolution& s) {
  const TimeConstantProblem& p = s.problem;
  const bool rc = p.rc;
  const int n = static_cast<int>(s.lines.size());
  ChargingCurve curve;
  curve.quantity = rc ? "Vc" : "IL";
  curve.time_constants = n;
  // The coil's current rises toward the Imax the table found.
  curve.final_value = rc ? p.volts.value : n >= 1 ? s.lines.back().Imax.value : kUnknown;
  const auto shown = [rc](double value) { return shown_text(rc ? volts_text(value) : amps_text(value)); };
  const auto time = [rc](double t) { return shown_text(rc ? rc_time_text(t) : lr_time_text(t)); };
  curve.final_text = shown(curve.final_value);
  curve.zero_text = rc ? "0V" : "0A";
  const double tau = n >= 1 ? s.lines.front().t.value : kUnknown;
  // The values as the working puts them into its lines.
  const ShownValue tau_text = carried({time(tau), Measure::Seconds}, tau);
  Expression e;
  if (rc) {
    e.value({shown_text(volt_echo(p.volts.value, kEchoInFull)), Measure::Volts});
  } else {
    e.value(carried({curve.final_text, Measure::Amps}, curve.final_value));
  }
  e.symbol(" ∙ (1 − e^(−t/").value(tau_text).symbol("))");
  curve.formula = curve.quantity + (rc ? " = Vs" : " = Imax") + " ∙ (1 − e^(−t/τ)) = " + e.text();
  std::vector<std::string> table_times;
  for (const TimeConstantLine& line : s.lines) table_times.push_back(time(line.t.value));
  const AxisUnit unit = axis_unit(table_times);
  // The 0 at the start makes this list one longer than the points: the label of point i is at i +
  // 1.
  curve.time_labels.push_back("0");
  for (const TimeConstantLine& line : s.lines) {
    // A final value of zero gives infinity or NaN here; `drawable` is false then, so the fractions
    // are for use only when it is true.
    curve.point_fractions.push_back(line.value.value / curve.final_value);
    curve.point_texts.push_back(shown(line.value.value));
    curve.time_labels.push_back(axis_time_text(line.t.value, unit));
  }
  curve.drawable = n >= 1 && std::isfinite(tau) && tau > 0 && std::isfinite(curve.final_value) &&
                   curve.final_value != 0;
  return curve;
}

}  // namespace voltrix
