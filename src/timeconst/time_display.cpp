// The two time ladders of the time-constant tables.
#include "timeconst/time_display.h"

#include <string>

#include "console/arith.h"
#include "console/console.h"
#include "console/cp437.h"

namespace voltrix {
namespace {

// t times a single-precision constant, rounded to single precision as the
// dialect's single arithmetic does (the product of two floats is exact in
// double, so one rounding gives the single-precision product).
float single_product(float t, float factor) {
  return to_single(static_cast<double>(t) * static_cast<double>(factor));
}

// The microsecond values are kept in double precision.
double microseconds(float t) { return static_cast<double>(t) * 1e6; }

void print_time(const std::string& picture, double value) {
  print_using(picture, value);
  print_line();
}

}  // namespace

void DISPRCTIME(float t) {
  if (t > 100.0f) {
    print_time("###.### M", to_single(static_cast<double>(t) / 60.0));
  } else if (single_product(t, 1e3f) > 999.0f) {
    print_time("###.### S", t);
  } else if (single_product(t, 1e6f) > 999.0f) {
    print_time("###.### mS", single_product(t, 1e3f));
  } else if (single_product(t, 1e9f) > 999.0f) {
    print_time("###.### µS"_cp, microseconds(t));
  } else if (single_product(t, 1e12f) > 999.0f) {
    print_time("###.### nS", single_product(t, 1e9f));
  } else if (single_product(t, 1e15f) > 999.0f) {
    print_time("###.### pS", single_product(t, 1e12f));
  }
}

void DISPLRTIME(float t) {
  if (t < 1e-9f) {
    print_time("###.### pS", single_product(t, 1e12f));
  } else if (t < 1e-6f) {
    print_time("###.### nS", single_product(t, 1e9f));
  } else if (t < 1e-3f) {
    print_time("###.### µS"_cp, microseconds(t));
  } else if (t < 1.0f) {
    print_time("###.### mS", single_product(t, 1e3f));
  } else {
    print_time("###.### S", t);
  }
}

}  // namespace voltrix
