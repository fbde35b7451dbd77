// The guarded digits of a resistance, and cutting them.
#include "engvalue/ohms_digits.h"

#include <cmath>

#include "console/numbers.h"

namespace voltrix {
namespace {

// Decimal digits as a whole part and a fraction.
OhmsDigits from_decimal(const DecimalDigits& decimal) {
  OhmsDigits d;
  // Zero arrives with no digits, so a negative zero loses its sign here.
  d.negative = decimal.negative && !decimal.digits.empty();
  const std::string& digits = decimal.digits;
  const int point = decimal.point;  // digits before the point
  const int length = static_cast<int>(digits.size());
  // Digits "47" with point -1 become the fraction "047", that is 0.047.
  if (point <= 0) {
    d.fraction = std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (point >= length) {
    // Digits "3" with point 3 regain the zeros the decimal leaves out: "300".
    d.whole = digits + std::string(static_cast<std::size_t>(point - length), '0');
  } else {
    d.whole = digits.substr(0, static_cast<std::size_t>(point));
    d.fraction = digits.substr(static_cast<std::size_t>(point));
  }
  // Zero must leave the fraction empty, whatever padding the point asked for; callers test for an
  // empty fraction to tell zero from a small value.
  if (digits.empty()) d.fraction.clear();
  return d;
}

// Where the first significant digit stands: the whole digits before the
// point, or minus the zeros after it and one (so 0.047 gives -1).
int exponent_of(const OhmsDigits& digits) {
  if (!digits.whole.empty()) return static_cast<int>(digits.whole.size()) - 1;
  // The fraction "047" has its first nonzero digit at index 1, which gives -2, as in 4.7E-2.
  return -static_cast<int>(digits.fraction.find_first_not_of('0')) - 1;
}

}  // namespace

std::optional<OhmsDigits> ohms_digits(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  return from_decimal(guard_digits(value));
}

OhmsDigits in_unit(const OhmsDigits& digits, int places) {
  OhmsDigits d;
  d.negative = digits.negative;
  std::string whole = digits.whole;
  std::string fraction = digits.fraction;
  // Each step moves one digit across the point, or a 0 once the fraction runs out. The count ends
  // at 0, so the split below then keeps the whole part as it is: 0.0047 by -3 gives "004" and "7",
  // and the leading zeros are stripped last.
  for (; places < 0; ++places) {  // the point moves right
    whole += fraction.empty() ? '0' : fraction.front();
    if (!fraction.empty()) fraction.erase(fraction.begin());
  }
  const int length = static_cast<int>(whole.size());
  if (length > places) {
    d.whole = whole.substr(0, static_cast<std::size_t>(length - places));
    d.fraction = whole.substr(static_cast<std::size_t>(length - places)) + fraction;
  } else {
    // Too few whole digits for the unit: 47 by 3 places becomes the fraction "047".
    d.fraction = std::string(static_cast<std::size_t>(places - length), '0') + whole + fraction;
  }
  while (!d.whole.empty() && d.whole.front() == '0') d.whole.erase(d.whole.begin());
  while (!d.fraction.empty() && d.fraction.back() == '0') d.fraction.pop_back();
  return d;
}

std::string fixed_form(const OhmsDigits& digits, int decimals) {
  std::string text = digits.negative ? "-" : "";
  text += digits.whole.empty() ? "0" : digits.whole;
  if (decimals > 0) {
    std::string fraction = digits.fraction.substr(0, static_cast<std::size_t>(decimals));
    // Pads only, since the cut above leaves at most `decimals` digits.
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    text += "." + fraction;
  }
  return text;
}

std::string exponent_form(const OhmsDigits& digits, int mantissa_decimals) {
  const std::string all = digits.whole + digits.fraction;
  // Needs a nonzero digit: for zero the search finds nothing and substr throws std::out_of_range.
  const std::string significant = all.substr(all.find_first_not_of('0'));
  std::string text = digits.negative ? "-" : "";
  text += significant.substr(0, 1);
  if (mantissa_decimals > 0) {
    std::string decimals = significant.substr(1, static_cast<std::size_t>(mantissa_decimals));
    decimals.resize(static_cast<std::size_t>(mantissa_decimals), '0');
    text += "." + decimals;
  }
  // Truncating the mantissa never carries, so the exponent of the uncut digits stays right.
  return text + "E" + std::to_string(exponent_of(digits));
}

std::string exponent_within(const OhmsDigits& digits, int cells) {
  // In 5 cells 4.7E12 fails as 4.700E12, 4.70E12 and 4.7E12, and ends as 4E12.
  for (int decimals = 3; decimals > 0; --decimals) {
    std::string text = exponent_form(digits, decimals);
    if (static_cast<int>(text.size()) <= cells) return text;
  }
  // Returned without a width check, so the caller has to compare its size with the cells.
  return exponent_form(digits, 0);
}

}  // namespace voltrix
