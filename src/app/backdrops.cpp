// MENUBACK and the intro screens.
#include "app/backdrops.h"

#include <algorithm>
#include <vector>

#include "app/date_tab.h"
#include "console/cp437.h"
#include "console/video.h"
#include "dc/dc_screen.h"
#include "shell/clock.h"
#include "shell/colour_scheme.h"
#include "shell/hand_back.h"
#include "shell/help_page.h"
#include "shell/keys.h"
#include "shell/library_screens.h"
#include "shell/notices.h"
#include "shell/steps.h"
#include "toolkit/bottom_row.h"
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
// page, the solver's first step and the menu that offered it (where Esc goes).
struct IntroScreen {
  Screen intro;
  bool resets_resistor_count;
  int picture;
  std::vector<IntroItem> items;
  int help;
  Screen first_step;
  Menu menu;
};

using enum IntroItem;

const std::vector<IntroScreen> kIntros = {
    {Screen::SERIESSTART, true, program_screen::kSeries5, {DataEntryWindow, Save, HelpText, AnyKeyLine},
     help_page::kSeries, Screen::SERIESENTRY, Menu::DcCircuits},
    {Screen::PARSTART, true, program_screen::kParallel5, {HelpHint, AnyKeyLine, DataEntryWindowBackground8, Save},
     help_page::kParallel, Screen::PARENTRY, Menu::DcCircuits},
    {Screen::SPSTART, false, program_screen::kSeriesParallel, {HelpHint, AnyKeyLine, DataEntryWindow, Save},
     help_page::kSeriesParallel, Screen::SPENTRY, Menu::DcCircuits},
    {Screen::RCSTART, false, program_screen::kRc, {Save, HelpHint, AnyKeyLine}, help_page::kRc, Screen::RCENTRY,
     Menu::TimeConstants},
    {Screen::LRSTART, false, program_screen::kLr, {Save, HelpHint, AnyKeyLine}, help_page::kLr, Screen::LRENTRY,
     Menu::TimeConstants},
};

// Draws one item of an intro screen.
void draw_intro_item(ScreenResources& resources, IntroItem item) {
  switch (item) {
    case DataEntryWindow:
      data_entry_panel(colour::kBlack);
      break;
    case DataEntryWindowBackground8:
      data_entry_panel(colour::kDarkGrey);  // counts as black, modulo 8
      break;
    case Save:
      SAVEREGION(resources.ScreenSave.data(), 1, 1, kSavedRows, 80);
      break;
    case HelpText:
      PLACETEXT(24, 31, colour::kLightRed, colour::kBlack, "Press <F1> for Help");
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

void MENUBACK(const ScreenResources& resources, Entry entry) {
  switch (entry) {
    case Entry::StartUp:
      DAZZWIPE(2, 2, resources.MainImage);
      break;
    case Entry::AfterHelp:
      show_library_screen(resources.ScreenLib, program_screen::kMainMenuBackdrop);
      break;
    default:
      DAZZWIPE(6, 2, resources.MainImage);
      break;
  }
  DISPDATE(22, 4, colour::kBrightWhite, colour::kBlack, colour::kRed, colour::kBlack);
}

Next intro_screen(ProgramState& state, Screen intro) {
  ScreenResources& resources = state.resources;
  const IntroScreen& screen = intro_of(intro);
  if (screen.resets_resistor_count) state.circuit.ResistorCount = 0;
  step(arm_clock);
  step([&] { show_library_screen(resources.ScreenLib, screen.picture); });
  for (const IntroItem item : screen.items) step([&] { draw_intro_item(resources, item); });
  if (!state.reason_on_arrival.empty()) {
    // "Press any key to continue ..." is the intro's own: the reason stands above it.
    step([&] { show_reason(utf8_to_cp437(state.reason_on_arrival), BottomRowUse::ScreensOwn); });
    state.reason_on_arrival.clear();
  }
  const Key key = KEYREAD();
  if (key.code() == kEscKey) return leave_problem(screen.menu);
  if (key.code() == kHelpKey) {
    step([&] { HELPPAGE(resources.HelpLib, screen.help); });
    step([&] { RESTOREREGION(resources.ScreenSave.data(), 1, 1, kSavedRows, 80); });
  }
  return {screen.first_step};
}

}  // namespace voltrix
