// The clock writer, its tick handler and the event control.
#include "shell/clock.h"

#include <string>

#include "console/cp437.h"
#include "console/date_time.h"
#include "console/machine.h"
#include "console/video.h"

namespace voltrix {

// Draws the clock tab from the 24-hour time text, turned into a 12-hour one of fixed width. The
// tick handler paints the brackets and then the time between them, while the remaining functions
// only switch the machine's shared one-second event.
void DISPTIME(int row, int column, Colour foreground, Colour background) {
  const std::string time = time_text();  // hh:mm:ss
  int hour = (time[0] - '0') * 10 + (time[1] - '0');
  // Taken before the hour is folded, as 00 and 12 both end up as 12: "00:05:09" gives " 12:05:09
  // AM ".
  const bool morning = hour < 12;
  if (hour > 12) hour -= 12;
  if (hour == 0) hour = 12;
  std::string text = " ";
  text += std::to_string(hour);
  text += time.substr(time.size() - 6);  // :mm:ss
  if (hour < 10) text += ' ';  // keeps the text 13 cells wide
  text += morning ? " AM " : " PM ";
  FASTWRITE(utf8_to_cp437(text), row, column, Attribute(foreground, background));
}

void CLOCKTICK() {
  using namespace colour;
  FASTWRITE("╡"_cp, 22, 33, Attribute(kRed, kBlack));
  FASTWRITE("╞"_cp, 22, 47, Attribute(kRed, kBlack));
  DISPTIME(22, 34, kLightGreen, kBlack);
}

void arm_clock() {
  OneSecondEvent& event = machine().clock_event;
  event.set_handler(CLOCKTICK);
  event.on();
}

void hold_clock() { machine().clock_event.hold(); }

void resume_clock() { machine().clock_event.on(); }

void clock_off() { machine().clock_event.off(); }

}  // namespace voltrix
