// Exact arithmetic for the working's lines: rationals of exact decimals
// (console/typed_decimals.h), and closed intervals of them, so that what a
// line's printed digits give is known exactly, or within bounds far narrower
// than any digit a line shows where e^(−n) comes in.
//
// The working (working.h) writes "=" before a result only when every value
// within these bounds rounds to that result; nothing here knows of units or
// texts. Pure; never faults: a division by an interval that holds zero has no
// result.
#pragma once

#include <optional>

#include "console/typed_decimals.h"

namespace voltrix {

// over / under, under above zero; not reduced.
struct Ratio {
  ExactDecimal over;
  ExactDecimal under{false, "1", 0};
};

Ratio ratio_of(const ExactDecimal& d);
// -1, 0 or 1 as a is below, equal to or above b.
int compare(const Ratio& a, const Ratio& b);
Ratio operator+(const Ratio& a, const Ratio& b);
Ratio operator-(const Ratio& a);
Ratio operator-(const Ratio& a, const Ratio& b);
Ratio operator*(const Ratio& a, const Ratio& b);
// a / b; nothing for b = 0.
std::optional<Ratio> quotient(const Ratio& a, const Ratio& b);

// The interval [low, high], low <= high.
struct Bounds {
  Ratio low, high;
  bool exact() const { return compare(low, high) == 0; }
};

Bounds exactly(const ExactDecimal& d);
Bounds exactly(const Ratio& r);
Bounds operator+(const Bounds& a, const Bounds& b);
Bounds operator-(const Bounds& a);
Bounds operator-(const Bounds& a, const Bounds& b);
Bounds operator*(const Bounds& a, const Bounds& b);
// a / b; nothing when b holds zero.
std::optional<Bounds> quotient(const Bounds& a, const Bounds& b);
// e^x for x exactly a whole number from −10 to 0: the bounds of a
// 40-digit expansion; nothing for any other x.
std::optional<Bounds> exponential(const Bounds& x);
// √x for x at or above zero, within 10^-14 of itself or closer; nothing
// below zero or beyond what a double holds.
std::optional<Bounds> square_root(const Bounds& x);

// True when every value within `value` rounds, half away from zero, to
// `shown` at the step `unit` (above zero): what "=" before a shown result
// promises.
bool rounds_to(const Bounds& value, const ExactDecimal& shown, const ExactDecimal& unit);

}  // namespace voltrix
