// The practice problem: its picture, its panel, its answers and its keys.
#include "app/practice_screen.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/curve_plot.h"
#include "app/worked_page.h"
#include "app/worked_solution.h"
#include "console/cp437.h"
#include "console/ticks.h"
#include "console/video.h"
#include "dc/dc_screen.h"
#include "dc/given_pictures.h"
#include "engvalue/value_entry.h"
#include "practice/overloaded.h"
#include "shell/clock.h"
#include "shell/colour_scheme.h"
#include "shell/help_page.h"
#include "shell/keys.h"
#include "shell/library_screens.h"
#include "shell/notices.h"
#include "shell/steps.h"
#include "timeconst/tc_screen.h"
#include "toolkit/bottom_row.h"
#include "toolkit/frames.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

using namespace colour;

// The panel's rows, whatever the problem: the name, a rule, the asked
// quantities (and a given value the picture does not show), a rule, the
// score and the state of the answers.
constexpr int kPanelTop = 4, kPanelBottom = 20;
constexpr int kNameRow = 5, kFirstAskedRow = 7, kLastAskedRow = 16, kScoreRow = 18, kStatusRow = 19;
constexpr int kLabelCells = 8;   // "Rtotal =", right-aligned
constexpr int kAnswerCells = 8;  // an answer with its prefix and unit: "24.38mW", "470ms"
constexpr int kNameCells = 29;   // the longest name, "series-parallel-textbook-9999"

constexpr Attribute kTextAttribute(kLightGrey, kBlack);
constexpr Attribute kValueAttribute(kBrightWhite, kBlack);
constexpr Attribute kScoreAttribute(kYellow, kBlack);
constexpr Attribute kRightAttribute(kLightGreen, kBlack);
constexpr Attribute kWrongAttribute(kLightRed, kBlack);

// Where the panel stands and where its texts go: in the DC problems the
// data-entry panel's place (columns 36-78), right of the time-constant
// circuits (columns 40-78), its texts a blank in from the frame.
struct Panel {
  int left, right;
  int text() const { return left + 2; }
  int width() const { return right - left - 3; }
  int field() const { return text() + kLabelCells + 2; }  // the answer's first cell; ► one left of it
  int mark() const { return field() + kAnswerCells + 2; }
  int mark_cells() const { return right - 1 - mark(); }
};

// One asked quantity's place: its meaning's lines from `first_row`, its
// field on `field_row`.
struct AskedPlace {
  std::vector<Cp437String> meaning;
  int first_row = 0;
  int field_row = 0;
};

struct Layout {
  Panel panel;
  std::optional<Cp437String> given;  // a given value the picture does not show
  int given_row = 0;
  std::vector<AskedPlace> asked;
};

bool time_constants(const PracticeProblem& problem) {
  return std::holds_alternative<TimeConstantProblem>(problem.circuit);
}

// `text` broken at blanks into lines of at most `width` cells (a word longer
// than that is cut).
std::vector<Cp437String> wrapped(Cp437Text text, int width) {
  std::vector<Cp437String> lines;
  Cp437String line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t blank = text.view().find(' ', at);
    const std::size_t end = blank == std::string_view::npos ? text.size() : blank;
    const Cp437Text word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line.substr(0, static_cast<std::size_t>(width)));
      line.clear();
    }
    if (!line.empty()) line.push_back(' ');
    line += word;
  }
  if (!line.empty()) lines.push_back(line.substr(0, static_cast<std::size_t>(width)));
  return lines;
}

std::string capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// The value a series problem gives that its picture does not show: the
// current, solving for V or Rx.
std::optional<Cp437String> unseen_given(const PracticeProblem& problem) {
  const auto* series = std::get_if<SeriesProblem>(&problem.circuit);
  if (series == nullptr || series->find == SeriesUnknown::I) return std::nullopt;
  for (const GivenValue& g : given_values(problem)) {
    if (g.name == "IT") return page_text("Given  " + g.name + " = " + given_text(g));
  }
  return std::nullopt;
}

