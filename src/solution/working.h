// The working of a solved problem as data: the ordered steps a student
// follows from the given values to every quantity of the table, and the
// checks that close it; and the one text layout of that working, in lines of
// at most 78 cells.
//
// A step has a rule in words ("one current flows through every resistor"),
// its formula in symbols ("I = V ÷ Rt"), the expression with the values put in
// ("12V ÷ 7.900kΩ"), each value with its unit as it was understood, and the
// result with the digits the table shows ("1.52mA"). Where a prefix changes
// between the values put in and the result, the step also says it in base
// units ("12 V ÷ 7900 Ω = 0.00152 A"). An unknown result is the table's
// marker "---", with its fault named.
//
// Nothing here computes a quantity or formats a number: every value comes in
// as the text a display operation made of it (value_display.h, value_echo.h,
// resistor_label.h, timeconst/time_display.h); this module only moves the
// point of those digits for the base-unit line. The problems' workings are
// built over their solutions in dc/dc_working.h and timeconst/tc_working.h;
// the batch front end writes them, and a screen can show the same lines. All
// texts are UTF-8. Nothing here prints.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/cp437_text.h"
#include "solution/found.h"

namespace voltrix {

// What a value of a step measures: how its unit reads in base units.
enum class Measure { Volts, Amps, Watts, Ohms, Farads, Henries, Seconds, Percent, Number };

// A value as a display showed it, UTF-8 and without its room's blanks
// ("4.75kΩ", "1.000 mS", "+1.01%", "---").
struct ShownValue {
  std::string text;
  Measure measure = Measure::Number;
};

// The UTF-8 text of a display's room, without its blanks.
std::string shown_text(Cp437Text room);

// The room a given value is echoed in when it is put into a step: wide
// enough for every digit it has ("4.75kΩ", never the resistor label "4.7kΩ").
inline constexpr int kEchoInFull = 16;

// Values as shown and the symbols between them: "12V ÷ 7.900kΩ".
class Expression {
 public:
  Expression() = default;
  explicit Expression(ShownValue v) { value(std::move(v)); }

  Expression& value(ShownValue v);
  // A symbol or a bracket, with its blanks: " ÷ ", "(", " ∙ (1 − e^(−".
  Expression& symbol(std::string text);
  // The values of `items` with `between` between them: "1kΩ + 2.2kΩ".
  Expression& joined(const std::vector<ShownValue>& items, std::string_view between);

  std::string text() const;
  // The same with each value in base units ("7900 Ω"); nothing when a value
  // is unknown or not a number its measure knows.
  std::optional<std::string> in_base_units() const;
  // The unit prefixes of its values ("", "k", "m", "%"), counts left out.
  std::vector<std::string> prefixes() const;

 private:
  struct Part {
    std::string text;
    std::optional<Measure> measure;  // a value; nothing for a symbol
  };
  std::vector<Part> parts_;
};

// One step of a working.
struct WorkedStep {
  std::string quantity;     // the table's name of what it finds ("Rtotal", "VR2"), or its symbol ("τ")
  bool listed = true;       // the table lists that quantity (τ, Imax and R2∥R3 it does not)
  std::string rule;         // in words
  std::string formula;      // in symbols: "I = V ÷ Rt"
  std::string substituted;  // the values put in: "12V ÷ 7.900kΩ"
  std::string result;       // the table's text: "1.52mA", or "---"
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
  std::string result;       // the total's text: "12.00V"
  bool holds = false;       // the values add up to the total (false when one is unknown)
};

struct Working {
  std::vector<WorkedStep> steps;
  std::vector<WorkedCheck> checks;
  bool empty() const { return steps.empty() && checks.empty(); }
};

// A step whose result is `result`: the base-unit line is filled in when the
// prefixes of the values put in and of the result are not all the same. A
// `fault` is kept only for an unknown result.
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
  // an unknown result gets its fault named (fault_of).
  void step(std::string quantity, std::string rule, std::string formula, const Expression& substituted,
            const ShownValue& result, const Found& value, const std::vector<Operand>& operands = {});
  // The same for a value the table does not list (τ, Imax, R2∥R3).
  void unlisted_step(std::string quantity, std::string rule, std::string formula, const Expression& substituted,
                     const ShownValue& result, const Found& value, const std::vector<Operand>& operands = {});
  // A check that `terms` (their names joined by " + " in the formula) add up
  // to the total named `total`.
  void check(std::string rule, const std::vector<std::string>& names, const std::vector<ShownValue>& terms,
             const std::vector<double>& values, std::string total, const ShownValue& total_text, double total_value);

  Working working() const { return working_; }

 private:
  Working working_;
};

// The widest line of the layout, in cells.
inline constexpr int kWorkingWidth = 78;

// The working as lines of at most `width` cells: a heading, each step as its
// number and rule, then "formula = substituted = result" (the base-unit line
// and the fault below it), then the checks. A line too long breaks before an
// "=" or an operator and goes on indented; never inside a value.
std::vector<std::string> working_lines(const Working& working, int width = kWorkingWidth);

// `line` (its first `indent` cells blank) broken into lines of at most `width`
// cells before " = ", " + ", " − ", " ∙ " or " ÷ ", the later lines indented
// by `indent` + 4. A piece with no such place stays whole, however long.
std::vector<std::string> wrapped_at_operators(std::string_view line, int indent, int width);

}  // namespace voltrix
