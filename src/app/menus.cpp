// The main, DC circuits and time-constants menus, and the choice bar.
#include "app/menus.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "app/backdrops.h"
#include "app/navigation.h"
#include "app/worked_page.h"
#include "console/cp437.h"
#include "console/video.h"
#include "shell/clock.h"
#include "shell/colour_scheme.h"
#include "shell/help_page.h"
#include "shell/keys.h"
#include "shell/library_screens.h"
#include "shell/notices.h"
#include "shell/steps.h"
#include "toolkit/bottom_row.h"
#include "toolkit/dazzling.h"
#include "toolkit/frames.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

struct MenuText {
  Cp437Text text;
  int row;
  int column;
};

// A menu window: its frame, its two dividers, its texts and the blinking marker
// inside the "[ ]" of its response line.
struct MenuLayout {
  int top, left, bottom, right;
  int first_divider, second_divider;
  std::vector<MenuText> texts;
  int marker_row, marker_column;
};

const MenuLayout kMainMenu{5, 27, 13, 53, 7, 11,
                           {{" DC CIRCUIT SOLUTIONS ", 6, 30},
                            {"[1] DC Circuits", 8, 30},
                            {"[2] Time Constants", 9, 30},
                            {"[3] Return to System", 10, 30},
                            {"Select Response  [ ]", 12, 31}},
                           12, 49};

const MenuLayout kDcMenu{7, 23, 16, 57, 9, 14,
                         {{" DC CIRCUITS TO SOLVE ", 8, 29},
                          {"[1]  Series Circuits", 10, 26},
                          {"[2]  Parallel Circuits", 11, 26},
                          {"[3]  Series-Parallel Circuits", 12, 26},
                          {"[4]  Return to Main Menu ", 13, 26},
                          {"  Select Response  [ ]", 15, 29}},
                         15, 49};

const MenuLayout kTcMenu{5, 27, 13, 53, 7, 11,
                         {{"   Time Constants   ", 6, 30},
                          {"[1] RC Time Constants", 8, 30},
                          {"[2] L/R Time Constants", 9, 30},
                          {"[3] GOTO Main Menu", 10, 30},
                          {"Select Response  [ ]", 12, 31}},
                         12, 49};

// Yellow frame on cyan, the texts in red on cyan (on colour and monochrome
// displays alike), the blinking "_" marker.
void draw_menu(const MenuLayout& menu) {
  using namespace colour;
  FRAMEBOX({.top = menu.top,
            .left = menu.left,
            .bottom = menu.bottom,
            .right = menu.right,
            .style = 2,
            .foreground = kYellow,
            .background = kCyan},
           "");
  FRAMELINE({.first_row = menu.first_divider,
             .first_column = menu.left,
             .last_row = menu.first_divider,
             .last_column = menu.right,
             .style = 2,
             .foreground = kYellow,
             .background = kCyan});
  FRAMELINE({.first_row = menu.second_divider,
             .first_column = menu.left,
             .last_row = menu.second_divider,
             .last_column = menu.right,
             .style = 2,
             .foreground = kYellow,
             .background = kCyan});
  for (const MenuText& item : menu.texts) FASTWRITE(item.text, item.row, item.column, attribute::kMenuText);
  PLACETEXT(menu.marker_row, menu.marker_column, blinking(kRed), kCyan, "_");
}

// A key a menu accepts, by its code (shell/keys.h: Alt+N is "1" too): the
// screen it leads to, and what the clock does on the way there (nothing,
// armed or switched off), in a step of its own.
struct MenuChoice {
  int key;
  Next next;
  void (*clock)() = nullptr;
};

// A menu's wait: KEYREAD until F1 or one of `choices` comes. F1 shows the help
// page `help` and comes back to `menu` redrawn after it; any other key plays
// the refusal tune (with sound off, `refusal` says which keys to press) and
// the wait goes on, nothing redrawn.
Next menu_choice(const ProgramState& state, Screen menu, int help, Cp437Text refusal,
                 std::initializer_list<MenuChoice> choices) {
  for (;;) {
    const Key key = KEYREAD();
    if (key.code() == kHelpKey) {
      step([&] { HELPPAGE(state.resources.HelpLib, help); });
      return {menu, Entry::AfterHelp};
    }
    for (const MenuChoice& choice : choices) {
      if (choice.key != key.code()) continue;
      if (choice.clock != nullptr) step(choice.clock);
      return choice.next;
    }
    refuse_choice(refusal);
  }
}

// The tab of the worked solution on the frame's bottom line, where the help
// tab stands on the other screens: the key in white, the brackets red.
void worked_solution_tab() {
  using namespace colour;
  PLACETEXT(24, 29, kRed, kBlack, "╡                    ╞"_cp);
  PLACETEXT(24, 31, kBrightWhite, kBlack, "W");
  PLACETEXT(24, 34, kLightRed, kBlack, "worked solution");
}

}  // namespace

