// The field's own unit after a value, as one table: each form typed into its
// six-cell field on the screen and given to `voltrix solve`. A form taken
// means what the same text without its unit means; a form refused gives the
// same reason in both. The unit counts against the field's six cells, so a
// longer form is the batch's alone.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "console/cp437.h"
#include "engvalue/value_entry.h"
#include "shell/field_limits.h"
#include "support/scripted_machine.h"

namespace voltrix::testing {
// Its own namespace: the test programs compile in unity batches.
namespace typed_units {
namespace {

enum class Field { Volts, Amperes, Farads, Henries, Ohms };

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

EntryRule rule_of(Field field) {
  switch (field) {
    case Field::Volts: return EntryRule{Quantity::Voltage, kSupplyVoltageLimit};
    case Field::Amperes: return EntryRule{Quantity::Current, kSeriesCurrentLimit, true};
    case Field::Farads: return EntryRule{Quantity::Capacitance, kNoLimit, true};
    case Field::Henries: return EntryRule{Quantity::Inductance, kNoLimit, true};
    case Field::Ohms: break;
  }
  return EntryRule{Quantity::Resistance};
}

// A command that takes `value` in the field, and the name a refusal gives it.
struct Command {
  std::vector<std::string> arguments;
  std::string name;
};

Command command_with(Field field, const std::string& value) {
  switch (field) {
    case Field::Volts: return {{"parallel", "--volts", value, "1k", "1k"}, "--volts"};
    case Field::Amperes: return {{"series", "--find", "V", "--current", value, "1k", "1k"}, "--current"};
    case Field::Farads: return {{"rc", "--volts", "10", "1k", value, "--count", "1"}, "C"};
    case Field::Henries: return {{"lr", "--volts", "10", "1k", value, "--count", "1"}, "L"};
    case Field::Ohms: break;
  }
  return {{"parallel", "--volts", "10", value, "1k"}, "R1"};
}

struct Form {
  Field field;
  std::string typed;                // UTF-8
  std::optional<std::string> bare;  // taken: the same value without its unit; refused: nothing
  std::string reason = "";          // refused: why, on the screen and after the batch's name
};

Form refused(Field field, std::string typed, std::string reason) {
  return Form{field, std::move(typed), std::nullopt, std::move(reason)};
}

const Field V = Field::Volts, A = Field::Amperes, F = Field::Farads, H = Field::Henries, R = Field::Ohms;

const std::vector<Form> kForms{
    {V, "12V", "12"},
    {V, "12v", "12"},
    {V, "500mV", "500m"},
    {V, "12.6V", "12.6"},
    {V, "12 V", "12"},
    {V, "5MV", "5M"},  // M is milli in a volt field, unit or not
    refused(V, "12A", "This field is in volts"),
    refused(V, "12Ω", "This field is in volts"),
    refused(V, "1.5kV", "A voltage takes p, n, u (µ) or m"),  // k is no volt prefix
    {A, "20mA", "20m"},
    {A, "2A", "2"},
    {A, ".5A", ".5"},  // still micro, with its notice
    refused(A, "20mV", "This field is in amperes"),
    {F, "2.2uF", "2.2u"},
    {F, "2.2µF", "2.2u"},
    {F, "470pF", "470p"},
    {F, "10nf", "10n"},
    {F, "4u7F", "4u7"},
    refused(F, "2.2uH", "This field is in farads"),
    {H, "10mH", "10m"},
    {H, "1H", "1"},
    {H, "47uH", "47u"},
    refused(H, "10mF", "This field is in henries"),
    {R, "4k7Ω", "4k7"},
    {R, "4.7kΩ", "4.7k"},
    {R, "100Ω", "100"},
    {R, "100R", "100"},
    {R, "2R2", "2.2"},
    {R, "4k7ohm", "4k7"},
    {R, "4.7kohm", "4.7k"},  // seven characters: the batch's only
    {R, "100 ohm", "100"},   // the batch's only
    {R, "R47Ω", "0.47"},
    refused(R, "4.7kV", "This field is in ohms"),
    refused(R, "1h", "This field is in ohms"),
};

std::string describe(const Form& form) { return form.typed + (form.bare ? " taken" : " refused"); }

// Row 25 without the blanks around what it says.
std::string notice_row(const ScriptedMachine& m) {
  std::string row = m.text(25, 1, 80);
  row.erase(0, row.find_first_not_of(' '));
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

double screen_value(const EntryRule& rule, const std::string& typed) {
  ScriptedMachine m;
  m.platform.type((utf8_to_cp437(typed) + "\r").bytes());
  std::string text;
  double value = -1;
  enter_quantity(rule, text,
                 {.row = 5,
                  .column = 70,
                  .width = kValueFieldCells,
                  .foreground = colour::kBrightWhite,
                  .background = colour::kBlack},
                 value);
  return value;
}

TEST(TypedUnits, TheFieldTakesItsOwnUnitOnTheScreen) {
  for (const Form& form : kForms) {
    SCOPED_TRACE(describe(form));
    const Cp437String keys = utf8_to_cp437(form.typed);
    const EntryRule rule = rule_of(form.field);
    if (keys.size() > static_cast<std::size_t>(kValueFieldCells)) {
      // The unit counts against the six cells like any character.
      ScriptedMachine m;
      m.platform.type(keys.bytes()).pause(1.0);
      std::string text;
      double value = -1;
      EXPECT_THROW(enter_quantity(rule, text,
                                  {.row = 5,
                                   .column = 70,
                                   .width = kValueFieldCells,
                                   .foreground = colour::kBrightWhite,
                                   .background = colour::kBlack},
                                  value),
                   ScriptExhausted);
      EXPECT_EQ(notice_row(m), "This field holds 6 characters");
      continue;
    }
    ScriptedMachine m;
    std::string text;
    double value = -1;
    if (form.bare) {
      m.platform.type((keys + "\r").bytes());
      enter_quantity(rule, text,
                     {.row = 5,
                      .column = 70,
                      .width = kValueFieldCells,
                      .foreground = colour::kBrightWhite,
                      .background = colour::kBlack},
                     value);
      EXPECT_EQ(value, screen_value(rule, *form.bare));
      EXPECT_EQ(text, form.typed) << "the caller's text keeps the unit, in UTF-8";
      EXPECT_TRUE(m.platform.tones().empty()) << "nothing was refused";
    } else {
      m.platform.type((keys + "\r").bytes()).pause(1.0);  // past the chirp, to the field waiting again
      EXPECT_THROW(enter_quantity(rule, text,
                                  {.row = 5,
                                   .column = 70,
                                   .width = kValueFieldCells,
                                   .foreground = colour::kBrightWhite,
                                   .background = colour::kBlack},
                                  value),
                   ScriptExhausted);
      EXPECT_EQ(notice_row(m), form.reason);
      EXPECT_EQ(value, -1);
    }
  }
}

TEST(TypedUnits, TheBatchTakesTheSameForms) {
  for (const Form& form : kForms) {
    SCOPED_TRACE(describe(form));
    const Command command = command_with(form.field, form.typed);
    const BatchRun run = run_solve(command.arguments);
    if (form.bare) {
      ASSERT_EQ(run.status, 0) << run.err;
      const BatchRun bare = run_solve(command_with(form.field, *form.bare).arguments);
      ASSERT_EQ(bare.status, 0) << bare.err;
      EXPECT_EQ(read_table(run.out).shown, read_table(bare.out).shown);
    } else {
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
                "voltrix solve: " + command.name + " \"" + form.typed + "\": " + form.reason);
    }
  }
}

}  // namespace
}  // namespace typed_units
}  // namespace voltrix::testing
