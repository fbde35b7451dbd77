// The notices of values taken in a meaning the user may not have meant.
#include "engvalue/entry_notice.h"

#include <string>

#include "console/cp437.h"

namespace voltrix {
namespace {

Cp437Text trimmed(Cp437Text text) {
  const std::size_t first = text.view().find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return text.substr(first, text.view().find_last_not_of(' ') - first + 1);
}

// The number as typed with a 0 before its leading point: -.5 gives -0.5.
std::string with_zero_before_point(const std::string& number) {
  std::string out = number;
  out.insert(out.find('.'), "0");
  return out;
}

// A sentence of the form "T is X here: ...", `text` as typed and the rest in
// UTF-8, without "here" where the whole would not fit the bottom row.
Cp437String sentence(Cp437Text text, const std::string& understood, const std::string& rest) {
  Cp437String whole = text + utf8_to_cp437(" is " + understood + " here: " + rest);
  if (whole.size() <= kNoticeCells) return whole;
  return text + utf8_to_cp437(" is " + understood + ": " + rest);
}

// A decimal as plain digits ("0.0047", "1500"), or in exponent form ("1e-30",
// "4.7e21") where the plain digits would run past 15 places.
std::string decimal_digits_text(const DecimalDigits& value) {
  const std::string sign = value.negative && !value.digits.empty() ? "-" : "";
  if (value.digits.empty()) return "0";
  const int length = static_cast<int>(value.digits.size());
  if (value.point < -5 || value.point > 15) {
    // d.ddd × 10^(point - 1)
    std::string out = sign + value.digits.substr(0, 1);
    if (length > 1) out += "." + value.digits.substr(1);
    return out + "e" + std::to_string(value.point - 1);
  }
  if (value.point <= 0) return sign + "0." + std::string(static_cast<std::size_t>(-value.point), '0') + value.digits;
  if (value.point >= length) {
    return sign + value.digits + std::string(static_cast<std::size_t>(value.point - length), '0');
  }
  return sign + value.digits.substr(0, static_cast<std::size_t>(value.point)) + "." +
         value.digits.substr(static_cast<std::size_t>(value.point));
}

}  // namespace

Cp437String entry_notice(Cp437Text text, const ValueReading& reading, Quantity quantity) {
  if (!reading.accepted()) return {};
  const Cp437Text typed = trimmed(text);
  if ((quantity == Quantity::Voltage || quantity == Quantity::Current) && reading.leading_point &&
      reading.letter == '\0') {
    const std::string unit = quantity == Quantity::Voltage ? "V" : "A";
    const std::string plain = with_zero_before_point(reading.number);
    return sentence(typed, plain + " µ" + unit,
                    "a leading point means micro; type " + plain + " for " + plain + " " + unit);
  }
  if (quantity == Quantity::Resistance && reading.letter == 'm') {
    std::string number = reading.number;
    if (!number.empty() && number.back() == '.') number.pop_back();
    DecimalDigits milliohms = reading.exact;  // in ohms; the same number in milliohms is 10^9 smaller
    milliohms.point -= 9;
    return sentence(typed, number + " MΩ",
                    "m means mega; type " + decimal_digits_text(milliohms) + " for " + number + " mΩ");
  }
  return {};
}

}  // namespace voltrix
