// MENUBACK and the intro screens.
#include "app/backdrops.h"

#include <algorithm>
#include <vector>

#include "app/clock.h"
#include "app/dispdate.h"
#include "app/help.h"
#include "app/menus.h"
#include "app/notices.h"
#include "app/resources.h"
#include "app/steps.h"
#include "console/video.h"
#include "dc/circuit_state.h"
#include "dc/dc_screen.h"
#include "toolkit/dazzling.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

// What an intro screen draws over its picture, in its own order.
enum class IntroItem {
  DataEntryWindow,            // the empty panel of the DC solvers
  DataEntryWindowBackground8, // the same, asked with background 8 (the frame masks it to black)
  Save,                       // rows 1-24 into ScreenSave, for the return from help
  HelpText,                   // "Press <F1> for Help" alone, without the tab
  HelpHint,                   // the tab with the same text
  AnyKeyLine,
};

// One intro: the reset its solver asks for, its picture, its items, its help
// page and the solver's first step.
struct IntroScreen {
  Screen intro;
  bool resets_resistor_count;
  int picture;
  std::vector<IntroItem> items;
  int help;
  Screen first_step;
};

using enum IntroItem;

const std::vector<IntroScreen> kIntros = {
    {Screen::SeriesStart, true, 2, {DataEntryWindow, Save, HelpText, AnyKeyLine}, help_page::kSeries,
     Screen::SeriesEntry},
    {Screen::ParStart, true, 2611, {HelpHint, AnyKeyLine, DataEntryWindowBackground8, Save}, help_page::kParallel,
     Screen::ParEntry},
    {Screen::SpStart, false, 5541, {HelpHint, AnyKeyLine, DataEntryWindow, Save}, help_page::kSeriesParallel,
     Screen::SpEntry},
    {Screen::RcStart, false, 6988, {Save, HelpHint, AnyKeyLine}, help_page::kRc, Screen::RcEntry},
    {Screen::LrStart, false, 7722, {Save, HelpHint, AnyKeyLine}, help_page::kLr, Screen::LrEntry},
};

// Draws one item of an intro screen.
void draw_intro_item(IntroItem item) {
  switch (item) {
    case DataEntryWindow:
      data_entry_panel(0);
      break;
    case DataEntryWindowBackground8:
      data_entry_panel(8);
      break;
    case Save:
      SAVEREGION(ScreenSave.data(), 1, 1, 24, 80);
      break;
    case HelpText:
      PLACETEXT(24, 31, 12, 0, "Press <F1> for Help");
      break;
    case HelpHint:
      HELPHINT();
      break;
    case AnyKeyLine:
      ANYKEYLINE();
      break;
  }
}

// The table's row of `intro`; the series intro's for a screen that is none.
const IntroScreen& intro_of(Screen intro) {
  const auto found = std::find_if(kIntros.begin(), kIntros.end(),
                                  [intro](const IntroScreen& screen) { return screen.intro == intro; });
  return found != kIntros.end() ? *found : kIntros.front();
}

}  // namespace

void MENUBACK(Entry entry) {
  switch (entry) {
    case Entry::StartUp:
      DAZZWIPE(2, 2, MainImage);
      break;
    case Entry::AfterHelp:
      show_program_screen(9995);
      break;
    default:
      DAZZWIPE(6, 2, MainImage);
      break;
  }
  DISPDATE(15, 0, 4, 0, 22, 4);
}

Next intro_screen(Screen intro) {
  const IntroScreen& screen = intro_of(intro);
  if (screen.resets_resistor_count) Circuit.ResistorCount = 0;
  step(arm_clock);
  step([&] { show_program_screen(screen.picture); });
  for (const IntroItem item : screen.items) step([&] { draw_intro_item(item); });
  if (KEYREAD() == 59) {
    step([&] { HELPPAGE(screen.help); });
    step([] { RESTOREREGION(ScreenSave.data(), 1, 1, 24, 80); });
  }
  return {screen.first_step};
}

}  // namespace voltrix
