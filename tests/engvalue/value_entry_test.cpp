// GETVALUE and GETOHMS on the scripted machine: typed keys to result, refusal,
// the caller's text and the echo the pictures would show.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "console/arith.h"
#include "console/console.h"
#include "console/cp437.h"
#include "engvalue/value_echo.h"
#include "engvalue/value_entry.h"
#include "support/scripted_machine.h"
#include "support/scripted_platform.h"

namespace voltrix {
using namespace colour;
namespace {

using testing::ScriptedMachine;

constexpr double kNoLimit = std::numeric_limits<double>::infinity();
const std::string kNotANumber = "Type a number and at most one letter";
const std::string kNotAboveZero = "The resistance must be above zero";
const std::string kOhmLetters = "A resistance takes k, M or R";

// The field a row is typed into, for its echo: each echo in the room the
// pictures give it after "Vs=", "R=", "C=" and "L=".
enum class Field { Volts, Farads, Henries, Ohms };

Cp437String echo_of(Field field, double value) {
  switch (field) {
    case Field::Volts: return volt_echo(value, 8);
    case Field::Farads: return farad_echo(value, 8);
    case Field::Henries: return henry_echo(value, 8);
    case Field::Ohms: return ohm_echo(value, 7);
  }
  return {};
}

struct Row {
  std::string typed;             // UTF-8, without the final Enter
  Field field;
  std::optional<double> number;  // the value meant (the double nearest it); nothing: refused
  std::string echo;              // UTF-8, for an accepted text; for a refused one, its reason
  std::string text = "";         // the caller's text afterwards, when it is not the typed one
  std::string notice = "";       // UTF-8: what an accepted text says it was taken as, on row 25
};

Row refused(std::string typed, Field field, std::string reason) {
  return Row{std::move(typed), field, std::nullopt, std::move(reason)};
}

// The rule of each field as the solvers give it, without the limits of the
// sources (Limits below has those).
EntryRule rule_of(Field field) {
  switch (field) {
    case Field::Volts: return EntryRule{Quantity::Voltage};
    case Field::Farads: return EntryRule{Quantity::Capacitance, kNoLimit, true};
    case Field::Henries: return EntryRule{Quantity::Inductance, kNoLimit, true};
    case Field::Ohms: break;
  }
  return EntryRule{Quantity::Resistance};
}

// The notice row, without the blanks around the reason.
std::string notice(const ScriptedMachine& m) {
  std::string row = m.text(25, 1, 80);
  row.erase(0, row.find_first_not_of(' '));
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// Counts the calls of the installed error trap while a test runs.
class Entries : public ::testing::Test {
 protected:
  const FaultHandler counting_{[this] { ++faults; }};

  // Types each row into its field at (5, 70), six cells wide. A refused text
  // chirps and shows its reason on row 25 while the field waits again, blank;
  // the 7 typed after it takes the reason away and is taken.
  void expect_rows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      SCOPED_TRACE("typed \"" + row.typed + '"');
      const std::string typed = utf8_to_cp437(row.typed).bytes();  // the keys
      const EntryRule rule = rule_of(row.field);
      std::string text = "left over";
      double result = -999.0;
      if (!row.number) {
        ScriptedMachine waiting;
        waiting.platform.type(typed + "\r").pause(1.0);  // past the chirp, to the field waiting again
        EXPECT_THROW(
            enter_quantity(rule, text,
                           {.row = 5, .column = 70, .width = 6, .foreground = kBrightWhite, .background = kBlack},
                           result),
            ScriptExhausted);
        EXPECT_EQ(notice(waiting), row.echo);
        EXPECT_EQ(waiting.platform.tones().size(), 3u) << "the refusal chirp";
        EXPECT_EQ(waiting.text(5, 69, 8), "►      ◄") << "the field opened again, blank";
        EXPECT_EQ(result, -999.0);
      }
      ScriptedMachine m;
      m.platform.type(typed + "\r" + (row.number ? "" : "7\r"));
      faults = 0;
      enter_quantity(rule, text, {.row = 5, .column = 70, .width = 6, .foreground = kBrightWhite, .background = kBlack},
                     result);
      EXPECT_TRUE(m.platform.script_empty()) << "the entry ended early";
      EXPECT_EQ(faults, 0);
      EXPECT_EQ(notice(m), row.number ? row.notice : "") << "the next key takes the reason away";
      if (row.number) {
        EXPECT_TRUE(m.platform.tones().empty()) << "nothing was refused";
        EXPECT_EQ(result, *row.number);
        EXPECT_EQ(text, row.text.empty() ? row.typed : row.text) << "the text typed, in UTF-8";
        EXPECT_EQ(cp437_to_utf8(echo_of(row.field, result)), row.echo);
      } else {
        EXPECT_EQ(result, 7.0);
        EXPECT_EQ(text, "7");
      }
    }
  }