// The panel's rows for `problem`: a blank row between the blocks where they
// leave room, each meaning on one line where two would not fit.
Layout layout_of(const PracticeProblem& problem) {
  Layout layout;
  layout.panel = time_constants(problem) ? Panel{40, 78} : Panel{36, 78};
  layout.given = unseen_given(problem);
  for (const AskedQuantity& q : problem.asked) {
    layout.asked.push_back({wrapped(page_text(capitalised(q.meaning)), layout.panel.width()), 0, 0});
  }
  const auto rows_needed = [&](bool gaps) {
    int rows = layout.given ? 1 : 0;
    for (const AskedPlace& a : layout.asked) rows += static_cast<int>(a.meaning.size()) + 1;
    const int blocks = static_cast<int>(layout.asked.size()) + (layout.given ? 1 : 0);
    return rows + (gaps ? blocks - 1 : 0);
  };
  const int room = kLastAskedRow - kFirstAskedRow + 1;
  if (rows_needed(false) > room) {
    for (AskedPlace& a : layout.asked) a.meaning.resize(1);
  }
  const int gap = rows_needed(true) <= room ? 1 : 0;
  int row = kFirstAskedRow;
  if (layout.given) {
    layout.given_row = row;
    row += 1 + gap;
  }
  for (AskedPlace& a : layout.asked) {
    a.first_row = row;
    a.field_row = row + static_cast<int>(a.meaning.size());
    row = a.field_row + 1 + gap;
  }
  return layout;
}

// The picture of the problem with its given values, by its kind.
void draw_picture(const ScreenResources& resources, const PracticeProblem& problem) {
  std::visit(overloaded{
                 [&](const SeriesProblem& p) { series_picture_with_givens(resources.ScreenLib, p); },
                 [&](const ParallelProblem& p) { parallel_picture_with_givens(resources.ScreenLib, p); },
                 [&](const SeriesParallelProblem& p) { series_parallel_picture_with_givens(resources.ScreenLib, p); },
                 [&](const TimeConstantProblem& p) { time_constant_picture_with_givens(resources, p); },
             },
             problem.circuit);
}

// `text` at (row, column) in `attribute`, the rest of the panel's row to
// its frame blank.
void panel_line(const Panel& panel, int row, int column, Cp437Text text, Attribute attribute) {
  FASTWRITE(Cp437String::blanks(panel.right - column), row, column, attribute);
  FASTWRITE(text, row, column, attribute);
}

void draw_name(const Layout& layout, const PracticeProblem& problem) {
  panel_line(layout.panel, kNameRow, layout.panel.text(), Cp437Text::bytes(name_text(problem.name)), kValueAttribute);
}

// The mark of an answer, beside its field: a sign and a word, so that it
// reads without its colour too.
void draw_mark(const Layout& layout, std::size_t k, const Answer& answer, bool over) {
  const Panel& panel = layout.panel;
  Cp437String mark;
  Attribute attribute = kTextAttribute;
  if (answer.outcome == AnswerOutcome::Right) {
    mark = "√ right"_cp;
    attribute = kRightAttribute;
  } else if (answer.outcome == AnswerOutcome::Wrong || (answer.outcome == AnswerOutcome::TryAgain && over)) {
    mark = Cp437String{"X wrong"};
    attribute = kWrongAttribute;
  } else if (answer.outcome == AnswerOutcome::TryAgain) {
    mark = Cp437String{"X wrong, again"};
    attribute = kWrongAttribute;
  } else if (over) {
    mark = Cp437String{"- not answered"};
  }
  const Cp437String shown = mark.substr(0, static_cast<std::size_t>(panel.mark_cells()));
  panel_line(panel, layout.asked[k].field_row, panel.mark(), shown, attribute);
}

// The field of asked quantity `k`: its label right-aligned before it, the
// brackets empty or holding the answer typed (UTF-8, as the field gave it).
void draw_field(const Layout& layout, std::size_t k, const AskedQuantity& asked, std::string_view typed = "") {
  const Panel& panel = layout.panel;
  const Cp437String label = page_text(asked.name + " =");
  const int row = layout.asked[k].field_row;
  FASTWRITE(label, row, panel.text() + kLabelCells - static_cast<int>(label.size()), kTextAttribute);
  Cp437String field = Cp437String{"\x10"} + utf8_to_cp437(typed).substr(0, kAnswerCells);
  field.resize(kAnswerCells + 1, ' ');
  field.push_back('\x11');
  FASTWRITE(field, row, panel.field() - 1, kValueAttribute);
}

void draw_score(const Layout& layout, const Score& score) {
  const std::string text = "Score: " + std::to_string(score.right) + " of " + std::to_string(score.answered) +
                           " right   Streak: " + std::to_string(score.streak);
  panel_line(layout.panel, kScoreRow, layout.panel.text(), Cp437Text::bytes(text), kScoreAttribute);
}

