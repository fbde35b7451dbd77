// The practice menus: the kinds, a problem by its name, the levels.
#include "app/practice_menus.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "app/menu_window.h"
#include "app/practice_screen.h"
#include "console/colour.h"
#include "console/cp437.h"
#include "console/video.h"
#include "practice/practice_session.h"
#include "shell/clock.h"
#include "shell/colour_scheme.h"
#include "shell/help_page.h"
#include "shell/keys.h"
#include "shell/library_screens.h"
#include "shell/notices.h"
#include "shell/resources.h"
#include "shell/steps.h"
#include "toolkit/bottom_row.h"
#include "toolkit/dazzling.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

// A kind of the menu: its line, and its name over the level menu.
struct KindItem {
  Cp437Text line;
  Cp437Text title;
  // Empty for the mixed line, which names no single kind.
  std::optional<PracticeKind> kind;
  std::optional<SeriesUnknown> find;
};

// The order is part of the key handling: key '1' picks index 0 and key '9' index 8. The mixed line
// must stay last, because the level menu falls back on back() for its title. Each pair of kind and
// find occurs once, so a session's choice leads back to one line.
const std::array<KindItem, 9> kKinds{{
    {"[1] Series Circuits: V, I or Rx", " SERIES CIRCUITS: V, I OR Rx ", PracticeKind::Series, std::nullopt},
    {"[2] Series Circuits, Solved for V", " SERIES CIRCUITS FOR V ", PracticeKind::Series, SeriesUnknown::V},
    {"[3] Series Circuits, Solved for I", " SERIES CIRCUITS FOR I ", PracticeKind::Series, SeriesUnknown::I},
    {"[4] Series Circuits, Solved for Rx", " SERIES CIRCUITS FOR Rx ", PracticeKind::Series, SeriesUnknown::Rx},
    {"[5] Parallel Circuits", " PARALLEL CIRCUITS ", PracticeKind::Parallel, std::nullopt},
    {"[6] Series-Parallel Circuits", " SERIES-PARALLEL CIRCUITS ", PracticeKind::SeriesParallel, std::nullopt},
    {"[7] RC Time Constants", " RC TIME CONSTANTS ", PracticeKind::RC, std::nullopt},
    {"[8] L/R Time Constants", " L/R TIME CONSTANTS ", PracticeKind::LR, std::nullopt},
    {"[9] Mixed: Each Kind in Turn", " MIXED: EACH KIND IN TURN ", std::nullopt, std::nullopt},
}};

// The kinds' window: rows 3-19, columns 20-61.
constexpr int kKindsTop = 3, kKindsLeft = 20, kKindsBottom = 19, kKindsRight = 61;
// Nine kinds from row 6 fill rows 6-14, which puts the name line on row 15 and the return line on
// row 16. Another kind would push the return line onto row 17, a row the layout already uses.
constexpr int kFirstKindRow = 6, kItemColumn = 23;
constexpr int kResponseRow = 18;

// Column 49 is the blank between the brackets: "Select Response  [ ]" starts at column 31 and its
// blank is 18 cells further on. Moving the text means moving that column too.
MenuLayout kinds_layout() {
  MenuLayout menu{kKindsTop, kKindsLeft, kKindsBottom, kKindsRight, 5, 17, {}, kResponseRow, 49};
  menu.texts.push_back({" PRACTICE PROBLEMS ", 4, 31});
  int row = kFirstKindRow;
  for (const KindItem& item : kKinds) menu.texts.push_back({item.line, row++, kItemColumn});
  menu.texts.push_back({"[N] A Problem by Its Name", row++, kItemColumn});
  menu.texts.push_back({"[0] Return to Main Menu", row, kItemColumn});
  menu.texts.push_back({"Select Response  [ ]", kResponseRow, 31});
  return menu;
}

// The level window in the kinds' columns, rows 6-16 (the backdrop's wires
// meet it too), the kind chosen in its title line.
MenuLayout level_layout(Cp437Text title) {
  // Static, so the string is built once and outlives the layout returned with it.
  static const Cp437String mixed_parts = "    E24 parts across k and M, m and µ"_cp;
  // The 40 cells between the frame's columns, 21-60, in which the title is centred. " SERIES
  // CIRCUITS FOR V " has 23 cells, so (40 - 23) / 2 = 8 puts it at column 29, with the odd blank
  // on its right.
  const int inner = kKindsRight - kKindsLeft - 1;
  return {6,
          kKindsLeft,
          16,
          kKindsRight,
          8,
          14,
          {{title, 7, kKindsLeft + 1 + (inner - static_cast<int>(title.size())) / 2},
           {"[1] Textbook Values", 9, kItemColumn},
           {"    E12 parts, round volts and amps", 10, kItemColumn},
           {"[2] Mixed Prefixes", 11, kItemColumn},
           {mixed_parts, 12, kItemColumn},
           {"[3] Back to the Kinds", 13, kItemColumn},
           {"Select Response  [ ]", 15, 31}},
          15,
          49};
}

// The practice backdrop as the entry asks: wiped in from the main menu
// (pattern 5) or back from a problem (pattern 1), the library's at once
// after a help page or between the two menus; the clock resumed or armed.
void practice_backdrop(const ScreenResources& resources, std::optional<int> wipe) {
  // No wipe number means the library's picture without a wipe. The clock is not touched here; both
  // menus set it in a later step, once their window is drawn.
  if (wipe) {
    DAZZWIPE(*wipe, 1, resources.PracticeImage);
  } else {
    show_library_screen(resources.ScreenLib, program_screen::kPracticeBackdrop);
  }
}

