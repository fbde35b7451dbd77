// FMTOHMS: the six-character resistor label.
#include "engvalue/format1.h"

#include "console/cp437.h"
#include "engvalue/ohms_digits.h"

namespace voltrix {
namespace {

// The number with up to `decimals` decimals in at most `width` characters (the
// sign counting only when `sign_counts`), or "" when even the whole part is
// too wide.
std::string fixed_within(const OhmsDigits& digits, int decimals, int width, bool sign_counts) {
  const int sign = digits.negative && !sign_counts ? 1 : 0;
  for (int d = decimals; d >= 0; --d) {
    std::string text = fixed_form(digits, d);
    if (static_cast<int>(text.size()) - sign <= width) return text;
  }
  return "";
}

// Ω: at most four characters besides the sign, every fraction digit that fits.
std::string ohms_label(const OhmsDigits& digits) {
  const std::string text = fixed_within(digits, static_cast<int>(digits.fraction.size()), 4, false);
  return right_aligned(text, 5) + "Ω"_cp;
}

// kΩ and MΩ: four characters, sign included; the short exponent form when the
// whole part alone does not fit.
std::string scaled_label(const OhmsDigits& digits, const std::string& unit) {
  const std::size_t whole = digits.whole.size();
  const int decimals = unit == "k" ? (whole <= 2 ? 1 : 0) : (whole == 1 ? 2 : whole == 2 ? 1 : 0);
  std::string text = fixed_within(digits, decimals, 4, true);
  if (text.empty()) text = exponent_form(digits, 0, false);
  return right_aligned(text, 4) + unit + "Ω"_cp;
}

}  // namespace

std::string FMTOHMS(float value) {
  const auto digits = ohms_digits(value);
  if (!digits) return std::string(6, ' ');
  const std::size_t whole = digits->whole.size();
  if (whole <= 3) return ohms_label(*digits);
  if (whole <= 6) return scaled_label(in_unit(*digits, 3), "k");
  const std::string megohms = scaled_label(in_unit(*digits, 6), "M");
  // Only a minus sign in front of 10^10 MΩ and more overruns the six cells
  // (it would write into the picture); the ohms' own exponent still fits.
  if (megohms.size() > 6) return exponent_form(*digits, 0, false) + "Ω"_cp;
  return megohms;
}

void FMTOHMS(float value, std::string& text) { text = FMTOHMS(value); }

}  // namespace voltrix
