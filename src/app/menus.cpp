// The main, DC circuits and time-constants menus, and the choice bar.
#include "app/menus.h"

#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/backdrops.h"
#include "app/clock.h"
#include "app/help.h"
#include "app/notices.h"
#include "app/resources.h"
#include "app/steps.h"
#include "console/cp437.h"
#include "console/sound.h"
#include "console/video.h"
#include "toolkit/dazzling.h"
#include "toolkit/frames.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

// Red on cyan: the menu texts, on colour and monochrome displays alike.
constexpr int kMenuTextAttribute = 52;

struct MenuText {
  const char* text;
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

// Yellow frame on cyan, the texts in red on cyan, the blinking "_" marker.
void draw_menu(const MenuLayout& menu) {
  FRAMEBOX(menu.top, menu.left, menu.bottom, menu.right, 2, 14, 3, "");
  FRAMELINE(menu.first_divider, menu.left, menu.first_divider, menu.right, 2, 14, 3);
  FRAMELINE(menu.second_divider, menu.left, menu.second_divider, menu.right, 2, 14, 3);
  for (const MenuText& item : menu.texts) FASTWRITE(item.text, item.row, item.column, kMenuTextAttribute);
  PLACETEXT(menu.marker_row, menu.marker_column, 20, 3, "_");
}

// A key a menu accepts: the screen it leads to, and what the clock does on
// the way there (nothing, armed or switched off), in a step of its own.
struct MenuChoice {
  int key;
  Next next;
  void (*clock)() = nullptr;
};

// A menu's wait: KEYREAD until F1 or one of `choices` comes. F1 shows the help
// page `help` and comes back to `menu` redrawn after it; any other key plays
// the refusal tune and the wait goes on, nothing redrawn.
Next menu_choice(Screen menu, int help, std::initializer_list<MenuChoice> choices) {
  for (;;) {
    const int key = KEYREAD();
    if (key == 59) {
      step([help] { HELPPAGE(help); });
      return {menu, Entry::AfterHelp};
    }
    for (const MenuChoice& choice : choices) {
      if (choice.key != key) continue;
      if (choice.clock != nullptr) step(choice.clock);
      return choice.next;
    }
    REFUSETUNE();
  }
}

}  // namespace

int KEYREAD() {
  const std::string key = wait_key_serving_clock();
  return static_cast<unsigned char>(key.back());
}

std::string read_key_in_upper_case() {
  std::string key = wait_key_serving_clock();
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

void REFUSETUNE() {
  bool background = false;
  const std::vector<Tone> tune = parse_music("L32 MB T120 ML o3x", {"gc"}, &background);
  sound_refusal(tune, background);
}

Next main_menu(Entry entry) {
  step([&] { MENUBACK(entry); });
  step([] {
    draw_menu(kMainMenu);
    PLACETEXT(24, 31, 31, 0, "Press <F1> for Help");
  });
  step(arm_clock);
  return menu_choice(Screen::MainMenu, help_page::kMainMenu,
                     {{'1', {Screen::DcMenu, Entry::Normal}},
                      {'2', {Screen::TcMenu, Entry::Normal}, arm_clock},
                      {'3', {Screen::Exit}, clock_off}});
}

Next dc_menu(Entry entry) {
  step([&] {
    if (entry == Entry::AfterHelp) {
      show_program_screen(9301);
      resume_clock();
    } else {
      DAZZWIPE(entry == Entry::FromChoiceBar ? 1 : 5, 1, DcImage);
    }
  });
  step([] {
    draw_menu(kDcMenu);
    HELPHINT();
  });
  return menu_choice(Screen::DcMenu, help_page::kDcMenu,
                     {{'1', {Screen::SeriesStart}},
                      {'2', {Screen::ParStart}},
                      {'3', {Screen::SpStart}},
                      {'4', {Screen::MainMenu, Entry::Normal}}});
}

Next tc_menu(Entry entry) {
  step([&] {
    if (entry == Entry::AfterHelp) {
      resume_clock();
      show_program_screen(6232);
    } else {
      arm_clock();
      DAZZWIPE(2, 1, TcImage);
    }
  });
  step([] {
    draw_menu(kTcMenu);
    HELPHINT();
  });
  step(arm_clock);
  return menu_choice(Screen::TcMenu, help_page::kTcMenu,
                     {{'1', {Screen::RcStart}}, {'2', {Screen::LrStart}}, {'3', {Screen::MainMenu, Entry::Normal}}});
}

Next choice_bar() {
  step([] {
    PLACETEXT(25, 3, 0, 7,
              "    [ ]epeat    ▌    [ ]ast menu     ▌     [ ]ain menu     ▌     [ ]xit     "_cp);
    FASTWRITE("R", 25, 8, ChoiceColor);
    FASTWRITE("L", 25, 25, ChoiceColor);
    FASTWRITE("M", 25, 47, ChoiceColor);
    FASTWRITE("E", 25, 69, ChoiceColor);
  });
  for (;;) {
    const std::string key = read_key_in_upper_case();
    if (key == "R") return {first_step_of(LastProblem)};
    if (key == "L") {
      if (LastMenu == 3) return {Screen::DcMenu, Entry::FromChoiceBar};
      step(arm_clock);
      return {Screen::TcMenu, Entry::FromChoiceBar};
    }
    if (key == "M") return {Screen::MainMenu, Entry::Normal};
    if (key == "E") {
      step(clock_off);
      return {Screen::Exit};
    }
    REFUSETUNE();
  }
}

}  // namespace voltrix
