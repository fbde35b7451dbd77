// The change a standard part makes to the current of a solved Rx, held
// against exact arithmetic: the JSON's ratio is the exact change
// (V - I * (the entered + part)) / (I * (the entered + part)) at its 12
// significant digits, not one computed from the rounded Rx; and a change that
// is not zero never reads zero.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/json_reader.h"
#include "support/hunt.h"

namespace voltrix::testing {
namespace {

// The exact value of a decimal literal ("0.0416666666667", "-5e-13", "1300").
mpq_class decimal_value(const std::string& text) {
  std::size_t at = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++at;
  mpz_class digits = 0;
  long exponent = 0;
  bool point = false;
  for (; at < text.size() && text[at] != 'e' && text[at] != 'E'; ++at) {
    if (text[at] == '.') {
      point = true;
      continue;
    }
    digits = digits * 10 + (text[at] - '0');
    if (point) --exponent;
  }
  if (at < text.size()) exponent += std::stol(text.substr(at + 1));
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
  mpq_class value = exponent < 0 ? mpq_class(digits, scale) : mpq_class(digits * scale);
  value.canonicalize();
  return negative ? mpq_class(-value) : value;
}

// Half a unit of the 12th significant digit of `value` (not zero).
mpq_class half_unit_of_twelve_digits(const mpq_class& value) {
  mpq_class size = abs(value), unit = 1;
  while (size >= 1) size /= 10, unit *= 10;
  while (size < mpq_class(1, 10)) size *= 10, unit /= 10;
  for (int i = 0; i < 12; ++i) unit /= 10;
  return unit / 2;
}

const Json* quantity(const Json& report, const std::string& name) {
  for (const Json& q : report["quantities"].items) {
    if (q["name"].text == name) return &q;
  }
  return nullptr;
}

TEST(PartChange, TheJsonRatioIsTheExactChangeAtItsDigits) {
  // Typed values: round textbook ones and values a hair from a part.
  const std::vector<std::string> volts = {"10", "12", "5", "9", "24", "1.5", "230", "3.3"};
  const std::vector<std::string> currents = {"3m", "1m", "250u", "20m", "7m", "1.1m", "33u"};
  const std::vector<std::string> resistors = {"1k", "1k", "2.2k", "470", "1e-8", "10", "4.7k", "100"};
  std::mt19937_64 random(hunt_seed(20270104));
  const auto pick = [&](const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
  };
  int checked_parts = 0;
  for (int n = 0; n < problem_count(400); ++n) {
    std::vector<std::string> args = {"series", "--json", "--find", "Rx", "--volts", pick(volts), "--current",
                                     pick(currents)};
    const int entered = std::uniform_int_distribution<int>(1, 3)(random);
    std::vector<std::string> typed;
    for (int k = 0; k < entered; ++k) typed.push_back(pick(resistors));
    args.insert(args.end(), typed.begin(), typed.end());
    const BatchRun run = run_solve(args);
    if (run.status != 0) continue;  // impossible, or a part out of reach
    const std::optional<Json> report = JsonReader::read(run.out);
    ASSERT_TRUE(report) << run.out;
    const mpq_class v = decimal_value((*quantity(*report, "V"))["value"].literal);
    const mpq_class i = decimal_value((*quantity(*report, "IT"))["value"].literal);
    mpq_class known = 0;
    for (int k = 1; k <= entered; ++k) known += decimal_value((*quantity(*report, "R" + std::to_string(k)))["value"].literal);
    for (const std::string series : {"E24", "E12"}) {
      const Json* part = quantity(*report, series);
      if (part == nullptr) continue;
      const mpq_class fitted = known + decimal_value((*part)["value"].literal);
      const mpq_class exact = (v - i * fitted) / (i * fitted);
      const Json& change = (*quantity(*report, "change(" + series + ")"));
      SCOPED_TRACE(run.out);
      if (exact == 0) {
        EXPECT_EQ(decimal_value(change["value"].literal), 0);
      } else {
        const mpq_class shown = decimal_value(change["value"].literal);
        EXPECT_LE(abs(shown - exact), half_unit_of_twelve_digits(exact) * mpq_class(1001, 1000))
            << series << ": " << change["value"].literal;
        for (const char* zero : {"0.00%", "+0.00%", "-0.00%"}) EXPECT_NE(change["text"].text, zero);
      }
      ++checked_parts;
    }
  }
  EXPECT_GT(checked_parts, 0);
}

}  // namespace
}  // namespace voltrix::testing