// How the answers stand: the try of the open one, or how many came right.
void draw_status(const Layout& layout, const PracticeSession& session) {
  std::string text;
  if (const std::optional<std::size_t> k = session.open_answer()) {
    text = "Try " + std::to_string(session.answers()[*k].tries + 1) + " of " + std::to_string(kTries);
  } else {
    const auto& answers = session.answers();
    const auto count = [&answers](auto which) {
      return static_cast<std::size_t>(std::count_if(answers.begin(), answers.end(), which));
    };
    const std::size_t right = count([](const Answer& a) { return a.outcome == AnswerOutcome::Right; });
    const std::size_t open = count([](const Answer& a) { return !a.done(); });
    if (right == answers.size()) {
      text = answers.size() == 1 ? "Right" : "Every answer right";
    } else {
      text = std::to_string(right) + " of " + std::to_string(answers.size()) + " right";
      if (open > 0) text += ", " + std::to_string(open) + " left open";
    }
  }
  panel_line(layout.panel, kStatusRow, layout.panel.text(), Cp437Text::bytes(text), kTextAttribute);
}

void draw_panel(const Layout& layout, const PracticeSession& session) {
  const Panel& panel = layout.panel;
  FRAMEBOX({.top = kPanelTop,
            .left = panel.left,
            .bottom = kPanelBottom,
            .right = panel.right,
            .style = 2,
            .foreground = kLightGreen,
            .background = kBlack},
           "[ Practice ]");
  for (const int rule : {kNameRow + 1, kScoreRow - 1}) {
    FRAMELINE({.first_row = rule,
               .first_column = panel.left,
               .last_row = rule,
               .last_column = panel.right,
               .style = 2,
               .foreground = kLightGreen,
               .background = kBlack});
  }
  draw_name(layout, session.problem());
  if (layout.given) FASTWRITE(*layout.given, layout.given_row, panel.text(), kTextAttribute);
  for (std::size_t k = 0; k < layout.asked.size(); ++k) {
    int row = layout.asked[k].first_row;
    for (const Cp437String& line : layout.asked[k].meaning) FASTWRITE(line, row++, panel.text(), kTextAttribute);
    draw_field(layout, k, session.answers()[k].asked);
  }
  draw_score(layout, session.score());
  draw_status(layout, session);
}

// A wrong answer's slip, for the bottom row (78 cells): with the quantity's
// name where the row has room for both; a slip longer than the row keeps
// what it took the answer for, the part before its last ": " that fits
// ("that is the whole supply voltage, ...: Vc1 = Vs ∙ (1 − e^(−1))").
Cp437String slip_line(const Answer& answer) {
  constexpr std::size_t kRowCells = 78;
  const std::string& slip = answer.mark.diagnosis;
  if (Cp437String named = page_text(answer.asked.name + ": " + slip); named.size() <= kRowCells) return named;
  Cp437String line = page_text(slip);
  for (std::size_t cut = slip.rfind(": "); line.size() > kRowCells && cut != std::string::npos && cut > 0;
       cut = slip.rfind(": ", cut - 1)) {
    line = page_text(slip.substr(0, cut));
  }
  return line;
}

// The worked page of the problem on screen, the steps of what it asked marked.
void show_working(const PracticeSession& session) {
  WorkedSolution worked = worked_solution(session.solved());
  for (const AskedQuantity& q : session.problem().asked) worked.asked.push_back(q.name);
  show_worked_page(worked);
}

FieldWays practice_ways(const ProgramState& state) {
  return {[&state] { help_over_screen(state.resources.HelpLib, help_page::kPractice); }, true};
}

// The answers still open, in turn, until the problem is over or the student
// leaves them (Esc in an empty field). A second wrong try shows the working
// after a key, its slip standing above "Press any key" until then.
void ask_answers(const ProgramState& state, PracticeSession& session, const Layout& layout) {
  const FieldWays ways = practice_ways(state);
  while (const std::optional<std::size_t> open = session.open_answer()) {
    const std::size_t k = *open;
    const Measure measure = session.answers()[k].asked.measure;
    step([&] { draw_status(layout, session); });
    std::string text;
    double value = 0;
    FieldEnd end = FieldEnd::Enter;
    step([&] {
      const FieldSetup field{.row = layout.asked[k].field_row,
                             .column = layout.panel.field(),
                             .width = kAnswerCells,
                             .foreground = kBrightWhite,
                             .background = kBlack};
      end = enter_checked([measure](Cp437Text t) { return check_answer(t, measure); }, text, field, value, ways);
    });
    if (end == FieldEnd::Back) {
      session.end_problem();
      break;
    }
    const AnswerOutcome outcome = session.answer(value);
    const Answer& answer = session.answers()[k];
    step([&] {
      draw_field(layout, k, answer.asked, text);
      draw_mark(layout, k, answer, session.over());
      draw_score(layout, session.score());
      draw_status(layout, session);
    });
    if (!answer.mark.diagnosis.empty()) step([&] { show_reason(slip_line(answer)); });
    if (outcome == AnswerOutcome::Wrong) {
      step([] { draw_own_line(ANYKEYLINE); });
      KEYREAD();
      step([&] { show_working(session); });
    }
  }
}

