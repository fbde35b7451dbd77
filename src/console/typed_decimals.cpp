// Exact sums and products of typed decimals, on digit strings.
#include "console/typed_decimals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace voltrix {
namespace {

// For an empty or all-zero string the search gives npos, which min turns into the whole length:
// "000" becomes "", the form that stands for zero.
void strip_leading_zeros(std::string& digits) { digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size())); }

// Compares two digit strings without leading zeros as whole numbers.
int compare_magnitudes(const std::string& a, const std::string& b) {
  // Without leading zeros the longer number is the larger, so "99" is below "100" although it
  // sorts after it as text. At equal lengths, text order is number order.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b) < 0 ? -1 : a == b ? 0 : 1;
}

// a + b of whole numbers as digit strings.
std::string add_magnitudes(const std::string& a, const std::string& b) {
  std::string sum;
  int carry = 0;
  // Works from the last digit, and a carry left over earns one more round: 95 + 7 pushes 2, 0, 1,
  // which is reversed to "102".
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
    const int da = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
    const int db = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
    const int d = da + db + carry;
    sum.push_back(static_cast<char>('0' + d % 10));
    carry = d / 10;
  }
  std::reverse(sum.begin(), sum.end());
  strip_leading_zeros(sum);
  return sum;
}

// a - b of whole numbers as digit strings, a >= b.
std::string subtract_magnitudes(const std::string& a, const std::string& b) {
  std::string difference;
  int borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // A column below zero borrows ten from the next: 102 - 7 pushes 5, 9, 0, giving "095" and then
    // "95". With a < b the last borrow would be lost, hence the precondition.
    int d = (a[a.size() - 1 - i] - '0') - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
    borrow = d < 0 ? 1 : 0;
    difference.push_back(static_cast<char>('0' + d + 10 * borrow));
  }
  std::reverse(difference.begin(), difference.end());
  strip_leading_zeros(difference);
  return difference;
}

}  // namespace

ExactDecimal typed_decimal(double value) {
  ExactDecimal d;
  // Infinities and NaN come out as zero too; their text has no mantissa and exponent for the steps
  // below to split.
  if (value == 0 || !std::isfinite(value)) return d;
  char text[40];
  // Without a precision, to_chars writes the fewest digits that read back as the same double, so
  // 0.1 gives "1e-01" and not its long binary expansion.
  const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
  const std::string s(static_cast<const char*>(text), end);  // "-1.2345e-03"
  const std::size_t e = s.find('e');
  d.negative = s[0] == '-';
  std::string mantissa = s.substr(d.negative ? 1 : 0, e - (d.negative ? 1 : 0));
  const std::size_t point = mantissa.find('.');
  int decimals = 0;
  if (point != std::string::npos) {
    decimals = static_cast<int>(mantissa.size() - point - 1);
    mantissa.erase(point, 1);
  }
  d.digits = mantissa;
  strip_leading_zeros(d.digits);
  // Dropping the point multiplies the mantissa by ten for each decimal, and the exponent makes up
  // for it: "-1.2345e-03" has 4 decimals, so it becomes digits 12345 with exponent -7.
  d.exponent = std::atoi(s.c_str() + e + 1) - decimals;
  return d;
}

ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b) {
  if (a.digits.empty()) return b;
  if (b.digits.empty()) return a;
  // Both on the smaller exponent.
  const int exponent = std::min(a.exponent, b.exponent);
  // Added zeros keep the value while the exponent goes down: for 1.5 + 0.25, 15e-1 becomes 150e-2,
  // and 150 + 25 gives 175e-2. The strings grow with the gap between the exponents.
  const std::string ma = a.digits + std::string(static_cast<std::size_t>(a.exponent - exponent), '0');
  const std::string mb = b.digits + std::string(static_cast<std::size_t>(b.exponent - exponent), '0');
  ExactDecimal sum;
  sum.exponent = exponent;
  if (a.negative == b.negative) {
    sum.negative = a.negative;
    sum.digits = add_magnitudes(ma, mb);
  } else {
    // subtract_magnitudes needs the larger first, and the result takes that one's sign. Equal
    // magnitudes return a fresh zero, with no sign or exponent left over.
    const int order = compare_magnitudes(ma, mb);
    if (order == 0) return ExactDecimal{};
    sum.negative = order > 0 ? a.negative : b.negative;
    sum.digits = order > 0 ? subtract_magnitudes(ma, mb) : subtract_magnitudes(mb, ma);
  }
  return sum;
}

ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b) {
  ExactDecimal negated = b;
  // This may set the sign of a zero, which does no harm: the operators and nearest_double look for
  // empty digits before they use the sign.
  negated.negative = !b.negative;
  return a + negated;
}

ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b) {
  if (a.digits.empty() || b.digits.empty()) return ExactDecimal{};
  // A product has at most as many digits as its factors together; the most significant column is
  // first.
  std::vector<int> product(a.digits.size() + b.digits.size(), 0);
  for (std::size_t i = 0; i < a.digits.size(); ++i) {
    for (std::size_t j = 0; j < b.digits.size(); ++j) {
      product[i + j + 1] += (a.digits[i] - '0') * (b.digits[j] - '0');
    }
  }
  // Columns hold sums above 9 until the carries run leftwards: 25 * 4 leaves 0, 8, 20, which
  // settles to 1, 0, 0.
  for (std::size_t k = product.size() - 1; k > 0; --k) {
    product[k - 1] += product[k] / 10;
    product[k] %= 10;
  }
  ExactDecimal out;
  out.negative = a.negative != b.negative;
  for (const int d : product) out.digits.push_back(static_cast<char>('0' + d));
  strip_leading_zeros(out.digits);
  out.exponent = a.exponent + b.exponent;
  return out;
}

double nearest_double(const ExactDecimal& value) {
  if (value.digits.empty()) return 0.0;
  const std::string text = (value.negative ? "-" : "") + value.digits + "e" + std::to_string(value.exponent);
  double out = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
  // On this error from_chars leaves `out` unchanged and does not tell which end was passed, so the
  // place of the decimal point decides: 5e400 has 1 + 400 > 0 and is infinite.
  if (result.ec == std::errc::result_out_of_range) {
    // Beyond the doubles: infinity above, zero below.
    const double huge = static_cast<int>(value.digits.size()) + value.exponent > 0 ? HUGE_VAL : 0.0;
    return value.negative ? -huge : huge;
  }
  return out;
}

}  // namespace voltrix
