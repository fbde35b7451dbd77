// What `voltrix solve` refuses, and the edges it accepts: every value by the
// rules of its field and the limits of its solver, a refusal naming the value
// with exit status 2 and nothing on the standard output.
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <random>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "support/hunt.h"

namespace voltrix::testing {
namespace {

// The tests here run `voltrix solve` commands through run_solve and compare the exit status and
// the texts that come back. One table lists commands with the exact refusal each must give, and a
// second lists accepted commands with one quantity of the printed table. The last test draws
// random texts around three limits and works out the due outcome itself, from two helpers that
// read the decimal text with exact rationals and count its digits. That keeps the expected side
// free of the rounding a double would bring. Each test builds its own cases, so the tests can run
// in any order.
struct Refusal {
  // One element for each word after `voltrix solve`, so an empty text or one with spaces reaches
  // the command as it stands, with no shell quoting between.
  std::vector<std::string> arguments;
  std::string message;  // the first line on the standard error, after "voltrix solve: "
};

// The expected messages are compared word for word, so a change of wording in a solver's refusal
// has to be made in this table as well.
TEST(Refusals, NameTheValueWithStatusTwo) {
  // Some rows break two rules at once, and their message fixes which one is reported.
  // 600.00000000000001 is over 600 V and also has more than 12 digits, and the limit is named; 1k
  // volts for rc is stopped at its letter before the 600 V limit comes up.
  const Refusal cases[] = {
      // The fields' reading.
      {{"series", "--find", "I", "--volts", "12x", "1k", "1k"},
       "--volts \"12x\": A voltage takes p, n, u (µ) or m"},
      {{"series", "--find", "I", "--volts", "12", "1k", "1.5u"},
       "R2 \"1.5u\": A resistance takes k, M or R"},
      {{"rc", "--volts", "10", "1k", "5k", "--count", "1"},
       "C \"5k\": A capacitance takes p, n, u (µ) or m"},
      {{"lr", "--volts", "10", "1k", "µ5", "--count", "1"},
       "L \"µ5\": Type a number and at most one letter"},
      {{"parallel", "--volts", "", "1k", "1k"},
       "--volts \"\": Type a value, then Enter"},
      {{"series", "--find", "I", "--volts", "1e309", "1k", "1k"},
       "--volts \"1e309\": The number is beyond the range of the arithmetic"},
      {{"series", "--find", "V", "--current", "1e-320", "1k", "1k"},
       "--current \"1e-320\": The number is beyond the range of the arithmetic"},
      {{"series", "--find", "I", "--volts", "1e39", "1k", "1k"}, "--volts \"1e39\": The voltage must be at most 9999 V"},
      {{"parallel", "--volts", "12", "1k", "0"}, "R2 \"0\": The resistance must be above zero"},
      {{"parallel", "--volts", "12", "0.0", "1k"}, "R1 \"0.0\": The resistance must be above zero"},
      {{"series-parallel", "--volts", "12", "1k", "1k", "-100"}, "R3 \"-100\": The resistance must be above zero"},
      {{"rc", "--volts", "10", "00", "1u", "--count", "1"}, "R \"00\": The resistance must be above zero"},
      // The solvers' limits.
      {{"series", "--find", "I", "--volts", "9999.5", "1k", "1k"}, "--volts \"9999.5\": The voltage must be at most 9999 V"},
      {{"series", "--find", "V", "--current", "10.001", "1k", "1k"}, "--current \"10.001\": The current must be at most 10 A"},
      {{"series", "--find", "Rx", "--volts", "10", "--current", "11", "1k"}, "--current \"11\": The current must be at most 10 A"},
      {{"parallel", "--volts", "600.5", "1k", "1k"}, "--volts \"600.5\": The voltage must be at most 600 V"},
      {{"series-parallel", "--volts", "601", "1k", "1k", "1k"}, "--volts \"601\": The voltage must be at most 600 V"},
      {{"rc", "--volts", "1k", "1k", "1u", "--count", "1"},
       "--volts \"1k\": A voltage takes p, n, u (µ) or m"},
      {{"lr", "--volts", "700", "1k", "1m", "--count", "1"}, "--volts \"700\": The voltage must be at most 600 V"},
      // The limits hold the decimal as typed, not the double nearest it (600).
      {{"parallel", "--volts", "600.00000000000001", "1", "1"},
       "--volts \"600.00000000000001\": The voltage must be at most 600 V"},
      {{"series", "--find", "V", "--current", "10000000000000001e-15", "1", "1"},
       "--current \"10000000000000001e-15\": The current must be at most 10 A"},
      // No more digits than a result keeps.
      {{"series", "--find", "I", "--volts", "1.374999999995", "1", "1"},
       "--volts \"1.374999999995\": voltrix solve takes at most 12 significant digits, not 13"},
      {{"parallel", "--volts", "12", "1.00000000000001k", "1k"},
       "R1 \"1.00000000000001k\": voltrix solve takes at most 12 significant digits, not 15"},
      {{"rc", "--volts", "10", "1k", "0.0000012345678901234u", "--count", "1"},
       "C \"0.0000012345678901234u\": voltrix solve takes at most 12 significant digits, not 14"},
      // Nothing of no size, or below it; no current in a series problem.
      {{"rc", "--volts", "12", "1k", "-1u", "--count", "2"}, "C \"-1u\": The capacitance must be above zero"},
      {{"rc", "--volts", "12", "1k", "0", "--count", "2"}, "C \"0\": The capacitance must be above zero"},
      {{"lr", "--volts", "12", "1k", "0.0", "--count", "2"}, "L \"0.0\": The inductance must be above zero"},
      {{"lr", "--volts", "12", "1k", "-4m7", "--count", "2"}, "L \"-4m7\": The inductance must be above zero"},
      {{"series", "--find", "Rx", "--volts", "10", "--current", "0", "1k"}, "--current \"0\": The current must be above zero"},
      {{"series", "--find", "V", "--current", "-5m", "1k", "1k"}, "--current \"-5m\": The current must be above zero"},
      // The count of time constants: a whole number from 1 to 10.
      {{"rc", "--volts", "10", "1k", "1u", "--count", "2.5"},
       "--count \"2.5\": The number of time constants is a whole number from 1 to 10"},
      {{"lr", "--volts", "10", "1k", "1m", "--count", "1e"},
       "--count \"1e\": The number of time constants is a whole number from 1 to 10"},
      {{"rc", "--volts", "10", "1k", "1u", "--count", "0"},
       "--count \"0\": The number of time constants is a whole number from 1 to 10"},
      {{"lr", "--volts", "10", "1k", "1m", "--count", "00"},
       "--count \"00\": The number of time constants is a whole number from 1 to 10"},
      {{"rc", "--volts", "10", "1k", "1u", "--count", "11"},
       "--count \"11\": The number of time constants is a whole number from 1 to 10"},
      {{"rc", "--volts", "10", "1k", "1u", "--count", "10.6"},
       "--count \"10.6\": The number of time constants is a whole number from 1 to 10"},
      {{"lr", "--volts", "10", "1k", "1m", "--count", "x"},
       "--count \"x\": The number of time constants is a whole number from 1 to 10"},
      {{"lr", "--volts", "10", "1k", "1m", "--count", ""},
       "--count \"\": The number of time constants is a whole number from 1 to 10"},
      {{"rc", "--volts", "10", "1k", "1u", "--count", "1e9"},
       "--count \"1e9\": The number of time constants is a whole number from 1 to 10"},
      // The shape of the command.
      {{}, "which problem? series, parallel, series-parallel, rc, lr, ohms, led or divider"},
      {{"star"}, "unknown problem \"star\": series, parallel, series-parallel, rc, lr, ohms, led or divider"},
      {{"series", "1k", "1k"}, "series needs --find V, I or Rx"},
      {{"series", "--find", "P", "1k", "1k"}, "--find \"P\" is refused: series solves for V, I or Rx"},
      {{"series", "--find", "I", "1k", "1k"}, "series --find I needs --volts"},
      {{"series", "--find", "Rx", "--volts", "1", "1k"}, "series --find Rx needs --current"},
      {{"series", "--find", "I", "--volts", "12", "--current", "1", "1k", "1k"},
       "--current is not an option of series --find I"},
      {{"series", "--find", "I", "--volts", "12", "1k"}, "series --find I needs 2 to 5 resistances, not 1"},
      {{"series", "--find", "V", "--current", "1", "1", "2", "3", "4", "5", "6"},
       "series --find V needs 2 to 5 resistances, not 6"},
      {{"series", "--find", "Rx", "--volts", "1", "--current", "1", "1", "2", "3", "4", "5"},
       "series --find Rx (Rx is the last resistor) needs 1 to 4 resistances, not 5"},
      {{"series-parallel", "--volts", "12", "1k", "1k"}, "series-parallel needs 3 resistances, not 2"},
      {{"rc", "--volts", "12", "1k", "--count", "2"}, "rc needs R and C, not 1 values"},
      {{"lr", "--volts", "12", "1k", "1m"}, "lr needs --count"},
      {{"parallel", "--volts", "12", "--count", "2", "1k", "1k"}, "--count is not an option of parallel"},
      {{"parallel", "--volts", "12", "--volts", "3", "1k", "1k"}, "--volts is given twice"},
      {{"parallel", "--amps", "12", "1k", "1k"}, "unknown option \"--amps\""},
      {{"parallel", "1k", "1k", "--volts"}, "--volts needs a value"},
      {{"parallel", "--json=yes", "--volts", "1", "1k", "1k"}, "--json takes no value"},
      // The technician's jobs: their shapes, every value above zero, an LED
      // below its supply, a divider's output below its input.
      {{"ohms", "--volts", "12"}, "ohms needs two of --volts, --current, --ohms and --watts, not 1"},
      {{"ohms", "--volts", "12", "--current", "1", "--ohms", "3"},
       "ohms needs two of --volts, --current, --ohms and --watts, not 3"},
      {{"ohms", "--volts", "12", "--current", "1", "5"}, "ohms takes its values after its options, not \"5\""},
      {{"ohms", "--volts", "12", "--find", "V", "--current", "1"}, "--find is not an option of ohms"},
      {{"ohms", "--volts", "12", "--current", "0"}, "--current \"0\": The current must be above zero"},
      {{"ohms", "--volts", "-12", "--current", "1"}, "--volts \"-12\": The voltage must be above zero"},
      {{"ohms", "--ohms", "0", "--current", "1"}, "--ohms \"0\": The resistance must be above zero"},
      {{"ohms", "--watts", "0", "--current", "1"}, "--watts \"0\": The power must be above zero"},
      {{"ohms", "--watts", "5k", "--ohms", "1"}, "--watts \"5k\": A power takes p, n, u (µ) or m"},
      {{"ohms", "--watts", "250mV", "--ohms", "1"}, "--watts \"250mV\": This field is in watts"},
      {{"ohms", "--volts", "12W", "--ohms", "1"}, "--volts \"12W\": This field is in volts"},
      {{"led", "--volts", "5", "--forward", "2"}, "led needs --current"},
      {{"led", "--volts", "5", "--forward", "5", "--current", "20m"},
       "--forward \"5\": The forward voltage must be below the supply voltage 5V"},
      {{"led", "--volts", "500m", "--forward", "1.8", "--current", "2m"},
       "--forward \"1.8\": The forward voltage must be below the supply voltage 500mV"},
      {{"led", "--volts", "5", "--forward", "2", "--current", "20m", "--out", "1"}, "--out is not an option of led"},
      {{"divider", "--volts", "12", "--out", "3"}, "divider needs --r1 or --r2"},
      {{"divider", "--volts", "12", "--out", "3", "--r1", "1k", "--r2", "1k"},
       "divider takes one of --r1 and --r2, not both"},
      {{"divider", "--volts", "12", "--r1", "1k"}, "divider needs --out"},
      {{"divider", "--volts", "12", "--out", "12", "--r1", "1k"},
       "--out \"12\": The output must be below the input voltage 12V"},
      {{"divider", "--volts", "12", "--out", "0", "--r1", "1k"}, "--out \"0\": The voltage must be above zero"},
      {{"divider", "--volts", "12", "--out", "3", "--r2", "-1k"}, "--r2 \"-1k\": The resistance must be above zero"},
  };
  // A wrong row does not end the loop, because the checks below are EXPECTs; one run reports every
  // row that fails.
  for (const Refusal& c : cases) {
    // This joined text serves only the failure trace. The run gets the separate arguments, so an
    // empty one, which shows here as just a space, is still passed on.
    std::string command;
    for (const std::string& a : c.arguments) command += " " + a;
    SCOPED_TRACE("voltrix solve" + command);
    const BatchRun run = run_solve(c.arguments);
    EXPECT_EQ(run.status, 2);
    // Checked apart from the status, so a run that printed part of a table and then failed with
    // status 2 is caught too.
    EXPECT_EQ(run.out, "");
    // Both lines are compared as one whole text, so a second complaint or a stray warning after
    // the first would fail the row.
    EXPECT_EQ(run.err, "voltrix solve: " + c.message + "\nTry 'voltrix solve --help'.\n");
  }
}

// The edges the fields accept: the limits themselves, zero and negative
// sources, prefix letters, µ in its three forms and the technicians'
// notation, whole counts, values written after "--" or with "=".
TEST(Refusals, TheFieldsEdgesAreAccepted) {
  // A row is one command and one quantity to look up in its table. A command with two quantities
  // worth checking stands in two rows, as parallel with 4k7 and 2R2 does for R1 and R2.
  struct Accepted {
    std::vector<std::string> arguments;
    // The quantity's name as the table prints it. An empty name marks a row that is expected to be
    // refused instead, and the loop takes another path for it.
    std::string name;
    // The text with its rounding and unit, not a number: 1.37499999999 V is accepted in full but
    // must show as "1.37V".
    std::string shown;
  };
  // Some results can be checked by hand. 100 Ω beside 300 Ω makes 75 Ω, and 12.6 V over it gives
  // 168 mA; 1 kΩ with 4.7 µF has a time constant of 4.7 ms, so t2 is 9.4 ms; an LED 0.01 V below
  // its supply at 10 mA leaves 1 Ω. The letter m means mega for a resistance, so 2m shows as
  // 2.00MΩ, but milli for a voltage or a current.
  const Accepted cases[] = {
      {{"series", "--find", "I", "--volts", "9999", "1k", "1k"}, "V", "9999.00V"},
      {{"series", "--find", "V", "--current", "10", "1", "1"}, "IT", "10.000A"},
      {{"series", "--find", "V", "--current", "5m", "1k", "1k"}, "IT", "5.00mA"},
      {{"series", "--find", "I", "--volts", "0", "1k", "1k"}, "IT", "0.00nA"},
      {{"parallel", "--volts", "600", "1k", "1k"}, "Vs", "600V"},
      {{"parallel", "--volts", "12", "4k7", "2R2"}, "R1", "4.7kΩ"},
      {{"parallel", "--volts", "12", "4k7", "2R2"}, "R2", "2.2Ω"},
      {{"parallel", "--volts", "12", "R47", "1M"}, "R1", "0.47Ω"},
      {{"parallel", "--volts", "12", "1k", "2m"}, "R2", "2.00MΩ"},
      {{"series-parallel", "--volts", "-12", "1k", "1k", "1k"}, "Vs", "-12V"},
      {{"rc", "--volts", "10", "1k", "4u7", "--count", "2"}, "C", "4.7µF"},
      {{"rc", "--volts", "10", "1k", "4u7", "--count", "2"}, "t2", "9.400 ms"},
      {{"rc", "--volts", "10", "1k", "1u", "--count", " 10 "}, "t10", "10.000 ms"},
      {{"rc", "--volts", "12", "1k", "2.2µ", "--count", "1"}, "C", "2.2µF"},
      {{"rc", "--volts", "12", "1k", "2.2μ", "--count", "1"}, "C", "2.2µF"},
      {{"rc", "--volts", "12", "1k", "2.2\xE6", "--count", "1"}, "C", "2.2µF"},  // code page 437's µ
      {{"lr", "--volts", "12", "1k", "4µ7", "--count", "1"}, "L", "4.7µH"},
      {{"parallel", "--volts", "12.6", "100", "300"}, "Vs", "12.6V"},
      {{"parallel", "--volts", "12.6", "100", "300"}, "Itotal", "168.00mA"},
      {{"parallel", "--volts", "500m", "100", "300"}, "Vs", "500mV"},
      {{"series-parallel", "--volts", "12.65", "4.75k", "999.9M", "0.47"}, "Vs", "12.65V"},
      {{"lr", "--volts", "10", "1k", "1", "--count", "1"}, "L", "1H"},
      {{"rc", "--count=1", "--volts=10", "--", "1k", "1u"}, "Vc1", "6.32V"},
      {{"series", "--find", "r", "--volts", "10", "--current", "1m", "--", "-1"}, "", ""},
      // Twelve significant digits, and zeros that write no digit.
      {{"series", "--find", "I", "--volts", "1.37499999999", "1", "1"}, "V", "1.37V"},
      {{"parallel", "--volts", "600.000000000000000000", "1", "1"}, "Vs", "600V"},
      {{"parallel", "--volts", "0.000000000000599999999999e15", "1", "1"}, "Vs", "600V"},
      // The jobs have no upper limit, and take an LED just below its supply.
      {{"ohms", "--volts=20000", "--current", "1"}, "V", "20kV"},
      {{"ohms", "--volts", "1e30", "--ohms", "1M"}, "V", "1E30V"},
      {{"ohms", "--watts", "250mW", "--ohms", "4k7Ω"}, "P", "250mW"},
      {{"led", "--volts", "3.3", "--forward", "3.29", "--current", "10m"}, "R", "1.000Ω"},
      {{"divider", "--out", "1n", "--volts", "1", "--r2", "1"}, "R1", "999.99MΩ"},
  };
  for (const Accepted& c : cases) {
    std::string command;
    for (const std::string& a : c.arguments) command += " " + a;
    SCOPED_TRACE("voltrix solve" + command);
    const BatchRun run = run_solve(c.arguments);
    if (c.name.empty()) {  // "-1" after "--" is a resistance, and refused as one
      EXPECT_EQ(run.status, 2);
      // Only a part of the error text is looked for: the point is that "-1" was taken as the value
      // of R1 and not as an unknown option.
      EXPECT_NE(run.err.find("R1 \"-1\": The resistance must be above zero"), std::string::npos) << run.err;
      // A refused command has no table to read, so the row ends before the checks that need one.
      continue;
    }
    // An ASSERT, unlike the checks of the refusals: without status 0 there is no table worth
    // reading, and the error text printed says why.
    ASSERT_EQ(run.status, 0) << run.err;
    const Table table = read_table(run.out);
    // The name must be there before the next line looks it up with at(), which fails on a missing
    // key; the whole output is printed to show what came instead.
    ASSERT_TRUE(table.shown.count(c.name)) << run.out;
    EXPECT_EQ(table.shown.at(c.name), c.shown) << run.out;
  }
}

// A decimal text (digits, an optional point, an optional exponent) times
// 10^power, exactly.
mpq_class typed_exact_value(const std::string& text, int power) {
  // The digits with the point left out, read below as one whole number. The text must hold at
  // least one digit and no prefix letter, since mpz_class throws on a string it cannot read; the
  // caller passes the number without its m.
  std::string digits;
  int decimals = 0;
  bool point = false;
  std::size_t i = 0;
  // Stops at a lowercase e or at the end of the text, and i keeps that place for reading the
  // exponent afterwards.
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] == '.') {
      point = true;
    } else {
      digits += text[i];
      if (point) ++decimals;
    }
  }
  // Each decimal dropped with the point costs one power of ten. "6.005e2" with power 0 gives the
  // digits 6005 and 2 - 3 = -1, so 6005 / 10 = 600.5; "600000.5" with power -3 gives 6000005 and
  // -3 - 1 = -4, so 600.0005.
  const int exponent = (i < text.size() ? std::stoi(text.substr(i + 1)) : 0) + power - decimals;
  mpz_class scale;
  // GMP's power function takes an unsigned exponent, so the sign is dropped here and comes back
  // below as the choice between dividing and multiplying. An exponent of 0 gives a scale of 1.
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
  // Base 10 is named because GMP's default guesses the base from the text and would take a leading
  // zero as octal.
  const mpq_class whole(mpz_class(digits, 10));
  // The division is between rationals, so nothing is cut off. Both branches are converted because
  // GMP's operators return expression types that differ, and the conditional needs one type.
  return exponent < 0 ? mpq_class(whole / scale) : mpq_class(whole * scale);
}

