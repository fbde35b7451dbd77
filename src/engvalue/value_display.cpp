// The picture operations and DISPOHMS.
#include "engvalue/value_display.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/cp437.h"
#include "engvalue/ohms_digits.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

// The pictures of one operation's three scaled bands.
struct BandPictures {
  std::string nano, micro, milli;
};

// Prints the scaled copy through the picture at (row, column) and ends the line.
void show(int row, int column, int foreground, int background, std::string_view picture, double scaled) {
  set_colour(foreground, background);
  locate(row, column);
  print_using(picture, scaled);
  print_line();
}

// Picks the scaled band of `value`; false when the value lies in none of them.
bool scaled_band(const BandPictures& pictures, float value, std::string_view& picture, double& scaled) {
  const double v = value;
  if (value < kNanoLimit) {
    picture = pictures.nano, scaled = v * 1e9;
  } else if (value < kMicroLimit) {
    picture = pictures.micro, scaled = v * 1e6;
  } else if (value < kMilliLimit) {
    picture = pictures.milli, scaled = v * 1e3;
  } else {
    return false;
  }
  return true;
}

const BandPictures& amp_pictures() {
  static const BandPictures pictures{"###.##nA", "###.##µA"_cp, "###.##mA"};
  return pictures;
}
const BandPictures& volt_pictures() {
  static const BandPictures pictures{"###.##nV", "###.##µV"_cp, "###.##mV"};
  return pictures;
}
const BandPictures& watt_pictures() {
  static const BandPictures pictures{"###.##nW", "###.##µW"_cp, "###.##mW"};
  return pictures;
}

// Places the number `text` so that its point falls in `point_column`, or as
// near after it as the number allows; a number without a point is
// right-aligned. "" when it does not fit in `width`.
std::string point_aligned(const std::string& text, int point_column, int width) {
  const std::size_t point = text.find('.');
  const int size = static_cast<int>(text.size());
  const int pad = point == std::string::npos ? width - size
                                             : std::max(0, point_column - 1 - static_cast<int>(point));
  if (pad < 0 || pad + size > width) return "";
  return std::string(static_cast<std::size_t>(pad), ' ') + text;
}

// A number of `digits` in `width` positions with its point at `point_column`
// and up to `decimals` decimals; decimals give way to whole digits, and a
// value too wide for fixed notation takes the exponent form.
std::string fitted(const OhmsDigits& digits, int point_column, int decimals, int width) {
  for (int d = decimals; d >= 0; --d) {
    std::string text = point_aligned(fixed_form(digits, d), point_column, width);
    if (!text.empty()) return text;
  }
  for (int d = 1; d >= 0; --d) {
    const std::string text = exponent_form(digits, d, true);
    if (static_cast<int>(text.size()) <= width) return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
  }
  return exponent_form(digits, 0, true);
}

}  // namespace

void DISPAMPS(int row, int column, int foreground, int background, float value) {
  std::string_view picture = "###.###A";
  double scaled = value;
  scaled_band(amp_pictures(), value, picture, scaled);
  show(row, column, foreground, background, picture, scaled);
}

void DISPVOLT(int row, int column, int foreground, int background, float value) {
  std::string_view picture = "####.##V";
  double scaled = value;
  scaled_band(volt_pictures(), value, picture, scaled);
  show(row, column, foreground, background, picture, scaled);
}

void DISPWATT(int row, int column, int foreground, int background, float value) {
  std::string_view picture = "###.###W";
  double scaled = value;
  if (!scaled_band(watt_pictures(), value, picture, scaled) && value >= 999.0f) {
    picture = "###.##kW";
    scaled = static_cast<double>(value) / 1000.0;
  }
  show(row, column, foreground, background, picture, scaled);
}

void DISPVSRC(int row, int column, int foreground, int background, float value) {
  std::string_view picture;
  double scaled = value;
  if (!scaled_band(volt_pictures(), value, picture, scaled)) {
    // Exactly 10 and exactly 100 belong to none of the open ranges.
    if (value < 10.0f) {
      picture = "#.##V    ";
    } else if (value > 10.0f && value < 100.0f) {
      picture = "##.##V   ";
    } else if (value > 100.0f && value < 1000.0f) {
      picture = "###.##V  ";
    } else {
      picture = "####.##V";
    }
  }
  show(row, column, foreground, background, picture, scaled);
}

std::string ohms_display_text(float value) {
  const auto digits = ohms_digits(value);
  if (!digits) return "";
  const int whole = static_cast<int>(digits->whole.size());
  if (whole <= 3) {
    // As many decimals as the text has, up to three; a whole number shows ".000".
    const int decimals = digits->fraction.empty() ? 3 : std::min(3, static_cast<int>(digits->fraction.size()));
    return fitted(*digits, 5, decimals, 8) + "Ω"_cp;
  }
  if (whole <= 6) return fitted(in_unit(*digits, 3), 4, 3, 7) + "kΩ"_cp;
  const OhmsDigits megohms = in_unit(*digits, 6);
  if (megohms.whole.size() == 1) return fitted(megohms, 4, 3, 7) + "MΩ"_cp;
  return fitted(megohms, 5, 2, 7) + "MΩ"_cp;
}

void DISPOHMS(int row, int column, int foreground, int background, float value) {
  const std::string text = ohms_display_text(value);
  if (!text.empty()) PLACETEXT(row, column, foreground, background, text);
}

}  // namespace voltrix