Next main_menu(ProgramState& state, Entry entry) {
  step([&] { MENUBACK(state.resources, entry); });
  step([] {
    draw_menu(kMainMenu);
    // In the tab the other menus draw, blinking here.
    open_help_tab();
    PLACETEXT(24, 31, blinking(colour::kBrightWhite), colour::kBlack, "Press <F1> for Help");
  });
  step(arm_clock);
  return menu_choice(state, Screen::MainMenu, help_page::kMainMenu, "Press 1, 2 or 3 to choose, or F1 for help",
                     {{'1', {Screen::DcMenu, Entry::Normal}},
                      {'2', {Screen::TcMenu, Entry::Normal}, arm_clock},
                      {'3', {Screen::Exit}, clock_off}});
}

Next dc_menu(ProgramState& state, Entry entry) {
  step([&] {
    if (entry == Entry::AfterHelp) {
      show_library_screen(state.resources.ScreenLib, program_screen::kDcMenuBackdrop);
      resume_clock();
    } else {
      DAZZWIPE(entry == Entry::FromChoiceBar ? 1 : 5, 1, state.resources.DcImage);
    }
  });
  step([] {
    draw_menu(kDcMenu);
    HELPHINT();
  });
  return menu_choice(state, Screen::DcMenu, help_page::kDcMenu, "Press 1, 2, 3 or 4 to choose, or F1 for help",
                     {{'1', {Screen::SERIESSTART}},
                      {'2', {Screen::PARSTART}},
                      {'3', {Screen::SPSTART}},
                      {'4', {Screen::MainMenu, Entry::Normal}}});
}

Next tc_menu(ProgramState& state, Entry entry) {
  step([&] {
    if (entry == Entry::AfterHelp) {
      resume_clock();
      show_library_screen(state.resources.ScreenLib, program_screen::kTcMenuBackdrop);
    } else {
      arm_clock();
      DAZZWIPE(2, 1, state.resources.TcImage);
    }
  });
  step([] {
    draw_menu(kTcMenu);
    HELPHINT();
  });
  step(arm_clock);
  return menu_choice(state, Screen::TcMenu, help_page::kTcMenu, "Press 1, 2 or 3 to choose, or F1 for help",
                     {{'1', {Screen::RCSTART}}, {'2', {Screen::LRSTART}}, {'3', {Screen::MainMenu, Entry::Normal}}});
}

Next choice_bar(const ProgramState& state) {
  // The bar is the bottom row's own: the notice of the last value entered
  // (1m is 1 MΩ here ...) stands above it until the next key.
  step([&] {
    draw_own_line([&] {
      PLACETEXT(25, 3, colour::kBlack, colour::kLightGrey,
                "    [ ]epeat    ▌    [ ]ast menu     ▌     [ ]ain menu     ▌     [ ]xit     "_cp);
      const Attribute letters = state.colours.ChoiceColor;
      FASTWRITE("R", 25, 8, letters);
      FASTWRITE("L", 25, 25, letters);
      FASTWRITE("M", 25, 47, letters);
      FASTWRITE("E", 25, 69, letters);
      if (has_worked_solution(state.solved)) worked_solution_tab();
    });
  });
  for (;;) {
    const Key key = read_key_in_upper_case();
    if (key == keys::kF1) {
      // The solved problem's page over the solution, which stays as it was.
      step([&] { help_over_screen(state.resources.HelpLib, help_page_of(state.LastProblem)); });
      continue;
    }
    if (key == 'W' && has_worked_solution(state.solved)) {
      step([&] { show_worked_page(worked_solution(state.solved)); });
      continue;
    }
    if (key == 'R') return {first_step_of(state.LastProblem)};
    if (key == 'L') {
      if (state.LastMenu == Menu::DcCircuits) return {Screen::DcMenu, Entry::FromChoiceBar};
      step(arm_clock);
      return {Screen::TcMenu, Entry::FromChoiceBar};
    }
    if (key == 'M') return {Screen::MainMenu, Entry::Normal};
    if (key == 'E') {
      step(clock_off);
      return {Screen::Exit};
    }
    // The bar is the row's own: the reason stands above it.
    const Cp437Text reason = has_worked_solution(state.solved)
                                 ? Cp437Text("Press R, L, M or E, W for the worked solution, or F1 for help")
                                 : Cp437Text("Press R, L, M or E, or F1 for help");
    refuse_choice(reason, BottomRowUse::ScreensOwn);
  }
}

}  // namespace voltrix
