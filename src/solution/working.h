// The working of a solved problem as data: the ordered steps a student
// follows from the given values to every quantity of the table, and the
// checks that close it; and the one text layout of that working, in lines of
// at most 78 cells.
//
// A step has a rule in words ("one current flows through every resistor"),
// its formula in symbols ("I = V ÷ Rt"), the expression with the values put in
// ("12V ÷ 7.9kΩ") and the result ("1.52mA"). Every line reproduces from the
// digits it prints: a given value goes in as it was understood ("4.75kΩ"), a
// value found in an earlier step with more digits than the table shows
// (carried), and "=" stands before a result only when the values put in,
// worked out exactly, round to it at its last digit; otherwise "≈". Where a
// prefix changes between the values put in and the result, the step also says
// it in base units ("12 V ÷ 7900 Ω = 0.00152 A"). An unknown result is the
// table's marker "---", with its fault named.
//
// Nothing here computes a quantity: every value comes in as the text a
// display operation made of it (value_display.h, value_echo.h,
// resistor_label.h, timeconst/time_display.h) or as its carried digits; this
// module only moves the point of those digits for the base-unit line and
// works out, exactly, what the digits of a line give (exact_arithmetic.h). The
// problems' workings are built over their solutions in dc/dc_working.h and
// timeconst/tc_working.h; the batch front end and the W page show the same
// lines. All texts are UTF-8. Nothing here prints.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/arith.h"
#include "console/cp437_text.h"
#include "console/typed_decimals.h"
#include "solution/exact_arithmetic.h"
#include "solution/found.h"

namespace voltrix {

// What a value of a step measures: how its unit reads in base units.
enum class Measure { Volts, Amps, Watts, Ohms, Farads, Henries, Seconds, Percent, Number };

// The base unit's symbol of a measure: "V", "Ω", "s", "%"; "" for a count.
std::string_view unit_symbol(Measure measure);

// How far the digits of a shown value reach: to its last shown digit (a
// table's text, rounded or cut there), to kCarriedDigits significant digits
// (carried), or all the value has (the echo of a given value).
enum class Digits { Shown, Carried, Exact };

// A value as a display showed it, UTF-8 and without its room's blanks
// ("4.75kΩ", "1.000 ms", "+1.01%", "---"), and how far its digits reach. A
// time in minutes or hours also keeps its `quantity`, which its base-unit form
// (seconds) is taken from: 1.667 min is not 100.02 s but 100 s.
struct ShownValue {
  std::string text;
  Measure measure = Measure::Number;
  Digits digits = Digits::Shown;
  double quantity = kUnknown;
};

// The UTF-8 text of a display's room, without its blanks.
std::string shown_text(Cp437Text room);

// The room a given value is echoed in when it is put into a step: wide
// enough for every digit it has ("4.75kΩ", never the resistor label "4.7kΩ").
inline constexpr int kEchoInFull = 16;

// The significant digits a found value keeps when the working carries it into
// a later step (or shows a resistance the table cuts): more than any table
// shows, as many as a calculator's display.
inline constexpr int kCarriedDigits = 10;

// `value` (what `shown` shows) as the working carries it: in the unit and form
// of `shown`, rounded half away from zero to kCarriedDigits significant
// digits, trailing zeros dropped ("1.52mA" of 12 V ÷ 7.9 kΩ is
// "1.518987342mA", "5.606kΩ" of 5606.8 Ω is "5.6068kΩ", "1.000 ms" is
// "1 ms"); "---" when it is unknown. Its digits are Carried.
ShownValue carried(const ShownValue& shown, double value);

// A shown value taken at its word: its number in base units, and the worth
// of its last digit there ("1.52mA": 0.00152 and 0.00001); nothing for a
// text that is not a number its measure knows ("---").
struct ShownDecimal {
  ExactDecimal value;
  ExactDecimal last_digit;
};
std::optional<ShownDecimal> shown_decimal(const ShownValue& v);

// Values as shown and the symbols between them: "12V ÷ 7.9kΩ".
class Expression {
 public:
  Expression() = default;
  explicit Expression(ShownValue v) { value(std::move(v)); }

  // A value; a negative one after an operator is bracketed: "(−1.25V)".
  Expression& value(ShownValue v);
  // A symbol or a bracket, with its blanks: " ÷ ", "(", " ∙ (1 − e^(−".
  Expression& symbol(std::string text);
  // The values of `items` with `between` between them: "1kΩ + 2.2kΩ".
  Expression& joined(const std::vector<ShownValue>& items, std::string_view between);

  std::string text() const;
  // The same with each value in base units ("7900 Ω"), its number no finer
  // than its digits reach (in exponent form where it would be, and past 12
  // digits: "1.234E4 A" for 12.34kA, "1E-300 A"); nothing when a value is
  // unknown or not a number its measure knows.
  std::optional<Expression> in_base_units() const;
  // The unit prefixes of its values ("", "k", "m", "%"), counts left out.
  std::vector<std::string> prefixes() const;
  // What its digits give, worked out exactly in base units (the values,
  // whole numbers, + − ∙ ÷ /, brackets, ², e^() and √()); nothing when a value
  // is unknown or it is no arithmetic ("nearest(1.3kΩ)").
  std::optional<Bounds> exact() const;

