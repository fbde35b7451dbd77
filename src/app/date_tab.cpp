// The date tab: month name, day, year.
#include "app/date_tab.h"

#include <string>
#include <string_view>

#include "console/cp437.h"
#include "console/date_time.h"
#include "console/video.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

// The month's name with a blank on each side, for the two-digit month "01"-"12".
std::string_view month_name(std::string_view month) {
  static constexpr std::string_view names[12] = {
      " January ", " February ", " March ",     " April ",   " May ",      " June ",
      " July ",    " August ",   " September ", " October ", " November ", " December ",
  };
  // Anything but two digits gives an empty view, as does a number outside 1-12, so the index stays
  // within the twelve names: "03" makes 3 and picks names[2], " March ".
  if (month.size() != 2 || month[0] < '0' || month[0] > '9' || month[1] < '0' || month[1] > '9') return {};
  const int number = (month[0] - '0') * 10 + (month[1] - '0');
  return number >= 1 && number <= 12 ? names[number - 1] : std::string_view{};
}

}  // namespace

void DISPDATE(int row, int column, Colour foreground, Colour background, Colour bracket_foreground,
              Colour bracket_background) {
  const std::string date = date_text();  // mm-dd-yyyy
  const std::string month = date.substr(0, 2);
  const std::string year = date.substr(date.size() - 4);
  std::string day = date.substr(3, 2);
  // Both sides have two digits, so text order is number order: "05" sorts below "09" and becomes
  // "5", while "10" sorts above it and stays whole.
  if (day <= "09") day = day.substr(1);
  const std::string rest = day + ", " + year + " ";
  const std::string tab = std::string(month_name(month)) + rest;

  FASTWRITE(utf8_to_cp437(tab), row, column, Attribute(foreground, background));
  PLACETEXT(row, column - 1, bracket_foreground, bracket_background, "╡"_cp);
  // The tab is plain ASCII, so its bytes count its cells: " March 5, 2024 " has 15 and from column
  // 4 fills 4 to 18, with the brackets at 3 and 19.
  PLACETEXT(row, column + static_cast<int>(tab.size()), bracket_foreground, bracket_background, "╞"_cp);
}

}  // namespace voltrix