  int faults = 0;
};

TEST_F(Entries, GetValue) {
  const Field V = Field::Volts, F = Field::Farads, H = Field::Henries;
  expect_rows({
                            // The letters, as they were.
                            {"4.7u", F, 4.7e-6, "4.7µF"},
                            {"4.7U", F, 4.7e-6, "4.7µF"},
                            {"47n", F, 47e-9, "47nF"},
                            {"10p", F, 10e-12, "10pF"},
                            {"2m", V, 0.002, "2mV"},
                            {"1e3", V, 1000, "1kV"},
                            {"1e3m", V, 1, "1V"},
                            {"0", V, 0, "0V"},
                            {"600", V, 600, "600V"},
                            // M is milli here, and the echo says so.
                            {"2M", F, 0.002, "2mF"},
                            {"2M", H, 0.002, "2mH"},
                            // No kilo letter in these fields.
                            refused("5k", F, "A capacitance takes p, n, u (µ) or m"),
                            refused("5k", H, "An inductance takes p, n, u (µ) or m"),
                            // The letter standing for the point.
                            {"4u7", F, 4.7e-6, "4.7µF"},
                            {"2n2", F, 2.2e-9, "2.2nF"},
                            {"4m7", H, 4.7e-3, "4.7mH"},
                            {"4p7", F, 4.7e-12, "4.7pF"},
                            {"-4u7", V, -4.7e-6, "-4.7µV"},
                            // A sign does not switch the letter off.
                            {"-5m", V, -0.005, "-5mV"},
                            {"+5m", V, 0.005, "5mV"},
                            // A leading point is micro-units, unless a letter says otherwise.
                            {".47", F, 0.47e-6, "470nF"},
                            {".47u", F, 0.47e-6, "470nF"},
                            // In a volt field it says so, with the other way.
                            {".5", V, 0.5e-6, "500nV", "",
                             ".5 is 0.5 µV here: a leading point means micro; type 0.5 for 0.5 V"},
                            {"-.5", V, -0.5e-6, "-500nV", "",
                             "-.5 is -0.5 µV here: a leading point means micro; type -0.5 for -0.5 V"},
                            // Where the sentence would not fit the row, "here" is left out.
                            {".12345", V, 0.12345e-6, "123.45nV", "",
                             ".12345 is 0.12345 µV: a leading point means micro; type 0.12345 for 0.12345 V"},
                            {".5m", V, 0.5e-3, "500µV"},
                            {"0.5", V, 0.5, "500mV"},
                            // Blanks before and after; the caller's text loses the leading ones.
                            {"   12", V, 12, "12V", "12"},
                            {"12  ", V, 12, "12V"},
                            {"4.7 u", F, 4.7e-6, "4.7µF"},
                            // Not a number with at most one letter the field knows.
                            refused("", V, "Type a value, then Enter"),
                            refused("   ", V, "Type a value, then Enter"),
                            refused("x5", V, kNotANumber),
                            refused("k", V, kNotANumber),
                            refused("µ5", V, kNotANumber),
                            refused("5q", V, "A voltage takes p, n, u (µ) or m"),
                            // µ is micro, in either of its characters.
                            {"5µ", F, 5 / 1e6, "5µF"},
                            {"2.2μ", F, 2.2 / 1e6, "2.2µF", "2.2µ"},  // Greek mu arrives as the micro sign
                            {"4µ7", H, 4.7 / 1e6, "4.7µH"},
                            // Nothing of no size, or below it.
                            refused("0", F, "The capacitance must be above zero"),
                            refused("-1u", F, "The capacitance must be above zero"),
                            refused("0.0", H, "The inductance must be above zero"),
                            refused("-4m7", H, "The inductance must be above zero"),
                            refused("-", V, kNotANumber),
                            refused(".", V, kNotANumber),
                            refused("1e", V, kNotANumber),
                            refused("1 2", V, kNotANumber),
                            refused("4u7u", F, kNotANumber),
                            refused("4.u7", F, kNotANumber),
                            refused("R47", V, kNotANumber),
                        });
}

TEST_F(Entries, GetOhms) {
  const Field R = Field::Ohms;
  expect_rows({
                           {"4.7k", R, 4700, "4.7kΩ"},
                           {"4.7K", R, 4700, "4.7kΩ"},
                           {"2M", R, 2e6, "2MΩ"},
                           // m is mega as M is, and says so.
                           {"2m", R, 2e6, "2MΩ", "", "2m is 2 MΩ here: m means mega; type 0.002 for 2 mΩ"},
                           {"5m", R, 5e6, "5MΩ", "", "5m is 5 MΩ here: m means mega; type 0.005 for 5 mΩ"},
                           {"4m7", R, 4.7e6, "4.7MΩ", "", "4m7 is 4.7 MΩ here: m means mega; type 0.0047 for 4.7 mΩ"},
                           {"1e-3m", R, 1e3, "1kΩ", "", "1e-3m is 1e-3 MΩ here: m means mega; type 0.000001 for 1e-3 mΩ"},
                           {"470", R, 470, "470Ω"},
                           {"  47", R, 47, "47Ω"},
                           {"1e30", R, 1e30, "1E30Ω"},
                           // Trailing blanks do not hide the letter.
                           {"10k ", R, 10000, "10kΩ"},
                           {"10 k", R, 10000, "10kΩ"},
                           // The notation printed on resistors.
                           {"4k7", R, 4700, "4.7kΩ"},
                           {"2R2", R, 2.2, "2.2Ω"},
                           {"4M7", R, 4.7e6, "4.7MΩ"},
                           {"R47", R, 0.47, "0.47Ω"},
                           {"47R", R, 47, "47Ω"},
                           // Zero in any spelling, and negatives.
                           refused("0", R, kNotAboveZero),
                           refused("00", R, kNotAboveZero),
                           refused("0.0", R, kNotAboveZero),
                           refused(" 0", R, kNotAboveZero),
                           refused("-0", R, kNotAboveZero),
                           refused("R0", R, kNotAboveZero),
                           refused("0k0", R, kNotAboveZero),
                           refused("-100", R, kNotAboveZero),
                           refused("-4k7", R, kNotAboveZero),
                           // Not a number with at most one letter the field knows.
                           refused("", R, "Type a value, then Enter"),
                           refused("abc", R, kNotANumber),
                           refused("k", R, kNotANumber),
                           refused("R", R, kNotANumber),
                           refused("1x", R, kOhmLetters),
                           refused("1.5u", R, kOhmLetters),
                           refused("4k7k", R, kNotANumber),
                       });
}

TEST(GetValue, TheValueIsTheDoubleNearestTheDecimalTyped) {
  // The letter moves the decimal point before the one rounding to a double:
  // rounding 2.2 first and dividing it by 10^6 lands one step away from the
  // double nearest 0.0000022 (and 0.3n, 0.1m, 4.7u likewise).
  struct Case {
    const char* keys;
    double number;
  };
  for (const Case c : {Case{"2.2u\r", 2.2e-6}, Case{"2u2\r", 2.2e-6}, Case{"0.3n\r", 0.3e-9},
                       Case{"0.1m\r", 0.1e-3}, Case{"4.7u\r", 4.7e-6}, Case{"4u7\r", 4.7e-6}, Case{"2m\r", 0.002},
                       Case{"1e3m\r", 1.0}, Case{".47\r", 0.47e-6}, Case{"3.3u\r", 3.3e-6}, Case{"8m2\r", 0.0082}}) {
    ScriptedMachine m;
    m.platform.type(c.keys);
    std::string text;
    double result = 0;
    GETVALUE(text, {.row = 5, .column = 70, .width = 5, .foreground = kBrightWhite, .background = kBlack}, result);
    EXPECT_EQ(result, c.number) << c.keys;
  }
  EXPECT_NE(3.3 / 1e6, 3.3e-6) << "the case above tells the two ways apart";
}

TEST(GetValue, OpensItsFieldWhereAndInTheColoursAsked) {
  ScriptedMachine m;
  m.platform.type("12\r");
  std::string text;
  double result = 0;
  GETVALUE(text, {.row = 9, .column = 60, .width = 3, .foreground = kYellow, .background = kBlue}, result);
  EXPECT_EQ(m.text(9, 59, 5), "►12 ◄");
  EXPECT_EQ(m.attribute(9, 60), Attribute(kYellow, kBlue).byte());
  EXPECT_EQ(result, 12.0);
}

TEST(GetValue, AFieldOfWidthOneTakesOneCharacter) {
  ScriptedMachine m;
  m.platform.type("34\r");
  std::string text;
  double count = 0;
  GETVALUE(text, {.row = 5, .column = 74, .width = 1, .foreground = kBrightWhite, .background = kBlack}, count);
  EXPECT_EQ(count, 3.0);
  EXPECT_EQ(text, "3");
  EXPECT_EQ(m.text(5, 73, 3), "►3◄");
  EXPECT_FALSE(m.platform.tones().empty()) << "the second digit is refused with the chirp";
}

TEST(GetOhms, AFieldOfWidthOneTakesOneCharacter) {
  ScriptedMachine m;
  m.platform.type("5k\r");
  std::string text;
  double ohms = 0;
  GETOHMS(text, {.row = 5, .column = 74, .width = 1, .foreground = kBrightWhite, .background = kBlack}, ohms);
  EXPECT_EQ(ohms, 5.0);
  EXPECT_EQ(text, "5");
}

// Counts the calls of the installed error trap for one test.
class OutOfRange : public ::testing::Test {
 protected:
  const FaultHandler counting_{[this] {
    ++faults;
    result_at_fault = result;
  }};

