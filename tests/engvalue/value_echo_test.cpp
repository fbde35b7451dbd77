// Echoes of entered values: a table per unit, then two sweeps that read the
// echoes back: every text a picture's field accepts echoes exactly in the
// picture's room, and any value echoes true to its digits in any room.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include <cfloat>

#include <cmath>
#include <cstdlib>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/numbers.h"
#include "engvalue/value_echo.h"
#include "engvalue/value_reading.h"
#include "support/hunt.h"

namespace voltrix {
namespace {

using Echo = Cp437String (*)(double, int);

struct EchoCase {
  double value;
  int cells;
  std::string echo;  // UTF-8
};

void expect_echoes(Echo echo, const std::vector<EchoCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(cp437_to_utf8(echo(c.value, c.cells)), c.echo) << c.value << " in " << c.cells << " cells";
  }
}

TEST(ValueEcho, Volts) {
  expect_echoes(volt_echo, {
                               {12.0, 6, "12V"},
                               {600.0, 6, "600V"},
                               {0.0, 6, "0V"},
                               {-0.0, 6, "0V"},
                               {4.7, 6, "4.7V"},
                               {0.5, 6, "500mV"},
                               {0.5e-6, 6, "500nV"},
                               {-0.5e-6, 6, "-500nV"},
                               {-0.005, 6, "-5mV"},
                               {1000.0, 6, "1kV"},
                               {1e-13, 6, "0.1pV"},
                               // A smaller room: the other prefix, then fewer digits, rounded.
                               {0.5e-6, 4, ".5µV"},
                               {-0.1e-6, 5, "-.1µV"},
                               {12.5, 4, "13V"},
                               {1234.0, 4, "1kV"},
                               {999.7, 4, "1kV"},
                               {10.1e-12, 5, "10pV"},
                               {10.1e-12, 4, "10pV"},
                               {10.1e-12, 3, "###"},
                               {0.00012, 4, ".1mV"},
                               {4.7e-6, 4, "5µV"},
                               // Nothing fits.
                               {-0.1e-6, 4, "####"},
                               {12.0, 2, "##"},
                               {12.0, 0, ""},
                               {INFINITY, 5, "#####"},
                           });
}

TEST(ValueEcho, Ohms) {
  expect_echoes(ohm_echo, {
                              {4700.0, 7, "4.7kΩ"},
                              {470.0, 7, "470Ω"},
                              {2.2, 7, "2.2Ω"},
                              {0.47, 7, "0.47Ω"},
                              {0.47, 4, ".47Ω"},
                              {0.001, 7, "0.001Ω"},
                              {2e6, 7, "2MΩ"},
                              {4.7e6, 7, "4.7MΩ"},
                              {9999.0, 7, "9.999kΩ"},
                              {1001.0, 7, "1.001kΩ"},
                              {4.7e9, 7, "4700MΩ"},
                              {1.234e11, 7, "1.2E11Ω"},
                              {1e30, 7, "1E30Ω"},
                              {1e-9, 7, "1E-9Ω"},
                              {-47.0, 7, "-47Ω"},
                          });
}

TEST(ValueEcho, FaradsAndHenries) {
  expect_echoes(farad_echo, {
                                {0.002, 8, "2mF"},
                                {4.7e-7, 8, "470nF"},
                                {100e-6, 8, "100µF"},
                                {1e-16, 8, "0.0001pF"},
                                {12345.0, 8, "12.345kF"},
                                {-1234.0, 8, "-1.234kF"},
                                {1e-30, 8, "1E-30F"},
                                {1.2e-38, 8, "1.2E-38F"},
                            });
  expect_echoes(henry_echo, {
                                {0.01, 8, "10mH"},
                                {0.002, 8, "2mH"},
                                {4.7e-3, 8, "4.7mH"},
                                {1e6, 8, "1MH"},
                            });
}

// An echo read back, in UTF-8: sign, the digits with their point, an
// exponent or a prefix, the unit.
struct ReadBack {
  bool ok = false;
  std::string number;   // "-4.7e-6", for strtod and strtof
  int last_place = 0;   // the power of ten of the last digit shown
  std::string prefix;
};

ReadBack read_back(const std::string& echo, const std::string& unit) {
  static const std::regex form("^(-?)([0-9]*)(?:\\.([0-9]+))?(?:E(-?[0-9]+))?(p|n|µ|m|k|M|)(.+)$");
  std::smatch m;
  ReadBack r;
  if (!std::regex_match(echo, m, form) || m[6] != unit) return r;
  if (m[4].matched && m[5].length() > 0) return r;  // an exponent and a prefix
  const std::string whole = m[2], fraction = m[3];
  if (whole.empty() && fraction.empty()) return r;
  if (!fraction.empty() && fraction.back() == '0') return r;  // a digit the value has not
  static const std::vector<std::pair<std::string, int>> powers = {{"p", -12}, {"n", -9}, {"µ", -6}, {"m", -3},
                                                                  {"", 0},    {"k", 3},  {"M", 6}};
  int power = m[4].matched ? std::stoi(m[4].str()) : 0;
  for (const auto& [letter, p] : powers) {
    if (m[5] == letter) power += p;
  }
  r.ok = true;
  r.prefix = m[5];
  r.number = m[1].str() + (whole.empty() ? "0" : whole) + "." + fraction + "e" + std::to_string(power);
  r.last_place = power - static_cast<int>(fraction.size());
  return r;
}

struct PictureField {
  const char* name;
  EntryKind kind;
  int width;  // of the field
  Echo echo;
  int room;  // cells after "Vs=", "R=", "C=", "L="
  const char* unit;
  double limit = INFINITY;  // the solvers ask again above it
};

const PictureField kPictureFields[] = {
    {"Vs", EntryKind::Value, 3, volt_echo, 6, "V", 600},
    {"R", EntryKind::Ohms, 4, ohm_echo, 7, "Ω"},
    {"C", EntryKind::Value, 5, farad_echo, 8, "F"},
    {"L", EntryKind::Value, 4, henry_echo, 8, "H"},
    // A four-cell voltage field for the DC pictures, whose echo would need six.
    {"DC Vs", EntryKind::Value, 4, volt_echo, 6, "V", 600},
};

std::string random_field_text(std::mt19937& random, int longest) {
  static const std::string pool = "01234567890123456789..-eE pnumMkR";
  std::uniform_int_distribution<int> length(1, longest);
  std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
  std::string text;
  for (int n = length(random); n > 0; --n) text += pool[pick(random)];
  return text;
}

TEST(ValueEcho, EveryTextAFieldTakesEchoesExactlyInItsRoom) {
  std::mt19937 random(20240615);
  for (const PictureField& field : kPictureFields) {
    int echoed = 0;
    for (int i = 0; i < 20000; ++i) {
      const std::string text = random_field_text(random, field.width);
      const ValueReading reading = read_value(utf8_to_cp437(text), field.kind);
      if (!reading.accepted() || reading.value > field.limit) continue;
      ++echoed;
      const std::string echo = cp437_to_utf8(field.echo(reading.value, field.room));
      const ReadBack back = read_back(echo, field.unit);
      SCOPED_TRACE(std::string(field.name) + " \"" + text + "\" echoes \"" + echo + '"');
      ASSERT_TRUE(back.ok);
      ASSERT_LE(static_cast<int>(utf8_to_cp437(echo).size()), field.room);
      ASSERT_EQ(std::strtod(back.number.c_str(), nullptr), reading.value) << "the echo is the value computed with";
    }
    EXPECT_GT(echoed, 2000) << field.name;
  }
}

// A double of random digits and magnitude, either sign.
double random_value(std::mt19937& random) {
  // From the smallest normal double up: the readers refuse what lies below.
  std::uniform_int_distribution<int> digit_count(1, 8), digit(0, 9), exponent(-300, 300), sign(0, 1);
  std::string text = sign(random) ? "-" : "";
  for (int n = digit_count(random); n > 0; --n) text += static_cast<char>('0' + digit(random));
  text += "e" + std::to_string(exponent(random));
  return std::strtod(text.c_str(), nullptr);
}

TEST(ValueEcho, AnyValueEchoesTrueToItsDigitsInAnyRoom) {
  std::mt19937 random(20240616);
  const struct {
    Echo echo;
    const char* unit;
    std::string prefixes;
  } units[] = {{volt_echo, "V", "pnµmkM"}, {ohm_echo, "Ω", "kM"}, {farad_echo, "F", "pnµmkM"},
               {henry_echo, "H", "pnµmkM"}};
  for (int i = 0, count = testing::problem_count(20000); i < count; ++i) {
    const double value = random_value(random);
    if (std::isinf(value) || (value != 0 && std::fabs(value) < DBL_MIN)) continue;
    const int cells = std::uniform_int_distribution<int>(1, 10)(random);
    const auto& unit = units[static_cast<std::size_t>(i) % 4];
    const std::string echo = cp437_to_utf8(unit.echo(value, cells));
    std::ostringstream stated_text;
    stated_text << std::setprecision(17) << value;
    SCOPED_TRACE(stated_text.str() + " in " + std::to_string(cells) + " cells echoes \"" + echo + '"');
    ASSERT_LE(static_cast<int>(utf8_to_cp437(echo).size()), cells);
    if (echo == std::string(static_cast<std::size_t>(cells), '#')) continue;
    const ReadBack back = read_back(echo, unit.unit);
    ASSERT_TRUE(back.ok);
    ASSERT_NE(unit.prefixes.find(back.prefix), std::string::npos) << "a prefix of the unit";
    // The value against the echo: at most half a unit of the echo's last
    // digit apart (its units when it has no point, so zeros in place of
    // rounded-off digits fail).
    const long double stated = value;
    const long double shown = std::strtold(back.number.c_str(), nullptr);
    const long double half = 0.5L * std::pow(10.0L, back.last_place);
    // The echo's digits are the value's guarded to 12 significant digits
    // (ohms_digits.h), which may part them from the value by that much.
    const long double noise = 1e-11L * std::fabs(value);
    ASSERT_LE(std::fabs(stated - shown), half * (1 + 1e-9L) + noise);
    ASSERT_EQ(std::signbit(shown), value < 0);
  }
}

}  // namespace
}  // namespace voltrix