// The name field on the kinds' response line: "Name" and 29 cells, enough
// for the longest name. The name's problem comes on Enter; a text that is
// no name is refused and the field opens again; Esc in the empty field puts
// the response line back. True when a problem was put on screen.
bool ask_name(ProgramState& state) {
  // The field starts at column 29, six after "Name", and so ends at column 57, inside the frame at
  // column 61.
  constexpr int kNameCells = 29;
  const FieldWays ways{[&state] { help_over_screen(state.resources.HelpLib, help_page::kPractice); }, true};
  step([] {
    // Blanks the 40 cells inside the frame first, since "Name" alone would leave parts of "Select
    // Response  [ ]" standing.
    FASTWRITE(Cp437String::blanks(kKindsRight - kKindsLeft - 1), kResponseRow, kKindsLeft + 1, attribute::kMenuText);
    FASTWRITE("Name", kResponseRow, kItemColumn, attribute::kMenuText);
  });
  for (;;) {
    FieldAnswer answer;
    step([&] {
      answer = edit_field({.row = kResponseRow,
                           .column = kItemColumn + 6,
                           .width = kNameCells,
                           .foreground = colour::kBrightWhite,
                           .background = colour::kBlack},
                          "", "", ways);
    });
    if (answer.end == FieldEnd::Back) break;
    // The problem goes into the session before true is returned, so the problem screen finds one
    // there and does not ask for the next.
    if (const std::optional<ProblemName> name = read_problem_name(answer.text.view())) {
      practice_session(state).take_problem(*name);
      return true;
    }
    refuse_in_field(answer.text.empty() ? Cp437Text("Type a problem's name, then Enter")
                                        : Cp437Text("No problem has that name; a sheet writes them like "
                                                    "series-textbook-5894"));
  }
  // Puts back by hand what kinds_layout placed on this row, with the cursor between the brackets
  // at column 49. The menu goes on waiting without a redraw, so these positions must match the
  // layout's.
  step([] {
    FASTWRITE(Cp437String::blanks(kKindsRight - kKindsLeft - 1), kResponseRow, kKindsLeft + 1, attribute::kMenuText);
    FASTWRITE("Select Response  [ ]", kResponseRow, 31, attribute::kMenuText);
    PLACETEXT(kResponseRow, 49, blinking(colour::kRed), colour::kCyan, "_");
  });
  return false;
}

}  // namespace

Next practice_menu(ProgramState& state, Entry entry) {
  // Replacing the session destroys the old one with its score and choice, so a return from help, a
  // problem or the level menu keeps it. This comes before the key loop takes a reference to the
  // session.
  if (entry == Entry::Normal || entry == Entry::StartUp) new_practice_session(state);
  step([&] {
    // The level menu also returns as FromChoiceBar, so it gets wipe 1 just as a problem does.
    practice_backdrop(state.resources, entry == Entry::AfterHelp       ? std::nullopt
                                       : entry == Entry::FromChoiceBar ? std::optional<int>(1)
                                                                       : std::optional<int>(5));
  });
  step([] {
    draw_menu(kinds_layout());
    HELPHINT();
  });
  step(entry == Entry::AfterHelp ? resume_clock : arm_clock);
  for (;;) {
    const int key = KEYREAD().code();
    if (key == kHelpKey) {
      step([&] { HELPPAGE(state.resources.HelpLib, help_page::kPractice); });
      return {Screen::PracticeMenu, Entry::AfterHelp};
    }
    if (key >= '1' && key <= '9') {
      const KindItem& item = kKinds[static_cast<std::size_t>(key - '1')];
      PracticeSession& session = practice_session(state);
      // Sets kind and unknown but carries the session's level over; the level menu replaces it
      // before a problem is brought up.
      session.choose({item.kind, item.find, session.choice().level});
      return {Screen::PracticeLevelMenu};
    }
    if (key == 'N' || key == 'n') {
      // On false the name field has already restored the response line, so waiting for the next
      // key is enough.
      if (ask_name(state)) return {Screen::PracticeProblem};
      continue;
    }
    if (key == '0' || key == kEscKey) return {Screen::MainMenu, Entry::Normal};
    refuse_choice("Press 1 to 9 for a kind, N for a name, 0 to go back, or F1 for help");
  }
}

Next practice_level_menu(ProgramState& state) {
  PracticeSession& session = practice_session(state);
  // A copy, so the kind and unknown shown in the title are the ones passed on when a level is
  // picked.
  const PracticeChoice chosen = session.choice();
  const auto item = std::find_if(kKinds.begin(), kKinds.end(), [&](const KindItem& k) {
    return k.kind == chosen.kind && k.find == chosen.series_find;
  });
  const Cp437Text title = item != kKinds.end() ? item->title : kKinds.back().title;
  step([&] { practice_backdrop(state.resources, std::nullopt); });
  step([&] {
    draw_menu(level_layout(title));
    HELPHINT();
  });
  // Resumed, not armed, as the kinds menu has already set the clock going on the way here.
  step(resume_clock);
  for (;;) {
    const int key = KEYREAD().code();
    if (key == kHelpKey) {
      step([&] { HELPPAGE(state.resources.HelpLib, help_page::kPractice); });
      // No entry is needed, because this menu draws itself the same way each time and keeps the
      // session.
      return {Screen::PracticeLevelMenu};
    }
    if (key == '1' || key == '2') {
      PracticeChoice choice = chosen;
      choice.level = key == '1' ? PracticeLevel::Textbook : PracticeLevel::Mixed;
      // The level has to be in the session before next_problem is called, or the first problem
      // would come from the earlier choice.
      session.choose(choice);
      session.next_problem();
      return {Screen::PracticeProblem};
    }
    if (key == '3' || key == kEscKey) return {Screen::PracticeMenu, Entry::FromChoiceBar};
    refuse_choice("Press 1 or 2 for a level, 3 to go back, or F1 for help");
  }
}

}  // namespace voltrix
