// The rating rows, steps and notes of a report.
#include "batch/rating_rows.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "batch/power_rating.h"
#include "engvalue/value_display.h"
#include "engvalue/value_echo.h"
#include "solution/working.h"

namespace voltrix {
namespace {

// The step of a rating: the power goes in with the digits the working
// carries (solution/working.h), so the comparison with the ratings can be
// checked from the line itself (an unknown one as the table shows it). The first rating of a working says the
// rule, the others refer to it.
WorkedStep rating_step(const std::string& name, const std::string& resistor, const std::string& power, double watts,
                       const std::string& power_text, const PowerRating& rating, const std::string& text,
                       bool first) {
  const std::string fault = rating.overflow ? "overflow" : "computed from the unknown " + power;
  const ShownValue power_put_in = carried({power_text, Measure::Watts}, watts);
  const std::string rule = first ? "A resistor is rated for twice its power or more: the smallest of the common "
                                   "ratings 1/8W, 1/4W, 1/2W, 1W, 2W and 5W that is 2 ∙ " + power +
                                       " or more; above 5W, a power resistor"
                                 : "The rating of " + resistor + ", the same way";
  return worked_step(name, rule, name + " = smallest rating ≥ 2 ∙ " + power,
                     Expression().symbol("smallest rating ≥ 2 ∙ ").value(power_put_in),
                     {text, Measure::Number}, fault);
}

// The pieces one after another, in a string made once.
std::string joined(std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (const std::string_view piece : pieces) size += piece.size();
  std::string text;
  text.reserve(size);
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

// The rating's step, after the power's step (at the end where the power has
// none).
void add_rating_step(Report& report, const std::string& resistor, const std::string& power,
                     const ReportedQuantity& power_row, const PowerRating& rating, const std::string& text) {
  auto& steps = report.working.steps;
  const auto step = std::find_if(steps.begin(), steps.end(), [&](const WorkedStep& s) { return s.quantity == power; });
  const bool first = std::none_of(steps.begin(), steps.end(),
                                  [](const WorkedStep& s) { return s.quantity.rfind("rating(", 0) == 0; });
  steps.insert(step == steps.end() ? steps.end() : step + 1,
               rating_step("rating(" + resistor + ")", resistor, power, power_row.value, power_row.text, rating, text,
                           first));
}

// The power's row: searched from the end, where a report that adds each
// rating as it gives the power finds it at once.
std::vector<ReportedQuantity>::iterator power_row(Report& report, const std::string& power) {
  auto& rows = report.quantities;
  const auto at = std::find_if(rows.rbegin(), rows.rend(), [&](const ReportedQuantity& q) { return q.name == power; });
  return at == rows.rend() ? rows.end() : std::prev(at.base());
}

}  // namespace

void add_power_rating(Report& report, const std::string& resistor, const std::string& power) {
  const auto at = power_row(report, power);
  if (at == report.quantities.end()) return;
  const double watts = at->value;
  const PowerRating rating = power_rating(watts);
  std::string text = rating_text(rating);
  if (rating.kind == PowerRating::Kind::PowerResistor) {
    report.notes.push_back(resistor + " takes " + at->text + ", more than 2.5W: choose a power resistor rated " +
                           shown_text(watts_text(rating.watts)) + " or more, twice its power.");
  }
  if (rating.overflow) report.faults.push_back("overflow");
  if (!report.working.empty()) add_rating_step(report, resistor, power, *at, rating, text);
  report.quantities.insert(at + 1, {joined({"rating(", resistor, ")"}), rating.watts, "W", std::move(text),
                                    joined({"power rating for ", resistor, " (at least twice ", power, ")"}), false});
}

void add_rating_steps(Report& report, int count) {
  for (int k = 1; k <= count; ++k) {
    const std::string resistor = "R" + std::to_string(k), power = "PR" + std::to_string(k);
    const auto at = power_row(report, power);
    if (at == report.quantities.end()) continue;
    const PowerRating rating = power_rating(at->value);
    add_rating_step(report, resistor, power, *at, rating, rating_text(rating));
  }
}

}  // namespace voltrix