// The digits a decimal text writes, from its first to its last other than 0.
int typed_significant_digits(const std::string& text) {
  // The exponent's digits are not significant ones and are cut off first. With no e, find gives
  // npos and substr keeps the whole text.
  const std::string mantissa = text.substr(0, text.find('e'));
  const std::size_t first = mantissa.find_first_of("123456789");
  // A text of zeros alone writes no significant digit.
  if (first == std::string::npos) return 0;
  const std::size_t last = mantissa.find_last_of("123456789");
  int count = 0;
  // Zeros between the two ends count and the point does not: "600.5" has 4, while "600" and
  // "600.000" have 1, since their last digit other than 0 is the 6.
  for (std::size_t i = first; i <= last; ++i) count += mantissa[i] != '.' ? 1 : 0;
  return count;
}

// Texts just above, at and just below each limit, in plain digits, with the
// letter m or with an exponent, of few digits and of many: the batch refuses
// exactly those above the limit as the decimal says, and those that need more
// than 12 digits, and takes the others.
TEST(Refusals, LimitsAndDigitsHoldTheExactDecimal) {
  // One limited value and the command around it. The last element of `before` must be the option
  // that takes the value, because the expected refusal is built from it.
  struct Limit {
    std::vector<std::string> before, after;  // the command around the value
    // In whole volts or amperes, the unit the exact value is worked out in, so the two compare
    // directly.
    int limit;
    std::string reason;
  };
  // The trials pick a row by their number modulo 3, so a row added here is not reached until that
  // divisor is changed too.
  const Limit limits[] = {
      {{"parallel", "--volts"}, {"1", "1"}, 600, "The voltage must be at most 600 V"},
      {{"series", "--find", "I", "--volts"}, {"1", "1"}, 9999, "The voltage must be at most 9999 V"},
      {{"series", "--find", "V", "--current"}, {"1", "1"}, 10, "The current must be at most 10 A"},
  };
  // One generator feeds every draw, so adding, removing or moving a draw changes all later texts
  // of the same seed.
  std::mt19937 random(testing::hunt_seed(20240306));
  // From 0 to n - 1; n must be at least 1, or the distribution's range is empty.
  const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const auto digit = [&] {
    const int kind = below(10);
    // Half the digits are 0, three in ten are 9 and the rest are any digit. Runs of zeros and
    // nines keep the values close to a limit, such as 600.0009 or 599.9990.
    return kind < 5 ? '0' : kind < 8 ? '9' : static_cast<char>('0' + below(10));
  };
  const int trials = testing::problem_count(3000);
  int above = 0, too_long = 0, taken = 0;
  for (int trial = 0; trial < trials; ++trial) {
    // Takes the limits in turn, so each gets a third of the trials whatever the random draws are.
    const Limit& l = limits[trial % 3];
    // The integer part at the limit or one below, in milli-units for the letter m.
    const bool milli = below(4) == 0;
    // For 600 V this gives 600 or 599, and with the letter m 600000 or 599000, which is the same
    // voltage typed in millivolts.
    const int whole = (l.limit - below(2)) * (milli ? 1000 : 1);
    std::string fraction;
    // Ten to nineteen zeros and a digit from 1 to 9. After 600 such a text is above the limit by
    // an amount too small to see in a rounded comparison; after 599 it is within the limit but has
    // too many digits.
    if (below(3) == 0) {
      // Beyond a double's digits: the limit, then zeros and one more digit.
      fraction = std::string(static_cast<std::size_t>(10 + below(10)), '0') + static_cast<char>('1' + below(9));
    } else {
      // From 0 to 21 digits. With none, or with zeros only, the value can be exactly the limit,
      // which must be taken.
      for (int n = below(22); n > 0; --n) fraction += digit();
    }
    // The point is written only with a fraction after it, so plain whole numbers such as "600" are
    // tried too.
    std::string number = std::to_string(whole) + (fraction.empty() ? "" : "." + fraction);
    int exponent = 0;
    if (!milli && below(3) == 0) {  // the point moved into an exponent: 600.5 as 6.005e2
      // One less than the count of digits before the point: 2 for 600, 3 for 9999 and 0 for 9.
      exponent = static_cast<int>(std::to_string(whole).size()) - 1;
      // Built again from the whole part and the fraction, so the old point is not carried along. A
      // one-digit whole part gives a form such as "9.5e0", whose exponent changes nothing.
      number = number.substr(0, 1) + "." + std::to_string(whole).substr(1) + fraction + "e" + std::to_string(exponent);
    }
    const std::string text = number + (milli ? "m" : "");
    // The letter m is only in the typed text; here it becomes the power -3, so the helper sees
    // digits, point and exponent alone.
    const mpq_class value = typed_exact_value(number, milli ? -3 : 0);

    std::vector<std::string> arguments = l.before;
    arguments.push_back(text);
    arguments.insert(arguments.end(), l.after.begin(), l.after.end());
    SCOPED_TRACE(text);
    const BatchRun run = run_solve(arguments);
    // Only the line with the reason is kept, without the hint after it. An accepted command that
    // writes no error leaves an empty text here.
    const std::string refusal = run.err.substr(0, run.err.find('\n'));
    const std::string named = "voltrix solve: " + l.before.back() + " \"" + text + "\": ";
    // The limit is tested before the digits because a text can break both rules and the limit is
    // the one reported. The comparison is exact, so a value equal to the limit goes on to the
    // branches below.
    if (value > l.limit) {
      ++above;
      ASSERT_EQ(refusal, named + l.reason);
    } else if (typed_significant_digits(number) > 12) {
      // Within the limit but too long, such as 599.9999999999 with its 13 digits.
      ++too_long;
      ASSERT_EQ(refusal, named + "voltrix solve takes at most 12 significant digits, not " +
                             std::to_string(typed_significant_digits(number)));
    } else {
      ++taken;
      // Only the status is checked for these; the shown texts of accepted values are compared in
      // the table of edges above.
      ASSERT_EQ(run.status, 0) << run.err;
    }
  }
  // Each outcome has plenty of cases.
  EXPECT_GT(above, trials / 10);
  // The bounds are shares of the trials, so they hold for any number of them. They fail if a
  // change to the draws leaves one outcome almost untried, which the loop alone would not notice.
  EXPECT_GT(too_long, trials / 10);
  EXPECT_GT(taken, trials / 10);
}

}  // namespace
}  // namespace voltrix::testing
