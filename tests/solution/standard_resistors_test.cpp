// The E12 and E24 series against their published values, and the choice of
// the nearest value against a model of its own: the value at the least
// distance on a logarithmic scale, which is what the geometric middle between
// two neighbours divides.
#include "solution/standard_resistors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace voltrix {
namespace {

// IEC 60063, as printed.
const std::vector<std::string> kPublishedE12{"1.0", "1.2", "1.5", "1.8", "2.2", "2.7",
                                             "3.3", "3.9", "4.7", "5.6", "6.8", "8.2"};
const std::vector<std::string> kPublishedE24{"1.0", "1.1", "1.2", "1.3", "1.5", "1.6", "1.8", "2.0",
                                             "2.2", "2.4", "2.7", "3.0", "3.3", "3.6", "3.9", "4.3",
                                             "4.7", "5.1", "5.6", "6.2", "6.8", "7.5", "8.2", "9.1"};

const std::vector<std::string>& published(ESeries series) {
  return series == ESeries::E12 ? kPublishedE12 : kPublishedE24;
}

// Every value the series cover, in ohms, exact: 1.0 Ω up to 9.1 MΩ, and 10 MΩ.
std::vector<long double> covered_values(ESeries series) {
  std::vector<long double> values;
  for (int decade = 0; decade <= 6; ++decade) {
    for (const std::string& v : published(series)) values.push_back(std::stold(v) * std::pow(10.0L, decade));
  }
  values.push_back(1e7L);
  return values;
}

// The model: the covered value nearest `ohms` on a logarithmic scale.
long double nearest_by_model(long double ohms, const std::vector<long double>& values) {
  long double best = 0, best_distance = std::numeric_limits<long double>::infinity();
  for (const long double v : values) {
    const long double distance = std::fabs(std::log(ohms / v));
    if (distance < best_distance) best = v, best_distance = distance;
  }
  return best;
}

constexpr ESeries kBoth[] = {ESeries::E12, ESeries::E24};

TEST(StandardResistors, TablesAreThePublishedValues) {
  for (const ESeries series : kBoth) {
    SCOPED_TRACE(std::string(series_name(series)));
    const auto digits = series_digits(series);
    ASSERT_EQ(digits.size(), published(series).size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
      const std::string& text = published(series)[i];
      EXPECT_EQ(digits[i], (text[0] - '0') * 10 + (text[2] - '0')) << text;
    }
  }
  EXPECT_EQ(series_name(ESeries::E12), "E12");
  EXPECT_EQ(series_name(ESeries::E24), "E24");
}

// Every value of every decade from 1 Ω to 10 MΩ is its own nearest, as the
// double nearest its decimal.
TEST(StandardResistors, EveryValueOfEveryDecadeIsItsOwnNearest) {
  for (const ESeries series : kBoth) {
    for (const long double v : covered_values(series)) {
      const NearestStandard nearest = nearest_standard(static_cast<double>(v), series);
      EXPECT_EQ(nearest.coverage, Coverage::Within) << static_cast<double>(v);
      EXPECT_EQ(nearest.ohms, static_cast<double>(v)) << static_cast<double>(v);
    }
  }
}

// The doubles on either side of the geometric middle of two neighbours (the
// last value of a decade and the next decade's 1.0 included) choose the
// neighbour on their side.
TEST(StandardResistors, GeometricMiddlesDivideNeighbours) {
  for (const ESeries series : kBoth) {
    const std::vector<long double> values = covered_values(series);
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
      const long double lower = values[i], upper = values[i + 1];
      const long double middle = std::sqrt(lower * upper);
      double below = static_cast<double>(middle);
      while (static_cast<long double>(below) >= middle) below = std::nextafter(below, 0.0);
      double above = std::nextafter(below, std::numeric_limits<double>::infinity());
      while (static_cast<long double>(above) <= middle) above = std::nextafter(above, 1e30);
      SCOPED_TRACE(std::string(series_name(series)) + " between " + std::to_string(static_cast<double>(lower)) +
                   " and " + std::to_string(static_cast<double>(upper)));
      EXPECT_EQ(nearest_standard(below, series).ohms, static_cast<double>(lower));
      EXPECT_EQ(nearest_standard(above, series).ohms, static_cast<double>(upper));
    }
  }
}