// The name field over the name: a problem's name as a sheet writes it
// brings that problem; a text that is none is refused, and Esc in the empty
// field puts the name back. True when a problem was put on screen.
bool ask_name(ProgramState& state, PracticeSession& session, const Layout& layout) {
  const Panel& panel = layout.panel;
  const FieldWays ways = practice_ways(state);
  step([&] { panel_line(panel, kNameRow, panel.text(), "Name", kTextAttribute); });
  for (;;) {
    FieldAnswer answer;
    step([&] {
      answer = edit_field({.row = kNameRow,
                           .column = panel.text() + 6,
                           .width = kNameCells,
                           .foreground = kBrightWhite,
                           .background = kBlack},
                          "", "", ways);
    });
    if (answer.end == FieldEnd::Back) break;
    if (const std::optional<ProblemName> name = read_problem_name(answer.text.view())) {
      session.take_problem(*name);
      return true;
    }
    refuse_in_field(answer.text.empty()
                        ? Cp437Text("Type a problem's name, then Enter")
                        : Cp437Text("No problem has that name; a sheet writes them like series-textbook-5894"));
  }
  step([&] { draw_name(layout, session.problem()); });
  return false;
}

// The keys of a problem answered (or its answers left), named on the bottom row.
Next after_the_answers(ProgramState& state, PracticeSession& session, const Layout& layout) {
  const auto marks = [&] {
    for (std::size_t k = 0; k < session.answers().size(); ++k) draw_mark(layout, k, session.answers()[k], true);
    draw_status(layout, session);
  };
  step([&] {
    marks();
    clear_hint_row();
  });
  const auto keys = [] {
    show_hint({{"R", "next"}, {"W", "working"}, {"N", "name"}, {"F1", "help"}, {"Esc", "back"}});
  };
  step(keys);
  const auto leave = [](Next next) {
    clear_hint();
    return next;
  };
  for (;;) {
    const Key key = read_key_in_upper_case();
    if (key == 'R') {
      session.next_problem();
      return leave({Screen::PracticeProblem});
    }
    if (key == 'W') {
      step([&] { show_working(session); });
      continue;
    }
    if (key == 'N') {
      clear_hint();
      if (ask_name(state, session, layout)) return leave({Screen::PracticeProblem});
      step(keys);
      continue;
    }
    if (key == keys::kF1) {
      step([&] { help_over_screen(state.resources.HelpLib, help_page::kPractice); });
      continue;
    }
    if (key == keys::kEsc) return leave({Screen::PracticeMenu, Entry::FromChoiceBar});
    refuse_choice("Press R next, W working, N a name, F1 help or Esc back");
  }
}

}  // namespace

PracticeSession& practice_session(ProgramState& state) {
  if (!state.practice) return new_practice_session(state);
  // Only the practice screens put a session there, and always this one.
  return static_cast<PracticeSession&>(*state.practice);
}

PracticeSession& new_practice_session(ProgramState& state) {
  state.practice = std::make_unique<PracticeSession>(tick_count());
  return static_cast<PracticeSession&>(*state.practice);
}

Next practise_one_like(ProgramState& state) {
  PracticeSession& session = new_practice_session(state);
  session.choose(choice_like(state.solved));
  session.next_problem();
  return {Screen::PracticeProblem};
}

Next practice_problem(ProgramState& state) {
  PracticeSession& session = practice_session(state);
  if (!session.has_problem()) session.next_problem();
  const Layout layout = layout_of(session.problem());
  step(arm_clock);
  step([&] { draw_picture(state.resources, session.problem()); });
  step([] {
    clear_hint_row();
    close_help_tab();
  });
  step([&] { draw_panel(layout, session); });
  ask_answers(state, session, layout);
  return after_the_answers(state, session, layout);
}

}  // namespace voltrix
