// The charging curve's data and the axis times.
#include "timeconst/charging_curve.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engvalue/value_display.h"
#include "engvalue/value_echo.h"
#include "solution/working.h"
#include "timeconst/time_display.h"

namespace voltrix {
namespace {

// `value` (1 to below 1000) with three significant digits, trailing zeros
// dropped: "470", "14.1", "2.5".
std::string three_digits(double value) {
  char text[32];
  const int decimals = value >= 100 ? 0 : value >= 10 ? 1 : 2;
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string s = text;
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

// `value` (above 0) rounded to three significant digits.
double rounded_to_three_digits(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2e", value);
  return std::strtod(text, nullptr);
}

// "2.78E6" for a value (above 0) far outside the units.
std::string exponent_form(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2e", value);
  const std::string s = text;
  const std::size_t e = s.find('e');
  std::string mantissa = s.substr(0, e);
  while (mantissa.back() == '0') mantissa.pop_back();
  if (mantissa.back() == '.') mantissa.pop_back();
  return mantissa + "E" + std::to_string(std::stoi(s.substr(e + 1)));
}

struct TimeUnit {
  double below;  // the unit serves times below this many seconds
  double seconds;
  const char* name;
};

}  // namespace

double charged_fraction(double x) { return 1.0 - std::exp(-x); }

std::string axis_time_text(double seconds) {
  if (!std::isfinite(seconds)) return "---";
  if (seconds == 0) return "0";
  const std::string sign = seconds < 0 ? "-" : "";
  // Rounded first, so that the unit follows the digits: 999.7 µs reads 1ms.
  const double t = rounded_to_three_digits(std::fabs(seconds));
  if (t < 1e-12) return sign + exponent_form(t) + "s";
  static constexpr std::array<TimeUnit, 7> kUnits{{{1e-9, 1e-12, "ps"},
                                                   {1e-6, 1e-9, "ns"},
                                                   {1e-3, 1e-6, "µs"},
                                                   {1, 1e-3, "ms"},
                                                   {1000, 1, "s"},
                                                   {60000, 60, "min"},
                                                   {3.6e6, 3600, "h"}}};
  for (const TimeUnit& unit : kUnits) {
    if (t < unit.below) return sign + three_digits(t / unit.seconds) + unit.name;
  }
  return sign + exponent_form(t / 3600) + "h";
}

ChargingCurve charging_curve(const TimeConstantSolution& s) {
  const TimeConstantProblem& p = s.problem;
  const bool rc = p.rc;
  const int n = static_cast<int>(s.lines.size());
  ChargingCurve curve;
  curve.quantity = rc ? "Vc" : "IL";
  curve.time_constants = n;
  // The coil's current rises toward the last line's Imax, as the table found it.
  curve.final_value = rc ? p.volts.value : n >= 1 ? s.lines.back().Imax.value : kUnknown;
  const auto shown = [rc](double value) { return shown_text(rc ? volts_text(value) : amps_text(value)); };
  curve.final_text = shown(curve.final_value);
  curve.zero_text = rc ? "0V" : "0A";
  const double tau = n >= 1 ? s.lines.front().t.value : kUnknown;
  const ShownValue vs{shown_text(volt_echo(p.volts.value, kEchoInFull)), Measure::Volts};
  const ShownValue tau_text{shown_text(rc ? rc_time_text(tau) : lr_time_text(tau)), Measure::Seconds};
  Expression e;
  if (rc) {
    e.value(vs);
  } else {
    e.value(vs).symbol(" ÷ ").value({shown_text(ohm_echo(p.resistance.value, kEchoInFull)), Measure::Ohms});
  }
  e.symbol(" ∙ (1 − e^(−t/").value(tau_text).symbol("))");
  curve.formula = curve.quantity + (rc ? " = Vs" : " = Vs ÷ R") + " ∙ (1 − e^(−t/τ)) = " + e.text();
  curve.time_labels.push_back("0");
  for (const TimeConstantLine& line : s.lines) {
    curve.point_fractions.push_back(line.value.value / curve.final_value);
    curve.point_texts.push_back(shown(line.value.value));
    curve.time_labels.push_back(axis_time_text(line.t.value));
  }
  curve.drawable = n >= 1 && std::isfinite(tau) && tau > 0 && std::isfinite(curve.final_value) &&
                   curve.final_value != 0;
  return curve;
}

}  // namespace voltrix