  int faults = 0;
  double result = -1.0;
  double result_at_fault = 0.0;
};

TEST_F(OutOfRange, GetValueRefusesThroughTheErrorTrapAndAsksAgain) {
  // Beyond a double, or below its normal numbers.
  for (const std::string typed : {"1e309", "-1e309", "1e312m", "1e-310", "1e-320"}) {
    ScriptedMachine m;
    m.platform.type(typed + "\r12\r");
    faults = 0;
    result = -1.0;
    std::string text;
    GETVALUE(text, {.row = 5, .column = 70, .width = 6, .foreground = kBrightWhite, .background = kBlack}, result);
    EXPECT_EQ(faults, 1) << typed;
    EXPECT_EQ(result_at_fault, -1.0) << "the result is written only when an entry is accepted";
    EXPECT_EQ(result, 12.0);
    EXPECT_EQ(text, "12");
    EXPECT_EQ(m.text(5, 69, 8), "►12    ◄");
  }
}

TEST_F(OutOfRange, GetOhmsRefusesThroughTheErrorTrapAndAsksAgain) {
  ScriptedMachine m;
  m.platform.type("1e309\r9e308\r4.7k\r");
  std::string text;
  GETOHMS(text, {.row = 7, .column = 57, .width = 5, .foreground = kBrightWhite, .background = kBlack}, result);
  EXPECT_EQ(faults, 2);
  EXPECT_EQ(result_at_fault, -1.0);
  EXPECT_EQ(result, 4700.0);
  EXPECT_EQ(text, "4.7k");
}

TEST_F(OutOfRange, TheLargestDoubleIsAccepted) {
  for (const std::string typed : {"1.7e308", "1e39", "2.3e-308"}) {
    ScriptedMachine m;
    m.platform.type(typed + "\r");
    std::string text;
    GETVALUE(text, {.row = 5, .column = 70, .width = 8, .foreground = kBrightWhite, .background = kBlack}, result);
    EXPECT_EQ(faults, 0) << typed;
    EXPECT_EQ(result, std::stod(typed));
  }
}

}  // namespace
}  // namespace voltrix