 private:
  struct Part {
    std::string text;
    std::optional<ShownValue> value;  // a value; nothing for a symbol
  };
  std::vector<Part> parts_;
};

// One step of a working.
struct WorkedStep {
  std::string quantity;     // the table's name of what it finds ("Rtotal", "VR2"), or its symbol ("τ")
  bool listed = true;       // the table lists that quantity (τ, Imax and R2∥R3 it does not)
  std::string rule;         // in words
  std::string formula;      // in symbols: "I = V ÷ Rt"
  std::string substituted;  // the values put in: "12V ÷ 7.9kΩ"
  std::string result;       // "1.52mA" (a resistance with its carried digits), or "---"
  // The values put in do not round to the result at its last digit (they
  // were rounded themselves): the result follows "≈", not "=".
  bool approximate = false;
  std::string base_units;   // "12 V ÷ 7900 Ω = 0.00152 A" where a prefix changes; else ""
  std::string fault;        // why the result is unknown ("division by zero"); "" when it is known
};

// A check at the end of a working: a sum of the table's quantities against a
// total of the table.
struct WorkedCheck {
  std::string rule;         // "the drops add up to V"
  std::string formula;      // "VR1 + VR2 + VR3"
  std::string substituted;  // "1.52V + 3.34V + 7.14V"
  std::string total;        // the total's name: "V"
  std::string result;       // the total's text: "12V"
  // The quantities add up to the total (within the rounding of stored
  // quantities); nothing when one of them is unknown, for `reason`.
  std::optional<bool> holds;
  std::string reason;       // "VR2 is unknown" when it cannot be checked; else ""
  // The shown values' sum is not the shown total exactly, only a rounding of
  // it: "≈" (false when it cannot be checked).
  bool approximate = false;
};

struct Working {
  std::vector<WorkedStep> steps;
  std::vector<WorkedCheck> checks;
  bool empty() const { return steps.empty() && checks.empty(); }
};

// A step whose result is `result`: "≈" unless the values put in round to it;
// the base-unit line is filled in when the prefixes of the values put in and
// of the result are not all the same. A `fault` is kept only for an unknown
// result.
WorkedStep worked_step(std::string quantity, std::string rule, std::string formula, const Expression& substituted,
                       const ShownValue& result, std::string fault = "");

// A value the operands of a step name: its name in the formula and its value.
struct Operand {
  std::string name;
  double value;
};

// The fault named for an unknown result of a step over `operands`: "computed
// from the unknown Rt" when an operand is unknown, otherwise the fault of the
// result's own formula ("division by zero", "overflow"). "" for a known
// result.
std::string fault_of(const Found& result, const std::vector<Operand>& operands);

// True when `terms` add up to `total` within the rounding of stored
// quantities (10^-9 of the sum of their sizes); false when one of them
// is unknown.
bool adds_up(const std::vector<double>& terms, double total);

// Gathers the steps and checks of one working, in order.
class WorkingBuilder {
 public:
  // A step finding `quantity` (`value`, shown as `result`) from `operands`;
  // an unknown result gets its fault named (fault_of). The step, for what
  // only its caller can tell ("nearest(…)" is no arithmetic).
  WorkedStep& step(std::string quantity, std::string rule, std::string formula, const Expression& substituted,
                   const ShownValue& result, const Found& value, const std::vector<Operand>& operands = {});
  // The same for a value the table does not list (τ, Imax, R2∥R3).
  WorkedStep& unlisted_step(std::string quantity, std::string rule, std::string formula,
                            const Expression& substituted, const ShownValue& result, const Found& value,
                            const std::vector<Operand>& operands = {});
  // A check that `terms` (their names joined by " + " in the formula, their
  // values `values`) add up to the total named `total`.
  void check(std::string rule, const std::vector<std::string>& names, const std::vector<ShownValue>& terms,
             const std::vector<double>& values, std::string total, const ShownValue& total_text, double total_value);

  Working working() const { return working_; }

 private:
  Working working_;
};

// The widest line of the layout, in cells.
inline constexpr int kWorkingWidth = 78;

// The working as lines of at most `width` cells: a heading, each step as its
// number and rule, then "formula = substituted = result" ("≈" before a
// rounded result; the base-unit line and the fault below it), then the
// checks. A line too long breaks before an "=", an "≈" or an operator and goes
// on indented; never inside a value.
std::vector<std::string> working_lines(const Working& working, int width = kWorkingWidth);

// `line` (its first `indent` cells blank) broken into lines of at most `width`
// cells before " = ", " ≈ ", " + ", " − ", " ∙ " or " ÷ ", the later lines
// indented by `indent` + 4. A piece with no such place stays whole, however
// long.
std::vector<std::string> wrapped_at_operators(std::string_view line, int indent, int width);

}  // namespace voltrix
