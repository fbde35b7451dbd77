// The standard parts of a solved Rx under the series table.
#include "dc/standard_part_rows.h"

#include <cmath>
#include <string>
#include <string_view>

#include "console/cp437.h"
#include "console/video.h"
#include "engvalue/resistor_label.h"
#include "engvalue/room_text.h"
#include "engvalue/value_display.h"
#include "shell/colour_scheme.h"

namespace voltrix {
namespace {

using namespace colour;

constexpr int kFirstColumn = 37, kCells = 41;  // the panel's inside
constexpr Attribute kValue(kLightRed, kBlack);  // values as the table writes them

void blank_row(int row) { FASTWRITE(Cp437String::blanks(kCells), row, kFirstColumn, attribute::kLabel); }

// "no E12/E24 part below 1Ω" for an Rx below the series, "... above 10MΩ"
// above; `names` is "E12/E24", or the one series that has no part for it.
Cp437String outside_text(Coverage coverage, std::string_view names) {
  return utf8_to_cp437("no " + std::string(names) +
                       (coverage == Coverage::Below ? " part below 1Ω" : " part above 10MΩ"));
}

// The name of a part's series as the rows write it.
Cp437String series_text(const StandardPart& part) { return utf8_to_cp437(series_name(part.series)); }

// One part on `row`: its series, the part, the current, the change; for a
// series that has no part near Rx (only one of the two reaches as far as Rx
// beyond an end), that it has none.
void part_row(int row, const StandardPart& part) {
  if (part.nearest.coverage != Coverage::Within) {
    FASTWRITE(outside_text(part.nearest.coverage, series_name(part.series)), row, 51, attribute::kLabel);
    return;
  }
  FASTWRITE(series_text(part), row, 51, attribute::kLabel);
  FASTWRITE(FMTOHMS(part.nearest.ohms), row, 55, kValue);
  FASTWRITE(amps_text(part.current.value), row, 62, kValue);
  FASTWRITE(current_change_text(part.change.value), row, 71, kValue);
}

}  // namespace

Cp437String current_change_text(double error) {
  if (shown_as_unknown(error)) return unknown_text(kChangeRoom, kChangeRoom - 1);
  const double percent = std::fabs(static_cast<double>(error) * 100);
  const char* sign = error > 0 ? "+" : error < 0 ? "-" : "";
  // The number has the room less the sign and "%"; a change too small to
  // show a digit there takes the exponent form instead of reading zero.
  const int cells = kChangeRoom - 2;
  for (const Rung& rung : {Rung{1, 1, 2, "%"_cp}, Rung{1, 2, 1, "%"_cp}, Rung{1, 4, 0, "%"_cp}}) {
    const auto digits = rounded_in(percent, rung);
    if (!digits) continue;
    if (error != 0 && reads_zero(*digits)) break;
    return right_aligned(utf8_to_cp437(sign + *digits + "%"), kChangeRoom);
  }
  return right_aligned(utf8_to_cp437(std::string(sign) + rounded_exponent(percent, cells) + "%"), kChangeRoom);
}

int standard_part_row(int count) {
  const int first_free = count + 14;  // under the bottom rule
  return first_free + 2 <= 19 ? first_free : 7;
}

void clear_standard_parts(int count) {
  const int row = standard_part_row(count);
  blank_row(row);
  blank_row(row + 1);
}

void show_standard_parts(int count, double rx, const StandardPart& e24, const StandardPart& e12) {
  clear_standard_parts(count);
  const int row = standard_part_row(count);
  FASTWRITE("Rx=", row, 38, attribute::kLabel);
  FASTWRITE(ohms_text(rx), row, 41, kValue);
  // E12 reaches further beyond the ends than E24: when E12 has no part,
  // neither has E24.
  const Coverage coverage = e12.nearest.coverage;
  if (coverage == Coverage::Within) {
    part_row(row, e24);
    part_row(row + 1, e12);
  } else if (coverage != Coverage::Unknown) {
    FASTWRITE(outside_text(coverage, "E12/E24"), row, 51, attribute::kLabel);
  }
}

}  // namespace voltrix
