// Date and time texts over Platform::local_time.
#include "console/date_time.h"

#include <cstdio>

#include "console/machine.h"

namespace voltrix {

// Each text takes its own fresh local_time reading, so a date and a time fetched around midnight
// may not belong together. The remainders bound the field widths: year 12024 would print as 2024.
std::string date_text() {
  const LocalTime now = machine().platform().local_time();
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", now.month % 100, now.day % 100, now.year % 10000);
  return text;
}

std::string time_text() {
  const LocalTime now = machine().platform().local_time();
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.hour % 100, now.minute % 100, now.second % 100);
  return text;
}

}  // namespace voltrix
