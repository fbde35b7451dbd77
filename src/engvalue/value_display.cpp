// The picture operations and DISPOHMS.
#include "engvalue/value_display.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/video.h"
#include "console/cp437.h"
#include "engvalue/ohms_digits.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

// The pictures of one operation's three scaled bands.
struct BandPictures {
  std::string nano, micro, milli;
};

// A picture and the copy of the value to print through it.
struct Scaled {
  std::string_view picture;
  double value;
};

// The scaled band `value` falls in, by strict comparison of the signed value
// with the limits in the order nano, micro, milli; nothing above them.
std::optional<Scaled> scaled_band(const BandPictures& pictures, float value) {
  const double v = value;
  if (value < kNanoLimit) return Scaled{pictures.nano, v * 1e9};
  if (value < kMicroLimit) return Scaled{pictures.micro, v * 1e6};
  if (value < kMilliLimit) return Scaled{pictures.milli, v * 1e3};
  return std::nullopt;
}

// Prints the scaled copy through its picture at (row, column) and ends the line.
void show(int row, int column, int foreground, int background, const Scaled& scaled) {
  set_colour(foreground, background);
  locate(row, column);
  print_using(scaled.picture, scaled.value);
  print_line();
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
    if (static_cast<int>(text.size()) <= width) return right_aligned(text, width);
  }
  return exponent_form(digits, 0, true);
}

}  // namespace

void DISPAMPS(int row, int column, int foreground, int background, float value) {
  show(row, column, foreground, background, scaled_band(amp_pictures(), value).value_or(Scaled{"###.###A", value}));
}

void DISPVOLT(int row, int column, int foreground, int background, float value) {
  show(row, column, foreground, background, scaled_band(volt_pictures(), value).value_or(Scaled{"####.##V", value}));
}

void DISPWATT(int row, int column, int foreground, int background, float value) {
  Scaled scaled{"###.###W", value};
  if (const auto band = scaled_band(watt_pictures(), value)) {
    scaled = *band;
  } else if (value >= 999.0f) {
    scaled = Scaled{"###.##kW", static_cast<double>(value) / 1000.0};
  }
  show(row, column, foreground, background, scaled);
}

void DISPVSRC(int row, int column, int foreground, int background, float value) {
  Scaled scaled{"####.##V", value};
  if (const auto band = scaled_band(volt_pictures(), value)) {
    scaled = *band;
  } else if (value < 10.0f) {
    scaled.picture = "#.##V    ";
  } else if (value > 10.0f && value < 100.0f) {
    scaled.picture = "##.##V   ";
  } else if (value > 100.0f && value < 1000.0f) {
    scaled.picture = "###.##V  ";
  }
  // Exactly 10, exactly 100 and 1000 on keep the four-digit picture.
  show(row, column, foreground, background, scaled);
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
  if (text.empty()) return;
  // A total is often written over the last problem's: the nine cells are
  // blanked first, so that no digit of a longer old text stands behind a
  // shorter one ("   4.7Ω" over " 470.000Ω").
  if (text.size() < 9) FASTWRITE(std::string(9, ' '), row, column, colour_attribute(foreground, background));
  PLACETEXT(row, column, foreground, background, text);
}

}  // namespace voltrix
