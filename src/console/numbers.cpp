// Placeholder number formatting, to be replaced by the full rules.
#include "console/numbers.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace voltrix {

std::string decimal_text(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
  std::string text = buffer;
  return (value >= 0 ? " " : "") + text;
}

double decimal_read(std::string_view text) { return std::strtod(std::string(text).c_str(), nullptr); }

std::string picture_text(std::string_view picture, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return std::string(buffer) + std::string(picture);
}

}  // namespace voltrix