TEST(StandardResistors, OutsideTheSeriesSaysWhere) {
  struct Case {
    double ohms;
    Coverage coverage;
    double nearest;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {0.0, Coverage::Below, 0},
      {-5.0, Coverage::Below, 0},
      {0.5, Coverage::Below, 0},
      {std::nextafter(1.0, 0.0), Coverage::Within, 1.0},
      {1.0, Coverage::Within, 1.0},
      {1e7, Coverage::Within, 1e7},
      {9.6e6, Coverage::Within, 1e7},
      {std::nextafter(1e7, 1e30), Coverage::Within, 1e7},
      {3e38, Coverage::Above, 0},
      {std::numeric_limits<double>::infinity(), Coverage::Above, 0},
      {nan, Coverage::Unknown, 0},
  };
  for (const ESeries series : kBoth) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.ohms);
      const NearestStandard nearest = nearest_standard(c.ohms, series);
      EXPECT_EQ(nearest.coverage, c.coverage);
      EXPECT_EQ(nearest.ohms, c.nearest);
    }
  }
}

// Beyond the ends, the end part is offered while Rx lies within its
// tolerance of it: 5 % for E24, 10 % for E12, the limits included.
TEST(StandardResistors, EndPartsReachAsFarAsTheirTolerance) {
  struct Case {
    double ohms;
    Coverage e24, e12;
    double nearest;  // of the series that has one
  };
  const Case cases[] = {
      {0.99, Coverage::Within, Coverage::Within, 1.0},
      {0.95, Coverage::Within, Coverage::Within, 1.0},
      {0.949999999999, Coverage::Below, Coverage::Within, 1.0},
      {0.9, Coverage::Below, Coverage::Within, 1.0},
      {0.899999999999, Coverage::Below, Coverage::Below, 0},
      {10.01e6, Coverage::Within, Coverage::Within, 1e7},
      {10.5e6, Coverage::Within, Coverage::Within, 1e7},
      {10.500001e6, Coverage::Above, Coverage::Within, 1e7},
      {11e6, Coverage::Above, Coverage::Within, 1e7},
      {11.000001e6, Coverage::Above, Coverage::Above, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ohms);
    const NearestStandard e24 = nearest_standard(c.ohms, ESeries::E24);
    const NearestStandard e12 = nearest_standard(c.ohms, ESeries::E12);
    EXPECT_EQ(e24.coverage, c.e24);
    EXPECT_EQ(e12.coverage, c.e12);
    if (c.e24 == Coverage::Within) {
      EXPECT_EQ(e24.ohms, c.nearest);
    }
    if (c.e12 == Coverage::Within) {
      EXPECT_EQ(e12.ohms, c.nearest);
    }
  }
  EXPECT_EQ(series_tolerance(ESeries::E24), 0.05);
  EXPECT_EQ(series_tolerance(ESeries::E12), 0.10);
}

// Random resistances over the whole range, evenly on a logarithmic scale,
// against the model (away from the middles, where the model's own rounding
// could decide).
TEST(StandardResistors, NearestAgreesWithTheModel) {
  std::mt19937 random(60063);
  std::uniform_real_distribution<double> exponent(0.0, 7.0);
  const std::vector<long double> e12 = covered_values(ESeries::E12), e24 = covered_values(ESeries::E24);
  for (int trial = 0; trial < 20000; ++trial) {
    const double ohms = static_cast<double>(std::pow(10.0, exponent(random)));
    for (const ESeries series : kBoth) {
      const long double model = nearest_by_model(ohms, series == ESeries::E12 ? e12 : e24);
      const NearestStandard nearest = nearest_standard(ohms, series);
      ASSERT_EQ(nearest.coverage, Coverage::Within) << ohms;
      const long double chosen = nearest.ohms;
      if (static_cast<double>(model) != nearest.ohms) {
        // Only a tie of the model's own rounding may differ.
        EXPECT_NEAR(static_cast<double>(std::fabs(std::log(ohms / model)) - std::fabs(std::log(ohms / chosen))), 0,
                    1e-12)
            << ohms << " chose " << nearest.ohms << ", the model " << static_cast<double>(model);
      }
    }
  }
}

}  // namespace
}  // namespace voltrix
